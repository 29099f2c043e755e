/*
 * Reads a season text into a TFullSeason one line at a time, with state that carries across lines.
 * That state is the current matchday, the date and venue of the latest venue line waiting for its
 * score line, goal text gathered until its brackets close, and the raw line-up text of each side.
 * A score line appends a game together with its events, and the goal, referee, line-up and card
 * lines after it attach to that last game. Line-ups are parsed only when the game ends, at the
 * next venue line or at the end of the file. The first line that is not understood stops the read,
 * and its line number goes in the error.
 */
#include "FullSeasonReader.h"

#include "LineUpText.h"
#include "MatchMinute.h"
#include "SeasonTitle.h"
#include "TextLists.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Games from July on belong to the season's first year, the others to its
// second: the game lines carry no year.
constexpr int FirstMonthOfSeason = 7;

// Any non-word characters may come before "Regular Season"; the number after the dash becomes the
// matchday.
const QRegularExpression matchdayLine(QStringLiteral(R"(^\W*Regular Season\s*-\s*(\d+)\s*$)"));
// "Fri Aug 15 19:00 UTC+2 @ Estadio de Mestalla, Valencia, Att: 45333"
const QRegularExpression venueLine(QStringLiteral(
    R"(^[A-Z][a-z]{2}\s+([A-Z][a-z]{2})\s+(\d{1,2})\s+(?:\d{1,2}:\d{2}\s+)?(?:UTC[+-]\d+\s+)?)"
    R"(@\s*([^,]*\S)\s*,\s*([^,]*\S)\s*(?:,\s*Att:\s*(\d+))?\s*$)"));
// Matches lines like "  Home v Away 2-1 (1-0)": a bracketed half-time score is accepted and
// ignored. The line must be indented.
const QRegularExpression
    scoreLine(QStringLiteral(R"(^\s+(\S.*?)\s+v\s+(\S.*?)\s+(\d+)-(\d+)(?:\s+\(\d+-\d+\))?\s*$)"));
const QRegularExpression cardLine(QStringLiteral(R"(^\s+(Yellow|Yellow-Red|Red):\s*(.*?)\s*$)"));
const QRegularExpression refereeLine(QStringLiteral(R"(^Refs:\s*(.*?)\s*$)"));
// "Isi Palazón 45'(p)", or "83'" for the player named before.
const QRegularExpression
    goalText(QStringLiteral(R"(^(.*?)\s*(\d+(?:\+\d+)?')\s*(?:\((p|og)\))?$)"));
// A name, then an optional minute; a card without a minute is still read.
const QRegularExpression cardText(QStringLiteral(R"(^(.*?\S)(?:\s+(\d+(?:\+\d+)?'))?$)"));

int BracketDepth(const QString& text) {
    // Greater than 0 while a '(' is still open. More ')' than '(' gives a negative value, which
    // counts as closed.
    return int(text.count(QLatin1Char('(')) - text.count(QLatin1Char(')')));
}

// The goals of one side; a minute alone belongs to the scorer named before.
bool ReadGoalList(const QString& list, std::vector<TGoalEvent>& goals) {
    // Example: "A 12', 30'(p)" gives two goals by A, the second a penalty. A first item with a
    // minute but no name fails, since there is no earlier scorer.
    if (list.isEmpty())
        return true;
    QString scorer;
    for (const QString& item : SplitOutsideBrackets(list, QStringLiteral(","))) {
        const auto match = goalText.match(item);
        if (!match.hasMatch())
            return false;
        if (!match.captured(1).isEmpty())
            scorer = match.captured(1);
        if (scorer.isEmpty())
            return false;
        const QString kind = match.captured(3);
        goals.push_back({scorer, *ReadMatchMinute(match.captured(2)), kind == QLatin1String("p"),
                         kind == QLatin1String("og")});
    }
    return true;
}

} // namespace

std::optional<TFullSeason> TFullSeasonReader::Read(const QString& path) {
    *this = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!ReadLine(lines[n])) {
            error_ = QStringLiteral("line %1: %2").arg(n + 1).arg(error_);
            return std::nullopt;
        }
    }
    // The last game's line-ups are still pending at end of file, since no venue line follows them.
    if (!FinishLineUps())
        return std::nullopt;
    // ReadSeasonTitle must have set the first year, and at least one score line must have been
    // read.
    if (season_.season.firstYear == 0 || season_.season.games.empty()) {
        error_ = QStringLiteral("no title or no game in %1").arg(path);
        return std::nullopt;
    }
    return season_;
}

TGameEvents* TFullSeasonReader::CurrentGame() {
    return season_.events.empty() ? nullptr : &season_.events.back();
}

bool TFullSeasonReader::Failed(const QString& text) {
    error_ = text;
    return false;
}

bool TFullSeasonReader::ReadLine(const QString& rawLine) {
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // While a goal list is open, every line, even a blank one, is appended to it until the
    // brackets balance. Only then is it parsed.
    if (!goals_.isEmpty()) {
        goals_ += QLatin1Char(' ') + line.trimmed();
        return BracketDepth(goals_) > 0 || ReadGoals(goals_);
    }
    // A blank or '#' line ends the current line-up, so indented lines after it are no longer added
    // to that line-up.
    if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) {
        lineUpSide_ = -1;
        return true;
    }
    // Card lines start with whitespace, like line-up continuations, so they must be tested first
    // or they would be added to the line-up text.
    if (const auto card = cardLine.match(line); card.hasMatch()) {
        const QString word = card.captured(1);
        const TCardKind kind = word == QLatin1String("Yellow")       ? TCardKind::Yellow
                               : word == QLatin1String("Yellow-Red") ? TCardKind::SecondYellow
                                                                     : TCardKind::Red;
        return ReadCards(kind, card.captured(2));
    }
    if (lineUpSide_ >= 0 && line.startsWith(QLatin1Char(' '))) {
        lineUpTexts_[lineUpSide_] += QLatin1Char(' ') + line.trimmed();
        return true;
    }
    // Any other line ends the line-up continuation.
    lineUpSide_ = -1;
    if (ReadSeasonTitle(line, season_.season))
        return true;
    if (const auto matchday = matchdayLine.match(line); matchday.hasMatch()) {
        matchday_ = matchday.captured(1).toInt();
        return true;
    }
    if (const auto venue = venueLine.match(line); venue.hasMatch()) {
        // The line-ups read so far belong to the previous game, so they are parsed before a new
        // game begins.
        if (!FinishLineUps())
            return false;
        const int month = MonthNumber(venue.captured(1));
        const TSeason& season = season_.season;
        // Example: "Aug 15" in a 2014-15 season falls in the first year and "Mar 3" in the second.
        // A day the month lacks gives an invalid date and "not a date".
        date_ = QDate(month >= FirstMonthOfSeason ? season.firstYear : season.secondYear, month,
                      venue.captured(2).toInt());
        venue_ = {};
        venue_.venue = venue.captured(3);
        venue_.city = venue.captured(4);
        venue_.attendance = venue.captured(5).toInt();
        return date_.isValid() || Failed(QStringLiteral("not a date"));
    }
    if (const auto score = scoreLine.match(line); score.hasMatch()) {
        if (matchday_ == 0 || !date_.isValid())
            return Failed(QStringLiteral("a game before its matchday or date"));
        // date_ is cleared after each game, so every score line needs its own venue line before
        // it.
        season_.season.games.push_back({matchday_, date_, score.captured(1), score.captured(2),
                                        score.captured(3).toInt(), score.captured(4).toInt()});
        // Pushed together with the game, which keeps events[i] aligned with games[i]. The sides
        // start empty.
        season_.events.push_back(venue_);
        date_ = {};
        return true;
    }
    TGameEvents* game = CurrentGame();
    // A goal line opens with '('; if its brackets stay open, the lines after it are collected at
    // the top of ReadLine.
    if (game && line.trimmed().startsWith(QLatin1Char('('))) {
        goals_ = line.trimmed();
        return BracketDepth(goals_) > 0 || ReadGoals(goals_);
    }
    if (const auto referees = refereeLine.match(line); game && referees.hasMatch()) {
        game->referees = SplitOutsideBrackets(referees.captured(1), QStringLiteral(","));
        return true;
    }
    if (game) {
        const TSeasonGame& played = season_.season.games.back();
        // A line-up starts with the home or away team's exact name followed by a colon; later
        // indented lines extend it.
        for (const int side : {Home, Away}) {
            const QString team =
                (side == Home ? played.homeTeam : played.awayTeam) + QLatin1Char(':');
            if (line.startsWith(team)) {
                lineUpSide_ = side;
                lineUpTexts_[side] = line.mid(team.size()).trimmed();
                return true;
            }
        }
    }
    return Failed(QStringLiteral("not understood: %1").arg(line.trimmed()));
}

// "(home goals; away goals)"; without ";" the goals are those of the one
// side that scored.
bool TFullSeasonReader::ReadGoals(QString text) {
    // Drops the first and last characters, the brackets. With one list and no ';', the goals go to
    // Home if it scored and to Away otherwise: for a 0-2 game, "(B 50', C 60')" gives Away two
    // goals. For a 1-1 game without ';', every goal goes to Home and the count check fails.
    goals_.clear();
    const TSeasonGame& played = season_.season.games.back();
    auto& sides = CurrentGame()->sides;
    const QStringList lists =
        SplitOutsideBrackets(text.mid(1, text.size() - 2), QStringLiteral(";"));
    if (lists.size() > 2)
        return Failed(QStringLiteral("more than two goal lists"));
    if (lists.size() == 2) {
        if (!ReadGoalList(lists[0], sides[Home].goals) ||
            !ReadGoalList(lists[1], sides[Away].goals))
            return Failed(QStringLiteral("goals not understood"));
    } else {
        const Side scorer = played.homeGoals > 0 ? Home : Away;
        if (!ReadGoalList(lists[0], sides[scorer].goals))
            return Failed(QStringLiteral("goals not understood"));
    }
    // The goals read must match the score line exactly on both sides.
    if (int(sides[Home].goals.size()) != played.homeGoals ||
        int(sides[Away].goals.size()) != played.awayGoals)
        return Failed(QStringLiteral("the goals do not add up to the score"));
    return true;
}

bool TFullSeasonReader::ReadCards(TCardKind kind, const QString& list) {
    TGameEvents* game = CurrentGame();
    // Needs the home line-up to have started.
    if (!game || lineUpTexts_[Home].isEmpty())
        return Failed(QStringLiteral("cards outside a line-up"));
    // Cards follow the line-up of their team.
    const int side = lineUpTexts_[Away].isEmpty() ? Home : Away;
    lineUpSide_ = -1;
    for (const QString& item : SplitOutsideBrackets(list, QStringLiteral(","))) {
        const auto match = cardText.match(item);
        if (!match.hasMatch())
            return Failed(QStringLiteral("card not understood: %1").arg(item));
        // A missing minute is stored as minute 0.
        const auto time = ReadMatchMinute(match.captured(2));
        game->sides[std::size_t(side)].cards.push_back(
            {match.captured(1), time.value_or(TMatchMinute{}), kind});
    }
    return true;
}

bool TFullSeasonReader::FinishLineUps() {
    // Both texts are cleared even when there is no game, and on failure the error quotes the text
    // that could not be read.
    TGameEvents* game = CurrentGame();
    if (game) {
        for (const int side : {Home, Away}) {
            if (!lineUpTexts_[side].isEmpty() &&
                !ReadLineUp(lineUpTexts_[side], game->sides[std::size_t(side)]))
                return Failed(QStringLiteral("line-up not understood: %1").arg(lineUpTexts_[side]));
        }
    }
    lineUpTexts_[Home].clear();
    lineUpTexts_[Away].clear();
    lineUpSide_ = -1;
    return true;
}
