#include "TableFixture.h"

#include <CodePage.h>
#include <TestPaths.h>

#include <set>

namespace tabletest {
namespace {

// The Spanish sample leagues the build converts: each club has one name in
// every season, so the season under way finds its clubs in the seasons before.
class SampleLeaguesTest : public TableTest {
protected:
    std::set<std::string> Clubs(const char* league) {
        std::set<std::string> clubs;
        const auto file = OpenFile(testsupport::programDir() + QStringLiteral("/sample/") +
                                   QLatin1String(league));
        EXPECT_TRUE(file) << league;
        if (!file)
            return clubs;
        for (int team = 1; team <= file->GetNumberTeams(); ++team) {
            std::string name;
            file->GetTeamName(std::uint8_t(team), name);
            clubs.insert(name);
        }
        return clubs;
    }
    static std::set<std::string> Ansi(std::initializer_list<const char*> names) {
        std::set<std::string> set;
        for (const char* name : names)
            set.insert(platform::toAnsi(QString::fromUtf8(name)));
        return set;
    }
};

// Counted from the season texts: the twenty clubs of 2026/27 by their whole
// names; all but the promoted Racing played 2015/16 or 2025/26.
TEST_F(SampleLeaguesTest, TheSeasonUnderWayFindsAllButItsPromotedClubInTheSeasonsBefore) {
    const std::set<std::string> now = Clubs("es-2026-27.chp");
    EXPECT_EQ(now, Ansi({"Athletic Club", "Atlético de Madrid",  "Barcelona",
                         "CA Osasuna",    "Deportivo Alavés",    "Deportivo La Coruña",
                         "Elche CF",      "Getafe CF",           "Levante UD",
                         "Málaga CF",     "Racing de Santander", "Rayo Vallecano",
                         "RC Celta",      "RCD Espanyol",        "Real Betis",
                         "Real Madrid",   "Real Sociedad",       "Sevilla",
                         "Valencia CF",   "Villarreal"}));
    std::set<std::string> earlier = Clubs("es-2015-16.chp");
    earlier.merge(Clubs("es-2025-26.chp"));
    std::set<std::string> notFound;
    for (const std::string& club : now)
        if (!earlier.count(club))
            notFound.insert(club);
    EXPECT_EQ(notFound, Ansi({"Racing de Santander"}));
}

} // namespace
} // namespace tabletest
