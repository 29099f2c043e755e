/*
 * Converts a season that carries its events into a league file. ConvertFullSeason passes
 * ConvertSeason a callback, and through it TEventWriter receives the layout, which maps team names
 * to numbers and each matchday's games to season games. It then writes the squads, the home venues
 * and the referees, and game by game the crowd, the referee, the line-ups, substitutions, cards
 * and goals, through the same TLeagueFileWriter. The constants cap each kind of entry; events past
 * a cap, and players whose names the squads do not know (number 0), are left out without an error.
 * Across games the writer keeps only the referee numbers.
 */
#include "FullSeasonConverter.h"

#include "MatchMinute.h"
#include "SeasonConverter.h"
#include "TeamName.h"
#include "TeamSquads.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// What a league file holds.
constexpr int NameCapacity = 29;
constexpr int MaximumReferees = 29;
constexpr int LineUpPerSide = 11;
constexpr int SubstitutionsPerSide = 3;
constexpr int CardsPerSide = 15;
constexpr int GoalsPerSide = 20; // own goals go in the entries after these
enum GoalKind { OrdinaryGoal = 255, Penalty = 1, OwnGoal = 2 };
enum CardType { YellowCard = 1, RedCard = 2 };

// Sorts a copy by minute, then added time, so "45+2'" comes after "45'" and before "46'". The
// stable sort keeps the text's order for equal minutes, and the events kept under a cap are the
// earliest ones.
template <typename Event> std::vector<Event> InTimeOrder(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

// Writes the events of one season against its layout.
class TEventWriter {
public:
    TEventWriter(const TFullSeason& season, TLeagueFileWriter& writer)
        : season_(season), squads_(season), writer_(writer) {}

    // Matchdays and games are numbered from 1, so layout.matchdays[0][0] is written as day 1, game
    // 1.
    void Write(const TLeagueLayout& layout) {
        WriteTeams(layout);
        for (std::size_t day = 0; day < layout.matchdays.size(); ++day) {
            const auto& games = layout.matchdays[day];
            for (std::size_t game = 0; game < games.size(); ++game)
                WriteGame(int(day) + 1, int(game) + 1, games[game].seasonGame);
        }
    }

private:
    void WriteTeams(const TLeagueLayout& layout) {
        // For each home team, counts how many of its home games were played at each (venue, city)
        // pair.
        std::map<QString, std::map<std::pair<QString, QString>, int>> venues;
        for (std::size_t n = 0; n < season_.events.size(); ++n) {
            const TGameEvents& events = season_.events[n];
            ++venues[season_.season.games[n].homeTeam][{events.venue, events.city}];
        }
        for (const auto& [team, number] : layout.teamNumbers) {
            const auto& players = squads_.Players(team);
            for (std::size_t n = 0; n < players.size(); ++n)
                writer_.SetPlayerName(number, int(n) + 1, ShortName(players[n].name, NameCapacity),
                                      players[n].position);
            const auto& places = venues[team];
            // On a tie, max_element keeps the first pair, the one that sorts lowest by venue and
            // then city. A team with no home game is left without a stadium or city.
            const auto home = std::max_element(
                places.begin(), places.end(), [](auto& a, auto& b) { return a.second < b.second; });
            if (home == places.end())
                continue;
            writer_.SetStadiumName(number, ShortName(home->first.first, NameCapacity));
            writer_.SetCitieName(number, ShortName(home->first.second, NameCapacity));
        }
    }

    // The referee's number, given at his first game; 0 past the league's limit.
    int Referee(const QString& name) {
        // Numbers go to names in order of first appearance, 1 to 29. A 30th new name gets 0 and no
        // written name, while referees seen before keep their numbers.
        if (const auto found = referees_.find(name); found != referees_.end())
            return found->second;
        if (int(referees_.size()) >= MaximumReferees)
            return 0;
        const int number = int(referees_.size()) + 1;
        referees_.emplace(name, number);
        writer_.SetRefereeName(number, ShortName(name, NameCapacity));
        return number;
    }

    void WriteGame(int day, int game, std::size_t seasonGame) {
        const TGameEvents& events = season_.events[seasonGame];
        const TSeasonGame& played = season_.season.games[seasonGame];
        if (events.attendance > 0)
            writer_.SetCrowds(day, game, events.attendance);
        if (!events.referees.isEmpty())
            writer_.SetRefereeMatch(day, game, Referee(events.referees.front()));
        // Own-goal entries start after the 20 ordinary ones: the pre-increment makes the first own
        // goal entry 21, and the last allowed is 40.
        int ownGoals[2] = {GoalsPerSide, GoalsPerSide};
        for (const int side : {Home, Away}) {
            const TSideEvents& sideEvents = events.sides[std::size_t(side)];
            const QString& team = side == Home ? played.homeTeam : played.awayTeam;
            const QString& opponent = side == Home ? played.awayTeam : played.homeTeam;
            // Writer list 1 is the home side and list 2 the away side.
            const int list = side + 1;
            const auto player = [&](const QString& name) {
                return squads_.PlayerNumber(team, name);
            };

            int starters = 0;
            for (const TStarter& starter : sideEvents.lineUp) {
                // A starter missing from the squad takes no slot, and starters after the 11th are
                // dropped.
                if (const int number = player(starter.player); number && starters < LineUpPerSide)
                    writer_.SetFullPlayer(day, game, list, ++starters, number);
            }
            int substitutions = 0;
            for (const auto& change : InTimeOrder(sideEvents.substitutions)) {
                const int on = player(change.playerOn);
                const int off = player(change.playerOff);
                // Both players must be known in the squad. After 3 substitutions the rest are
                // dropped.
                if (on && off && substitutions < SubstitutionsPerSide)
                    writer_.SetSubstitute(day, game, list, ++substitutions, on, off,
                                          StoredMinute(change.time));
            }
            int cards = 0;
            std::vector<int> booked; // the players with a yellow card written
            const auto card = [&](int number, int minute, int colour) {
                // Each side keeps at most 15 card entries; later cards are dropped, including a
                // second yellow's entries.
                if (cards < CardsPerSide)
                    writer_.SetCard(day, game, list, ++cards, number, minute, colour);
            };
            for (const TCardEvent& event : InTimeOrder(sideEvents.cards)) {
                const int number = player(event.player);
                if (!number)
                    continue;
                const int minute = StoredMinute(event.time);
                if (event.kind == TCardKind::Red) {
                    card(number, minute, RedCard);
                    continue;
                }
                // A second yellow is stored as the player's second yellow card
                // alone: the sending-off is read from it. One the text books
                // without a first yellow gets that first yellow at its minute.
                const bool firstYellow =
                    std::find(booked.begin(), booked.end(), number) == booked.end();
                // Example: a second yellow at 80' for a player with no earlier yellow gives two
                // yellow entries, both at 80'. If he was booked at 30', it adds only the one at
                // 80'. A red card does not count as a booking.
                if (event.kind == TCardKind::SecondYellow && firstYellow)
                    card(number, minute, YellowCard);
                card(number, minute, YellowCard);
                booked.push_back(number);
            }
            int goals = 0;
            for (const TGoalEvent& goal : InTimeOrder(sideEvents.goals)) {
                const int minute = StoredMinute(goal.time);
                if (goal.ownGoal) {
                    // Stored under the scorer's side, after its own goals.
                    int& index = ownGoals[1 - side];
                    // The goal counts for this side, but its scorer plays for the opponent, so he
                    // is looked up in the opponent's squad. Example: an own goal that counts for
                    // Home goes on list 2 at entry 21 or later.
                    const int number = squads_.PlayerNumber(opponent, goal.scorer);
                    if (number && index < 2 * GoalsPerSide)
                        writer_.SetScorer(day, game, 2 - side, ++index, number, minute, OwnGoal);
                } else if (const int number = player(goal.scorer); number && goals < GoalsPerSide) {
                    writer_.SetScorer(day, game, list, ++goals, number, minute,
                                      goal.penalty ? Penalty : OrdinaryGoal);
                }
            }
        }
    }

    const TFullSeason& season_;
    TTeamSquads squads_;
    TLeagueFileWriter& writer_;
    std::map<QString, int> referees_;
};

} // namespace

bool ConvertFullSeason(const TFullSeason& season, const std::string& country,
                       const std::vector<int>& rules, const QString& fileName,
                       TLeagueFileWriter& writer, QString& error) {
    // Built before ConvertSeason so the callback can use it by reference; the result and error are
    // those of ConvertSeason.
    TEventWriter events(season, writer);
    return ConvertSeason(season.season, country, rules, fileName, writer, error,
                         [&events](const TLeagueLayout& layout) { events.Write(layout); });
}
