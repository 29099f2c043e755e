#include "FenetreMDI.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "CodePage.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int poweredByText = 84;
constexpr int xmlSaveKind = 3;
constexpr int writeDefinitionParam = 1;
constexpr int definitionOnServerParam = 2;
constexpr int writeStyleSheetParam = 3;
constexpr int styleSheetOnServerParam = 4;
constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;

} // namespace

void TFenetreMDI::SaveAsXML(const QString& fileName, int) {
    PrepareXMLExport(fileName);
}

void TFenetreMDI::PrepareXMLExport(const QString& fileName) {
    SetExportFileName(fileName);
    LoadEntityTable(true);
}

void TFenetreMDI::WriteXMLLine(const std::string& line, bool write) {
    if (write)
        output_.WriteLine(line);
}

std::string TFenetreMDI::EncodeXML(const QString& text) {
    const bool unicode = services_.language.IsUnicode();
    std::string encoded;
    for (const QChar character : text) {
        if (const char* markup = TEntityTable::MarkupEntity(character); *markup) {
            encoded += markup;
            continue;
        }
        const std::string byte = unicode ? std::string() : platform::toAnsi(QString(character));
        const TEntityTable::Entity* entity =
            byte.size() == 1 && byte != "?" ? entities_.Find(byte[0]) : nullptr;
        if (entity && !entity->codePoint.empty()) {
            entities_.MarkUsed(*entity);
            encoded += "&" + entity->name + ";";
        } else {
            // The document is declared UTF-8, whatever the language.
            encoded += QString(character).toStdString();
        }
    }
    return encoded;
}

void TFenetreMDI::CopyShippedFile(const QString& folder, const std::string& name,
                                  const char* extension) const {
    const QString file = QString::fromStdString(name) + QLatin1String(extension);
    const QFileInfo source(folder + file);
    const QFileInfo target(QFileInfo(exportFileName_).absoluteDir().filePath(file));
    // Without a shipped file the one beside the document stays; a document
    // saved in the shipped files' own folder already has them.
    if (!source.exists() || source.canonicalFilePath() == target.canonicalFilePath())
        return;
    QFile::remove(target.filePath());
    QFile::copy(source.filePath(), target.filePath());
}

void TFenetreMDI::WriteXMLProlog(const std::string& root, const std::string& definition,
                                 const std::string& styleSheet) {
    const TPrmSoftwareBase& settings = services_.settings;
    const std::string name = services_.application ? services_.application->ApplicationName() : "";
    output_.WriteLine(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    output_.WriteLine("<!-- " +
                      EncodeXML(formatWideText(Language().GetString(poweredByText),
                                               {TLanguage::AnsiToWide(name)})) +
                      " -->");
    output_.WriteLine("<!-- " + EncodeXML(TLanguage::AnsiToWide(services_.webAddress)) + " -->");
    if (!definition.empty() && settings.GetSaveAsParam(xmlSaveKind, writeDefinitionParam) == 1) {
        std::string reference;
        if (settings.GetSaveAsParam(xmlSaveKind, definitionOnServerParam) == 1) {
            reference = services_.webAddress + "XML/" + definition;
        } else {
            CopyShippedFile(settings.GetFolder(definitionFolder), definition, ".dtd");
            reference = FileLink(QString::fromStdString(definition));
        }
        output_.Write("<!DOCTYPE " + root + " SYSTEM \"" + reference + ".dtd\"");
    } else {
        output_.Write("<!DOCTYPE " + root);
    }
    const auto& used = entities_.Used();
    if (used.empty()) {
        output_.WriteLine(">");
    } else {
        output_.WriteLine(" [");
        output_.WriteLine(R"(<!ENTITY nbsp "&#160;" >)");
        for (std::size_t n = 0; n < used.size(); ++n) {
            output_.Write("<!ENTITY " + used[n]->name + " \"&#x" + used[n]->codePoint + ";\" >");
            output_.WriteLine(n + 1 < used.size() ? "" : " ]>");
        }
    }
    if (!styleSheet.empty() && settings.GetSaveAsParam(xmlSaveKind, writeStyleSheetParam) == 1) {
        std::string reference;
        if (settings.GetSaveAsParam(xmlSaveKind, styleSheetOnServerParam) == 1) {
            reference = services_.webAddress + "XML/" + styleSheet;
        } else {
            CopyShippedFile(settings.GetFolder(styleSheetFolder), styleSheet, ".xsl");
            reference = FileLink(QString::fromStdString(styleSheet));
        }
        output_.WriteLine(R"(<?xml-stylesheet type="text/xsl" href=")" + reference + R"(.xsl"?>)");
    }
}
