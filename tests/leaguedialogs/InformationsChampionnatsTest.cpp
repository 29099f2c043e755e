/*
 * Tests TInformationsChampionnats, the league information dialog, on the sample league edited
 * through the data library's exports and reloaded as TLeagueDataExpanded. League sets the division
 * kind, five zone sizes, a decider setting and three point values, then saves and frees the file.
 * Each test then builds the dialog and reads its labels by object name. Shown turns a missing or
 * hidden label into "(hidden)", so rows the dialog hides for one kind of division are checked like
 * any other text. SeasonText is a static function and is tested on its own.
 */
#include "windows/leaguedialogs/InformationsChampionnats.h"

#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "ShownText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Handle = std::uint32_t;

class LeagueInformation : public appbinding::DataLibraryTest {
protected:
    // The sample league (4 teams, 6 matchdays), made a first division or
    // not, with its zones and points.
    std::string League(bool firstDivision) {
        const std::string file = WriteSampleLeague();
        Handle league = 0;
        std::uint16_t opened = 0;
        exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file.c_str(),
                                                                                &league, &opened);
        EXPECT_NE(league, 0u);
        exportOf<void (*)(Handle, std::int16_t)>("SetFirstLeague")(league, firstDivision ? 1 : 0);
        const auto zone =
            exportOf<void (*)(Handle, std::int16_t, std::int16_t)>("SetNumberTeamsQualification");
        // Zone z gets z + 10 teams, so zones 1 to 5 hold 11 to 15, the numbers the labels show.
        for (std::int16_t z = 1; z <= 5; ++z)
            zone(league, z, static_cast<std::int16_t>(z + 10));
        exportOf<void (*)(Handle, std::int16_t, std::int16_t)>("SetNumberTeamsBarrage")(league, 1,
                                                                                        1);
        const auto points =
            exportOf<void (*)(Handle, std::uint8_t, std::uint8_t, std::int16_t)>("SetPoints");
        // The dialog shows these three values as the home win 3, the away win 4 and the away draw
        // 2.
        points(league, 1, 2, 3);
        points(league, 1, 3, 4);
        points(league, 2, 3, 2);
        exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
        exportOf<void (*)(Handle)>("FreeFile")(league);
        return file;
    }
    static QString Shown(const QDialog& dialog, const char* name) {
        const auto* label = dialog.findChild<QLabel*>(name);
        return label && !label->isHidden() ? label->text() : QStringLiteral("(hidden)");
    }

    commandstest::ProgramEnvironment environment_;
};

// The end year shows two digits when both years share their first two digits and the whole year
// otherwise: 1999 to 2000 gives 1999/2000.
TEST(LeagueInformationSeason, ShowsTheEndYearWithTwoDigitsOrWhole) {
    const struct {
        int first, last;
        const char* shown;
    } cases[] = {{2004, 2005, "2004/05"},
                 {2009, 2010, "2009/10"},
                 {1999, 2000, "1999/2000"},
                 {2005, 2005, "2005/05"},
                 {2000, 2001, "2000/01"}};
    for (const auto& c : cases)
        EXPECT_EQ(TInformationsChampionnats::SeasonText(c.first, c.last), c.shown) << c.first;
}

// In a first division, zones 1, 2, 3 and 5 show 11, 12, 13 and 15, and the decider down shows No.
TEST_F(LeagueInformation, AFirstDivisionShowsItsThreeQualificationsItsDescentAndItsDecider) {
    TLeagueDataExpanded league(League(true));
    const TInformationsChampionnats dialog(nullptr, *environment_.language, league);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About this league"));
    EXPECT_EQ(Shown(dialog, "LabelInfoNom"), QStringLiteral("Ligue 1"));
    EXPECT_EQ(Shown(dialog, "LabelInfoPays"), QStringLiteral("France"));
    EXPECT_EQ(Shown(dialog, "LabelInfoSaison"), QStringLiteral("2004/05"));
    EXPECT_EQ(Shown(dialog, "LabelInfoNbreEquipes"), QStringLiteral("4"));
    EXPECT_EQ(Shown(dialog, "LabelInfoNbreJournees"), QString::number(league.GetCalendarDays()));
    EXPECT_EQ(Shown(dialog, "LabelInfoVictoireDomicile"), QStringLiteral("3"));
    EXPECT_EQ(Shown(dialog, "LabelInfoVictoireExterieur"), QStringLiteral("4"));
    EXPECT_EQ(Shown(dialog, "LabelInfoNulExterieur"), QStringLiteral("2"));
    EXPECT_EQ(Shown(dialog, "LabelPointsDomicile"), QStringLiteral("Home"));
    EXPECT_EQ(Shown(dialog, "LabelInfoType"), QStringLiteral("1st Division"));
    // These are the rows that a lower division relabels or hides, checked here with their
    // first-division texts.
    const std::pair<const char*, const char*> rows[] = {
        {"LabelC1Montee", "C1 teams"},
        {"LabelInfoC1Montee", "11"},
        {"LabelInfoC3BarrageMontee", "12"},
        {"LabelInfoIntertotoDescente", "13"},
        {"LabelIntertotoDescente", "Intertoto teams"},
        {"LabelInfoDescenteBarrageDescente", "15"},
        {"LabelBarrageDescente", "Decider match (moving down)"},
        {"LabelInfoBarrageDescente", "No"},
    };
    for (const auto& [name, text] : rows)
        EXPECT_EQ(Shown(dialog, name), QString::fromUtf8(text)) << name;
}

// A lower division shows zone 4 (14) as the rise and zone 5 (15) as the descent. The decider up
// shows Yes, and the decider-down rows are hidden.
TEST_F(LeagueInformation, ALowerDivisionShowsItsRiseAndDescentOnFourRows) {
    TLeagueDataExpanded league(League(false));
    const TInformationsChampionnats dialog(nullptr, *environment_.language, league);
    EXPECT_EQ(Shown(dialog, "LabelInfoType"), QStringLiteral("Not in 1st division"));
    const std::pair<const char*, const char*> rows[] = {
        {"LabelC1Montee", "Up"},
        {"LabelInfoC1Montee", "14"},
        {"LabelC3BarrageMontee", "Decider match (moving up)"},
        {"LabelInfoC3BarrageMontee", "Yes"},
        {"LabelInfoIntertotoDescente", "15"},
        {"LabelInfoDescenteBarrageDescente", "No"},
        {"LabelBarrageDescente", "(hidden)"},
        {"LabelInfoBarrageDescente", "(hidden)"},
    };
    for (const auto& [name, text] : rows)
        EXPECT_EQ(Shown(dialog, name), QString::fromUtf8(text)) << name;
}

} // namespace

// A league XML may name a league or a country with "<", "&" and quotes: the
// labels show the names as typed.
TEST_F(LeagueInformation, NamesShowAsTyped) {
    // Reopens the league that League saved, sets names that hold markup characters, and saves
    // again before the dialog reads it.
    const std::string file = League(true);
    const char* leagueName = "Ligue <A> & \"B\"";
    const char* country = "<b>T</b> & Tobago";
    Handle league = 0;
    std::uint16_t opened = 0;
    exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file.c_str(), &league,
                                                                            &opened);
    ASSERT_NE(league, 0u);
    exportOf<void (*)(Handle, const char*)>("SetLeagueName")(league, leagueName);
    exportOf<void (*)(Handle, const char*)>("SetCountryName")(league, country);
    exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
    exportOf<void (*)(Handle)>("FreeFile")(league);

    TLeagueDataExpanded shown(file);
    const TInformationsChampionnats dialog(nullptr, *environment_.language, shown);
    const std::pair<const char*, const char*> labels[] = {{"LabelInfoNom", leagueName},
                                                          {"LabelInfoPays", country}};
    for (const auto& [name, typed] : labels) {
        const auto* label = dialog.findChild<QLabel*>(name);
        ASSERT_TRUE(label) << name;
        // Each label's shown text is compared with the name exactly as it was written to the file.
        EXPECT_EQ(testsupport::shownLabel(*label), QString::fromUtf8(typed)) << name;
    }
}
