/*
 * Writes the game part of a league document for TLeagueXmlWriter. writeGame reads a game's teams,
 * date and score. A game without both scores becomes a MatchBoxScore with only its date and teams.
 * A scored game becomes a MatchData whose MatchInfo is followed by one TeamData per side.
 * writeTeamData writes the line-up, bookings, goals, substitutions, missed penalties and passes,
 * each scanned up to the league's per-side limit with empty slots skipped. rating sets failed_
 * when a mark scale has fewer than two steps, and writeGame reports that through its return value.
 */
#include "Formatted.h"
#include "LeagueXmlWriter.h"

#include <LeagueDataTemplate.h>
#include <StoredMinute.h>

namespace data {
namespace {

// Marks are compared as unsigned, so a stored -1 and 65535 both read as no mark.
constexpr std::uint16_t NoMark = 65535;
constexpr std::int16_t Penalty = 1;
constexpr std::int16_t OwnGoal = 2;
constexpr std::int16_t RedCard = 2;
// A result not entered: -1, or the byte the league file keeps for it.
constexpr std::int16_t NoScore = -1;
// isScore treats both -1 and NoScoreByte as not entered, so a missing score on either side makes
// the game unscored.
constexpr std::int16_t NoScoreByte = 255;

bool isScore(std::int16_t score) {
    return score != NoScore && score != NoScoreByte;
}

bool isMark(std::int16_t mark) {
    return static_cast<std::uint16_t>(mark) != NoMark;
}

// Type codes other than Penalty and OwnGoal, including 0, are written as ordinary goals.
const char* goalWord(std::int16_t type) {
    return type == Penalty ? "Penalty" : type == OwnGoal ? "Own" : "Goal";
}

// Same p<team>_<player> form as the Player uIDs, so match entries resolve to the team's squad.
std::string playerReference(std::int16_t team, std::int16_t player) {
    return formatted("p%d_%d", team, player);
}

// A stored minute as the minute and added minutes it stands for.
struct Minute : storedminute::MatchMinute {
    // SplitMinute turns the stored value into minute and added. suffix adds ExtraTime only when
    // added is nonzero and calls the period SecondHalf only past HalfTime, so a minute equal to
    // HalfTime counts as first half.
    explicit Minute(std::int16_t stored) : MatchMinute(storedminute::SplitMinute(stored)) {}
    std::string suffix() const {
        const std::string extra =
            added != 0 ? formatted(" ExtraTime=\"%d\"", added) : std::string();
        return extra + (minute > storedminute::HalfTime ? " Period=\"SecondHalf\""
                                                        : " Period=\"FirstHalf\"");
    }
};

} // namespace

bool TLeagueXmlWriter::gameTeams(std::int16_t day, std::int16_t game, std::int16_t& home,
                                 std::int16_t& away) {
    league_.GetCalendarMatch(day, game, home, away);
    // A zero on either side means the slot holds no game.
    return home != 0 && away != 0;
}

std::string TLeagueXmlWriter::rating(std::int16_t top, std::int16_t count, std::int16_t defaultMark,
                                     std::int16_t mark) {
    // A mark of 0 writes 0 without needing the scale. Any other mark maps count steps onto 0..top:
    // top 10, count 11 and mark 4 give 10*4/10 = 4.00.
    std::string value = "0";
    if (mark != 0) {
        if (count < 2) {
            // A count below 2 would divide by zero or a negative; failed_ is set and an empty
            // string returned, and the document is then not saved.
            failed_ = true;
            return {};
        }
        value = fixedDecimal(static_cast<double>(top) * mark / (count - 1), 2);
    }
    return formatted("<Rating Type=\"Numeric\" Min=\"0\" Max=\"%d\" Number=\"%d\" Default=\"%d\">",
                     top, count, defaultMark) +
           value + "</Rating>";
}

bool TLeagueXmlWriter::gameRating(std::int16_t day, std::int16_t game, std::string& text) {
    const std::int16_t mark = league_.GetMarkMatch(day, game);
    const std::int16_t top = league_.GetMarkGame(1);
    // No rating is written when the game has no mark, the scale's top is 1 or less, or the mark
    // equals top+1.
    if (!isMark(mark) || top <= 1 || mark == top + 1)
        return false;
    text = rating(top, league_.GetMarkGame(2), league_.GetDefaultMarkGame(), mark);
    return true;
}

bool TLeagueXmlWriter::writeGame(std::int16_t day, std::int16_t game) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    if (!gameTeams(day, game, home, away))
        return true;
    std::int16_t dayOfMonth = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    league_.GetMatchDay(day, game, dayOfMonth, month, year);
    // Month and day are zero-padded to two digits, and the time is fixed at midnight with a +0000
    // offset.
    const std::string date =
        formatted("<Date>%u%02d%02dT000000+0000</Date>", unsigned{year}, month, dayOfMonth);
    std::int16_t homeScore = 0;
    std::int16_t awayScore = 0;
    league_.GetFixtures(day, game, homeScore, awayScore);

    if (!isScore(homeScore) || !isScore(awayScore)) {
        line(formatted("<MatchBoxScore uID=\"g%d_%d\" Day=\"%d\">", day, game, day));
        line(date);
        line(formatted("<MatchTeam Side=\"Home\" TeamRef=\"t%d\" />", home));
        line(formatted("<MatchTeam Side=\"Away\" TeamRef=\"t%d\" />", away));
        line("</MatchBoxScore>");
    } else {
        line(formatted("<MatchData uID=\"g%d_%d\" Day=\"%d\">", day, game, day));
        const bool venue = !league_.GetStadiumName(home).empty();
        line("<MatchInfo Period=\"FullTime\"" +
             (venue ? formatted(" VenueRef=\"v%d\"", home) : std::string()) + ">");
        line(date);
        // An attendance of 0 is treated as unknown and left out; the same holds for added time in
        // each extra-time half.
        if (const std::int32_t crowd = league_.GetCrowds(day, game); crowd != 0)
            line(formatted("<Attendance>%d</Attendance>", crowd));
        if (std::string text; gameRating(day, game, text))
            line(text);
        constexpr const char* Halves[] = {"Extra-Time-1st-Half", "Extra-Time-2nd-Half"};
        for (std::int16_t half = 1; half <= 2; ++half) {
            if (const std::int16_t added = league_.GetAdditionnalTime(day, game, half); added != 0)
                line(formatted("<Stat Type=\"%s\">%d</Stat>", Halves[half - 1], added));
        }
        line("</MatchInfo>");
        // Side 1 is home and side 2 away throughout; each side is also given its opponent, for own
        // goals.
        writeTeamData(day, game, 1, home, away, homeScore);
        writeTeamData(day, game, 2, away, home, awayScore);
        if (const std::int16_t referee = league_.GetRefereeMatch(day, game); referee != 0)
            line(formatted("<OfficialData OfficialRef=\"r%d\" />", referee));
        line("</MatchData>");
    }
    letMessagesRun();
    // failed_ may have been set by the game rating or a player's mark, and it ends the caller's
    // loop.
    return !failed_;
}

void TLeagueXmlWriter::writeMatchPlayer(const std::string& reference, const char* status,
                                        std::int16_t mark) {
    // Without a mark the player is a self-closing element; with one, it wraps a Rating on the
    // player scale.
    if (!isMark(mark)) {
        line(
            formatted("<MatchPlayer PlayerRef=\"%s\" Status=\"%s\" />", reference.c_str(), status));
        return;
    }
    line(formatted("<MatchPlayer PlayerRef=\"%s\" Status=\"%s\">", reference.c_str(), status));
    line(rating(league_.GetMarkPlayer(1), league_.GetMarkPlayer(2), league_.GetDefaultMarkPlayer(),
                mark));
    line("</MatchPlayer>");
}

void TLeagueXmlWriter::writeLineUp(std::int16_t day, std::int16_t game, std::int16_t side,
                                   std::int16_t team) {
    const auto lineUp =
        static_cast<std::int16_t>(league_.GetLimit(TLeagueDataTemplate::LineUpPerSide));
    const auto substitutions =
        static_cast<std::int16_t>(league_.GetLimit(TLeagueDataTemplate::SubstitutionsPerSide));
    bool anyStarter = false;
    // The line-up element is left out when every starting slot is 0.
    for (std::int16_t position = 1; position <= lineUp; ++position)
        anyStarter = anyStarter || league_.GetFullPlayer(day, game, side, position) != 0;
    if (!anyStarter)
        return;
    line("<PlayerLineUp>");
    for (std::int16_t position = 1; position <= lineUp; ++position) {
        if (const std::int16_t player = league_.GetFullPlayer(day, game, side, position))
            writeMatchPlayer(playerReference(team, player), "Start",
                             league_.GetMarkPlayerMatch(day, game, side, position));
    }
    for (std::int16_t position = 1; position <= substitutions; ++position) {
        std::int16_t playerOn = 0;
        std::int16_t playerOff = 0;
        std::int16_t minute = 0;
        league_.GetSubstitute(day, game, side, position, playerOn, playerOff, minute);
        // Substitutes' marks follow the starters' slots: with a line-up of 11, substitution 2's
        // mark is in slot 13.
        if (playerOn != 0)
            writeMatchPlayer(playerReference(team, playerOn), "Sub",
                             league_.GetMarkPlayerMatch(
                                 day, game, side, static_cast<std::int16_t>(lineUp + position)));
    }
    line("</PlayerLineUp>");
}

void TLeagueXmlWriter::writeGoals(std::int16_t day, std::int16_t game, std::int16_t side,
                                  std::int16_t team, bool ownGoals) {
    // Each side stores up to twice GoalsPerSide entries; the own-goal flag selects which ones this
    // pass writes.
    const auto entries =
        static_cast<std::int16_t>(2 * league_.GetLimit(TLeagueDataTemplate::GoalsPerSide));
    for (std::int16_t position = 1; position <= entries; ++position) {
        const std::int16_t player = league_.GetScorerName(day, game, side, position);
        const std::int16_t type = league_.GetScorerType(day, game, side, position);
        if (player == 0 || (type == OwnGoal) != ownGoals)
            continue;
        const Minute minute(league_.GetScorerMinute(day, game, side, position));
        // The uID keeps the side where the goal is stored, so an own goal written under the other
        // team still has a unique id.
        line(formatted("<Goal uID=\"g%d_%d_%d_%d\" Time=\"%d\" PlayerRef=\"%s\" Type=\"%s\"%s />",
                       day, game, side, position, minute.minute,
                       playerReference(team, player).c_str(), goalWord(type),
                       minute.suffix().c_str()));
    }
}

void TLeagueXmlWriter::writeTeamData(std::int16_t day, std::int16_t game, std::int16_t side,
                                     std::int16_t team, std::int16_t opponent, std::int16_t score) {
    const auto limit = [this](TLeagueDataTemplate::Limit entry) {
        return static_cast<std::int16_t>(league_.GetLimit(entry));
    };
    line(formatted("<TeamData Side=\"%s\" TeamRef=\"t%d\" Score=\"%d\">",
                   side == 1 ? "Home" : "Away", team, score));
    writeLineUp(day, game, side, team);

    for (std::int16_t position = 1; position <= limit(TLeagueDataTemplate::CardsPerSide);
         ++position) {
        const std::int16_t player = league_.GetCardName(day, game, side, position);
        if (player == 0)
            continue;
        const Minute minute(league_.GetCardMinute(day, game, side, position));
        // Any card type other than RedCard is written as Yellow.
        const bool red = league_.GetCardType(day, game, side, position) == RedCard;
        line(formatted("<Booking uID=\"b%d_%d_%d_%d\" Time=\"%d\" PlayerRef=\"%s\" Card=\"%s\"%s/>",
                       day, game, side, position, minute.minute,
                       playerReference(team, player).c_str(), red ? "Red" : "Yellow",
                       minute.suffix().c_str()));
    }

    // Own goals of the opponent's players count for this side.
    writeGoals(day, game, side, team, false);
    // 3 - side swaps 1 and 2; the opponent team is passed because the own-goal scorer's reference
    // is on the opponent's squad.
    writeGoals(day, game, static_cast<std::int16_t>(3 - side), opponent, true);

    for (std::int16_t position = 1; position <= limit(TLeagueDataTemplate::SubstitutionsPerSide);
         ++position) {
        std::int16_t playerOn = 0;
        std::int16_t playerOff = 0;
        std::int16_t stored = 0;
        league_.GetSubstitute(day, game, side, position, playerOn, playerOff, stored);
        // Only playerOn is checked; playerOff is written as given.
        if (playerOn == 0)
            continue;
        const Minute minute(stored);
        line(formatted(
            "<Substitution uID=\"s%d_%d_%d_%d\" Time=\"%d\"%s SubOff=\"%s\" SubOn=\"%s\" />", day,
            game, side, position, minute.minute, minute.suffix().c_str(),
            playerReference(team, playerOff).c_str(), playerReference(team, playerOn).c_str()));
    }

    for (std::int16_t position = 1; position <= limit(TLeagueDataTemplate::MissedPenaltiesPerSide);
         ++position) {
        const std::int16_t player = league_.GetMissedPenaltyName(day, game, side, position);
        if (player == 0)
            continue;
        const Minute minute(league_.GetMissedPenaltyMinute(day, game, side, position));
        line(formatted("<MissedPenalty uID=\"m%d_%d_%d_%d\" PlayerRef=\"%s\" Time=\"%d\"%s />", day,
                       game, side, position, playerReference(team, player).c_str(), minute.minute,
                       minute.suffix().c_str()));
    }

    for (std::int16_t position = 1; position <= limit(TLeagueDataTemplate::PassesPerSide);
         ++position) {
        // Passes carry no minute, only the player.
        if (const std::int16_t player = league_.GetPasseName(day, game, side, position))
            line(formatted("<Passe uID=\"a%d_%d_%d_%d\" PlayerRef=\"%s\" />", day, game, side,
                           position, playerReference(team, player).c_str()));
    }
    line("</TeamData>");
}

} // namespace data
