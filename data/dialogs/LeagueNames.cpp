/*
 * Reads team, player and referee names out of a league as text for the dialogs, decoding stored
 * names with platform::fromAnsi before they are shown or compared. The player and referee readers
 * walk entry numbers from 1 up to the league's limit and stop at the first empty name, so entries
 * after it are never read.
 */
#include "LeagueNames.h"

#include "CodePage.h"

namespace leaguenames {

QString TeamText(data::TLeagueDataTemplate& league, int team) {
    return platform::fromAnsi(league.GetTeamName(static_cast<std::int16_t>(team)));
}

std::int16_t TeamOfText(data::TLeagueDataTemplate& league, const QString& text) {
    const int teams = league.GetNumberTeams();
    // Names are compared after decoding, so a match is on the shown text; with no teams the loop
    // is skipped and 0 is returned.
    for (int team = 1; team <= teams; ++team) {
        if (TeamText(league, team) == text)
            return static_cast<std::int16_t>(team);
    }
    return 0;
}

std::vector<PlayerEntry> TeamPlayers(data::TLeagueDataTemplate& league, int team) {
    std::vector<PlayerEntry> players;
    const auto limit = static_cast<int>(league.GetLimit(data::TLeagueDataTemplate::PlayersPerTeam));
    for (int number = 1; number <= limit; ++number) {
        PlayerEntry entry;
        entry.number = static_cast<std::int16_t>(number);
        league.GetPlayerName(static_cast<std::int16_t>(team), entry.number, entry.position,
                             entry.name);
        if (entry.name.empty())
            break;
        // A skipped entry still uses up its number, so each kept entry's number is its own place
        // in the team: players 1 and 3 stay 1 and 3 around a deleted 2.
        if (entry.name != PlayerDeleted)
            players.push_back(entry);
    }
    return players;
}

std::vector<RefereeEntry> RefereeEntries(data::TLeagueDataTemplate& league) {
    std::vector<RefereeEntry> referees;
    const auto limit =
        static_cast<int>(league.GetLimit(data::TLeagueDataTemplate::RefereesPerLeague));
    for (int number = 1; number <= limit; ++number) {
        RefereeEntry entry{static_cast<std::int16_t>(number),
                           league.GetRefereeName(static_cast<std::int16_t>(number))};
        if (entry.name.empty())
            break;
        if (entry.name != RefereeDeleted)
            referees.push_back(std::move(entry));
    }
    return referees;
}

std::vector<std::string> RefereeNames(data::TLeagueDataTemplate& league) {
    std::vector<std::string> names;
    for (RefereeEntry& referee : RefereeEntries(league))
        names.push_back(std::move(referee.name));
    return names;
}

bool HoldsName(const std::vector<std::string>& names, const std::string& name) {
    const QString wanted = platform::fromAnsi(name);
    for (const std::string& held : names) {
        // Both names are decoded first, so letter case is ignored on the decoded characters rather
        // than on the raw bytes.
        if (platform::fromAnsi(held).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace leaguenames
