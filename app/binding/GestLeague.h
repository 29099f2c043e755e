#pragma once

#include "Championnat.h"
#include "Library.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QObject;
class TGestLibrairies;
class TPrmSoftware;

// The program's manager of data types and of the leagues on disk: finds the
// data-type libraries of the program folder, binds and starts the chosen one
// (for its own calls and through the data interface) and keeps the league
// catalogue that the league menus show. Indexes count from 1; 0 is none.
class TGestLeague {
public:
    // What the host passes to the data library when it starts it.
    struct HostTexts {
        void* applicationWindow = nullptr; // a QWidget*
        std::string applicationName;
        std::string userName;
        std::string userEMail;
        std::string userId;
        std::string webBase;
        // The web library's contact address: default author e-mail of new leagues.
        std::string webContactEMail;
    };

    // One data-type library of the program folder.
    struct DataType {
        std::string name;
        std::string fileName;
        QImage menuPicture; // null when the library has no "MENU" bitmap
    };

    // Maps a league's earlier name in a country to its current one; the
    // name itself when it did not change.
    using LeagueEquivalence =
        std::function<std::string(const std::string& country, const std::string& league)>;

    // Scans the program folder, skipping the libraries the library list
    // (when given) holds; the step message goes to stepWindow.
    TGestLeague(TPrmSoftware& settings, const TGestLibrairies* libraries,
                QObject* stepWindow = nullptr);
    ~TGestLeague();
    TGestLeague(const TGestLeague&) = delete;
    TGestLeague& operator=(const TGestLeague&) = delete;

    void SetHostTexts(const HostTexts& texts) { host_ = texts; }
    // The splash window, while it exists, receives the start-up messages.
    void SetSplashWindow(QObject* splash) { splash_ = splash; }
    // The current language: its id (for the data type's name) and its
    // country dictionary file.
    void SetLanguage(std::uint16_t languageId, const QString& countryDictFile, bool utf8);
    void SetLeagueEquivalence(LeagueEquivalence equivalence) {
        equivalence_ = std::move(equivalence);
    }
    // Tells a newly bound data library the current language, country
    // dictionary and help file; run at the end of each selection.
    void SetLanguageInform(std::function<void()> inform) { informLanguage_ = std::move(inform); }

    // Data-type libraries.
    void Initialize(void* mainWindow);
    void ChangeDataType(int index);
    void SelectDataTypeLibrary(int index);
    void StopDataTypeLibrary();
    bool HasDataTypeLibraries() const { return !dataTypes_.empty(); }
    const std::vector<DataType>& DataTypes() const { return dataTypes_; }
    int GetCurrentDataType() const { return currentDataType_; }
    bool IsBound() const { return valid_; }
    void GetNameData(std::string& text) const;
    void GetCurrentLibraryFileName(std::string& text) const;
    void GetLoadedLibraryName(std::string& text) const { text = loadedName_; }
    void SetWndHandle(void* window) const;
    std::uint16_t GetMaxSize(std::uint16_t kind) const;
    std::uint16_t GetUpperLimit(std::uint16_t kind) const;
    std::uint16_t GetTypeData() const;
    std::uint16_t GetFileNumber() const;
    bool LoadLibraryBitmap(const char* resourceName, QImage& bitmap) const;
    void GetFileNameEntry(int index, std::uint16_t& firstYear, std::uint16_t& lastYear,
                          std::string& country, std::string& league, std::string& folder,
                          std::string& fileName, bool& readOnly) const;

    // Catalogue.
    void BuildLeagueCatalogue(QObject* window);
    // The league files of the data folder that the catalogue leaves out for
    // their names are no UTF-8, as a message shows them, each handed over
    // once only: those found by a build and not handed over before.
    QStringList TakeUnopenableLeagueFiles();
    void ClearCatalogue() { catalogue_.clear(); }
    bool AddCatalogueEntry(std::uint16_t firstYear, std::uint16_t lastYear, const QString& country,
                           const std::string& league, bool readOnly, const std::string& folder,
                           const std::string& fileName, const std::string& authorName,
                           const std::string& authorEMail);
    void TranslateCatalogue();
    bool FindCatalogueEntry(std::uint16_t firstYear, std::uint16_t lastYear, const QString& country,
                            const std::string& league, int& index) const;
    int GetLeagueCount() const { return static_cast<int>(catalogue_.size()); }
    int GetMenuLeagueCount() const;
    void SetEntryMenuId(int index, std::int32_t itemId);

    std::uint16_t GetEntryYear(int index, bool first) const;
    // Leaves the output unchanged out of range.
    void GetEntryCountry(int index, bool translated, QString& country) const;
    void GetEntryLeagueName(int index, std::string& text) const;
    bool IsEntryDuplicate(int index) const;
    void GetEntryAuthorName(int index, std::string& text) const;
    void GetEntryAuthorEMail(int index, std::string& text) const;
    void GetEntryFileName(int index, std::string& text) const;
    // The entry's league file with the data folder in front (the catalogue
    // keeps names relative to it); empty out of range.
    std::string GetEntryPath(int index) const;
    bool IsEntryReadOnly(int index) const; // true out of range

    int GetCurrentIndex() const { return current_; }
    void SetCurrentIndex(int index);
    std::uint16_t GetCurrentYear(bool first) const { return GetEntryYear(current_, first); }
    void GetCurrentCountry(bool translated, QString& country) const {
        GetEntryCountry(current_, translated, country);
    }
    void GetCurrentLeagueName(std::string& text) const { GetEntryLeagueName(current_, text); }
    void GetCurrentFileName(std::string& text) const { GetEntryFileName(current_, text); }
    bool IsCurrentReadOnly() const { return IsEntryReadOnly(current_); }
    bool SelectByMenuId(std::int32_t itemId);
    bool SelectLeague(std::uint16_t firstYear, std::uint16_t lastYear, const std::string& country,
                      const std::string& league);
    bool SelectByFileName(const std::string& fileName);
    // Makes current the entry whose league file is the one at path, however
    // either path spells it; false, the current entry unchanged, when that
    // file is gone or no entry holds it.
    bool SelectByPath(const QString& path);

    // Seasons (GestLeagueSeasons.cpp).
    int FindPreviousSeason() const;
    bool FindPreviousSeasons(std::uint16_t year, const QString& country, const std::string& league,
                             bool& found, int& count, int* indices) const;
    static QString FormatSeason(std::uint16_t firstYear, std::uint16_t lastYear, bool shortForm);
    void WriteCountryListFile();
    void GetCountryListFileName(QString& name) const { name = countryListFile_; }

private:
    void NoteUnopenableLeagueFiles();
    // What the catalogue's order compares of an entry, worked out once: a
    // sort compares each entry many times.
    struct CatalogueOrderKey;
    // -1, 0 or 1: newest seasons first, then countries and leagues in the
    // alphabetical order of the current language.
    static int CompareCatalogueEntries(const CatalogueOrderKey& a, const CatalogueOrderKey& b);

    void ScanDataTypeLibraries(const TGestLibrairies* libraries, QObject* stepWindow);
    void UnbindExports();
    const TChampionnat* entry(int index) const;
    bool SameLeague(const TChampionnat& candidate, const QString& country,
                    const std::string& league) const;
    void ReadAuthor(int index, std::string& name, std::string& eMail) const;
    void RemoveCountryListFile();

    // The twelve exports the catalogue calls itself.
    enum Export {
        GetFileVersionExport,
        GetManagementExport,
        GetMaxSizeExport,
        GetUpperLimitExport,
        StartExport,
        GetWebExport,
        GetTypeDataExport,
        GetNameDataExport,
        StopExport,
        DetectFilesExport,
        GetFileNumberExport,
        GetFileNameExport,
        ExportCount
    };
    template <typename Function> Function bound(Export slot) const {
        return reinterpret_cast<Function>(exports_[slot]);
    }

    TPrmSoftware& settings_;
    HostTexts host_;
    QObject* splash_ = nullptr;
    void* mainWindow_ = nullptr;
    std::vector<DataType> dataTypes_;
    int currentDataType_ = 0;
    platform::Library module_;
    std::string loadedName_;
    bool valid_ = false;
    void* exports_[ExportCount] = {};
    std::uint16_t languageId_ = 0;
    QString countryDictFile_;
    bool countryDictUtf8_ = false;
    LeagueEquivalence equivalence_;
    std::function<void()> informLanguage_;
    std::vector<TChampionnat> catalogue_;
    int current_ = 0;
    QString countryListFile_;
    QStringList unopenableFiles_;
    QStringList handedUnopenableFiles_;
};
