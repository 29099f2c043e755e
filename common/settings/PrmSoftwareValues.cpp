/*
 * Keeps the numbered settings (numbers, options, default statistics, stat days and blazon sizes)
 * and a few single values. LoadValues reads them from the open key with their defaults, and the
 * Save functions write them back. Numbers and options come from tables whose rows give the
 * section, key and default. A number row may give a range, and a value outside it reads as the
 * default; an option row says whether the option is written back. Getters and setters go through
 * settingOr and storeSetting, with indexes from 1.
 */
#include "PrmSoftwareBase.h"

#include "SettingsIndex.h"

namespace {

const QString configuration = QStringLiteral("Configuration");
const QString series = QStringLiteral("Séries");
const QString various = QStringLiteral("Divers");
const QString languageKey = QStringLiteral("Langue");
const QString charts = QStringLiteral("Graphiques");
const QString display = QStringLiteral("Affichage");

// Row n - 1 holds number n; minimum and maximum count only when ranged is set.
struct NumberSetting {
    QString section;
    QString key;
    int defaultValue;
    bool ranged;
    int minimum;
    int maximum;
};

// Numbers 1 to 22; a value outside its range reads as the default.
const NumberSetting numberSettings[TPrmSoftwareBase::NumberCount] = {
    {configuration, QStringLiteral("Plus grosses affluences"), 20, true, 1, 20},
    // 0: every matchday still to come.
    {configuration, QStringLiteral("Prochaines journées"), 2, true, 0, 100},
    {configuration, QStringLiteral("X dernières journées"), 6, false, 0, 0},
    {series, QStringLiteral("Aucun but marqué"), 3, true, 1, 10},
    {series, QStringLiteral("Aucun but encaissé"), 3, true, 1, 10},
    {series, QStringLiteral("Au moins un but marqué"), 3, true, 1, 10},
    {series, QStringLiteral("Au moins un but encaissé"), 3, true, 1, 10},
    {series, QStringLiteral("Aucune victoire"), 3, true, 1, 10},
    {series, QStringLiteral("Aucune défaite"), 3, true, 1, 10},
    {series, QStringLiteral("Victoires consécutives"), 3, true, 1, 10},
    {series, QStringLiteral("Défaites consécutives"), 3, true, 1, 10},
    {various, QStringLiteral("Compression JPEG"), 70, true, 1, 100},
    {QStringLiteral("FormTeam"), QStringLiteral("LastGames"), 4, true, 1, 100},
    {QStringLiteral("FormTeam"), QStringLiteral("NextGames"), 4, true, 1, 100},
    {QStringLiteral("FormTeam"), QStringLiteral("PreviousFixtures"), 10, true, 1, 100},
    {QStringLiteral("UpdateLeague"), QStringLiteral("Set"), 0, true, 0, 1},
    {QStringLiteral("History"), QStringLiteral("PreviousLeagues"), 5, true, 1, 10},
    {QStringLiteral("HTML"), QStringLiteral("ImageSize"), 10, true, 1, 100},
    {QStringLiteral("Histogram"), QStringLiteral("WidthMin"), 100, true, 0, 800},
    {QStringLiteral("Histogram"), QStringLiteral("WidthMax"), 200, true, 0, 800},
    {QStringLiteral("Edit"), QStringLiteral("SelectCreateEditExpertMode"), 0, true, 0, 1},
    {QStringLiteral("Edit"), QStringLiteral("SelectCreateEditLastSelection"), 1, true, 1, 4},
};

// n is the option number, so the rows need not follow the index; when writtenBack is false, the
// option is read at load but SaveOptions never writes it.
struct OptionSetting {
    int n;
    QString section;
    QString key;
    bool defaultValue;
    bool writtenBack;
};

// Options 18 to 21 live only while the program runs.
const OptionSetting optionSettings[] = {
    {1, configuration, QStringLiteral("Afficher le titre"), true, true},
    {2, configuration, QStringLiteral("Afficher le copyright"), true, true},
    {3, charts,
     QStringLiteral("Afficher la rencontre lors de l'évolution de la place au classement d'une "
                    "équipe"),
     true, true},
    {4, configuration,
     QStringLiteral("Afficher les données à domicile et à l'extérieur pour les tables"), false,
     true},
    {5, configuration, QStringLiteral("Afficher les pourcentages pour les tables"), false, true},
    {6, charts, QStringLiteral("Afficher une grille horizontale"), true, true},
    {7, charts, QStringLiteral("Afficher une grille verticale"), true, true},
    {8, QStringLiteral("Texte"), QStringLiteral("Enregistrer au format texte dos"), false, true},
    {9, various, QStringLiteral("Matchs reportés nouvelle journée"), false, true},
    {10, various, QStringLiteral("Animer le logo de l'édition d'une journée"), true, true},
    {11, various, QStringLiteral("Suivre les rencontres sur toutes les pages"), true, true},
    {12, configuration, QStringLiteral("Diviser par 2 les X dernières journées"), true, true},
    {13, configuration, QStringLiteral("X dernières journées effectives"), true, true},
    {14, various, QStringLiteral("Astuce au démarrage"), true, true},
    {15, various, QStringLiteral("Premier enregistrement Texte"), true, true},
    {16, various, QStringLiteral("Premier enregistrement HTML"), true, true},
    {17, various, QStringLiteral("Menu_Popup"), true, true},
    {22, various, QStringLiteral("Premier enregistrement XML"), true, true},
    {23, configuration,
     QStringLiteral("Lignes grisées pour le classement général de la dernière journée"), false,
     false},
    {24, configuration,
     QStringLiteral("Lignes grisées pour le classement général d'une autre journée"), true, false},
    {25, configuration, QStringLiteral("Lignes grisées pour les autres classements"), true, false},
};

// Default statistic i is read from key i - 1 of section DefaultStatistic.
const QString statisticKeys[TPrmSoftwareBase::StatisticCount] = {
    QStringLiteral("Consult"),
    QStringLiteral("League"),
    QStringLiteral("Team"),
    QStringLiteral("TeamPlace"),
    QStringLiteral("TeamPosition"),
    QStringLiteral("TeamCompare"),
    QStringLiteral("TeamComparePlace"),
};

// Width first, then height, both in section Affichage.
const QString blazonSizeKeys[2] = {QStringLiteral("Largeur maximale blason"),
                                   QStringLiteral("Hauteur maximale blason")};

// The width and the height each read as this when not stored.
constexpr int defaultBlazonSize = 100;
constexpr int firstPlaceButton = 1;
// The only place buttons allowed; SetPlaceButton turns any other into the first.
constexpr int lastPlaceButton = 3;

const QString teamBlazonsKey = QStringLiteral("Afficher le blason correspondant aux équipes");

// Index 1 gives "StatDay1", up to "StatDay6".
QString statDayKey(int index) {
    return QStringLiteral("StatDay%1").arg(index);
}

} // namespace

// n runs from 1 to 22; settingOr gives 0 for any other.
int TPrmSoftwareBase::GetNumber(int n) const {
    return settingOr(numbers_, n, 0);
}

void TPrmSoftwareBase::SetNumber(int n, int value) {
    storeSetting(numbers_, n, value);
}

// Example: number 12 read as 150, with bounds 1 and 100 and default 70, stores 70; a value of 80
// stores 80.
void TPrmSoftwareBase::ClampSetting(int n, int value, int minimum, int maximum, int defaultValue) {
    SetNumber(n, withinOr(value, minimum, maximum, defaultValue));
}

bool TPrmSoftwareBase::GetOption(int n) const {
    return settingOr(options_, n, false);
}

void TPrmSoftwareBase::SetOption(int n, bool on) {
    storeSetting(options_, n, on);
}

// Example: 4 or 0 becomes 1, and 2 stays 2.
void TPrmSoftwareBase::SetPlaceButton(int button) {
    placeButton_ = withinOr(button, firstPlaceButton, lastPlaceButton, firstPlaceButton);
}

int TPrmSoftwareBase::GetMaxBlazonSize(int index) const {
    return settingOr(maxBlazonSize_, index, 0);
}

// 0 or -5 is stored as 1; 250 stays 250.
void TPrmSoftwareBase::SetMaxBlazonSize(int index, int size) {
    storeSetting(maxBlazonSize_, index, std::max(size, 1));
}

int TPrmSoftwareBase::GetDefaultStatistic(int index) const {
    return settingOr(defaultStatistics_, index, 0);
}

void TPrmSoftwareBase::SetDefaultStatistic(int index, int statistic) {
    storeSetting(defaultStatistics_, index, statistic);
}

bool TPrmSoftwareBase::GetStatDay(int index) const {
    return settingOr(statDays_, index, false);
}

void TPrmSoftwareBase::SetStatDay(int index, bool on) {
    storeSetting(statDays_, index, on);
}

// Any index but 1 reads as off, and setting it changes nothing.
bool TPrmSoftwareBase::GetShowTeamBlazons(int index) const {
    return index == 1 && showTeamBlazons_;
}

void TPrmSoftwareBase::SetShowTeamBlazons(int index, bool on) {
    if (index == 1)
        showTeamBlazons_ = on;
}

void TPrmSoftwareBase::LoadValues() {
    files_[2] = ReadFileName(various, QStringLiteral("Sport"), QString());
    // Each of the seven statistics reads as 1 when not stored.
    for (int index = 1; index <= StatisticCount; ++index)
        SetDefaultStatistic(
            index, ReadInteger(QStringLiteral("DefaultStatistic"), statisticKeys[index - 1], 1));
    // All six stat days read as on when not stored.
    for (int index = 1; index <= StatDayCount; ++index)
        SetStatDay(index, ReadBool(configuration, statDayKey(index), true));
    showTeamBlazons_ = ReadBool(configuration, teamBlazonsKey, true);
    // Ranged numbers go through ClampSetting; number 3 has no range and is kept as read, whatever
    // its value.
    for (int n = 1; n <= NumberCount; ++n) {
        const NumberSetting& setting = numberSettings[n - 1];
        const int value = ReadInteger(setting.section, setting.key, setting.defaultValue);
        if (setting.ranged)
            ClampSetting(n, value, setting.minimum, setting.maximum, setting.defaultValue);
        else
            SetNumber(n, value);
    }
    for (int index = 1; index <= 2; ++index)
        SetMaxBlazonSize(index, ReadInteger(display, blazonSizeKeys[index - 1], defaultBlazonSize));
    // Only the options in the table are read; the others are left as they are.
    for (const OptionSetting& setting : optionSettings)
        SetOption(setting.n, ReadBool(setting.section, setting.key, setting.defaultValue));
    explorerButton_ = ReadBool(configuration, QStringLiteral("Bouton explorer"), false);
    animatedFlag_ = ReadBool(configuration, QStringLiteral("Drapeau animé"), true);
    pastSeasons_ = ReadInteger(QStringLiteral("Historique"), QStringLiteral("Saisons passées"), 10);
    // The language is read as text and kept as its UTF-8 bytes, which GetLanguage returns.
    language_ = ReadString(various, languageKey, DefaultLanguage()).toUtf8().toStdString();
    // A stored button outside 1 to 3 becomes 1.
    SetPlaceButton(
        ReadInteger(configuration, QStringLiteral("Bouton lieu classement"), firstPlaceButton));
    lastDaysButtonDown_ =
        ReadBool(configuration, QStringLiteral("Bouton X dernières journées enfoncé"), false);
    // Card image 2 unless the key names another; unlike the place button, it is kept unchecked.
    refereeCardImage_ = ReadInteger(configuration, QStringLiteral("Image carton arbitre"), 2);
}

// Writes the numbers in the order the caller gives; each must be 1 to NumberCount, because it
// picks table row n - 1.
void TPrmSoftwareBase::SaveNumbers(std::initializer_list<int> order) {
    for (const int n : order)
        WriteInteger(numberSettings[n - 1].section, numberSettings[n - 1].key, GetNumber(n));
}

// Options with writtenBack false (23 to 25) keep whatever the key holds.
void TPrmSoftwareBase::SaveOptions() {
    for (const OptionSetting& setting : optionSettings) {
        if (setting.writtenBack)
            WriteBool(setting.section, setting.key, GetOption(setting.n));
    }
}

// The team blazons flag is written together with the stat days.
void TPrmSoftwareBase::SaveStatDays() {
    for (int index = 1; index <= StatDayCount; ++index)
        WriteBool(configuration, statDayKey(index), GetStatDay(index));
    WriteBool(configuration, teamBlazonsKey, showTeamBlazons_);
}

// Sizes are written as held; SetMaxBlazonSize keeps them at 1 or more.
void TPrmSoftwareBase::SaveBlazonSizes() {
    for (int index = 1; index <= 2; ++index)
        WriteInteger(display, blazonSizeKeys[index - 1], GetMaxBlazonSize(index));
}

// The value the language reads as when the settings name none.
QString TPrmSoftwareBase::DefaultLanguage() {
    return QStringLiteral("Français");
}

// Opens the key of that name itself, so it works before LoadSettings; it gives DefaultLanguage
// when no language is stored.
QString TPrmSoftwareBase::StoredLanguage(const QString& settingsKey) {
    return platform::IniFile::settingsKey(settingsKey)
        .readString(various, languageKey, DefaultLanguage());
}
