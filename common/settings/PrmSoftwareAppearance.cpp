/*
 * Keeps the appearance settings of TPrmSoftwareBase: colours, fonts and chart values, loaded from
 * and saved to the settings key through the Read and Write helpers. Colours live in a list of
 * records found by group and item, filled from a fixed table and from generated goal-count
 * entries; fonts are a fixed array numbered from 1; chart numbers and line styles are numbered
 * from 1 to ChartCount and clamped while loading. The load methods are meant to run while
 * LoadSettings has the key open, and the save methods while SaveSettings has it open, since reads
 * fall back to defaults and writes are dropped when no key is open.
 */
#include "PrmSoftwareBase.h"

#include "SettingsIndex.h"

#include <QFileInfo>

namespace {

using Color = TPrmSoftwareBase::Color;

// Indexes of the standard colours.
enum StandardColor {
    // Starting at 1 makes each enumerator its 1-based position in standardColors, leaving 0 free
    // in ColorSetting to mean "use the literal value".
    Black = 1,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};
// Entries follow the enumerators' order, so Maroon (2) is 0x000080 and Navy (5) is 0x800000; the
// red component is in the low byte.
constexpr Color standardColors[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                    0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

const QString colorSection = QStringLiteral("Couleurs");

// One row of the colour table: the colour is found by group and item, stored under section and
// key, and defaults either to a standard colour or to value.
struct ColorSetting {
    int group;
    int item;
    QString section;
    QString key;
    int standardIndex; // 0: the value below
    Color value;
};

// Every colour but the goal scales of group 5, in the order of registration.
const ColorSetting colorSettings[] = {
    {1, 2, QStringLiteral("Interface"), QStringLiteral("Index couleur"), Silver, 0},
    {1, 3, QStringLiteral("Interface"), QStringLiteral("Index couleur dégradé barre de titre"),
     Black, 0},
    {6, 1, colorSection, QStringLiteral("Fond grisé"), 0, 0xC0C0C0},
    {6, 2, colorSection, QStringLiteral("Fond grisé 2"), 0, 0x808080},
    {2, 1, colorSection, QStringLiteral("Victoire équipe (fenêtre consulter)"), Blue, 0},
    {2, 2, colorSection, QStringLiteral("Nul équipe (fenêtre consulter)"), Black, 0},
    {2, 3, colorSection, QStringLiteral("Défaite équipe (fenêtre consulter)"), Black, 0},
    {2, 4, colorSection, QStringLiteral("Victoire équipe (fenêtre statistiques équipe)"), Blue, 0},
    {2, 5, colorSection, QStringLiteral("Nul équipe (fenêtre statistiques équipe)"), Fuchsia, 0},
    {2, 6, colorSection, QStringLiteral("Défaite équipe (fenêtre statistiques équipe)"), Red, 0},
    {2, 7, colorSection, QStringLiteral("Equipes en C1"), Blue, 0},
    {2, 8, colorSection, QStringLiteral("Equipes en C3"), Green, 0},
    {2, 9, colorSection, QStringLiteral("Equipes en Intertoto"), Teal, 0},
    {2, 10, colorSection, QStringLiteral("Equipes montant en division supèrieure"), Blue, 0},
    {2, 12, colorSection, QStringLiteral("Equipe disputant le match de barrage pour la montée"),
     Green, 0},
    {2, 11, colorSection, QStringLiteral("Equipes disputant le match de barrage pour la descente"),
     Red, 0},
    {2, 13, colorSection, QStringLiteral("Equipes descendant en division infèrieur"), Fuchsia, 0},
    {2, 14, colorSection, QStringLiteral("Plus grand nombre de spectateurs"), Blue, 0},
    {2, 15, colorSection, QStringLiteral("Plus faible nombre de spectateurs"), Red, 0},
    {3, 1, colorSection, QStringLiteral("Courbe 1"), Blue, 0},
    {3, 2, colorSection, QStringLiteral("Courbe 2"), Green, 0},
    {3, 3, colorSection, QStringLiteral("Courbe 3"), Yellow, 0},
    {4, 1, colorSection, QStringLiteral("Tableau HTML Colonne 1"), White, 0},
    {4, 2, colorSection, QStringLiteral("Tableau HTML Colonne 2"), White, 0},
};

// Group 5: the colours of 0, 1, 2..10 and 11 or more goals, scored from item
// 1 on and conceded from item 13 on.
constexpr int goalColorGroup = 5;
// Conceded items are the scored items plus 12, so scored goals use items 1 to 12 and conceded
// goals items 13 to 24.
constexpr int concededOffset = 12;
// Counts 2 to 10 get one entry each; 11 stands for eleven or more goals.
constexpr int manyGoals = 11;

// Key texts for one goal direction; "%1" is filled with the goal count by QString::arg.
struct GoalWords {
    const char* none;
    const char* one;
    const char* several;
    const char* many;
};
const GoalWords scored{"Aucun but marqué", "1 but marqué", "%1 buts marqués",
                       "%1 buts et plus marqués"};
const GoalWords conceded{"Aucun but encaissé", "1 but encaissé", "%1 buts encaissés",
                         "%1 buts et plus encaissés"};

// Default of one font; bold is not stored here because every font defaults to not bold.
struct FontDefault {
    QString section;
    const char* name;
    int size;
    bool italic;
};
// Indexed by font number minus 1; each font keeps its own section, with the same four keys inside
// it.
const FontDefault fontDefaults[TPrmSoftwareBase::FontCount] = {
    {QStringLiteral("Fonte titre"), "Arial", 8, false},
    {QStringLiteral("Fonte corps"), "Tahoma", 10, false},
    {QStringLiteral("Fonte légende"), "Arial", 8, false},
    {QStringLiteral("Fonte copyright"), "Arial", 8, true},
};
const QString fontNameKey = QStringLiteral("Nom");
const QString fontSizeKey = QStringLiteral("Taille");
const QString fontBoldKey = QStringLiteral("Gras");
const QString fontItalicKey = QStringLiteral("Italique");

const QString chartSection = QStringLiteral("Graphiques");
// Keys for chart numbers 1 to ChartCount, indexed by number minus 1, like lineStyleKeys.
const QString chartNumberKeys[TPrmSoftwareBase::ChartCount] = {
    QStringLiteral("Incrément X de la grille"), QStringLiteral("Incrément Y de la grille"),
    QStringLiteral("Epaisseur des courbes")};
const QString lineStyleKeys[TPrmSoftwareBase::ChartCount] = {
    QStringLiteral("Style du tracé de ligne de la 1ère courbe"),
    QStringLiteral("Style du tracé de ligne de la 2ème courbe"),
    QStringLiteral("Style du tracé de ligne de la 3ème courbe")};
const QString chartFileKey = QStringLiteral("Nom fichier fond spectateurs");
// Relative to ProgramFolder(), which LoadCharts puts in front of it.
const QString defaultChartFile = QStringLiteral("Fonds/Bordeaux1.bmp");
// Chart numbers are kept in 1..chartNumberMaximum and line styles in 1..lineStyleMaximum; a stored
// value outside is handed to the clamping setters with these defaults.
constexpr int chartNumberDefault = 2;
constexpr int chartNumberMaximum = 5;
constexpr int lineStyleDefault = 1;
constexpr int lineStyleMaximum = 3;
// Line style numbers with a pen of their own; every other number draws a solid line.
constexpr int dashDotStyle = 2;
constexpr int dashDotDotStyle = 3;

} // namespace

// Maps a 1-based standard index to its colour; anything out of range gives black, so 16 gives
// 0xFFFFFF and both 0 and 17 give 0x000000.
TPrmSoftwareBase::Color TPrmSoftwareBase::ColorFromIndex(int index) {
    return index >= 1 && index <= static_cast<int>(std::size(standardColors))
               ? standardColors[index - 1]
               : standardColors[0];
}

// Reads the stored value only while the key is open, otherwise keeps the default. A record with
// the same group and item is replaced in place rather than appended, so registering twice neither
// duplicates the colour nor changes the order in which WriteColors saves it.
void TPrmSoftwareBase::RegisterColor(const QString& section, const QString& key, int group,
                                     int item, Color defaultValue) {
    const Color value =
        IsKeyOpen() ? static_cast<Color>(ReadInteger(section, key, static_cast<int>(defaultValue)))
                    : defaultValue;
    for (ColorRecord& record : colors_) {
        if (record.group == group && record.item == item) {
            record = {section, key, group, item, value};
            return;
        }
    }
    colors_.push_back({section, key, group, item, value});
}

// Linear search by group and item; a pair never registered reads as black.
TPrmSoftwareBase::Color TPrmSoftwareBase::GetColor(int group, int item) const {
    for (const ColorRecord& record : colors_) {
        if (record.group == group && record.item == item)
            return record.value;
    }
    return standardColors[0];
}

// Only changes a registered colour; an unknown pair is ignored and no record is created.
void TPrmSoftwareBase::SetColor(int group, int item, Color value) {
    for (ColorRecord& record : colors_) {
        if (record.group == group && record.item == item) {
            record.value = value;
            return;
        }
    }
}

// Without an open key nothing is registered, so colors_ keeps what it held, and GetColor answers
// black for everything on the first run. Table rows come first, then the scored and conceded goal
// colours, and this order is the order of saving.
void TPrmSoftwareBase::ReadColors() {
    if (!IsKeyOpen())
        return;
    for (const ColorSetting& setting : colorSettings)
        RegisterColor(setting.section, setting.key, setting.group, setting.item,
                      setting.standardIndex ? ColorFromIndex(setting.standardIndex)
                                            : setting.value);
    // Both directions share the same defaults and differ only in key texts and the item offset.
    for (const GoalWords* words : {&scored, &conceded}) {
        const int offset = words == &scored ? 0 : concededOffset;
        RegisterColor(colorSection, QString::fromUtf8(words->none), goalColorGroup, offset + 1,
                      ColorFromIndex(White));
        RegisterColor(colorSection, QString::fromUtf8(words->one), goalColorGroup, offset + 2,
                      ColorFromIndex(Maroon));
        // For 2 to 10 goals the item is offset + goals + 1 and the default is standard colour
        // goals + 1; for example, 2 scored goals gives item 3 with Green, and 10 conceded goals
        // gives item 23 with Lime.
        for (int goals = 2; goals < manyGoals; ++goals)
            RegisterColor(colorSection, QString::fromUtf8(words->several).arg(goals),
                          goalColorGroup, offset + goals + 1, ColorFromIndex(goals + 1));
        // Eleven or more goals takes item offset + 12 and a key built with 11, for example "11
        // buts et plus marqués".
        RegisterColor(colorSection, QString::fromUtf8(words->many).arg(manyGoals), goalColorGroup,
                      offset + manyGoals + 1, ColorFromIndex(Yellow));
    }
}

// Writes every registered colour in registration order; the write is dropped when no key is open.
void TPrmSoftwareBase::WriteColors() {
    for (const ColorRecord& record : colors_)
        WriteInteger(record.section, record.key, static_cast<int>(record.value));
}

// Fonts are numbered from 1, as LoadFonts and SaveFonts use them; when settingAt gives no font,
// the getters answer an empty name, size 0 or false, and the setters do nothing.
QString TPrmSoftwareBase::GetFontName(int n) const {
    const FontSetting* font = settingAt(fonts_, n);
    return font ? font->name : QString();
}

void TPrmSoftwareBase::SetFontName(int n, const QString& name) {
    if (FontSetting* font = settingAt(fonts_, n))
        font->name = name;
}

int TPrmSoftwareBase::GetFontSize(int n) const {
    const FontSetting* font = settingAt(fonts_, n);
    return font ? font->size : 0;
}

void TPrmSoftwareBase::SetFontSize(int n, int size) {
    if (FontSetting* font = settingAt(fonts_, n))
        font->size = size;
}

bool TPrmSoftwareBase::GetFontBold(int n) const {
    const FontSetting* font = settingAt(fonts_, n);
    return font && font->bold;
}

void TPrmSoftwareBase::SetFontBold(int n, bool bold) {
    if (FontSetting* font = settingAt(fonts_, n))
        font->bold = bold;
}

bool TPrmSoftwareBase::GetFontItalic(int n) const {
    const FontSetting* font = settingAt(fonts_, n);
    return font && font->italic;
}

void TPrmSoftwareBase::SetFontItalic(int n, bool italic) {
    if (FontSetting* font = settingAt(fonts_, n))
        font->italic = italic;
}

void TPrmSoftwareBase::LoadFonts() {
    for (int n = 1; n <= FontCount; ++n) {
        const FontDefault& font = fontDefaults[n - 1];
        fonts_[n - 1] = {ReadString(font.section, fontNameKey, QString::fromUtf8(font.name)),
                         ReadInteger(font.section, fontSizeKey, font.size),
                         ReadBool(font.section, fontBoldKey, false),
                         ReadBool(font.section, fontItalicKey, font.italic)};
    }
}

// Writes back through the getters, so the values saved are exactly those the getters report.
void TPrmSoftwareBase::SaveFonts() {
    for (int n = 1; n <= FontCount; ++n) {
        const QString& section = fontDefaults[n - 1].section;
        WriteString(section, fontNameKey, GetFontName(n));
        WriteInteger(section, fontSizeKey, GetFontSize(n));
        WriteBool(section, fontBoldKey, GetFontBold(n));
        WriteBool(section, fontItalicKey, GetFontItalic(n));
    }
}

// Answers 0 when settingOr finds no stored number for the index.
int TPrmSoftwareBase::GetChartNumber(int index) const {
    return settingOr(chartNumbers_, index, 0);
}

void TPrmSoftwareBase::SetChartNumber(int index, int value) {
    storeSetting(chartNumbers_, index, value);
}

void TPrmSoftwareBase::SetChartNumberClamped(int index, int value, int minimum, int maximum,
                                             int defaultValue) {
    SetChartNumber(index, withinOr(value, minimum, maximum, defaultValue));
}

int TPrmSoftwareBase::GetLineStyle(int curve) const {
    return settingOr(lineStyles_, curve, 0);
}

void TPrmSoftwareBase::SetLineStyle(int curve, int style) {
    storeSetting(lineStyles_, curve, style);
}

void TPrmSoftwareBase::SetLineStyleClamped(int curve, int value, int minimum, int maximum,
                                           int defaultValue) {
    SetLineStyle(curve, withinOr(value, minimum, maximum, defaultValue));
}

// Only chart file 1 exists; any other index reads empty and ignores writes.
QString TPrmSoftwareBase::GetChartFileName(int index) const {
    return index == 1 ? chartFile_ : QString();
}

void TPrmSoftwareBase::SetChartFileName(int index, const QString& file) {
    if (index == 1)
        chartFile_ = file;
}

// 2 gives a dash-dot pen and 3 a dash-dot-dot pen; 1, the default, and any unknown number give a
// solid pen.
Qt::PenStyle TPrmSoftwareBase::PenStyleFromLineStyle(int style) {
    switch (style) {
    case dashDotStyle:
        return Qt::DashDotLine;
    case dashDotDotStyle:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Each chart number and line style is read with its default and passed through the clamping
// setters with the limits above before being stored.
void TPrmSoftwareBase::LoadCharts() {
    for (int index = 1; index <= ChartCount; ++index) {
        SetChartNumberClamped(
            index, ReadInteger(chartSection, chartNumberKeys[index - 1], chartNumberDefault), 1,
            chartNumberMaximum, chartNumberDefault);
        SetLineStyleClamped(index,
                            ReadInteger(chartSection, lineStyleKeys[index - 1], lineStyleDefault),
                            1, lineStyleMaximum, lineStyleDefault);
    }
    chartFile_ = ReadFileName(chartSection, chartFileKey, ProgramFolder() + defaultChartFile);
    // A stored or default background that does not exist on disk is cleared, so an empty name
    // means no file.
    if (!QFileInfo::exists(chartFile_))
        chartFile_.clear();
}

// All chart numbers are written first, then all line styles, then the file name.
void TPrmSoftwareBase::SaveCharts() {
    for (int index = 1; index <= ChartCount; ++index)
        WriteInteger(chartSection, chartNumberKeys[index - 1], GetChartNumber(index));
    for (int index = 1; index <= ChartCount; ++index)
        WriteInteger(chartSection, lineStyleKeys[index - 1], GetLineStyle(index));
    WriteFileName(chartSection, chartFileKey, chartFile_);
}
