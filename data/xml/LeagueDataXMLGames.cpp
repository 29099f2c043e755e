/*
 * Reads the document's games into the league's calendar and match records. gameElement finds a
 * game by its "g<day>_<game>" id, first among the played games and then among the box scores.
 * readGame writes the game's teams into the calendar through readGameTeams, and goes on to
 * readGameDetails only when both sides name a team of the document. readGameDetails writes the
 * date and, for a played game with a full score, its referee, crowd, rating, extra time and each
 * side's events through readSide. Games whose sides or scores do not read are kept in
 * unreadGames_, unreadSides_ and unreadScores_ for the later repair and notes, and mark stores the
 * first rating scale it meets for games and for players.
 */
#include "LeagueDataXML.h"

#include <charconv>
#include <cmath>
#include <QDate>

namespace data {
namespace {

using namespace xmlnodes;

constexpr std::int16_t NoMark = -1; // stored as 65535: no mark
// A score attribute that is missing, not a number or outside 0..MaximumScore reads as NoScore;
// either side reading so leaves the game unplayed.
constexpr std::int16_t NoScore = -1;
// Goal types as stored by SetScorerType: Penalty gives 1, Own gives OwnGoal, and any other word
// gives OrdinaryGoal; OwnGoal also moves the goal to the opponent's scorer list.
constexpr std::int16_t OwnGoal = 2;
constexpr std::int16_t OrdinaryGoal = 255;
// Indexed by side - 1, so side 1 matches Side="Home" and side 2 matches Side="Away".
constexpr const char* SideNames[] = {"Home", "Away"};
constexpr int MaximumScore = 254;
// The reference kind of a team; a player's or a venue's reference has another kind and names no
// side.
constexpr std::uint8_t TeamReference = 1;

// Returns the first child of that name whose Side attribute matches the side, or null when none
// does.
const xmlNode* sideElement(const xmlNode* game, const char* element, std::int16_t side) {
    for (const xmlNode* candidate : children(game, element)) {
        if (attribute(candidate, "Side") == SideNames[side - 1])
            return candidate;
    }
    return nullptr;
}

// yyyymmdd...; anything else gives today.
void readDate(const xmlNode* element, std::int16_t& dayOfMonth, std::int16_t& month,
              std::uint16_t& year) {
    // A missing Date element reads as empty text and falls through to today's date.
    const std::string value = element ? text(element) : std::string();
    const auto y = number(value.substr(0, 4));
    const auto m = number(value.size() >= 6 ? value.substr(4, 2) : std::string());
    const auto d = number(value.size() >= 8 ? value.substr(6, 2) : std::string());
    // Characters after the eighth are ignored, and the day is only checked against 1..31, so a day
    // past the end of its month is kept as read.
    if (value.size() >= 8 && y && m && d && *y >= 0 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31) {
        year = static_cast<std::uint16_t>(*y);
        month = static_cast<std::int16_t>(*m);
        dayOfMonth = static_cast<std::int16_t>(*d);
        return;
    }
    const QDate today = QDate::currentDate();
    year = static_cast<std::uint16_t>(today.year());
    month = static_cast<std::int16_t>(today.month());
    dayOfMonth = static_cast<std::int16_t>(today.day());
}

} // namespace

std::int16_t TLeagueDataXML::playerOf(TLeagueData& league, const xmlNode* node,
                                      const char* name) const {
    TLeagueDataTemplate::Reference reference;
    const auto id = attribute(node, name);
    // Returns 0 when the attribute is absent or names no known reference; every caller treats 0 as
    // no player and drops the entry.
    return id && league.FindReference(*id, reference) ? reference.first : 0;
}

std::int16_t TLeagueDataXML::mark(TLeagueData& league, const xmlNode* rating, bool player) {
    if (!rating)
        return NoMark;
    const int top = number(attribute(rating, "Max")).value_or(0);
    const int count = number(attribute(rating, "Number")).value_or(0);
    const int defaultMark = number(attribute(rating, "Default")).value_or(0);
    // A scale without a positive Max and Number gives no mark, and neither does a value above Max.
    if (top <= 0 || count <= 0)
        return NoMark;
    const std::string value = text(rating);
    // Only a decimal value on the scale gives a mark.
    if (value.find_first_not_of("0123456789.") != std::string::npos)
        return NoMark;
    double read = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, read);
    // from_chars reads "1.2.3" only as far as "1.2", so stop != end refuses it; empty text fails
    // with an error.
    if (error != std::errc() || stop != end || read > top)
        return NoMark;
    // Maps 0..Max onto 0..Number-1 and truncates: Max 10, Number 11 and text "7.5" give 7.5 * 10 /
    // 10 = 7; Max 10, Number 6 and text "10" give the top mark 5.
    const auto result = static_cast<std::int16_t>(std::trunc(read * (count - 1) / top));
    // Only the first rating of each kind stores the league's scale and default; a later rating
    // with another Max or Number is converted on its own scale without changing the stored one.
    bool& stored = player ? playerScaleStored_ : gameScaleStored_;
    if (!stored) {
        stored = true;
        if (player) {
            league.SetMarkPlayer(1, static_cast<std::int16_t>(top));
            league.SetMarkPlayer(2, static_cast<std::int16_t>(count));
            league.SetDefaultMarkPlayer(static_cast<std::int16_t>(defaultMark));
        } else {
            league.SetMarkGame(1, static_cast<std::int16_t>(top));
            league.SetMarkGame(2, static_cast<std::int16_t>(count));
            league.SetDefaultMarkGame(static_cast<std::int16_t>(defaultMark));
        }
    }
    return result;
}

TLeagueDataXML::GameElement TLeagueDataXML::gameElement(std::int16_t day,
                                                        std::int16_t game) const {
    // Day 3, game 7 is looked up as "g3_7"; a played game wins over a box score with the same id.
    const std::string id = "g" + std::to_string(day) + "_" + std::to_string(game);
    if (const auto found = games_.find(id); found != games_.end())
        return {found->second, true};
    if (const auto box = boxScores_.find(id); box != boxScores_.end())
        return {box->second, false};
    // Found in neither map: the null element makes readGame clear the calendar slot.
    return {};
}

bool TLeagueDataXML::readGameTeams(TLeagueData& league, std::int16_t day, std::int16_t game,
                                   const GameElement& found) {
    // 0 stands for no team in the calendar.
    std::int16_t teams[2] = {0, 0};
    std::optional<std::string> ids[2];
    for (std::int16_t side = 1; side <= 2; ++side) {
        TLeagueDataTemplate::Reference reference;
        ids[side - 1] = attribute(
            sideElement(found.element, found.played ? "TeamData" : "MatchTeam", side), "TeamRef");
        // Only a team's reference names a team: a player's or a venue's
        // carries its team's number too.
        if (ids[side - 1] && league.FindReference(*ids[side - 1], reference) &&
            reference.kind == TeamReference)
            teams[side - 1] = reference.second;
    }
    // Written even when one side did not read, so the calendar keeps the known team for
    // takeProvenSides to complete.
    league.SetCalendarMatch(day, game, teams[0], teams[1]);
    if (teams[0] != 0 && teams[1] != 0)
        return true;
    // Each game not read whole is listed with both references as read, a missing one as empty
    // text.
    unreadGames_.push_back({day, game, QString::fromStdString(ids[0].value_or(std::string())),
                            QString::fromStdString(ids[1].value_or(std::string()))});
    // With exactly one side read, the missing side is recorded (home is true when the home side is
    // the missing one) for the league's rule to prove; with neither read, nothing is recorded
    // here.
    if (teams[0] != 0 || teams[1] != 0) {
        const bool home = teams[0] == 0;
        unreadSides_.push_back(
            {day, game, home, QString::fromStdString(ids[home ? 0 : 1].value_or(std::string()))});
    }
    // The details are not read here; takeProvenSides reads them once a missing side is proven.
    return false;
}

void TLeagueDataXML::readGame(TLeagueData& league, std::int16_t day, std::int16_t game) {
    const GameElement found = gameElement(day, game);
    if (!found.element)
        league.SetCalendarMatch(day, game, 0, 0);
    else if (readGameTeams(league, day, game, found))
        readGameDetails(league, day, game, found);
}

void TLeagueDataXML::readGameDetails(TLeagueData& league, std::int16_t day, std::int16_t game,
                                     const GameElement& found) {
    const xmlNode* element = found.element;
    // A played game keeps its date, crowd, rating and stats under MatchInfo; a game to play
    // carries its Date directly.
    const xmlNode* info = found.played ? child(element, "MatchInfo") : element;
    std::int16_t dayOfMonth = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    readDate(child(info, "Date"), dayOfMonth, month, year);
    league.SetMatchDay(day, game, dayOfMonth, month, year);
    // A game to play gets only its date.
    if (!found.played)
        return;
    const auto homeScore = attribute(sideElement(element, "TeamData", 1), "Score");
    const auto awayScore = attribute(sideElement(element, "TeamData", 2), "Score");
    const auto score = [](const std::optional<std::string>& text) {
        const auto value = number(text);
        return value && *value >= 0 && *value <= MaximumScore ? static_cast<std::int16_t>(*value)
                                                              : NoScore;
    };
    // A score not read on both sides leaves the game to be played, named as
    // read: no half of a result, and none of the events of a game without one.
    if (score(homeScore) == NoScore || score(awayScore) == NoScore) {
        unreadScores_.push_back({day, game, QString::fromStdString(homeScore.value_or("")),
                                 QString::fromStdString(awayScore.value_or(""))});
        return;
    }
    league.SetFixtures(day, game, score(homeScore), score(awayScore));
    TLeagueDataTemplate::Reference referee;
    const auto official = attribute(child(element, "OfficialData"), "OfficialRef");
    // The resolved reference's second number is stored as the referee without checking the
    // reference's kind.
    if (official && league.FindReference(*official, referee))
        league.SetRefereeMatch(day, game, referee.second);
    if (const xmlNode* attendance = child(info, "Attendance"))
        league.SetCrowds(day, game, std::max(0, number(text(attendance)).value_or(0)));
    league.SetMarkMatch(day, game, mark(league, child(info, "Rating"), false));
    // Only these two Stat types are read, as additional time for extra-time halves 1 and 2;
    // negative or unreadable values give 0.
    constexpr const char* Halves[] = {"Extra-Time-1st-Half", "Extra-Time-2nd-Half"};
    for (const xmlNode* stat : children(info, "Stat")) {
        const auto type = attribute(stat, "Type");
        for (std::int16_t half = 1; half <= 2; ++half) {
            if (type == Halves[half - 1])
                league.SetAdditionnalTime(
                    day, game, half,
                    static_cast<std::int16_t>(std::max(0, number(text(stat)).value_or(0))));
        }
    }
    for (std::int16_t side = 1; side <= 2; ++side)
        readSide(league, day, game, side, sideElement(element, "TeamData", side));
}

void TLeagueDataXML::readSide(TLeagueData& league, std::int16_t day, std::int16_t game,
                              std::int16_t side, const xmlNode* teamData) {
    const auto limit = [&league](TLeagueDataTemplate::Limit entry) {
        return static_cast<std::int16_t>(league.GetLimit(entry));
    };
    // A stored minute is one the model can hold.
    const auto minute = [&](const xmlNode* node) -> std::optional<std::int16_t> {
        const auto value = number(attribute(node, "Time"));
        if (!value || *value < 0 || *value > limit(TLeagueDataTemplate::LastStoredMinute))
            return std::nullopt;
        return static_cast<std::int16_t>(*value);
    };

    // An own goal stands under the side it counts for but belongs to the
    // scorer's side, after that side's ordinary goals.
    const auto opponent = static_cast<std::int16_t>(3 - side);
    std::int16_t goals = 0;
    // Own goals count on from GoalsPerSide, so with GoalsPerSide 10 the first own goal takes
    // position 11 and they fill 11..20, behind the list side's ordinary goals in 1..10.
    std::int16_t ownGoals = limit(TLeagueDataTemplate::GoalsPerSide);
    for (const xmlNode* goal : descendants(teamData, "Goal")) {
        const auto word = attribute(goal, "Type");
        const std::int16_t type = word == "Penalty" ? 1 : word == "Own" ? OwnGoal : OrdinaryGoal;
        const std::int16_t player = playerOf(league, goal, "PlayerRef");
        const bool own = type == OwnGoal;
        std::int16_t& position = own ? ownGoals : goals;
        // A goal with no known scorer or past its range is dropped from the scorers; the score
        // itself came from the Score attribute.
        if (player == 0 || position >= limit(TLeagueDataTemplate::GoalsPerSide) * (own ? 2 : 1))
            continue;
        ++position;
        const std::int16_t list = own ? opponent : side;
        league.SetScorerName(day, game, list, position, player);
        if (const auto time = minute(goal))
            league.SetScorerMinute(day, game, list, position, *time);
        league.SetScorerType(day, game, list, position, type);
    }

    std::int16_t cards = 0;
    for (const xmlNode* booking : descendants(teamData, "Booking")) {
        const std::int16_t player = playerOf(league, booking, "PlayerRef");
        if (player == 0 || cards >= limit(TLeagueDataTemplate::CardsPerSide))
            continue;
        ++cards;
        league.SetCardName(day, game, side, cards, player);
        if (const auto time = minute(booking))
            league.SetCardMinute(day, game, side, cards, *time);
        // A Card of "Red" stores 2, any other value 1.
        league.SetCardType(day, game, side, cards, attribute(booking, "Card") == "Red" ? 2 : 1);
    }

    std::int16_t passes = 0;
    for (const xmlNode* pass : descendants(teamData, "Passe")) {
        const std::int16_t player = playerOf(league, pass, "PlayerRef");
        // Each Passe with a known player takes the next position, up to PassesPerSide.
        if (player != 0 && passes < limit(TLeagueDataTemplate::PassesPerSide))
            league.SetPasseName(day, game, side, ++passes, player);
    }

    std::int16_t starters = 0;
    for (const xmlNode* lineUp : children(teamData, "PlayerLineUp")) {
        for (const xmlNode* matchPlayer : children(lineUp, "MatchPlayer")) {
            const std::int16_t player = playerOf(league, matchPlayer, "PlayerRef");
            // Only MatchPlayers with Status "Start" fill positions 1..LineUpPerSide, in document
            // order; other statuses are skipped here.
            if (attribute(matchPlayer, "Status") != "Start" || player == 0 ||
                starters >= limit(TLeagueDataTemplate::LineUpPerSide))
                continue;
            ++starters;
            league.SetFullPlayer(day, game, side, starters, player);
            league.SetMarkPlayerMatch(day, game, side, starters,
                                      mark(league, child(matchPlayer, "Rating"), true));
        }
    }

    std::int16_t substitutions = 0;
    for (const xmlNode* substitution : descendants(teamData, "Substitution")) {
        const std::int16_t playerOff = playerOf(league, substitution, "SubOff");
        const std::int16_t playerOn = playerOf(league, substitution, "SubOn");
        const auto time = minute(substitution);
        // A substitution needs both players and a storable minute, or it is dropped.
        if (playerOff == 0 || playerOn == 0 || !time ||
            substitutions >= limit(TLeagueDataTemplate::SubstitutionsPerSide))
            continue;
        league.SetSubstitute(day, game, side, ++substitutions, playerOn, playerOff, *time);
        // Substitutes' marks follow the starters' positions: with LineUpPerSide 11, the second
        // substitution's mark goes to position 13.
        league.SetMarkPlayerMatch(
            day, game, side,
            static_cast<std::int16_t>(limit(TLeagueDataTemplate::LineUpPerSide) + substitutions),
            mark(league, child(substitution, "Rating"), true));
    }
}

} // namespace data
