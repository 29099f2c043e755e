// The question asked before results read are hidden names each game left
// out of its matchday with its teams as read and why, and one matchday
// alone as such.
#include "HiddenResults.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using Why = leaguerules::LeftOutGame::Why;

TEST(HiddenResultsQuestion, NamesEachGameLeftOutAndWhyAndTheMatchdaysHidden) {
    TLangMgr english;
    english.LoadLanguageLibrary(
        platform::resolveLibraryPath(QStringLiteral("brezolen"), testsupport::programDir())
            .toStdString());
    // Game 4 is left out for no reason told: the file gave it no two teams.
    const std::vector<leaguerules::LeftOutGame> why = {
        {2, 1, Why::AgainstItself, "Alpha", "Alpha", "Alpha"},
        {2, 2, Why::TeamTwice, "Bravo", "Delta", "Bravo"},
        {2, 3, Why::SideUnread, "\"Nobody\"", "Echo", "\"Nobody\""},
        // Of another matchday: not named.
        {3, 4, Why::AgainstItself, "Echo", "Echo", "Echo"},
    };
    const QString games =
        "Matchday 2 of the file f.dat would be incomplete, as these games of that "
        "matchday are left out:\n"
        "game 1, Alpha against Alpha: a team against itself\n"
        "game 2, Bravo against Delta: Bravo plays twice on that matchday\n"
        "game 3, \"Nobody\" against Echo: \"Nobody\" names no team of the league\n"
        "game 4: no game of two teams of the league read there\n";
    const struct {
        int toDay;
        QString shown;
    } cases[] = {
        {2, "(matchday 2)"},
        {5, "(matchdays 2 to 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toDay);
        const leaguerules::HiddenResults hidden{2, c.toDay, 7, {1, 2, 3, 4}};
        EXPECT_EQ(leaguerules::HiddenResultsQuestion(english, hidden, "f.dat", why),
                  games + "Results read that the league would then not show " + c.shown +
                      ": 7. Import the league all the same?");
    }
}

} // namespace
