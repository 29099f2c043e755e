/*
 * Writes a window's XML export into the shared output file. SaveAsXML records the target name and
 * loads the entity table. EncodeXML turns text into UTF-8, replacing markup characters, and in a
 * non-Unicode language it also replaces each character whose single ANSI byte has a table entity,
 * marking that entity used. WriteXMLProlog first copies the definition and style sheet files from
 * the settings folders beside the document. It then writes the declaration, two comment lines, a
 * DOCTYPE whose internal subset declares the entities marked so far, and the style sheet
 * reference.
 */
#include "FenetreMDI.h"

#include "AtomicFile.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "CodePage.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int poweredByText = 84;
// Save-as settings of the XML export, read by WriteXMLProlog; each one counts as on only when its
// value is 1.
constexpr int xmlSaveKind = 3;
constexpr int writeDefinitionParam = 1;
constexpr int definitionOnServerParam = 2;
constexpr int writeStyleSheetParam = 3;
constexpr int styleSheetOnServerParam = 4;
constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;

// A file of the settings folders to be copied beside the document.
struct ShippedCopy {
    QString target;
    QByteArray bytes;
};

// Reads the shipped file `file` of `folder` for its copy beside the document
// `document`, into `copies`. Without a shipped file the one beside the
// document stays; a document saved in the shipped files' own folder already
// has them. False when the file is refused, and the document with it.
bool readShippedFile(TOutputFile& output, const QString& document, const QString& folder,
                     const QString& file, std::vector<ShippedCopy>& copies) {
    const QFileInfo source(folder + file);
    const QFileInfo target(QFileInfo(document).absoluteDir().filePath(file));
    // canonicalFilePath is empty for a missing file, so a target not yet written never matches the
    // existing source; for existing files the comparison sees through relative paths and links.
    if (!source.exists() || source.canonicalFilePath() == target.canonicalFilePath())
        return true;
    std::optional<QByteArray> bytes;
    // False only for a refused file (not regular, or too large); a missing or unreadable one comes
    // back true with no bytes and is skipped below.
    if (!output.ReadInput(source.filePath(), bytes))
        return false;
    if (bytes)
        copies.push_back({target.filePath(), *bytes});
    return true;
}

} // namespace

void TFenetreMDI::SaveAsXML(const QString& fileName, int) {
    PrepareXMLExport(fileName);
}

void TFenetreMDI::PrepareXMLExport(const QString& fileName) {
    SetExportFileName(fileName);
    LoadEntityTable(true);
}

// The output file also drops writes while it is not open, so a refused export stays empty whatever
// `write` is.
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
        // In a Unicode language the byte stays empty, so no entity is looked up and every
        // non-markup character passes as UTF-8. A "?" byte is never looked up, whether the
        // character was a question mark or was converted to one.
        const std::string byte = unicode ? std::string() : platform::toAnsi(QString(character));
        const TEntityTable::Entity* entity =
            byte.size() == 1 && byte != "?" ? entities_.Find(byte[0]) : nullptr;
        // An entity with no code point could not be declared in the prolog, so its character goes
        // out as UTF-8; an entity named N becomes &N; here and is declared later.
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

void TFenetreMDI::WriteXMLProlog(const std::string& root, const std::string& definition,
                                 const std::string& styleSheet) {
    const TPrmSoftwareBase& settings = services_.settings;
    const auto setting = [&settings](int param) {
        return settings.GetSaveAsParam(xmlSaveKind, param) == 1;
    };
    const bool definitionNamed = !definition.empty() && setting(writeDefinitionParam);
    const bool definitionOnServer = setting(definitionOnServerParam);
    const bool styleSheetNamed = !styleSheet.empty() && setting(writeStyleSheetParam);
    const bool styleSheetOnServer = setting(styleSheetOnServerParam);
    // The shipped files are read before anything is written: one refused
    // refuses the document. A failed copy leaves only the reference.
    std::vector<ShippedCopy> copies;
    // Short-circuit: a refused definition stops before the style sheet is read, and either refusal
    // returns with no copy saved and no line written.
    if ((definitionNamed && !definitionOnServer &&
         !readShippedFile(output_, exportFileName_, settings.GetFolder(definitionFolder),
                          QString::fromStdString(definition) + QLatin1String(".dtd"), copies)) ||
        (styleSheetNamed && !styleSheetOnServer &&
         !readShippedFile(output_, exportFileName_, settings.GetFolder(styleSheetFolder),
                          QString::fromStdString(styleSheet) + QLatin1String(".xsl"), copies)))
        return;
    for (const ShippedCopy& copy : copies)
        platform::saveFileAtomically(copy.target, copy.bytes);

    // Without an application the name is empty and the comment shows the language string with an
    // empty name.
    const std::string name = services_.application ? services_.application->ApplicationName() : "";
    output_.WriteLine(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    output_.WriteLine("<!-- " +
                      EncodeXML(formatWideText(Language().GetString(poweredByText),
                                               {TLanguage::AnsiToWide(name)})) +
                      " -->");
    output_.WriteLine("<!-- " + EncodeXML(TLanguage::AnsiToWide(services_.webAddress)) + " -->");
    if (definitionNamed) {
        // On the server the reference is the web address, then "XML/", then the name, so
        // definition "stats" gives that address followed by XML/stats.dtd; otherwise it is
        // FileLink's link to the copy beside the document.
        const std::string reference = definitionOnServer
                                          ? services_.webAddress + "XML/" + definition
                                          : FileLink(QString::fromStdString(definition));
        output_.Write("<!DOCTYPE " + root + " SYSTEM \"" + reference + ".dtd\"");
    } else {
        output_.Write("<!DOCTYPE " + root);
    }
    // Only entities EncodeXML marked before this point are declared, including those of the two
    // comment lines above. The nbsp declaration comes first whenever any entity is used, and the
    // last entity line closes the subset with " ]>".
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
    if (styleSheetNamed) {
        const std::string reference = styleSheetOnServer
                                          ? services_.webAddress + "XML/" + styleSheet
                                          : FileLink(QString::fromStdString(styleSheet));
        output_.WriteLine(R"(<?xml-stylesheet type="text/xsl" href=")" + reference + R"(.xsl"?>)");
    }
}
