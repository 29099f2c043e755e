/*
 * Turns a read season into a league file. It lays the season out into numbered teams and
 * matchdays, creates the file through the writer with those two counts, then fills in names,
 * points, rules, calendar, dates and scores. The optional extra step runs next, and the save comes
 * last.
 */
#include "SeasonConverter.h"

#include <CodePage.h>

namespace {

// The writer's result kinds, each given its points below.
enum Outcome { Win = 1, Draw = 2, Loss = 3 };
constexpr int WinPoints = 3;
constexpr int DrawPoints = 1;
constexpr int LossPoints = 0;

} // namespace

bool ConvertSeason(const TSeason& season, const std::string& country, const std::vector<int>& rules,
                   const QString& fileName, TLeagueFileWriter& writer, QString& error,
                   const TSeasonMore& more) {
    const std::optional<TLeagueLayout> layout = LayOutSeason(season, error);
    if (!layout)
        return false;
    const int teams = int(layout->teamNames.size());
    const int matchdays = int(layout->matchdays.size());
    if (!writer.Create(country, platform::toAnsi(season.competition), season.firstYear,
                       season.secondYear, teams, matchdays, fileName)) {
        error = writer.ErrorText();
        return false;
    }
    // The writer numbers teams from 1 and the layout's names from 0, so team 1 is teamNames[0].
    for (int team = 1; team <= teams; ++team)
        writer.SetTeamName(team, layout->teamNames[std::size_t(team - 1)]);
    writer.SetPoints(Win, WinPoints);
    writer.SetPoints(Draw, DrawPoints);
    writer.SetPoints(Loss, LossPoints);
    writer.SetRules(rules);
    for (int matchday = 1; matchday <= matchdays; ++matchday) {
        const auto& games = layout->matchdays[std::size_t(matchday - 1)];
        for (int game = 1; game <= int(games.size()); ++game) {
            const TLeagueGame& played = games[std::size_t(game - 1)];
            writer.SetCalendarMatch(matchday, game, played.homeTeam, played.awayTeam);
            writer.SetMatchDay(matchday, game, played.date.day(), played.date.month(),
                               played.date.year());
            // A fixture still to be played keeps its pairing and date only.
            if (played.homeGoals != TSeasonGame::NotPlayed)
                writer.SetFixtures(matchday, game, played.homeGoals, played.awayGoals);
        }
    }
    // The extra step sees the same layout, so its team and game numbers match those written here.
    // It runs before Save, so whatever it sets goes into the same file.
    if (more)
        more(*layout);
    if (!writer.Save()) {
        error = writer.ErrorText();
        return false;
    }
    return true;
}
