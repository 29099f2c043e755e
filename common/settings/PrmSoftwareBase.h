#pragma once

#include "IniFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The user's settings of the program, kept under one settings key (an INI
// file, see platform::IniFile). Every value is read once, with its default,
// when the object is created and kept in memory; SaveSettings writes back
// those the user can change. A few lists are read and written at each call.
// Indexes start at 1, as the callers number them; an index out of range reads
// as empty, 0 or off and is not stored.
class TPrmSoftwareBase {
public:
    using Color = std::uint32_t; // 0x00BBGGRR

    static constexpr int FolderCount = 21;
    static constexpr int FileCount = 7;
    static constexpr int NumberCount = 22;
    static constexpr int OptionCount = 25;
    static constexpr int FontCount = 4;
    static constexpr int PlacementCount = 7;
    static constexpr int StatisticCount = 7;
    static constexpr int StatDayCount = 6;
    static constexpr int ChartCount = 3;
    static constexpr int DocumentsShellFolder = 5;

    TPrmSoftwareBase(const QString& formerKey, const QString& settingsKey);
    virtual ~TPrmSoftwareBase();
    TPrmSoftwareBase(const TPrmSoftwareBase&) = delete;
    TPrmSoftwareBase& operator=(const TPrmSoftwareBase&) = delete;

    // Moves the former key in, then reads every value with its default.
    void LoadSettings();
    // False when the key could not be written (SettingsError says why); the
    // key then keeps what it held before.
    bool SaveSettings();
    QString SettingsError() const { return error_; }
    // The settings file, when it was refused unread for stating more than any
    // settings file holds (empty otherwise): every value then has its
    // default, and the file, which may hold what the user wants kept, is
    // never written; saves answer false without telling the handler below.
    const QString& RefusedSettingsFile() const { return refusedFile_; }
    // Called with the reason when a save fails after one that did not, so
    // that the user hears once of a run of failed saves.
    void SetSaveFailureHandler(std::function<void(const QString& reason)> handler) {
        saveFailed_ = std::move(handler);
    }

    void OpenKey();
    bool CloseKey();
    bool CheckSettingsKey();
    bool IsKeyOpen() const { return key_ != nullptr; }
    QString SettingsFile() const;
    void GetSettingsKey(QString& key) const { key = settingsKey_; }

    // Folders end with "/"; a folder that does not exist gives the program folder.
    QString GetFolder(int n) const;
    void SetFolder(int n, const QString& folder);
    // The folder n as the settings of a key name it, by the rule GetFolder
    // follows, read without loading the other settings. Empty, nothing made,
    // when that would be its default in a documents folder whose name is no
    // UTF-8 (platform::unopenableDocumentsFolder), for which the program
    // takes another.
    static QString StoredFolder(const QString& settingsKey, int n);
    // The folders the settings name by a name that is no UTF-8 (another
    // system's encoding), which cannot be opened, shown with those bytes
    // escaped. Each is kept in the settings as written until another folder
    // is set in its place.
    QStringList UnopenableFolders() const;
    QString GetFileName(int n) const;
    void SetFileName(int n, const QString& name);
    int GetNumber(int n) const;
    void SetNumber(int n, int value);
    // Stores the value when it lies within the bounds, else the default.
    void ClampSetting(int n, int value, int minimum, int maximum, int defaultValue);
    virtual bool GetOption(int n) const;
    virtual void SetOption(int n, bool on);
    // The most leagues the league catalogue lists.
    virtual int GetMaxLeagues() const;

    // The language's name in UTF-8, as the settings keep it (the settings of
    // an earlier version hold it in Windows-1252).
    const std::string& GetLanguage() const { return language_; }
    // The language of settings that name none.
    static QString DefaultLanguage();
    // The language the settings of a key name, read without loading the
    // other settings.
    static QString StoredLanguage(const QString& settingsKey);
    void SetLanguage(const std::string& language) { language_ = language; }
    bool GetExplorerButton() const { return explorerButton_; }
    void SetExplorerButton(bool on) { explorerButton_ = on; }
    bool GetAnimatedFlag() const { return animatedFlag_; }
    int GetPastSeasons() const { return pastSeasons_; }
    int GetPlaceButton() const { return placeButton_; }
    // A button outside 1..3 becomes 1.
    void SetPlaceButton(int button);
    bool GetLastDaysButtonDown() const { return lastDaysButtonDown_; }
    void SetLastDaysButtonDown(bool down) { lastDaysButtonDown_ = down; }
    int GetRefereeCardImage() const { return refereeCardImage_; }
    void SetRefereeCardImage(int image) { refereeCardImage_ = image; }
    // 1 width, 2 height; a value below 1 becomes 1.
    int GetMaxBlazonSize(int index) const;
    void SetMaxBlazonSize(int index, int size);
    int GetDefaultStatistic(int index) const;
    void SetDefaultStatistic(int index, int statistic);
    bool GetStatDay(int index) const;
    void SetStatDay(int index, bool on);
    // Only index 1 exists.
    bool GetShowTeamBlazons(int index) const;
    void SetShowTeamBlazons(int index, bool on);

    // The program's version; false when it has none.
    static bool GetProgramVersion(int& major, int& minor, int& release, int& build);
    // The path of a shell folder (only My Documents is known: that of
    // platform::documentsFolder); empty when the platform has none.
    static QString GetSpecialFolder(int shellFolder);

    // Colours, fonts and charts (PrmSoftwareAppearance.cpp).
    void RegisterColor(const QString& section, const QString& key, int group, int item,
                       Color defaultValue);
    Color GetColor(int group, int item) const;
    // Changes a registered colour only; SaveSettings writes it.
    void SetColor(int group, int item, Color value);
    static Color ColorFromIndex(int index);
    void ReadColors();
    void WriteColors();
    QString GetFontName(int n) const;
    void SetFontName(int n, const QString& name);
    int GetFontSize(int n) const;
    void SetFontSize(int n, int size);
    bool GetFontBold(int n) const;
    void SetFontBold(int n, bool bold);
    bool GetFontItalic(int n) const;
    void SetFontItalic(int n, bool italic);
    int GetChartNumber(int index) const;
    void SetChartNumber(int index, int value);
    void SetChartNumberClamped(int index, int value, int minimum, int maximum, int defaultValue);
    int GetLineStyle(int curve) const;
    void SetLineStyle(int curve, int style);
    void SetLineStyleClamped(int curve, int value, int minimum, int maximum, int defaultValue);
    QString GetChartFileName(int index) const;
    void SetChartFileName(int index, const QString& file);
    static Qt::PenStyle PenStyleFromLineStyle(int style);

    // The main window's placement (PrmSoftwarePlacement.cpp). Reading needs
    // the key open; the work area is the primary screen's unless given.
    void ReadWindowPlacement();
    void ReadWindowPlacement(const QRect& workArea);
    bool SaveWindowPlacement();
    int GetWindowPlacement(int index) const;
    void SetWindowPlacement(int index, int value);

    // Lists read and written in the key at each call (PrmSoftwareLists.cpp).
    QString GetLastLeagueName(int dataType) const;
    QString GetLastLeagueCountry(int dataType) const;
    // The last league's file, its whole path; empty in settings written
    // before the file was kept, which name the league by its years, country
    // and name only.
    QString GetLastLeagueFile(int dataType) const;
    int GetLastLeagueYear(int dataType, bool first) const;
    bool SetLastLeagueName(int dataType, const QString& name);
    bool SetLastLeagueCountry(int dataType, const QString& country);
    bool SetLastLeagueFile(int dataType, const QString& file);
    bool SetLastLeagueYear(int dataType, bool first, int year);
    int GetSaveAsParam(int kind, int number) const;
    bool SetSaveAsParam(int kind, int number, int value);
    int GetLeagueCompareCount() const;
    bool GetLeagueCompare(int n, QString& country, QString& league) const;
    bool WriteDefaultLeagueCompare();
    // The section emptied but for "Exist" = 1.
    bool ClearLeagueCompare();
    // Appends the pair; nothing when either text is empty.
    bool AddLeagueCompare(const QString& country, const QString& league);
    int GetFavoriteTeam(int firstYear, int lastYear, const QString& country, const QString& league,
                        int defaultTeam) const;

protected:
    // Reads and writes of the open key; without it reads give the default
    // and writes do nothing.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // File and folder names, kept whole whatever their script.
    QString ReadFileName(const QString& section, const QString& key,
                         const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteFileName(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    struct ColorRecord {
        QString section;
        QString key;
        int group;
        int item;
        Color value;
    };
    struct FontSetting {
        QString name;
        int size;
        bool bold;
        bool italic;
    };

    static QString ProgramFolder();
    static QString DefaultDataFolder(const QString& subFolder);
    // The folder n has when the settings name none.
    static QString DefaultFolder(int n);
    // The folder itself when it is one; else the program folder.
    static QString UsableFolder(const QString& folder);
    static QString ReadFolder(const platform::IniFile* key, int n, QByteArray* unopenable);
    platform::IniFile OpenListKey() const;

    void LoadFolders();
    void SaveFolders();
    void LoadValues();
    void SaveNumbers(std::initializer_list<int> order);
    void SaveOptions();
    void SaveStatDays();
    void SaveBlazonSizes();
    void LoadCharts();
    void SaveCharts();
    void LoadFonts();
    void SaveFonts();

    std::unique_ptr<platform::IniFile> key_;
    QString formerKey_;
    QString settingsKey_;
    QString error_;
    std::function<void(const QString&)> saveFailed_;
    bool lastSaveFailed_ = false;
    QString refusedFile_;
    std::array<QString, FolderCount> folders_;
    std::vector<std::pair<int, QByteArray>> unopenableFolders_;
    std::array<QString, FileCount> files_;
    bool explorerButton_ = false;
    bool animatedFlag_ = true;
    std::array<int, PlacementCount> placement_{};
    int pastSeasons_ = 0;
    std::string language_;
    std::array<FontSetting, FontCount> fonts_{};
    std::vector<ColorRecord> colors_;
    std::array<int, 2> maxBlazonSize_{};
    std::array<int, StatisticCount> defaultStatistics_{};
    std::array<bool, StatDayCount> statDays_{};
    bool showTeamBlazons_ = true;
    std::array<int, NumberCount> numbers_{};
    int placeButton_ = 1;
    bool lastDaysButtonDown_ = false;
    int refereeCardImage_ = 0;
    std::array<int, ChartCount> chartNumbers_{};
    std::array<int, ChartCount> lineStyles_{};
    QString chartFile_;
    std::array<bool, OptionCount> options_{};
};
