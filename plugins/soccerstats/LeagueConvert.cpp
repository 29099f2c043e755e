/*
 * Exports one team of a league as a text file with a "Players" section and a "Matches" section,
 * all lines ending in CRLF. Export gathers the team names and asks the user in a dialog for a team
 * and a file name. TeamFile then builds the text: the squad first, then each played match with its
 * date, opponent, side, crowd, line-up and substitutes. Goals and cards go through Match, and
 * EntryLine orders each of their lines by key.
 */
#include "LeagueConvert.h"

#include "FormLeagueName.h"
#include "PluginDescription.h"
#include "ProcData.h"

#include "CodePage.h"
#include "FileName.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace soccerstats {

namespace {

// Arguments of GetUpperLimit, whose results bound the loops over cards, squad slots, line-up,
// substitutes and goals.
constexpr int cardLimit = 2;
constexpr int playerLimit = 3;
constexpr int lineUpLimit = 4;
constexpr int substituteLimit = 5;
constexpr int goalLimit = 9;

// Kinds from GetScorerType and GetCardType that the code tells apart; any other scorer kind counts
// as an ordinary goal, and any other card kind is dropped.
constexpr int penaltyGoal = 1;
constexpr int ownGoal = 2;
constexpr int yellowCard = 1;
constexpr int redCard = 2;
// The opponents' bookings come after every player number.
constexpr int opponentKey = 91;

// Indexed by the player's position; positions above 4 use index 0, a blank.
constexpr const char* positionLetters = " gdmf";

// The entries of one line, written in the order of their keys.
class EntryLine {
public:
    void AddEntry(int key, const QByteArray& text) { entries_.push_back({key, text}); }
    // The stable sort keeps equal keys in the order they were added, so two goals in one minute
    // keep their side-then-index order. Entries (67, "9(67)") and (12, "opp(12)") give
    // "Goals=opp(12);9(67)". With no entries, not even the title is written.
    void WriteEntryLine(const char* title, QByteArray& out) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        if (!entries_.empty()) {
            out += title;
            for (std::size_t i = 0; i < entries_.size(); ++i)
                out += (i ? ";" : "") + entries_[i].text;
            out += "\r\n";
        }
        entries_.clear();
    }

private:
    struct Entry {
        int key;
        QByteArray text;
    };
    std::vector<Entry> entries_;
};

QByteArray number(int value) {
    return QByteArray::number(value);
}

// One match of the team: its side and the game.
struct Match {
    plugin::TDataInterface& data;
    plugin::LeagueHandle league;
    std::int16_t day;
    std::int16_t game;
    std::int16_t side;     // the team's
    std::int16_t opponent; // the other side

    void Goals(QByteArray& out) const {
        EntryLine line;
        // Own goals follow a side's own goals in its list, in the upper half;
        // they stand under the side of the player who scored them.
        const int entries = 2 * data.GetUpperLimit(goalLimit);
        // Entries with no player or no minute are skipped.
        for (const std::int16_t s : {side, opponent})
            for (std::int16_t n = 1; n <= entries; ++n) {
                const int player = data.GetScorerName(league, day, game, s, n);
                std::uint16_t added = 0;
                const int minute = data.GetScorerMinute(league, day, game, s, n, added);
                const int kind = data.GetScorerType(league, day, game, s, n);
                if (player == 0 || minute == 0)
                    continue;
                const QByteArray penalty = kind == penaltyGoal ? ",pen" : "";
                // The team's player 9 scoring a penalty in minute 30 gives "9(30,pen)". An own
                // goal by an opponent gives "og(30)" and counts for the team.
                if (s == side && kind != ownGoal)
                    line.AddEntry(minute, number(player) + "(" + number(minute) + penalty + ")");
                else if (s == side)
                    // An own goal of the team's player is the opponent's goal.
                    line.AddEntry(minute, "opp(" + number(minute) + ")");
                else if (kind == ownGoal)
                    line.AddEntry(minute, "og(" + number(minute) + ")");
                else
                    line.AddEntry(minute, "opp(" + number(minute) + penalty + ")");
            }
        line.WriteEntryLine("Goals=", out);
    }

    // The cards of one side with a player and a minute, in index order.
    std::vector<std::pair<int, std::pair<int, int>>> Cards(std::int16_t s) const {
        // The pair is player, then (minute, card kind); cards with no player or no minute are left
        // out.
        std::vector<std::pair<int, std::pair<int, int>>> cards; // player, minute, kind
        const int count = data.GetUpperLimit(cardLimit);
        for (std::int16_t n = 1; n <= count; ++n) {
            const int player = data.GetCardName(league, day, game, s, n);
            std::uint16_t added = 0;
            const int minute = data.GetCardMinute(league, day, game, s, n, added);
            if (player != 0 && minute != 0)
                cards.push_back({player, {minute, data.GetCardType(league, day, game, s, n)}});
        }
        return cards;
    }

    // Yellows of the team are listed once per player and keyed by player number. The opponents'
    // yellows collapse into one entry keyed 91, so it sorts last. That entry counts distinct
    // booked players, so yellows for opponents 4 and 7 give "opp*2".
    void Cards(QByteArray& out) const {
        EntryLine yellow;
        std::set<int> booked;
        for (const auto& [player, card] : Cards(side))
            if (card.second == yellowCard && booked.insert(player).second)
                yellow.AddEntry(player, number(player));
        std::set<int> opponents;
        for (const auto& [player, card] : Cards(opponent))
            if (card.second == yellowCard)
                opponents.insert(player);
        if (opponents.size() == 1)
            yellow.AddEntry(opponentKey, "opp");
        else if (opponents.size() > 1)
            yellow.AddEntry(opponentKey, "opp*" + number(int(opponents.size())));
        yellow.WriteEntryLine("Yellow=", out);

        EntryLine red;
        // A sending-off is a red card or a player's second yellow in index order, keyed by minute.
        // Player 5 booked in minutes 20 and 70 gives "5(70)".
        for (const std::int16_t s : {side, opponent}) {
            std::map<int, int> yellows;
            for (const auto& [player, card] : Cards(s)) {
                const bool sent =
                    card.second == redCard || (card.second == yellowCard && ++yellows[player] >= 2);
                if (!sent)
                    continue;
                red.AddEntry(card.first, (s == side ? number(player) : QByteArray("opp")) + "(" +
                                             number(card.first) + ")");
            }
        }
        red.WriteEntryLine("Red=", out);
    }
};

} // namespace

// The squad section is written only when the team has players, with one line "slot;name; ;letter"
// per non-empty slot, for example "3;<name>; ;d".
QByteArray TLeagueConvert::TeamFile(plugin::TDataInterface& data, plugin::LeagueHandle league,
                                    int team) {
    QByteArray out;
    if (data.GetPlayerNumber(league, std::uint8_t(team)) > 0) {
        out += "Players\r\n";
        for (int slot = 1; slot <= data.GetUpperLimit(playerLimit); ++slot) {
            std::string name;
            std::uint8_t position = 0;
            data.GetPlayerName(league, std::uint8_t(team), std::uint8_t(slot), name, position);
            if (!name.empty())
                out += number(slot) + ";" + QByteArray::fromStdString(name) + "; ;" +
                       positionLetters[position <= 4 ? position : 0] + "\r\n";
        }
    }
    const int lastDay = data.GetLastDay(league);
    // With no matchday played, only the squad section is returned.
    if (lastDay == 0)
        return out;
    out += "\r\nMatches\r\n";
    bool first = true;
    for (std::int16_t day = 1; day <= lastDay; ++day) {
        std::int16_t found = 0;
        std::uint8_t home = 0, away = 0;
        // Each day takes the first game in which the team plays home or away; a day without such a
        // game is skipped.
        for (std::int16_t game = 1; game <= data.GetNumberGames(league) && !found; ++game) {
            data.GetCalendarMatch(league, day, game, home, away);
            if (home == team || away == team)
                found = game;
        }
        if (!found)
            continue;
        std::int8_t homeGoals = 0, awayGoals = 0;
        data.GetFixtures(league, day, found, homeGoals, awayGoals);
        // A goal count of -1 on either side skips the match.
        if (homeGoals == -1 || awayGoals == -1)
            continue;
        const bool atHome = home == team;
        // Side 1 is home and side 2 is away, so the team's side and the opponent's side swap with
        // the venue.
        const Match match{
            data, league, day, found, std::int16_t(atHome ? 1 : 2), std::int16_t(atHome ? 2 : 1)};
        // Matches are separated by a blank line; the first needs none because it follows the
        // "Matches" title.
        if (!first)
            out += "\r\n";
        first = false;
        std::uint16_t dd = 0, mm = 0, yy = 0;
        data.GetMatchDay(league, day, found, dd, mm, yy);
        // "Match=dd/mm;opponent;h or a;crowd", with the opponent chosen as the side the team is
        // not on.
        out += "Match=" + number(dd) + "/" + number(mm) + ";" +
               QByteArray::fromStdString(data.GetTeamName(league, atHome ? away : home)) +
               (atHome ? ";h;" : ";a;") + number(data.GetCrowds(league, day, found)) + "\r\n";
        std::vector<QByteArray> players;
        for (std::int16_t n = 1; n <= data.GetUpperLimit(lineUpLimit); ++n)
            players.push_back(number(data.GetFullPlayer(league, day, found, match.side, n)));
        // The line-up is written only when its first entry is not 0.
        if (!players.empty() && players.front() != "0")
            out +=
                "Players=" + QList<QByteArray>(players.begin(), players.end()).join(';') + "\r\n";
        QByteArray subs;
        for (std::int16_t n = 1; n <= data.GetUpperLimit(substituteLimit); ++n) {
            std::uint16_t playerOn = 0, playerOff = 0, minute = 0, added = 0;
            data.GetSubstitute(league, day, found, match.side, n, playerOn, playerOff, minute,
                               added);
            // Only substitutions with both players and a minute are kept, for example
            // "Subs=4-12(60);8-15(75)".
            if (playerOn && playerOff && minute)
                subs += (subs.isEmpty() ? "Subs=" : ";") + number(playerOff) + "-" +
                        number(playerOn) + "(" + number(minute) + ")";
        }
        if (!subs.isEmpty())
            out += subs + "\r\n";
        match.Goals(out);
        match.Cards(out);
    }
    return out;
}

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle l) {
    QStringList teams;
    for (int team = 1; team <= data().GetNumberTeams(l); ++team)
        teams << platform::fromAnsi(data().GetTeamName(l, std::uint8_t(team)));
    // The favourite team is preselected when its number is 1 or more; teams.value gives an empty
    // name for a number past the list.
    const int favourite = data().GetLovedTeam(l);
    textexport::TFormLeagueName form(description(), langMgr(),
                                     textexport::TFormLeagueName::SettingsFolder() +
                                         QStringLiteral("/brezolss.ini"),
                                     true, plugin::TProcData::ApplicationWindow());
    form.LoadFolder(platform::fromFileName(plugin::CompletedFolder(targetFolder)));
    form.FillTeams(teams, favourite >= 1 ? teams.value(favourite - 1) : QString());
    // A cancelled dialog gives 0. So does a name not in the list, because indexOf returns -1 and
    // adding 1 makes 0.
    const int team = form.exec() == QDialog::Accepted ? int(teams.indexOf(form.teamName())) + 1 : 0;
    if (team == 0)
        return TExportOutcome::Cancelled;
    // Writes one file, with the name chosen in the form and the team's text as its content.
    return WriteExport({{form.fileName(), TeamFile(data(), l, team)}});
}

} // namespace soccerstats
