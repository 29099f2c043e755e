// An update keeps what its file cannot carry: on a game whose teams and
// result the file confirms, the older copy keeps all the file does not give
// of it; a game the file contradicts keeps nothing of the copy's, and the
// box that ends the import names what went that the file did not give.
#include "Converter.h"

#include "CodePage.h"

#include <StoredMinute.h>

namespace plugin {

namespace {

constexpr int removedWithResultText = 64460;
constexpr int removedUnplayedText = 64461;
constexpr int removedOtherTeamsText = 64462;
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

bool hasResult(std::int8_t homeGoals, std::int8_t awayGoals) {
    return homeGoals != -1 || awayGoals != -1;
}

// A goal entry as the library stores it.
struct Goal {
    std::uint16_t player;
    std::int16_t minute;
    std::uint16_t kind;
};

} // namespace

void TConverter::EmptyGames(LeagueHandle league, const TCarriedParts& carried) {
    heldGames_.clear();
    updateCarries_ = carried;
    const int lastDay = data_.GetLastDay(league);
    for (std::int16_t day = 1; day <= data_.GetNumberDays(league); ++day)
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league); ++game) {
            HeldGame held{day, game};
            data_.GetCalendarMatch(league, day, game, held.home, held.away);
            data_.SetCalendarMatch(league, day, game, 0, 0);
            data_.SetMatchDay(league, day, game, 0, 0, 0);
            // Only a played matchday holds results and events.
            if (day > lastDay)
                continue;
            data_.GetFixtures(league, day, game, held.homeGoals, held.awayGoals);
            held.parts = PartsOf(data_, league, day, game);
            if (held.parts.events() || held.parts.crowd)
                heldGames_.push_back(held);
            data_.SetFixtures(league, day, game, -1, -1);
            if (carried.crowd)
                data_.SetCrowds(league, day, game, 0);
            if (carried.scorers)
                for (std::int16_t side = 1; side <= 2; ++side)
                    for (std::int16_t index = 1; index <= goalEntries; ++index) {
                        data_.SetScorerName(league, day, game, side, index, 0);
                        data_.SetScorerMinute(league, day, game, side, index, 0);
                        data_.SetScorerType(league, day, game, side, index, 0);
                    }
        }
}

void TConverter::SettleUpdate(LeagueHandle league) {
    if (!updateCarries_)
        return;
    const TCarriedParts carried = *updateCarries_;
    updateCarries_.reset();
    // The matchdays the copy played stay played while the file is written:
    // the last one holding a result of the file is the last played, as in a
    // league the file makes new.
    int played = 0;
    for (std::int16_t day = 1; day <= data_.GetLastDay(league); ++day)
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league); ++game) {
            std::int8_t homeGoals = -1, awayGoals = -1;
            data_.GetFixtures(league, day, game, homeGoals, awayGoals);
            if (hasResult(homeGoals, awayGoals))
                played = day;
        }
    for (const HeldGame& held : heldGames_) {
        HeldGame now{held.day, held.game};
        data_.GetCalendarMatch(league, held.day, held.game, now.home, now.away);
        data_.GetFixtures(league, held.day, held.game, now.homeGoals, now.awayGoals);
        const bool sameTeams = now.home == held.home && now.away == held.away && now.home != 0;
        if (sameTeams && hasResult(now.homeGoals, now.awayGoals) &&
            now.homeGoals == held.homeGoals && now.awayGoals == held.awayGoals)
            continue;
        // What the file gives in place of the copy's is no loss to name.
        if (held.day <= played)
            now.parts = PartsOf(data_, league, held.day, held.game);
        TGameParts removed = held.parts;
        if (carried.crowd && now.parts.crowd)
            removed.crowd = false;
        if (carried.scorers && now.parts.scorers > 0)
            removed.scorers = 0;
        if (!removed.events() && !removed.crowd)
            continue;
        removedParts_.push_back({held.day, held.game, held.home, held.away, now.homeGoals,
                                 now.awayGoals, removed});
        if (held.day <= played)
            EmptyUncarried(league, held.day, held.game, carried);
    }
    heldGames_.clear();
    // Past it, what the copy's games held goes with its matchdays.
    if (played < data_.GetLastDay(league))
        data_.SetLastDay(league, std::uint8_t(played));
}

void TConverter::EmptyUncarried(LeagueHandle league, std::int16_t day, std::int16_t game,
                                const TCarriedParts& carried) {
    std::vector<Goal> goals;
    if (carried.scorers)
        for (std::int16_t side = 1; side <= 2; ++side)
            for (std::int16_t index = 1; index <= goalEntries; ++index) {
                std::uint16_t added = 0;
                const std::uint16_t minute =
                    data_.GetScorerMinute(league, day, game, side, index, added);
                goals.push_back({data_.GetScorerName(league, day, game, side, index),
                                 std::int16_t(storedminute::StoredMinute(minute, added)),
                                 data_.GetScorerType(league, day, game, side, index)});
            }
    data_.ClearGame(league, day, game);
    if (!carried.crowd)
        data_.SetCrowds(league, day, game, 0);
    for (std::size_t entry = 0; entry < goals.size(); ++entry) {
        const auto side = std::int16_t(1 + entry / goalEntries);
        const auto index = std::int16_t(1 + entry % goalEntries);
        data_.SetScorerName(league, day, game, side, index, goals[entry].player);
        data_.SetScorerMinute(league, day, game, side, index, goals[entry].minute);
        data_.SetScorerType(league, day, game, side, index, goals[entry].kind);
    }
}

void TConverter::NameRemoved(LeagueHandle league) {
    for (const RemovedParts& lost : removedParts_)
        removedLines_ << RemovedLine(league, lost);
    removedParts_.clear();
}

QString TConverter::RemovedLine(LeagueHandle league, const RemovedParts& lost) const {
    const TGameParts& removed = lost.parts;
    const auto counted = [this](int count, int one, int many) {
        return count == 1 ? Text(one) : Text(many, {count});
    };
    QStringList parts;
    if (removed.scorers > 0)
        parts << counted(removed.scorers, scorerText, scorersText);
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
    QString list = parts.takeLast();
    if (!parts.isEmpty()) {
        QString first = parts.takeFirst();
        for (const QString& part : parts)
            first = Text(listedText, {first, part});
        list = Text(lastListedText, {first, list});
    }
    const std::int16_t day = lost.day, game = lost.game;
    std::uint8_t home = 0, away = 0;
    data_.GetCalendarMatch(league, day, game, home, away);
    const auto team = [&](std::uint8_t number) {
        return platform::fromAnsi(data_.GetTeamName(league, number));
    };
    if (home == 0 || away == 0)
        return Text(removedNoGameText, {day, game}, {list});
    if (home != lost.home || away != lost.away)
        return Text(removedOtherTeamsText, {day, game}, {list, team(home), team(away)});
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
