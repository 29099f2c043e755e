/*
 * Reads a results text line by line into a TSeason. The title line sets the competition and years,
 * matchday and date lines set the current matchday and date, and each game line becomes a game
 * stamped with both. That state carries from line to line, so a game needs a matchday and a date
 * above it. A date without a year takes its year from the title read earlier. Read resets the
 * state first, so one reader can read several files in turn.
 */
#include "SeasonReader.h"

#include "SeasonTitle.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Games of a season from July on belong to its first year, the others to its
// second, when a date line gives no year.
constexpr int FirstMonthOfSeason = 7;

// Any non-word characters may come before the heading, so "== Matchday 3" and "*Matchday 3" both
// set matchday 3.
const QRegularExpression matchdayLine(QStringLiteral(R"(^\W*Matchday\s+(\d+)\s*$)"));
// "Fri Aug 21 2015", "Sat Aug 22" or "[Sat Aug/13]".
const QRegularExpression dateLine(
    QStringLiteral(R"(^\s*\[?[A-Z][a-z]{2}\s+([A-Z][a-z]{2})[ /](\d{1,2})(?:\s+(\d{4}))?\]?\s*$)"));
// An optional kick-off time such as "15:00 " or "20.45 " before the teams, matched but not
// captured.
const QString time = QStringLiteral(R"(^\s*(?:\d{1,2}[:.]\d{2}\s+)?)");
// Captures the home and away goals; a bracketed half-time score after them is matched and dropped.
const QString score = QStringLiteral(R"((\d+)-(\d+)(?:\s+\(\d+-\d+\))?)");
// A game still to be played has no score.
const QRegularExpression versusGame(time + QStringLiteral(R"((\S.*?)\s+v\s+(\S.*?)(?:\s+)") +
                                    score + QStringLiteral(R"()?\s*$)"));
// "Arsenal  2-1 (1-0)  Chelsea" gives home "Arsenal", goals 2 and 1, and away "Chelsea".
const QRegularExpression scoreBetweenGame(time + QStringLiteral(R"((\S.*?)\s+)") + score +
                                          QStringLiteral(R"(\s+(\S.*?)\s*$)"));

} // namespace

std::optional<TSeason> TSeasonReader::Read(const QString& path) {
    season_ = {};
    matchday_ = 0;
    date_ = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(path));
    // Splitting at LF leaves the CR of a CRLF line at its end; every pattern ends in \s*$ and
    // names are matched lazily, so the CR never reaches a team name.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!ReadLine(lines[n]))
            return Fail(QStringLiteral("line %1: %2").arg(n + 1).arg(error_));
    }
    // A text with no title line leaves firstYear at 0.
    if (season_.firstYear == 0 || season_.games.empty())
        return Fail(QStringLiteral("no title or no game in %1").arg(path));
    return season_;
}

bool TSeasonReader::ReadLine(const QString& rawLine) {
    // A line whose first non-blank character is '#' is treated as blank.
    const QString line = rawLine.trimmed().startsWith(QLatin1Char('#')) ? QString() : rawLine;
    if (line.trimmed().isEmpty())
        return true;
    if (ReadSeasonTitle(line, season_))
        return true;
    if (const auto matchday = matchdayLine.match(line); matchday.hasMatch()) {
        matchday_ = matchday.captured(1).toInt();
        return true;
    }
    // In 2015/16, "Sat Aug 22" has month 8, which is at least 7, so it falls in 2015; "Sat Mar 5"
    // falls in 2016. An unknown month name gives month 0, an invalid date, and the line fails.
    if (const auto date = dateLine.match(line); date.hasMatch()) {
        const int month = MonthNumber(date.captured(1));
        const int year = !date.captured(3).isEmpty()   ? date.captured(3).toInt()
                         : month >= FirstMonthOfSeason ? season_.firstYear
                                                       : season_.secondYear;
        date_ = QDate(year, month, date.captured(2).toInt());
        if (!date_.isValid())
            error_ = QStringLiteral("not a date");
        return date_.isValid();
    }
    TSeasonGame game;
    // A line with " v " is tried as the versus form first; the score-between form is only tried
    // when that fails.
    if (const auto versus = versusGame.match(line); versus.hasMatch()) {
        game.homeTeam = versus.captured(1);
        game.awayTeam = versus.captured(2);
        // Group 3 is captured only when the optional score matched; without it both goals stay
        // NotPlayed.
        if (versus.hasCaptured(3)) {
            game.homeGoals = versus.captured(3).toInt();
            game.awayGoals = versus.captured(4).toInt();
        }
    } else if (const auto between = scoreBetweenGame.match(line); between.hasMatch()) {
        game.homeTeam = between.captured(1);
        game.homeGoals = between.captured(2).toInt();
        game.awayGoals = between.captured(3).toInt();
        game.awayTeam = between.captured(4);
    } else {
        error_ = QStringLiteral("not understood: %1").arg(line.trimmed());
        return false;
    }
    // This is checked only after the line parsed as a game, so a line that is no game reports "not
    // understood" instead.
    if (matchday_ == 0 || !date_.isValid()) {
        error_ = QStringLiteral("a game before its matchday or date");
        return false;
    }
    game.matchday = matchday_;
    game.date = date_;
    season_.games.push_back(game);
    return true;
}

std::optional<TSeason> TSeasonReader::Fail(const QString& text) {
    error_ = text;
    return std::nullopt;
}
