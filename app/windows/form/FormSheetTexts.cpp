/*
 * Builds the texts shared by the page and the HTML page from language text ids: counted titles,
 * the results and goals over the latest meetings, and the comparison headers and cells. Counted
 * texts sit at fixed offsets from a base id, one for none, one and several, or one for several and
 * one. The meeting summaries count from the home team's side over the most recent meetings.
 */
#include "FormSheetTexts.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"

#include <algorithm>
#include <utility>

namespace formsheet {

namespace {

// Texts for none, one and several, the last with "%d".
QString CountText(const TLanguage& language, int firstText, int count) {
    // 0 gives the base id, 1 the next id, 2 or more the id after that with the count filled in; a
    // negative count reads as 0. Three wins give winsText + 2 with "3".
    if (count <= 1)
        return language.GetString(firstText + std::max(count, 0));
    return formatWideText(language.GetString(firstText + 2), {QString::number(count)});
}

// Texts for several (with "%d") and one.
QString TitleText(const TLanguage& language, int severalText, int count) {
    // Only a count of exactly 1 takes the singular text; 0 takes the several text.
    if (count == 1)
        return language.GetString(severalText + 1);
    return formatWideText(language.GetString(severalText), {QString::number(count)});
}

// Each is a base for CountText, using it and the two ids after it.
constexpr int winsText = 57106, drawsText = 57109, lossesText = 57112;
constexpr int scoredText = 57115, concededText = 57118;

struct Summary {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int scored = 0;
    int conceded = 0;
};

// n is clamped to the list's size: three meetings 2-1, 1-1, 0-2 give 1 win, 1 draw, 1 loss, 3
// scored, 4 conceded.
Summary Summarise(const std::vector<TStatFormGame>& meetings, int count) {
    Summary summary;
    const int n = std::clamp(count, 0, int(meetings.size()));
    for (auto meeting = meetings.end() - n; meeting != meetings.end(); ++meeting) {
        if (meeting->homeGoals > meeting->awayGoals)
            ++summary.wins;
        else if (meeting->homeGoals == meeting->awayGoals)
            ++summary.draws;
        summary.scored += meeting->homeGoals;
        summary.conceded += meeting->awayGoals;
    }
    summary.losses = n - summary.wins - summary.draws;
    return summary;
}

} // namespace

std::vector<int> TableColumns(const TLanguage& language) {
    std::int32_t count = 0;
    std::uint8_t codes[64] = {};
    language.GetLeagueTableOrder(count, codes);
    // The count is clamped so that it never reads past the 64-code buffer.
    return std::vector<int>(codes, codes + std::clamp(count, 0, 64));
}

QString LastGamesTitle(const TLanguage& language, int count) {
    return TitleText(language, LastGamesText, count);
}

QString NextGamesTitle(const TLanguage& language, int count) {
    return TitleText(language, NextGamesText, count);
}

QString MeetingsTitle(const TLanguage& language, int count) {
    return TitleText(language, MeetingsText, count);
}

QString MeetingsResults(const TLanguage& language, const std::vector<TStatFormGame>& meetings,
                        int count) {
    const Summary s = Summarise(meetings, count);
    return CountText(language, winsText, s.wins) + CountText(language, drawsText, s.draws) +
           CountText(language, lossesText, s.losses);
}

QString MeetingsGoals(const TLanguage& language, const std::vector<TStatFormGame>& meetings,
                      int count) {
    const Summary s = Summarise(meetings, count);
    return CountText(language, scoredText, s.scored) +
           CountText(language, concededText, s.conceded);
}

int TeamResult(const TStatFormGame& game, int team) {
    // A team that is not the home team is counted as the away team.
    const int own = team == game.home ? game.homeGoals : game.awayGoals;
    const int other = team == game.home ? game.awayGoals : game.homeGoals;
    return own > other ? 1 : own == other ? 2 : 3;
}

QString SignedNumber(int value) {
    // 0 and negative values have no plus sign: -3 stays "-3".
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

int ComparisonHeader(int code) {
    // Column code and header text: rank, played, won, drawn, lost, goals
    // for, goals against, goal difference, points.
    static constexpr std::pair<int, int> headers[] = {
        {RankColumn, 16354},         {PlayedColumn, 16302},
        {WonColumn, 16303},          {DrawnColumn, 16304},
        {LostColumn, 16305},         {GoalsForColumn, 16307},
        {GoalsAgainstColumn, 16308}, {GoalDifferenceColumn, GoalDifferenceHeader},
        {PointsColumn, PointsHeader}};
    for (const auto& [column, text] : headers)
        if (column == code)
            return text;
    // Any code not in the table, for example one for another league column, gets 0.
    return 0;
}

QString ComparisonCell(int code, const TStatFormRankRow& row, bool visitingVenue) {
    switch (code) {
    case RankColumn:
        return QStringLiteral("%1.").arg(row.rank);
    case PlayedColumn:
        return QString::number(row.played);
    case WonColumn:
        // With the venue flag, won and lost swap, as do goals for and against.
        return QString::number(visitingVenue ? row.Lost() : row.won);
    case DrawnColumn:
        return QString::number(row.drawn);
    case LostColumn:
        return QString::number(visitingVenue ? row.won : row.Lost());
    case GoalsForColumn:
        return QString::number(visitingVenue ? row.goalsAgainst : row.goalsFor);
    case GoalsAgainstColumn:
        return QString::number(visitingVenue ? row.goalsFor : row.goalsAgainst);
    case GoalDifferenceColumn:
        return SignedNumber(row.goalDifference);
    case PointsColumn:
        return QString::number(row.points);
    default:
        return {};
    }
}

} // namespace formsheet
