/*
 * Writes a window's content as an HTML page: a head built from a template with its placeholders
 * filled, styles either inlined or linked to copied sheets, a body framed in a table, and pictures
 * saved beside the page. SaveAsHTML sets the export file name, clears the stored classes and loads
 * the entity table. BeginHTMLFile then creates the output, writes the head and opens the body
 * table. The caller writes the body with EncodeHTML, the classes, ImageTag and the saved pictures,
 * and EndHTMLFile closes the table and the file. Linked sheets are placed next to the export file
 * name, so that name must be set before BeginHTMLFile.
 */
#include "FenetreMDI.h"

#include "AtomicFile.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "CodePage.h"
#include "GestPict.h"
#include "PictureFileSave.h"
#include "shell/Application.h"
#include "shell/HtmlHeadTemplate.h"
#include "shell/TextFormat.h"
#include "TransparentColour.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int cssFolder = 5;
constexpr int languageCodeText = 37;
constexpr int descriptionText = 38;
constexpr int keywordsText = 39;
constexpr int copyrightText = 52;
constexpr int poweredByText = 84;
constexpr int htmlSaveKind = 1;
constexpr int styleModeParam = 1;
constexpr int pictureFormatParam = 2;
// The values GetSaveAsParam gives for the style mode: 1 inlines both sheets, 2 copies each sheet
// beside the page under its own name, and 3 copies it under the page's name followed by the
// sheet's.
enum StyleMode { InlineStyles = 1, LinkedBySheetName = 2, LinkedByPageName = 3 };
constexpr std::uint16_t pictureInterface = 1;

const std::string cssPlaceholder = "%CSS_STYLE";
const std::string imageTagFormat = R"(<img src="%s" width="%d" height="%d" alt="%s" />)";

// The search resumes after the inserted value, so a value that itself holds the placeholder is not
// replaced again.
void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A character an ISO-8859-1 page holds as one byte.
bool isLatin1Byte(char16_t code) {
    // 0x80 to 0x9f are excluded because they are control codes in ISO-8859-1; those characters
    // fall through to a numeric reference.
    return code < 0x80 || (code >= 0xa0 && code <= 0xff);
}

} // namespace

void TFenetreMDI::SaveAsHTML(const QString& fileName) {
    PrepareHTMLExport(fileName);
}

void TFenetreMDI::PrepareHTMLExport(const QString& fileName) {
    SetExportFileName(fileName);
    htmlClasses_.clear();
    LoadEntityTable(false);
}

// Each character takes the first path that applies: markup entity, UTF-8 for a Unicode language,
// named entity, raw Latin-1 byte, numeric reference. For example, in a non-Unicode language a
// character outside Latin-1 with no entry in the table becomes "&#8364;" when its code is 8364. A
// character the code page cannot hold converts to "?", so "?" is never looked up, and a literal
// "?" is written as a Latin-1 byte.
std::string TFenetreMDI::EncodeHTML(const QString& text) const {
    const bool unicode = services_.language.IsUnicode();
    std::string encoded;
    for (const QChar character : text) {
        // Markup characters are always escaped: a name is never markup.
        if (const char* markup = TEntityTable::MarkupEntity(character); *markup) {
            encoded += markup;
            continue;
        }
        if (unicode) {
            // QString::toStdString gives UTF-8, which matches the UTF-8 charset HTMLHead declares
            // for a Unicode language.
            encoded += QString(character).toStdString();
            continue;
        }
        const std::string byte = platform::toAnsi(QString(character));
        const TEntityTable::Entity* entity =
            byte.size() == 1 && byte != "?" ? entities_.Find(byte[0]) : nullptr;
        if (entity)
            encoded += "&" + entity->name + ";";
        else if (isLatin1Byte(character.unicode()))
            encoded += static_cast<char>(character.unicode());
        else
            encoded += "&#" + std::to_string(character.unicode()) + ";";
    }
    return encoded;
}

// Texts from the language library are inserted unescaped, while names and the title go through
// EncodeHTML; the web address is inserted as it is. The %CSS_STYLE placeholder is left in place
// for BeginHTMLFile to split at.
std::string TFenetreMDI::HTMLHead(const QString& title) const {
    const TLanguage& language = services_.language;
    const CApplication* application = services_.application;
    const std::string name = application ? application->ApplicationName() : std::string();
    const std::string author = application ? application->AuthorName() : std::string();
    const auto libraryText = [&language](int id) {
        return language.IsUnicode() ? language.GetString(id).toStdString()
                                    : language.GetStringAnsi(id);
    };
    std::string head(htmlHeadTemplate());
    const std::pair<const char*, std::string> values[] = {
        {"%LANG", libraryText(languageCodeText)},
        {"%AUTHOR", EncodeHTML(TLanguage::AnsiToWide(author))},
        {"%IDENTIFIER_URL", services_.webAddress},
        {"%PUBLISHER", EncodeHTML(TLanguage::AnsiToWide(name))},
        {"%COPYRIGHT", EncodeHTML(formatWideText(language.GetString(copyrightText),
                                                 {QString::number(CApplication::FirstCopyrightYear),
                                                  TLanguage::AnsiToWide(author)}))},
        {"%GENERATOR", EncodeHTML(TLanguage::AnsiToWide(name))},
        {"%DESCRIPTION", libraryText(descriptionText)},
        {"%KEYWORDS", libraryText(keywordsText)},
        {"%TITLE", EncodeHTML(title)},
        {"%CHARSET", language.IsUnicode() ? "UTF-8" : "iso-8859-1"},
    };
    for (const auto& [placeholder, value] : values)
        replaceAll(head, placeholder, value);
    return head;
}

bool TFenetreMDI::BeginHTMLFile(const QString& fileName, const QString& title) {
    if (!output_.Create(fileName))
        return false;
    // Both sheets are read before anything is written: a sheet refused
    // refuses the page.
    StyleSheets sheets;
    // Sheet 1 is the default sheet and sheet 2 the page's own, read into entries 0 and 1.
    for (int sheet = 1; sheet <= 2; ++sheet)
        if (!output_.ReadInput(StyleSheetPath(sheet), sheets[std::size_t(sheet - 1)]))
            return false;
    const std::string head = HTMLHead(title);
    const std::size_t styles = head.find(cssPlaceholder);
    // The head is split at the styles placeholder so the styles are written in its place.
    if (styles != std::string::npos) {
        output_.Write(head.substr(0, styles));
        WriteStyles(sheets);
        output_.Write(head.substr(styles + cssPlaceholder.size()));
    }
    // The body table and its last cell are left open for the caller's content; EndHTMLFile writes
    // the closing tags.
    output_.Write(R"(<table border="0" cellpadding="0" cellspacing="0" class="clsBody">)");
    output_.Write(R"(<tr class="clsPageTop"><td class="clsTitle">&nbsp;)" + EncodeHTML(title) +
                  "&nbsp;</td></tr>");
    output_.Write(R"(<tr class="clsPageMain"><td>&nbsp;</td></tr>)"
                  R"(<tr class="clsPageMain"><td class="clsPageMain">)");
    return true;
}

// Only the first "%s" of the powered-by text is replaced by the link to the web address, labelled
// with the application name; text without "%s" is written alone. The result is whether the file
// closed.
bool TFenetreMDI::EndHTMLFile() {
    const std::string name = services_.application ? services_.application->ApplicationName() : "";
    const QString link =
        QStringLiteral(R"(<a href="%1" target="_blank">%2</a>)")
            .arg(QString::fromStdString(EncodeHTML(TLanguage::AnsiToWide(services_.webAddress))),
                 QString::fromStdString(EncodeHTML(TLanguage::AnsiToWide(name))));
    // The link is markup already: only the text around it is escaped.
    const QString format = services_.language.GetString(poweredByText);
    const qsizetype at = format.indexOf(QLatin1String("%s"));
    const std::string poweredBy =
        at < 0 ? EncodeHTML(format)
               : EncodeHTML(format.left(at)) + link.toStdString() + EncodeHTML(format.mid(at + 2));
    output_.Write(R"(</td></tr><tr class="clsPageMain"><td>&nbsp;</td></tr>)");
    output_.Write(R"(<tr class="clsPageBottom"><td class="clsCopyright">&nbsp;)" + poweredBy +
                  "&nbsp;</td></tr>");
    output_.Write("</table></body></html>");
    return output_.Close();
}

// Sheet 1 is "default.css" in the style folder, and sheet 2 is named from StyleKind and Page, so
// StyleKind 3 and Page 2 give "3-2.css". The folder text is followed directly by the name, and any
// other sheet number gives an empty path.
QString TFenetreMDI::StyleSheetPath(int sheet) const {
    const QString folder = services_.settings.GetFolder(cssFolder);
    if (sheet == 1)
        return folder + QStringLiteral("default.css");
    if (sheet == 2)
        return folder + QStringLiteral("%1-%2.css").arg(StyleKind).arg(Page);
    return {};
}

// From the sheets' status alone: a sheet that is not a regular file is
// refused, with its name, when the page is saved.
bool TFenetreMDI::CanSaveAsHTML() const {
    return QFileInfo::exists(StyleSheetPath(1)) && QFileInfo::exists(StyleSheetPath(2));
}

// For the export file "/out/table.html" and the sheet "3-2.css", mode 2 gives "/out/3-2.css" and
// mode 3 gives "/out/table.3-2.css". Any other mode gives an empty path, which WriteStyleSheet
// takes to mean the sheet is inlined.
QString TFenetreMDI::LinkedStyleSheetPath(const QString& sheetPath) const {
    const QFileInfo page(exportFileName_);
    const QString sheet = QFileInfo(sheetPath).completeBaseName();
    switch (services_.settings.GetSaveAsParam(htmlSaveKind, styleModeParam)) {
    case LinkedBySheetName:
        return page.absoluteDir().filePath(sheet + QStringLiteral(".css"));
    case LinkedByPageName:
        return page.absoluteDir().filePath(page.completeBaseName() + '.' + sheet +
                                           QStringLiteral(".css"));
    default:
        return {};
    }
}

void TFenetreMDI::WriteStyles(const StyleSheets& sheets) {
    const bool inlined =
        services_.settings.GetSaveAsParam(htmlSaveKind, styleModeParam) == InlineStyles;
    if (inlined)
        output_.Write(R"(<style type="text/css">)");
    // The default sheet comes first, so the page's sheet, coming later, wins on rules of equal
    // specificity by the CSS cascade.
    WriteStyleSheet(StyleSheetPath(1), sheets[0]);
    WriteStyleSheet(StyleSheetPath(2), sheets[1]);
    if (inlined)
        output_.Write("</style>");
}

void TFenetreMDI::WriteStyleSheet(const QString& sheetPath,
                                  const std::optional<QByteArray>& sheet) {
    const QString linked = LinkedStyleSheetPath(sheetPath);
    const QByteArray lines = sheet.value_or(QByteArray());
    if (linked.isEmpty()) {
        // Empty lines are dropped, and a trailing carriage return is cut so that a CRLF sheet
        // writes clean lines.
        for (const QByteArray& line : lines.split('\n'))
            if (!line.isEmpty())
                output_.WriteLine(line.chopped(line.endsWith('\r') ? 1 : 0).toStdString());
        return;
    }
    const std::string name = services_.application ? services_.application->ApplicationName() : "";
    // The link uses only the file name, because the copy is written into the page's folder.
    output_.Write(R"(<link rel="stylesheet" href=")" + FileLink(QFileInfo(linked).fileName()) +
                  R"(" type="text/css" title=")" + EncodeHTML(TLanguage::AnsiToWide(name)) +
                  R"(">)");
    // A failed copy leaves the page linking a missing sheet, as a missing
    // sheet does.
    platform::saveFileAtomically(linked, lines);
}

void TFenetreMDI::AddHTMLClass(const std::string& className) {
    // The whole attribute text is stored, ready to be spliced into a tag; PrepareHTMLExport clears
    // the list for each page.
    htmlClasses_.push_back("class=\"" + className + "\"");
}

const std::string& TFenetreMDI::HTMLClass(std::size_t index) const {
    static const std::string none;
    // An out-of-range index gives the empty string, so callers can splice the result without
    // checking.
    return index < htmlClasses_.size() ? htmlClasses_[index] : none;
}

std::string TFenetreMDI::TableTag() {
    return R"(<table border="0" cellspacing="0" cellpadding="0">)";
}

std::string TFenetreMDI::ParagraphBreak() {
    return "<br /><p />";
}

std::string TFenetreMDI::FileLink(const QString& relativePath) {
    // Everything except unreserved characters and "/" is percent-encoded, so "38. Spieltag_3.png"
    // becomes "38.%20Spieltag_3.png".
    return QUrl::toPercentEncoding(relativePath, "/").toStdString();
}

std::string TFenetreMDI::ImageTag(const QString& pictureFile, int width, int height,
                                  const std::string& alt) {
    // The source is the file name alone, relative to the page's folder. The alt text is inserted
    // as given, so text that may hold markup characters must go through EncodeHTML first.
    return formatText(imageTagFormat, {FileLink(QFileInfo(pictureFile).fileName()),
                                       std::to_string(width), std::to_string(height), alt});
}

QString TFenetreMDI::SaveHTMLPicture(const QImage& bitmap, bool transparent,
                                     const QString& baseName, int index) const {
    return SaveHTMLPictureAs(bitmap, transparent, HTMLPictureName(baseName, index));
}

QString TFenetreMDI::HTMLPictureName(const QString& baseName, int index) {
    // Only the page's extension is cut: the dots of a title ("38. Spieltag")
    // keep apart the pictures of pages whose names differ after them.
    const QFileInfo base(baseName);
    // For example, "/out/38. Spieltag.html" with index 4 gives "/out/38. Spieltag_4", to which the
    // picture's extension is added later.
    return QStringLiteral("%1/%2_%3")
        .arg(base.path(), base.completeBaseName(), QString::number(index));
}

QString TFenetreMDI::SaveHTMLPictureAs(const QImage& bitmap, bool transparent,
                                       const QString& name) const {
    // The key colour is the corner pixel, and a null bitmap is never keyed.
    return SaveHTMLPictureKeyed(
        bitmap, transparent && !bitmap.isNull() ? std::optional(bitmap.pixel(0, 0)) : std::nullopt,
        name);
}

QString TFenetreMDI::SaveHTMLPictureKeyed(const QImage& bitmap, std::optional<QRgb> transparent,
                                          const QString& name) const {
    TGestPict pictures(pictureInterface, 1, 0);
    if (!pictures.IsValid())
        return {};
    const int format = services_.settings.GetSaveAsParam(htmlSaveKind, pictureFormatParam);
    // Picture format 1 is saved as PNG and format 2 as GIF.
    const QString extension = format == 1   ? QStringLiteral("png")
                              : format == 2 ? QStringLiteral("gif")
                                            : QString();
    pictures.Start(window());
    pictures.SetLanguage(services_.language.GetLibraryFileName());
    // The library takes the colour as Windows writes it: 0x00BBGGRR.
    const QRgb key = transparent.value_or(0);
    // Pure red (255, 0, 0) gives 255, and pure blue gives 16711680.
    const int colour = qRed(key) | qGreen(key) << 8 | qBlue(key) << 16;
    const std::string options =
        transparent ? "[Transparent]\nSet=1\nColor=" + std::to_string(colour) : std::string();
    const QString fileName = name + '.' + extension;
    // The library is stopped whether or not the save succeeded; the result is the file name with
    // its extension, or empty on failure or when the library is not valid.
    const bool saved = SavePictureFile(pictures, bitmap, fileName, options);
    pictures.Stop();
    return saved ? fileName : QString();
}

QString TFenetreMDI::SaveBlazonPicture(int team, int width, int height,
                                       const QString& baseName) const {
    // Fitted on nothing, the blazon keeps every colour of its own: only the
    // margin of the fitting, and the corner colour of a blazon marked
    // transparent, are left to see through.
    QImage bitmap;
    if (!TeamBlazonBitmap(team, Qt::transparent, bitmap, width, height))
        return {};
    // The key colour found, if any, is saved with the picture as its transparent colour, and the
    // team number is used as the picture's index.
    const std::optional<QRgb> key = SeeThroughToKeyColour(bitmap);
    return SaveHTMLPictureKeyed(bitmap, key, HTMLPictureName(baseName, team));
}
