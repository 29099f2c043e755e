/*
 * Checks TPrmSoftwareBase against a settings key: values read outside their range, colour records
 * that exist only for registered entries, and the league comparison list with its first-run
 * defaults. Each test makes its own SettingsHome, writes raw values through home.Key() where
 * needed, then constructs TPrmSoftwareBase from formerKey and settingsKey to read them.
 */
#include "OptionsTest.h"

namespace {

using optionstest::formerKey;
using optionstest::SettingsHome;
using optionstest::settingsKey;

TEST(OptionsSettings, TheCountOfNextMatchdaysMayBeAllButNotBeyond100) {
    SettingsHome home;
    const QString configuration = QStringLiteral("Configuration");
    const QString next = QString::fromUtf8("Prochaines journées");
    struct Case {
        int stored;
        int read;
    };
    // 0 ("All") through 100 read as stored; 101 and -1 both fall back to 2.
    for (const Case& c : {Case{0, 0}, Case{100, 100}, Case{101, 2}, Case{-1, 2}}) {
        home.Key().writeInteger(configuration, next, c.stored);
        EXPECT_EQ(TPrmSoftwareBase(formerKey, settingsKey).GetNumber(2), c.read) << c.stored;
    }
}

TEST(OptionsSettings, ValuesOutOfRangeReadAsTheirDefaults) {
    SettingsHome home;
    // Each raw value is outside its range: line thickness 9 reads as chart number 3 = 2, series 11
    // as number 4 = 3, previous leagues 0 as number 17 = 5.
    home.Key().writeInteger("Graphiques", QString::fromUtf8("Epaisseur des courbes"), 9);
    home.Key().writeInteger(QString::fromUtf8("Séries"), QString::fromUtf8("Aucun but marqué"), 11);
    home.Key().writeInteger("History", "PreviousLeagues", 0);
    const TPrmSoftwareBase settings(formerKey, settingsKey);
    EXPECT_EQ(settings.GetChartNumber(3), 2);
    EXPECT_EQ(settings.GetNumber(4), 3);
    EXPECT_EQ(settings.GetNumber(17), 5);
}

TEST(OptionsSettings, ColoursChangeOnlyWhereRegistered) {
    SettingsHome home;
    TPrmSoftwareBase settings(formerKey, settingsKey);
    settings.SetColor(2, 7, 0x123456);
    // Entry (9, 9) has no record, so setting it changes nothing and it reads 0, even after a save
    // and a fresh read.
    settings.SetColor(9, 9, 0x654321);
    EXPECT_EQ(settings.GetColor(2, 7), 0x123456u);
    EXPECT_EQ(settings.GetColor(9, 9), 0u) << "no record is added";
    ASSERT_TRUE(settings.SaveSettings());
    // Colour (2, 7) is saved under "Equipes en C1" in the colour group.
    EXPECT_EQ(home.Key().readInteger(QString::fromUtf8("Couleurs"), "Equipes en C1", 0), 0x123456);
    EXPECT_EQ(TPrmSoftwareBase(formerKey, settingsKey).GetColor(9, 9), 0u);
}

TEST(OptionsSettings, LeagueComparisonList) {
    SettingsHome home;
    TPrmSoftwareBase settings(formerKey, settingsKey);
    EXPECT_EQ(settings.GetLeagueCompareCount(), 5) << "the first run writes the defaults";
    QString key;
    settings.GetSettingsKey(key);
    EXPECT_EQ(key, settingsKey);

    // After clearing, only the Exist value is left in the group.
    ASSERT_TRUE(settings.ClearLeagueCompare());
    EXPECT_EQ(settings.GetLeagueCompareCount(), 0);
    EXPECT_EQ(home.Key().keys("LeagueCompare"), QStringList{"Exist"});
    // An entry missing its country or its league is ignored.
    settings.AddLeagueCompare("Italie", "");
    settings.AddLeagueCompare("", "Serie A");
    EXPECT_EQ(settings.GetLeagueCompareCount(), 0);
    settings.AddLeagueCompare("Italie", "Serie A");
    settings.AddLeagueCompare("France", "Ligue 1");
    // Entries are numbered from 1 in the key names.
    EXPECT_EQ(home.Key().readString("LeagueCompare", "Country1"), "Italie");
    EXPECT_EQ(home.Key().readString("LeagueCompare", "League2"), "Ligue 1");
    EXPECT_EQ(TPrmSoftwareBase(formerKey, settingsKey).GetLeagueCompareCount(), 2)
        << "the defaults are not written again";
}

} // namespace
