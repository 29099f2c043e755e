/*
 * Writes a window's content as a plain text file: the title, a blank line, the caller's lines, a
 * blank line and the powered-by text, each encoded for the language. A Unicode language writes
 * UTF-8, and any other writes its ANSI code page, or the OEM code page when the DOS text option is
 * set. The remaining methods wrap the output file shared with HTML export, and LoadEntityTable
 * ignores its argument and loads the entity table EncodeHTML uses.
 */
#include "FenetreMDI.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "CodePage.h"

namespace {

constexpr int dosTextOption = 8;
constexpr int entityTableFile = 2;

} // namespace

void TFenetreMDI::SaveAsText(const QString& fileName) {
    SetExportFileName(fileName);
}

void TFenetreMDI::LoadEntityTable(bool) {
    entities_.Load(services_.settings.GetFileName(entityTableFile));
}

std::string TFenetreMDI::EncodeText(const QString& text) const {
    if (services_.language.IsUnicode())
        return text.toStdString();
    if (services_.settings.GetOption(dosTextOption))
        return platform::toCodePage(text, platform::CodePage::Oem);
    return platform::toAnsi(text);
}

bool TFenetreMDI::BeginTextFile(const QString& fileName, const QString& title) {
    if (!output_.Create(fileName))
        return false;
    output_.WriteLine(EncodeText(title));
    output_.WriteLine(std::string());
    return true;
}

void TFenetreMDI::WriteTextLine(const QString& text) {
    output_.WriteLine(EncodeText(text));
}

void TFenetreMDI::EndTextFile() {
    output_.WriteLine(std::string());
    output_.WriteLine(EncodeText(PoweredByText()));
    // The close result is discarded here, unlike in CloseOutputFile.
    output_.Close();
}

void TFenetreMDI::WriteOutput(const std::string& bytes) {
    output_.Write(bytes);
}

bool TFenetreMDI::AppendToFile(const QString& fileName) {
    return output_.Append(fileName);
}

bool TFenetreMDI::CreateOutputFile(const QString& fileName) {
    return output_.Create(fileName);
}

bool TFenetreMDI::CloseOutputFile() {
    return output_.Close();
}

void TFenetreMDI::CloseOutputFileQuietly() {
    output_.Close();
}
