/*
 * Lists the languages offered by the language libraries found earlier and loads the one the user
 * selects, forwarding text, date and league-table-order queries to it. EnumerateLanguages loads
 * each language library, walks its language indices and keeps a record per named language: name,
 * encoding flag, file, description and flag picture. SelectLanguage loads the chosen record's
 * library into library_, selects its language index and points texts_ at the file. Most other
 * queries read library_ and return an empty or zero result when an export is missing. current_ is
 * 1-based, and 0 means nothing is selected yet.
 */
#include "Language.h"

#include "CodePage.h"
#include "DataInterface.h"
#include "FileName.h"
#include "GestLibrairies.h"
#include "ModuleResourceReader.h"
#include "shell/Application.h"
#include "shell/InternalTable.h"
#include "shell/TextFormat.h"
#include "Trace.h"

#include <QApplication>
#include <QMessageBox>

#include <array>
#include <cstring>

namespace {

constexpr std::uint16_t traceModule = 15;
constexpr std::int32_t groupSeparatorText = 9020;
constexpr std::int32_t libraryNoticeText = 52;
// Buffers handed to library exports are 256 bytes for names and 1025 for loaded texts; cut keeps
// at most 255 characters to match the short size.
constexpr std::size_t shortSize = 256;
constexpr std::size_t textSize = 1025;
// Filled by formatText with the name, major, minor, release and notice, in that order.
constexpr const char* descriptionFormat = "%s v.%d.%d.%d - %s";
// The menu flag: a strip whose first third is the flag itself.
constexpr const char* flagTemplate = "BitmapCheck";
constexpr const char* flagResource = "FLAGCHECKLANGUAGE";

using ShortBuffer = std::array<char, shortSize>;
using GetWord = void (*)(std::uint16_t*);
using SetWord = void (*)(std::uint16_t);
using GetText = void (*)(char**);
using SetTemplateFunction = void (*)(const char*, const char*);
using GetTemplateFunction = void (*)(const char*, char**);
using LoadStringFunction = void (*)(std::int32_t, char**);
using TableOrderFunction = void (*)(std::int32_t*, std::uint8_t*);

void trace(std::uint16_t first, std::uint16_t second, std::uint16_t third,
           const std::string& data) {
    // Nothing is traced when no global trace exists; the data length is passed as 16 bits.
    if (const CTrace* current = globalTrace())
        current->AddTrace(0, traceModule, first, second, third,
                          static_cast<std::uint16_t>(data.size()), data.data());
}

std::string cut(const std::string& text) {
    return text.substr(0, shortSize - 1);
}

void sendTemplate(const platform::Library& library) {
    if (auto setTemplate = library.function<SetTemplateFunction>("SetTemplate")) {
        const std::string key = cut(CApplication().InternalString(InternalText::SettingsKey));
        // The settings key is cut to 255 characters before it is handed to the library.
        setTemplate("RegistryName", key.c_str());
    }
}

// A library's 8-bit text: UTF-8 from a Unicode library, else Windows-1252.
QString decode(const std::string& text, bool unicode) {
    return unicode ? QString::fromUtf8(text) : platform::fromAnsi(text);
}

// The picture file the library names for `name`, when it names one that loads.
bool loadTemplateBitmap(const platform::Library& library, const std::string& name, QImage& bitmap) {
    auto getTemplate = library.function<GetTemplateFunction>("GetTemplate");
    if (!getTemplate)
        return false;
    ShortBuffer buffer{};
    char* file = buffer.data();
    // The library may point file at its own text or write into the buffer; a null pointer or an
    // empty name means no picture.
    getTemplate(name.c_str(), &file);
    const std::string fileName = file ? cut(file) : std::string();
    return !fileName.empty() && bitmap.load(platform::fromFileName(fileName));
}

QImage languageFlag(const platform::Library& library) {
    QImage flag;
    if (!loadTemplateBitmap(library, flagTemplate, flag))
        flag.loadFromData(readModuleResource(library, flagResource));
    return flag;
}

std::string libraryText(const platform::Library& library, std::int32_t id) {
    auto loadString = library.function<LoadStringFunction>("LoadStringLanguage");
    if (!loadString)
        return {};
    std::array<char, textSize> buffer{};
    char* text = buffer.data();
    loadString(id, &text);
    // The length is capped at 1024 characters, so text with no terminator inside the buffer is cut
    // there.
    return text ? std::string(text, strnlen(text, textSize - 1)) : std::string();
}

// The texts are joined as UTF-8, whatever encoding each comes in.
QString describe(const platform::Library& library, const QString& name, std::uint16_t major,
                 std::uint16_t minor, std::uint16_t release, bool unicode) {
    const std::string notice = libraryText(library, libraryNoticeText);
    const QString wideNotice = decode(notice, unicode);
    const std::string author = platform::fromAnsi(CApplication().AuthorName()).toStdString();
    const std::string filledNotice = formatText(
        wideNotice.toStdString(), {std::to_string(CApplication::FirstCopyrightYear), author});
    return QString::fromStdString(formatText(
        descriptionFormat, {name.toStdString(), std::to_string(major), std::to_string(minor),
                            std::to_string(release), filledNotice}));
}

} // namespace

TLanguage::TLanguage(const TGestLibrairies& libraries) {
    EnumerateLanguages(libraries);
}

void TLanguage::EnumerateLanguages(const TGestLibrairies& libraries) {
    for (int i = 1; i <= libraries.GetCount(); ++i) {
        std::string file;
        std::uint16_t kind = 0, major = 0, minor = 0, release = 0;
        // Only libraries listed as language libraries are used; other kinds and bad indices are
        // skipped.
        if (!libraries.GetLibrary(i, file, kind, major, minor, release) ||
            kind != TGestLibrairies::LanguageKind)
            continue;
        platform::Library library;
        if (!library.load(platform::fromFileName(file))) {
            // A library that no longer loads is traced and left out.
            trace(1, 8, 1, file);
            continue;
        }
        sendTemplate(library);
        // Without GetLanguageCount the library counts as one language.
        std::uint16_t count = 1;
        if (auto getCount = library.function<GetWord>("GetLanguageCount"))
            getCount(&count);
        auto setIndex = library.function<SetWord>("SetLanguageIndex");
        auto getName = library.function<GetText>("GetLanguageName");
        auto isUnicode = library.function<GetWord>("IsUnicode");
        // index != 0 stops the loop if it wraps past 65535.
        for (std::uint16_t index = 1; index <= count && index != 0; ++index) {
            if (setIndex)
                setIndex(index);
            ShortBuffer buffer{};
            char* name = buffer.data();
            if (getName)
                getName(&name);
            const std::string languageName = name ? cut(name) : std::string();
            // Languages with empty names are left out, so positions in records_ can differ from
            // the library's own indices.
            if (languageName.empty())
                continue;
            std::uint16_t unicode = 0;
            // The encoding is asked per language, after that language's index has been selected.
            if (isUnicode)
                isUnicode(&unicode);
            // The stored index is 0 when the library has no SetLanguageIndex; the description and
            // flag are read while this index is selected.
            records_.push_back({unicode == 1, languageName, cut(file),
                                describe(library, decode(languageName, unicode == 1), major, minor,
                                         release, unicode == 1),
                                languageFlag(library), setIndex ? index : std::uint16_t{0}});
        }
    }
}

bool TLanguage::CheckLanguagesFound() const {
    if (!records_.empty())
        return true;
    const QString message =
        platform::fromAnsi(CApplication().InternalString(InternalText::NoLanguageLibrary));
    // A message box needs a QApplication; a console-only application prints a warning instead.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QString(), message, QMessageBox::Ok);
    else
        qWarning("%s", qPrintable(message));
    return false;
}

void TLanguage::SelectLanguage(int position) {
    if (records_.empty())
        return;
    // An out-of-range position falls back to the first language, and choosing the language already
    // current reloads nothing.
    if (position < 1 || position > GetLanguageCount())
        position = 1;
    if (position == current_)
        return;
    // current_ is set before the load, so it names this position even if the load below fails.
    current_ = position;
    const Record& record = records_[static_cast<std::size_t>(position - 1)];
    // The previous library is unloaded first, so library_ holds only the selected one.
    library_.unload();
    trace(3, 3, 2, record.file);
    if (!library_.load(platform::fromFileName(record.file))) {
        trace(1, 8, 1, record.file);
        // On failure texts_ is given an empty file name.
        texts_.LoadLanguageLibrary(std::string());
        return;
    }
    sendTemplate(library_);
    // The template goes in before the language index is selected, the same order the scan used.
    if (auto setIndex = library_.function<SetWord>("SetLanguageIndex"))
        setIndex(record.index);
    texts_.LoadLanguageLibrary(record.file);
}

void TLanguage::InformDataLibrary(const std::string& countryDictionary,
                                  const std::string& helpFile) const {
    // Nothing is sent until a language has been selected.
    if (current_ == 0)
        return;
    TDataInterface& data = GetDataInterface();
    data.SetLanguage(GetLibraryFileName());
    data.SetCountryDict(countryDictionary);
    data.SetHelpFileName(helpFile);
}

QString TLanguage::ShortStringDate(std::uint8_t day, std::uint8_t month) const {
    auto shortDate =
        library_.function<void (*)(std::uint8_t, std::uint8_t, char**)>("ShortStringDate");
    if (!shortDate)
        return QString();
    ShortBuffer buffer{};
    char* text = buffer.data();
    shortDate(day, month, &text);
    // The result is cut to 255 characters before conversion; an export that sets the pointer to
    // null gives an empty string.
    return text ? LibraryTextToWide(cut(text)) : QString();
}

QString TLanguage::StringDay(std::uint8_t matchday) const {
    auto stringDay = library_.function<void (*)(std::uint8_t, char**)>("StringDay");
    if (!stringDay)
        return QString();
    ShortBuffer buffer{};
    char* text = buffer.data();
    stringDay(matchday, &text);
    return text ? LibraryTextToWide(cut(text)) : QString();
}

std::uint16_t TLanguage::GetIdLanguage() const {
    std::uint16_t id = 0;
    if (auto getId = library_.function<GetWord>("GetIdLanguage"))
        getId(&id);
    // Stays 0 when the selected library has no GetIdLanguage.
    return id;
}

void TLanguage::GetLeagueTableOrder(std::int32_t& count, std::uint8_t* order) const {
    if (records_.empty())
        return;
    // With languages present, count is reset to 0 so a missing export reports an empty order; with
    // none, count is left untouched.
    count = 0;
    if (auto getOrder = library_.function<TableOrderFunction>("GetLeagueTableOrder"))
        getOrder(&count, order);
}

void TLanguage::GetExtendedLeagueTableOrder(std::int32_t& count, std::uint8_t* order) const {
    if (records_.empty())
        return;
    count = 0;
    if (auto getOrder = library_.function<TableOrderFunction>("GetExtendedLeagueTableOrder"))
        getOrder(&count, order);
}

std::string TLanguage::GetLanguageName() const {
    return current_ == 0 ? std::string() : records_[static_cast<std::size_t>(current_ - 1)].name;
}

QString TLanguage::GetLibraryDescription() const {
    return current_ == 0 ? QString() : records_[static_cast<std::size_t>(current_ - 1)].description;
}

QImage TLanguage::GetLanguageFlag(int n) const {
    return n >= 1 && n <= GetLanguageCount() ? records_[std::size_t(n - 1)].flag : QImage();
}

bool TLanguage::LoadLanguageBitmap(const std::string& name, QImage& bitmap) const {
    if (records_.empty())
        return false;
    // The selected library's template file is tried first, then a resource of that name inside the
    // library; a failure of both is traced.
    if (loadTemplateBitmap(library_, name, bitmap) ||
        bitmap.loadFromData(readModuleResource(library_, name.c_str())))
        return true;
    trace(1, 1, 1, name);
    return false;
}

QString TLanguage::GetLanguageNameW(int n) const {
    if (n < 1 || n > GetLanguageCount())
        return QString();
    const Record& record = records_[static_cast<std::size_t>(n - 1)];
    // Decoded with the encoding recorded for that language.
    return decode(record.name, record.unicode);
}

QString TLanguage::FormatThousands(long long number) const {
    // The sign stays in front of the groups, never separated from them.
    const QString digits = QString::number(number < 0 ? -number : number);
    const QString separator = GetString(groupSeparatorText);
    QString text = number < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // after counts the digits still to come, and a separator follows whenever it is a positive
        // multiple of 3. For -1234567 this gives -1, separator, 234, separator, 567.
        text += digits[i];
        const qsizetype after = digits.size() - i - 1;
        if (after > 0 && after % 3 == 0)
            text += separator;
    }
    return text;
}

QString TLanguage::FormatTime(int hours, int minutes, int seconds) {
    // Each part is padded to two digits, so 5, 3, 9 gives 05:03:09; larger values just widen.
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}
