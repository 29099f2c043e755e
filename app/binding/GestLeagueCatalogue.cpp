/*
 * Builds the league catalogue from the data library's file scan, keeps it sorted, and answers
 * 1-based queries and selections on it. BuildLeagueCatalogue has the library detect files, then
 * reads each file's years, country, league, folder, name and author. It adds each file through
 * AddCatalogueEntry, which flags duplicates, and TranslateCatalogue then fills in translated
 * country names and reorders everything by CompareCatalogueEntries. Every accessor goes through
 * entry(), so an index outside 1..count falls back to a default. current_ holds the selected
 * 1-based index; since sorting moves records, an index taken before a rebuild may point elsewhere
 * afterwards.
 */
#include "GestLeague.h"

#include "CodePage.h"
#include "DicCountry.h"
#include "ExportCall.h"
#include "FileName.h"
#include "FolderFileNames.h"
#include "PrmSoftware.h"
#include "StartupMessage.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr std::intptr_t buildCatalogueText = 2702;
constexpr int dataFolder = 1;

using DetectFilesFunction = void (*)(void*);
using FileWebFunction = void (*)(std::uint16_t, char*, char*);
using SetDataFileFunction = void (*)(const char*, std::uint32_t*, std::uint16_t*);
using FreeFileFunction = void (*)(std::uint32_t);
using GetWebFunction = void (*)(std::uint32_t, char*, char*);

// Reverses the usual order so later years come first: newerFirst(2021, 2020) is -1, which places
// 2021 ahead.
int newerFirst(std::uint16_t a, std::uint16_t b) {
    return a < b ? 1 : (a > b ? -1 : 0);
}

// The order of a case-insensitive sorted list of the current locale.
int listOrder(const QString& foldedA, const QString& foldedB) {
    // localeAwareCompare may return any magnitude; it is reduced to -1, 0 or 1 so callers can
    // return it directly as a three-way result.
    const int order = QString::localeAwareCompare(foldedA, foldedB);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

// Sort key computed once per record, so a comparison never lowercases or converts strings itself;
// it reads the translated country, so it must be built after TranslateCatalogue fills that field.
struct TGestLeague::CatalogueOrderKey {
    explicit CatalogueOrderKey(const TChampionnat& entry)
        : firstYear(entry.firstYear), lastYear(entry.lastYear), country(entry.translatedCountry),
          foldedCountry(country.toLower()), league(platform::fromAnsi(entry.leagueName)),
          foldedLeague(league.toLower()) {}

    std::uint16_t firstYear;
    std::uint16_t lastYear;
    QString country;
    QString foldedCountry;
    QString league;
    QString foldedLeague;
};

void TGestLeague::BuildLeagueCatalogue(QObject* window) {
    // With a splash window present, every message goes to it instead of the caller's window.
    if (splash_)
        window = splash_;
    startup::sendAndYield(window, startup::StepMessage, buildCatalogueText, 0);
    // Without the detect export the old catalogue is kept, and only the country list file is
    // rewritten from it.
    if (auto detectFiles = bound<DetectFilesFunction>(DetectFilesExport)) {
        catalogue_.clear();
        detectFiles(window);
        // The library numbers its files from 1 to count.
        const int count = GetFileNumber();
        for (int i = 1; i <= count; ++i) {
            startup::sendAndYield(window, startup::ProgressMessage, count + i, count);
            std::uint16_t firstYear = 0, lastYear = 0;
            std::string country, league, folder, fileName, authorName, authorEMail;
            bool readOnly = false;
            GetFileNameEntry(i, firstYear, lastYear, country, league, folder, fileName, readOnly);
            ReadAuthor(i, authorName, authorEMail);
            // The country comes from the library as ANSI text and is stored as a QString; league,
            // folder, file and author stay as raw bytes.
            AddCatalogueEntry(firstYear, lastYear, platform::fromAnsi(country), league, readOnly,
                              folder, fileName, authorName, authorEMail);
        }
        // Sorting reorders catalogue_, so the 1-based numbers used in the loop no longer match
        // record positions afterwards.
        TranslateCatalogue();
        NoteUnopenableLeagueFiles();
        if (splash_)
            startup::sendAndYield(window, startup::ProgressMessage, 0, 0);
    }
    // Runs even when the detect export is missing, so the country list always reflects catalogue_
    // as it stands.
    WriteCountryListFile();
}

void TGestLeague::NoteUnopenableLeagueFiles() {
    const QString folder = settings_.GetFolder(dataFolder);
    // Only names that aren't valid UTF-8 are collected. Each shown path is queued at most once,
    // and never again after TakeUnopenableLeagueFiles has handed it out, so repeated rebuilds
    // don't report the same file twice.
    for (const QByteArray& name : platform::fileNamesEndingIn(folder, ".chp")) {
        if (platform::isUtf8(name.toStdString()))
            continue;
        const QString shown = platform::shownFilePath(folder, name.toStdString());
        if (!handedUnopenableFiles_.contains(shown) && !unopenableFiles_.contains(shown))
            unopenableFiles_ << shown;
    }
    // Kept sorted so the list reads in path order however many scans added to it.
    unopenableFiles_.sort();
}

QStringList TGestLeague::TakeUnopenableLeagueFiles() {
    // Remembering what was handed out is what stops NoteUnopenableLeagueFiles from queuing these
    // names again; the pending list is left empty.
    handedUnopenableFiles_ << unopenableFiles_;
    return std::exchange(unopenableFiles_, {});
}

// The scan keeps the author fields of every file it read; a library
// without that export has each file opened again for them.
void TGestLeague::ReadAuthor(int index, std::string& name, std::string& eMail) const {
    exportcall::TextBuffer nameText{}, eMailText{};
    // The export takes the 1-based file number as 16 bits. The buffers start zeroed, so anything
    // left unwritten reads back as an empty string.
    if (auto fileWeb = module_.function<FileWebFunction>("GetFileWeb")) {
        fileWeb(static_cast<std::uint16_t>(index), nameText.data(), eMailText.data());
    } else {
        auto setDataFile = module_.function<SetDataFileFunction>("SetDataFile");
        auto freeFile = module_.function<FreeFileFunction>("FreeFile");
        std::string folder, fileName, unused;
        std::uint16_t year = 0;
        bool readOnly = false;
        // Only folder and file name are wanted: both years go to the same throwaway, and country
        // and league to one unused string.
        GetFileNameEntry(index, year, year, unused, unused, folder, fileName, readOnly);
        std::uint32_t handle = 0;
        std::uint16_t ok = 0;
        // A missing SetDataFile or a failed open leaves handle at 0, and the author stays empty.
        if (setDataFile)
            setDataFile(exportcall::toNameBuffer(fileName).data(), &handle, &ok);
        if (handle != 0) {
            // A library without the author export lists its leagues without authors.
            if (auto getWeb = bound<GetWebFunction>(GetWebExport))
                getWeb(handle, nameText.data(), eMailText.data());
            // The handle is released only when it was opened here.
            if (freeFile)
                freeFile(handle);
        }
    }
    name = exportcall::fromBuffer(nameText);
    eMail = exportcall::fromBuffer(eMailText);
}

bool TGestLeague::AddCatalogueEntry(std::uint16_t firstYear, std::uint16_t lastYear,
                                    const QString& country, const std::string& league,
                                    bool readOnly, const std::string& folder,
                                    const std::string& fileName, const std::string& authorName,
                                    const std::string& authorEMail) {
    int match = 0;
    // match is the 1-based index of the first equal entry, compared on both years, the
    // untranslated country and the exact league name.
    const bool duplicate = FindCatalogueEntry(firstYear, lastYear, country, league, match);
    // Both the earlier entry and the new one are flagged: two files for 2020/2021 with the same
    // country and league each end up with duplicate = 1. A third copy flags itself and flags the
    // first one again.
    if (duplicate)
        catalogue_[std::size_t(match - 1)].duplicate = 1;
    TChampionnat record;
    record.firstYear = firstYear;
    record.lastYear = lastYear;
    record.country = country;
    record.leagueName = league;
    record.readOnly = readOnly ? 1 : 0;
    record.folder = folder;
    record.fileName = fileName;
    record.duplicate = duplicate ? 1 : 0;
    record.authorName = authorName;
    record.authorEMail = authorEMail;
    catalogue_.push_back(std::move(record));
    // Always true; the record is added even when it is a duplicate.
    return true;
}

void TGestLeague::TranslateCatalogue() {
    TDicCountry dictionary;
    dictionary.LoadFromFile(countryDictFile_, countryDictUtf8_);
    for (TChampionnat& record : catalogue_)
        dictionary.Translate(record.country, record.translatedCountry);
    // The sort works on key/index pairs, so records are not moved while sorting; each is moved
    // once into its final place below.
    std::vector<std::pair<CatalogueOrderKey, std::size_t>> order;
    order.reserve(catalogue_.size());
    for (std::size_t i = 0; i < catalogue_.size(); ++i)
        order.emplace_back(CatalogueOrderKey(catalogue_[i]), i);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return CompareCatalogueEntries(a.first, b.first) < 0;
    });
    std::vector<TChampionnat> sorted;
    sorted.reserve(catalogue_.size());
    for (const auto& [key, index] : order)
        sorted.push_back(std::move(catalogue_[index]));
    catalogue_ = std::move(sorted);
}

int TGestLeague::CompareCatalogueEntries(const CatalogueOrderKey& a, const CatalogueOrderKey& b) {
    // Order: first year descending, then last year descending, then country and league by folded
    // locale order, then exact spellings. For example, 2021/2022 comes before 2020/2021, and
    // entries of the same seasons are listed by country.
    if (int order = newerFirst(a.firstYear, b.firstYear))
        return order;
    if (int order = newerFirst(a.lastYear, b.lastYear))
        return order;
    // Countries that differ only in letter case stand together, ordered by
    // their leagues; the stored spellings decide last, so that the order
    // stays consistent whatever the sort compares.
    if (int order = listOrder(a.foldedCountry, b.foldedCountry))
        return order;
    if (int order = listOrder(a.foldedLeague, b.foldedLeague))
        return order;
    if (int order = a.country.compare(b.country))
        return order < 0 ? -1 : 1;
    // Gives 0 only when years, country and league all match exactly, which is the duplicate case.
    return a.league.compare(b.league) < 0 ? -1 : (a.league == b.league ? 0 : 1);
}

bool TGestLeague::FindCatalogueEntry(std::uint16_t firstYear, std::uint16_t lastYear,
                                     const QString& country, const std::string& league,
                                     int& index) const {
    // Index stays 0 when nothing matches; the search is linear and stops at the first match.
    index = 0;
    for (std::size_t i = 0; i < catalogue_.size(); ++i) {
        const TChampionnat& record = catalogue_[i];
        if (record.firstYear == firstYear && record.lastYear == lastYear &&
            record.country == country && record.leagueName == league) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

int TGestLeague::GetMenuLeagueCount() const {
    // The menu shows at most the configured number of leagues; since the catalogue is sorted
    // newest first, the oldest are left out.
    return std::min(GetLeagueCount(), settings_.GetMaxLeagues());
}

const TChampionnat* TGestLeague::entry(int index) const {
    // The bounds check used by every 1-based accessor below; indices outside 1..count give null.
    if (index < 1 || index > GetLeagueCount())
        return nullptr;
    return &catalogue_[std::size_t(index - 1)];
}

void TGestLeague::SetEntryMenuId(int index, std::int32_t itemId) {
    if (entry(index))
        catalogue_[std::size_t(index - 1)].menuItem = itemId;
}

std::uint16_t TGestLeague::GetEntryYear(int index, bool first) const {
    const TChampionnat* record = entry(index);
    return record ? (first ? record->firstYear : record->lastYear) : 0;
}

void TGestLeague::GetEntryCountry(int index, bool translated, QString& country) const {
    // Out of range leaves country unchanged, unlike the string getters, which clear their output.
    if (const TChampionnat* record = entry(index))
        country = translated ? record->translatedCountry : record->country;
}

void TGestLeague::GetEntryLeagueName(int index, std::string& text) const {
    const TChampionnat* record = entry(index);
    text = record ? record->leagueName : std::string();
}

bool TGestLeague::IsEntryDuplicate(int index) const {
    const TChampionnat* record = entry(index);
    return record && record->duplicate == 1;
}

void TGestLeague::GetEntryAuthorName(int index, std::string& text) const {
    const TChampionnat* record = entry(index);
    text = record ? record->authorName : std::string();
}

void TGestLeague::GetEntryAuthorEMail(int index, std::string& text) const {
    const TChampionnat* record = entry(index);
    text = record ? record->authorEMail : std::string();
}

void TGestLeague::GetEntryFileName(int index, std::string& text) const {
    const TChampionnat* record = entry(index);
    text = record ? record->fileName : std::string();
}

std::string TGestLeague::GetEntryPath(int index) const {
    const TChampionnat* record = entry(index);
    if (!record)
        return std::string();
    // An absolute stored name is returned as is; a relative one is appended to the data folder,
    // with no separator added here.
    if (QFileInfo(QString::fromStdString(record->fileName)).isAbsolute())
        return record->fileName;
    return platform::toFileName(settings_.GetFolder(dataFolder)) + record->fileName;
}

bool TGestLeague::IsEntryReadOnly(int index) const {
    const TChampionnat* record = entry(index);
    // An index outside the catalogue counts as read-only.
    return !record || record->readOnly != 0;
}

void TGestLeague::SetCurrentIndex(int index) {
    // An invalid index keeps the current selection.
    if (entry(index))
        current_ = index;
}

bool TGestLeague::SelectByMenuId(std::int32_t itemId) {
    for (std::size_t i = 0; i < catalogue_.size(); ++i)
        if (catalogue_[i].menuItem == itemId) {
            current_ = static_cast<int>(i) + 1;
            return true;
        }
    return false;
}

bool TGestLeague::SelectLeague(std::uint16_t firstYear, std::uint16_t lastYear,
                               const std::string& country, const std::string& league) {
    int index = 0;
    const bool found =
        FindCatalogueEntry(firstYear, lastYear, platform::fromAnsi(country), league, index);
    // When nothing matches, the first entry becomes current, even if the catalogue is empty.
    current_ = found ? index : 1;
    return found;
}

bool TGestLeague::SelectByPath(const QString& path) {
    // canonicalFilePath is empty for a file that doesn't exist, so a missing path selects nothing.
    // Comparing canonical paths lets different spellings of the same file match.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    for (int i = 1; i <= GetLeagueCount(); ++i)
        if (QFileInfo(platform::fromFileName(GetEntryPath(i))).canonicalFilePath() == file) {
            current_ = i;
            return true;
        }
    return false;
}

bool TGestLeague::SelectByFileName(const std::string& fileName) {
    for (std::size_t i = 0; i < catalogue_.size(); ++i)
        if (catalogue_[i].fileName == fileName) {
            current_ = static_cast<int>(i) + 1;
            return true;
        }
    // No match selects the first entry, as SelectLeague does.
    current_ = 1;
    return false;
}
