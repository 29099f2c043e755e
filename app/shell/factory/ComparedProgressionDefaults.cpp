/*
 * Fills in the parameters a compared-progressions command left out, and keeps every value it gave.
 * Each step runs only when the given count is below that value's position, so a command with three
 * values keeps its teams and gets only the two statistics. Example: with 20 teams, favourite 5,
 * nothing excluded and count 0, the result is P1 5, P2 1, P3 2, then the settings' statistics 6
 * and 7.
 */
#include "ComparedProgressionDefaults.h"

#include "binding/PrmSoftwareBase.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {

constexpr int teamCompareStatistic = 6;
constexpr int teamComparePlaceStatistic = 7;

} // namespace

void FillComparedProgressionDefaults(TParam& parameters, TLeagueDataExpanded& league,
                                     const TPrmSoftwareBase& settings) {
    const int teams = league.GetTeamsCount();
    const int favourite = league.GetLovedTeam();
    auto& p = parameters.values;
    // The first team from `from` on that no curve has, that is not the
    // favourite and not excluded; 0 when none is left.
    const auto nextTeam = [&](int from, std::initializer_list<int> taken) {
        for (int team = from; team <= teams; ++team) {
            // A value given for P1 is avoided through `taken`. The favourite is skipped here as
            // well, so a P1 given as some other team still never yields the favourite as P2 or P3.
            bool free = team != favourite && !league.IsTeamExcluded(team);
            for (int other : taken)
                free = free && team != other;
            if (free)
                return team;
        }
        return 0;
    };
    if (parameters.count == 0) {
        p[0] = favourite == 0 ? 1 : favourite;
        while (p[0] <= teams && league.IsTeamExcluded(p[0]))
            ++p[0];
    }
    if (parameters.count < 2)
        p[1] = nextTeam(1, {p[0]});
    if (parameters.count < 3)
        p[2] = nextTeam(p[1] + 1, {p[0], p[1]});
    if (parameters.count < 4)
        p[3] = settings.GetDefaultStatistic(teamCompareStatistic);
    if (parameters.count < 5)
        p[4] = settings.GetDefaultStatistic(teamComparePlaceStatistic);
}
