// An update keeps what the user entered: each game of the older copy is
// found by its teams within its matchday, wherever the file places it; on a
// game whose result the file confirms the copy's values stay where the file
// gives none and are named where it gives others; a game the file
// contradicts keeps nothing of the copy's, and the box that ends the import
// names what went that the file did not give.
#include "Converter.h"

#include "CodePage.h"

#include <StoredMinute.h>

#include <QDate>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace plugin {

namespace {

constexpr int removedWithResultText = 64460;
constexpr int removedUnplayedText = 64461;
constexpr int removedNoGameText = 64463;
constexpr int listedText = 64464;
constexpr int lastListedText = 64465;
constexpr int scorerText = 64466;
constexpr int scorersText = 64467;
constexpr int cardText = 64468;
constexpr int cardsText = 64469;
constexpr int crowdText = 64470;
constexpr int refereeText = 64471;
constexpr int lineUpPlayerText = 64472;
constexpr int lineUpPlayersText = 64473;
constexpr int substitutionText = 64474;
constexpr int substitutionsText = 64475;
constexpr int absentPlayerText = 64476;
constexpr int absentPlayersText = 64477;
constexpr int otherEventText = 64478;
constexpr int otherEventsText = 64479;
constexpr int replacedText = 64500;
constexpr int crowdOfText = 64501;
constexpr int dateOfText = 64502;
constexpr int removedNotFoundText = 64503;
constexpr int ownGoalText = 64504;
constexpr int ownGoalsText = 64505;
constexpr int markText = 64506;
constexpr int marksText = 64507;
constexpr int addedTimeText = 64508;
constexpr int forfeitText = 64509;
constexpr int overturnedText = 64510;
constexpr int keptDamagedText = 64740;
constexpr int keptTeamsUnprovenText = 64743;
constexpr int keptUnreadText = 64742;

bool hasResult(std::int8_t homeGoals, std::int8_t awayGoals) {
    return homeGoals != -1 || awayGoals != -1;
}

// A goal entry: its player, its minute and added minutes, and whether it
// was a penalty or an own goal.
struct Goal {
    int player;
    storedminute::MatchMinute time;
    int kind;

    // The same goal as a file tells it that keeps no added time, or counts
    // it on (90 + 3 told as 90 or 93).
    bool toldBy(const Goal& file) const {
        const int minute = file.time.minute + file.time.added;
        return player == file.player && kind == file.kind &&
               (minute == time.minute + time.added ||
                (file.time.added == 0 && minute == time.minute));
    }
};

Goal goalOf(const TGameRecord& record, int side, int index) {
    const int kind = record.entry(TEventList::GoalKind, side, index);
    return {record.entry(TEventList::Scorer, side, index),
            storedminute::SplitMinute(record.entry(TEventList::GoalMinute, side, index)),
            kind == penaltyKind || kind == ownGoalKind ? kind : 0};
}

// The goal entries of `held` naming a player that `file` does not tell on
// the same side: scorers, then own goals; `same` when both tell the same
// goals, `file` none more.
struct GoalsReplaced {
    int scorers = 0;
    int ownGoals = 0;
    bool same = true;
};

GoalsReplaced goalsReplaced(const TGameRecord& held, const TGameRecord& file) {
    GoalsReplaced replaced;
    for (int side = 1; side <= 2; ++side) {
        std::vector<Goal> given;
        for (int index = 1; index <= goalEntries; ++index)
            if (file.entry(TEventList::Scorer, side, index) != 0)
                given.push_back(goalOf(file, side, index));
        for (int index = 1; index <= goalEntries; ++index) {
            if (held.entry(TEventList::Scorer, side, index) == 0)
                continue;
            const Goal goal = goalOf(held, side, index);
            const auto same = std::ranges::find_if(
                given, [&goal](const Goal& told) { return goal.toldBy(told); });
            if (same != given.end())
                given.erase(same);
            else
                ++(goal.kind == ownGoalKind ? replaced.ownGoals : replaced.scorers);
        }
        replaced.same = replaced.same && given.empty();
    }
    replaced.same = replaced.same && replaced.scorers == 0 && replaced.ownGoals == 0;
    return replaced;
}

} // namespace

void TConverter::DateLeftOut(int matchday, int game) {
    datesLeftOut_.push_back({matchday, game});
}

void TConverter::RecordDamaged(int matchday, int game) {
    damagedRecords_.push_back({matchday, game});
}

void TConverter::SidesUnproven(int matchday, int game) {
    sidesUnproven_.push_back({matchday, game});
}

void TConverter::TeamsUnproven(int matchday, int team, int other) {
    teamsUnproven_.push_back({matchday, team, other});
}

void TConverter::ExchangeAsTheCopyHolds(LeagueHandle league, const UnprovenTeams& teams) {
    const auto exchanged = [&teams](std::uint8_t team) {
        return team == teams.team    ? std::uint8_t(teams.other)
               : team == teams.other ? std::uint8_t(teams.team)
                                     : team;
    };
    struct Exchanged {
        std::int16_t game;
        std::uint8_t home;
        std::uint8_t away;
    };
    std::vector<Exchanged> games;
    for (std::int16_t game = 1; game <= data_.GetNumberGames(league); ++game) {
        std::uint8_t home = 0, away = 0;
        data_.GetCalendarMatch(league, std::int16_t(teams.matchday), game, home, away);
        if (exchanged(home) != home || exchanged(away) != away)
            games.push_back({game, exchanged(home), exchanged(away)});
    }
    const auto copyHolds = [&](const Exchanged& game) {
        return std::ranges::any_of(heldGames_, [&](const HeldGame& held) {
            return held.day == teams.matchday && held.home == game.home && held.away == game.away;
        });
    };
    if (games.empty() || !std::ranges::all_of(games, copyHolds))
        return;
    for (const Exchanged& game : games)
        data_.SetCalendarMatch(league, std::int16_t(teams.matchday), game.game, game.home,
                               game.away);
}

QString TConverter::KeptDamagedLine(LeagueHandle league, std::int16_t day, std::int16_t game,
                                    const HeldGame& held) const {
    for (const UnprovenTeams& teams : teamsUnproven_)
        if (teams.matchday == day &&
            std::ranges::any_of(std::array{held.home, held.away}, [&teams](std::uint8_t team) {
                return team == teams.team || team == teams.other;
            }))
            return Text(keptTeamsUnprovenText, {day, game},
                        {platform::fromAnsi(data_.GetTeamName(league, teams.team)),
                         platform::fromAnsi(data_.GetTeamName(league, teams.other))});
    return Text(keptDamagedText, {day, game});
}

std::optional<TConverter::GameDate> TConverter::StoredDate(LeagueHandle league, std::int16_t day,
                                                           std::int16_t game) {
    GameDate date;
    data_.GetMatchDay(league, day, game, date.dayOfMonth, date.month, date.year);
    if (QDate(date.year, date.month, date.dayOfMonth) != QDate::currentDate())
        return date;
    // The library answers today's date for a game without one too; a date
    // stored takes its year from the season, and moves with it (by four
    // years, so that 29 February stays a day).
    std::uint16_t first = 0, second = 0;
    data_.GetYear(league, first, second);
    const int shift = first < 65000 && second < 65000 ? 4 : -4;
    data_.SetYear(league, std::uint16_t(first + shift), std::uint16_t(second + shift));
    GameDate moved;
    data_.GetMatchDay(league, day, game, moved.dayOfMonth, moved.month, moved.year);
    data_.SetYear(league, first, second);
    if (moved == date)
        return std::nullopt;
    return date;
}

void TConverter::EmptyGames(LeagueHandle league) {
    heldGames_.clear();
    updating_ = true;
    const int lastDay = data_.GetLastDay(league);
    // Every game is read before any is emptied: the library answers the
    // year of a date by the first game of the season that has one.
    std::vector<HeldGame> games;
    for (std::int16_t day = 1; day <= data_.GetNumberDays(league); ++day)
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league); ++game) {
            HeldGame held;
            held.day = day;
            held.game = game;
            data_.GetCalendarMatch(league, day, game, held.home, held.away);
            held.date = StoredDate(league, day, game);
            // Only a played matchday holds results and events.
            if (day <= lastDay) {
                data_.GetFixtures(league, day, game, held.homeGoals, held.awayGoals);
                held.record = ReadGameRecord(data_, league, day, game);
            }
            games.push_back(std::move(held));
        }
    for (HeldGame& held : games) {
        data_.SetCalendarMatch(league, held.day, held.game, 0, 0);
        data_.SetMatchDay(league, held.day, held.game, 0, 0, 0);
        if (held.record)
            EmptyResult(league, held.day, held.game);
        // A place without teams holds no game to find again.
        if (held.home != 0 && held.away != 0)
            heldGames_.push_back(std::move(held));
    }
}

void TConverter::SettleUpdate(LeagueHandle league) {
    if (!updating_)
        return;
    updating_ = false;
    const auto damaged = [this](int day, int game) {
        return std::ranges::find(damagedRecords_, std::pair{day, game}) != damagedRecords_.end();
    };
    // Each game of the copy where the file has its teams, a side the
    // league's own rule proves taken as it will be; one the file holds
    // nowhere on its matchday stays whole where the file's record does not
    // prove the game there.
    const std::vector<leaguerules::ProvenSide> proven = ProvenSides(league);
    for (const UnprovenTeams& teams : teamsUnproven_)
        ExchangeAsTheCopyHolds(league, teams);
    std::set<std::pair<int, int>> found;
    std::vector<std::optional<std::int16_t>> places;
    for (const HeldGame& held : heldGames_) {
        std::optional<std::int16_t> place;
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league) && !place; ++game) {
            std::uint8_t home = 0, away = 0;
            data_.GetCalendarMatch(league, held.day, game, home, away);
            if (const leaguerules::ProvenSide* taken =
                    leaguerules::ProvenFor(proven, {.day = held.day, .game = game}))
                (taken->side.home ? home : away) = std::uint8_t(taken->team);
            // Where the file does not prove which team was at home, the
            // copy's game of the two teams stands as the copy holds it.
            const bool turned =
                home == held.away && away == held.home &&
                std::ranges::find(sidesUnproven_, std::pair<int, int>{held.day, game}) !=
                    sidesUnproven_.end();
            if (((home == held.home && away == held.away) || turned) &&
                !found.contains({held.day, game})) {
                place = game;
                if (turned)
                    data_.SetCalendarMatch(league, held.day, game, held.home, held.away);
            }
        }
        if (place)
            found.insert({held.day, *place});
        places.push_back(place);
    }
    const std::vector<bool> kept = KeepUnproven(league, places, proven, found);
    // The matchdays the copy played stay played while the file is written:
    // the last one holding a result of the file, or a game it gives as
    // played from a damaged record, is the last played, as in a league the
    // file makes new.
    int played = 0;
    for (std::int16_t day = 1; day <= data_.GetLastDay(league); ++day)
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league); ++game) {
            std::int8_t homeGoals = -1, awayGoals = -1;
            data_.GetFixtures(league, day, game, homeGoals, awayGoals);
            if (hasResult(homeGoals, awayGoals) || damaged(day, game))
                played = day;
        }
    for (std::size_t i = 0; i < heldGames_.size(); ++i) {
        const HeldGame& held = heldGames_[i];
        const std::optional<std::int16_t> place = places[i];
        if (kept[i])
            continue;
        RemovedParts lost;
        lost.day = held.day;
        lost.game = place.value_or(held.game);
        lost.found = place.has_value();
        lost.home = held.home;
        lost.away = held.away;
        if (place) {
            data_.GetFixtures(league, held.day, *place, lost.homeGoals, lost.awayGoals);
            // The file does not prove the result of a damaged record: the
            // copy's stays, as does all the game held but what the file
            // proves.
            if (held.record && hasResult(held.homeGoals, held.awayGoals) &&
                !hasResult(lost.homeGoals, lost.awayGoals) && damaged(held.day, *place)) {
                data_.SetFixtures(league, held.day, *place, held.homeGoals, held.awayGoals);
                lost.homeGoals = held.homeGoals;
                lost.awayGoals = held.awayGoals;
                ++keptResults_;
                replacedLines_.push_back(
                    {held.day, *place, KeptDamagedLine(league, held.day, *place, held)});
            }
            const bool sameResult =
                lost.homeGoals == held.homeGoals && lost.awayGoals == held.awayGoals;
            // A game planned both ways keeps what it held while its
            // matchday stays played.
            const bool confirmed =
                sameResult && (hasResult(lost.homeGoals, lost.awayGoals) || held.day <= played);
            QStringList replaced;
            if (held.record && confirmed)
                replaced = KeepConfirmed(league, held, *place);
            else if (held.record && held.day <= played)
                replaced = ReplacedInContradicted(league, held, *place);
            const bool undated =
                std::ranges::find(datesLeftOut_, std::pair<int, int>{held.day, *place}) !=
                datesLeftOut_.end();
            const std::optional<GameDate> given = StoredDate(league, held.day, *place);
            if (undated && held.date)
                data_.SetMatchDay(league, held.day, *place, held.date->dayOfMonth, held.date->month,
                                  held.date->year);
            else if (!undated && held.date && held.date != given)
                replaced << Text(dateOfText,
                                 {held.date->dayOfMonth, held.date->month, held.date->year});
            if (!replaced.isEmpty())
                replacedLines_.push_back(
                    {held.day, *place,
                     Text(replacedText, {held.day, *place}, {PartsList(replaced)})});
            if (confirmed || (sameResult && !held.record))
                continue;
        }
        if (!held.record)
            continue;
        lost.parts = PartsOf(*held.record);
        // What the file gives in place of the copy's is no loss to name.
        if (place && held.day <= played) {
            const TGameParts given = PartsOf(data_, league, held.day, *place);
            lost.parts.crowd = lost.parts.crowd && !given.crowd;
            if (given.scorers > 0)
                lost.parts.scorers = 0;
            if (given.ownGoals > 0)
                lost.parts.ownGoals = 0;
        }
        if (lost.parts.events() || lost.parts.crowd)
            removedParts_.push_back(lost);
    }
    heldGames_.clear();
    // Past it, what the copy's games held goes with its matchdays.
    if (played < data_.GetLastDay(league))
        data_.SetLastDay(league, std::uint8_t(played));
}

std::vector<bool> TConverter::KeepUnproven(LeagueHandle league,
                                           const std::vector<std::optional<std::int16_t>>& places,
                                           const std::vector<leaguerules::ProvenSide>& proven,
                                           std::set<std::pair<int, int>>& found) {
    std::vector<leaguerules::UnreadSide> unproven;
    for (const leaguerules::UnreadSide& side : unreadSides_)
        if (!leaguerules::ProvenFor(proven, side))
            unproven.push_back(side);
    std::vector<bool> kept(heldGames_.size(), false);
    int unreadGames = 0, unreadResults = 0;
    std::optional<std::pair<int, int>> firstUnread;
    for (std::size_t i = 0; i < heldGames_.size(); ++i) {
        const HeldGame& held = heldGames_[i];
        if (places[i])
            continue;
        const std::optional<std::int16_t> place = UnprovenPlace(league, held, unproven, found);
        if (!place)
            continue;
        const std::pair<int, int> at{held.day, *place};
        found.insert(at);
        kept[i] = true;
        WriteHeldGame(league, held, *place);
        ++keptGames_;
        const bool result = held.record && hasResult(held.homeGoals, held.awayGoals);
        keptResults_ += result ? 1 : 0;
        const auto ofGame = [&at](const auto& told) {
            return told.day == at.first && told.game == at.second;
        };
        // Kept for a side no rule proves: the rules leave it as it is now.
        if (std::erase_if(unreadSides_, ofGame) > 0) {
            std::erase_if(unproven, ofGame);
            std::erase_if(valuesLeftOut_, [&at](const ValuesLeftOut& named) {
                return named.matchday == at.first && named.game == at.second;
            });
            replacedLines_.push_back(
                {at.first, at.second, Text(keptDamagedText, {at.first, at.second})});
            continue;
        }
        ++unreadGames;
        unreadResults += result ? 1 : 0;
        if (!firstUnread || at < *firstUnread)
            firstUnread = at;
    }
    if (firstUnread)
        replacedLines_.push_back({firstUnread->first, firstUnread->second,
                                  Text(keptUnreadText, {firstUnread->first, firstUnread->second,
                                                        unreadGames, unreadResults})});
    return kept;
}

std::optional<std::int16_t>
TConverter::UnprovenPlace(LeagueHandle league, const HeldGame& held,
                          const std::vector<leaguerules::UnreadSide>& unproven,
                          const std::set<std::pair<int, int>>& taken) {
    const std::int16_t games = data_.GetNumberGames(league);
    std::vector<std::pair<std::uint8_t, std::uint8_t>> teams(std::size_t(games) + 1);
    for (std::int16_t game = 1; game <= games; ++game)
        data_.GetCalendarMatch(league, held.day, game, teams[std::size_t(game)].first,
                               teams[std::size_t(game)].second);
    const auto fits = [&](std::int16_t game) {
        if (taken.contains({held.day, game}))
            return false;
        // Neither team plays another game of the matchday.
        for (std::int16_t other = 1; other <= games; ++other) {
            const auto [home, away] = teams[std::size_t(other)];
            if (other != game &&
                (home == held.home || away == held.home || home == held.away || away == held.away))
                return false;
        }
        const std::pair<std::uint8_t, std::uint8_t> read = teams[std::size_t(game)];
        if (read.first == 0 && read.second == 0)
            return ReadingStoppedBefore(held.day, game);
        // A side unread that no rule proves, the other side the copy's.
        return std::ranges::any_of(unproven, [&](const leaguerules::UnreadSide& side) {
            return side.day == held.day && side.game == game &&
                   (side.home ? read.second == held.away : read.first == held.home);
        });
    };
    if (held.game <= games && fits(held.game))
        return held.game;
    for (std::int16_t game = 1; game <= games; ++game)
        if (fits(game))
            return game;
    return std::nullopt;
}

void TConverter::WriteHeldGame(LeagueHandle league, const HeldGame& held, std::int16_t game) {
    data_.SetCalendarMatch(league, held.day, game, held.home, held.away);
    const GameDate date = held.date.value_or(GameDate{});
    data_.SetMatchDay(league, held.day, game, date.dayOfMonth, date.month, date.year);
    if (held.record) {
        data_.SetFixtures(league, held.day, game, held.homeGoals, held.awayGoals);
        WriteGameRecord(data_, league, held.day, game, *held.record);
    } else if (held.day <= data_.GetLastDay(league)) {
        // A game the copy had not played yet, whatever the file read there.
        EmptyResult(league, held.day, game);
    }
}

void TConverter::EmptyResult(LeagueHandle league, std::int16_t day, std::int16_t game) {
    data_.SetFixtures(league, day, game, -1, -1);
    data_.ClearGame(league, day, game);
    data_.SetCrowds(league, day, game, 0);
    data_.SetGameValue("SetOverturnedGame", league, day, game, 0);
    data_.SetGameValue("SetWithdrawalGame", league, day, game, 0);
}

bool TConverter::ReadingStoppedBefore(int matchday, int game) const {
    return std::ranges::any_of(unread_, [&](const Unread& place) {
        return place.game == 0 ? place.matchday == matchday
                               : std::pair{place.matchday, place.game} <= std::pair{matchday, game};
    });
}

QStringList TConverter::KeepConfirmed(LeagueHandle league, const HeldGame& held,
                                      std::int16_t game) {
    QStringList replaced;
    const TGameRecord& kept = *held.record;
    const TGameRecord given = ReadGameRecord(data_, league, held.day, game);
    WriteGameRecord(data_, league, held.day, game, kept);
    if (given.crowd != 0) {
        data_.SetCrowds(league, held.day, game, given.crowd);
        if (kept.crowd != 0 && kept.crowd != given.crowd)
            replaced << Text(crowdOfText, {kept.crowd});
    }
    // Scorers fewer than the goals leave the copy's, where it holds any, as
    // do the same goals told as precisely as the format can.
    const GoalsReplaced goals = goalsReplaced(kept, given);
    if ((given.goals() >= held.homeGoals + held.awayGoals || kept.goals() == 0) && !goals.same) {
        WriteGoals(data_, league, held.day, game, given);
        replaced << GoalsNamed(goals.scorers, goals.ownGoals);
    }
    return replaced;
}

QStringList TConverter::ReplacedInContradicted(LeagueHandle league, const HeldGame& held,
                                               std::int16_t game) const {
    QStringList replaced;
    const TGameRecord& copy = *held.record;
    const TGameRecord given = ReadGameRecord(data_, league, held.day, game);
    if (copy.crowd != 0 && given.crowd != 0 && copy.crowd != given.crowd)
        replaced << Text(crowdOfText, {copy.crowd});
    // The goals the file tells as the copy does are neither replaced nor
    // lost; of a kind the file gives none of, the copy's are lost.
    const GoalsReplaced goals = goalsReplaced(copy, given);
    const TGameParts parts = PartsOf(given);
    replaced << GoalsNamed(parts.scorers > 0 ? goals.scorers : 0,
                           parts.ownGoals > 0 ? goals.ownGoals : 0);
    return replaced;
}

QStringList TConverter::GoalsNamed(int scorers, int ownGoals) const {
    QStringList named;
    if (scorers > 0)
        named << (scorers == 1 ? Text(scorerText) : Text(scorersText, {scorers}));
    if (ownGoals > 0)
        named << (ownGoals == 1 ? Text(ownGoalText) : Text(ownGoalsText, {ownGoals}));
    return named;
}

void TConverter::NameRemoved(LeagueHandle league) {
    std::vector<UpdateLine> lines = std::move(replacedLines_);
    replacedLines_.clear();
    for (const RemovedParts& lost : removedParts_)
        lines.push_back({lost.day, lost.game, RemovedLine(league, lost)});
    removedParts_.clear();
    std::ranges::stable_sort(lines, {}, [](const UpdateLine& line) {
        return std::pair{line.day, line.game};
    });
    for (const UpdateLine& line : lines)
        removedLines_ << line.text;
}

QString TConverter::PartsList(const QStringList& parts) const {
    QStringList rest = parts;
    const QString last = rest.takeLast();
    if (rest.isEmpty())
        return last;
    QString first = rest.takeFirst();
    for (const QString& part : rest)
        first = Text(listedText, {first, part});
    return Text(lastListedText, {first, last});
}

QString TConverter::RemovedLine(LeagueHandle league, const RemovedParts& lost) const {
    const TGameParts& removed = lost.parts;
    const auto counted = [this](int count, int one, int many) {
        return count == 1 ? Text(one) : Text(many, {count});
    };
    QStringList parts;
    if (removed.scorers > 0)
        parts << counted(removed.scorers, scorerText, scorersText);
    if (removed.ownGoals > 0)
        parts << counted(removed.ownGoals, ownGoalText, ownGoalsText);
    if (removed.crowd)
        parts << Text(crowdText);
    if (removed.cards > 0)
        parts << counted(removed.cards, cardText, cardsText);
    if (removed.referee)
        parts << Text(refereeText);
    if (removed.lineUp > 0)
        parts << counted(removed.lineUp, lineUpPlayerText, lineUpPlayersText);
    if (removed.substitutions > 0)
        parts << counted(removed.substitutions, substitutionText, substitutionsText);
    if (removed.absent > 0)
        parts << counted(removed.absent, absentPlayerText, absentPlayersText);
    if (removed.otherEvents > 0)
        parts << counted(removed.otherEvents, otherEventText, otherEventsText);
    if (removed.marks > 0)
        parts << counted(removed.marks, markText, marksText);
    if (removed.addedTime)
        parts << Text(addedTimeText);
    if (removed.forfeit)
        parts << Text(forfeitText);
    if (removed.overturned)
        parts << Text(overturnedText);
    const QString list = PartsList(parts);
    const std::int16_t day = lost.day, game = lost.game;
    if (!lost.found) {
        const auto team = [&](std::uint8_t number) {
            return platform::fromAnsi(data_.GetTeamName(league, number));
        };
        return Text(removedNotFoundText, {day}, {list, team(lost.home), team(lost.away)});
    }
    std::uint8_t home = 0, away = 0;
    data_.GetCalendarMatch(league, day, game, home, away);
    // The rules every league keeps may have left the game out since.
    if (home == 0 || away == 0)
        return Text(removedNoGameText, {day, game}, {list});
    if (!hasResult(lost.homeGoals, lost.awayGoals))
        return Text(removedUnplayedText, {day, game}, {list});
    return Text(removedWithResultText, {day, game, lost.homeGoals, lost.awayGoals}, {list});
}

QString TConverter::RemovedLines() const {
    QString lines;
    for (const QString& line : removedLines_)
        lines += u'\n' + line;
    return lines;
}

} // namespace plugin
