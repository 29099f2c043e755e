/*
 * Reads a LigaManager '98 league file, an INI file, into a TLm98File and judges what it holds.
 * ReadLm98File checks the Options section first, then reads each counted round through readRound,
 * along with any Round sections past the count. readRound marks every game row with flags saying
 * how its goal and team keys were written, and takes dateUnproven from UnprovenDates.
 * LastPlayedRound, HeldGamesAndResults and FindCalendarFault only look at the finished structure,
 * so ReadLm98File must run first. The last two both measure played rounds through LastPlayedRound.
 */
#include "Lm98File.h"

#include "DottedDate.h"
#include "Lm98Keys.h"
#include "RoundDates.h"

#include "IniEscape.h"
#include "IniFile.h"

#include <algorithm>

namespace ligamanager98 {

namespace {

// Goals written with a sign, "-" or "+": the export writes none on a score.
bool signedGoals(const QString& text) {
    // The text is trimmed first, so blanks before a sign do not hide it: " +2" and "-0" count as
    // signed, "2" does not.
    const QString goals = text.trimmed();
    return goals.startsWith(u'-') || goals.startsWith(u'+');
}

// The mark the export writes on both sides of a game without a score: -1,
// whatever a damage put after it (a line end lost takes the next line in).
bool noScoreMark(const QString& text) {
    const QString goals = text.trimmed();
    // The third character decides: "-1" and "-1GB3=2" (a lost line end) are the mark, while "-12"
    // is not, because its third character is a digit.
    return goals.startsWith(QStringLiteral("-1")) && (goals.size() == 2 || !goals[2].isDigit());
}

bool isDate(const QString& text) {
    // Only the day, month and year that ParseDottedDate returns are checked, and all three must be
    // above zero for D1 to count as a date.
    constexpr int anySeason = 1;
    const TDottedDate date = ParseDottedDate(text, anySeason);
    return date.day > 0 && date.month > 0 && date.year > 0;
}

// The dates and game rows of round r; `copies` is the number of its
// sections in the file.
TRound readRound(const platform::IniFile& ini, int r, int matches, qsizetype copies) {
    const QString section = keys::round(r);
    // copies is 0 for a missing section and 2 or more for one that stands twice. Either way the
    // round is unread and never taken, and it keeps no games, though D2 is still read.
    const bool unread = copies != 1;
    TRound round{!unread && isDate(ini.readString(section, keys::firstDate)),
                 unread,
                 ini.readString(section, keys::secondDate),
                 {}};
    if (unread)
        return round;
    const auto has = [&ini, &section](const QString& key) { return ini.hasKey(section, key); };
    const auto score = [&ini, &section](const QString& key) {
        // A missing key reads as noScore. "3" is a score, while "200" (over goalLimit), "+3" and
        // "-0" (signed) and a missing key are not.
        const int goals = ini.readInteger(section, key, noScore);
        return goals >= 0 && goals <= goalLimit && !signedGoals(ini.readString(section, key));
    };
    const auto written = [&ini, &section](const QString& key, bool (*form)(const QString&)) {
        return form(ini.readString(section, key));
    };
    // The vector holds one entry per game, and game g reads index g - 1.
    const std::vector<bool> unprovenDates = UnprovenDates(ini, section, matches);
    for (int game = 1; game <= matches; ++game) {
        const QString home = keys::homeTeam(game), away = keys::awayTeam(game);
        const QString homeGoals = keys::homeGoals(game), awayGoals = keys::awayGoals(game);
        TGameRow row{ini.readInteger(section, home, 0), ini.readInteger(section, away, 0),
                     ini.readInteger(section, homeGoals, noScore),
                     ini.readInteger(section, awayGoals, noScore),
                     ini.readString(section, keys::note(game))};
        // A missing key also reads as 0, so both keys must be present for the row to count as
        // unplanned: TA4=0 and TB4=0 count, a section cut before TB4 does not.
        row.unplanned = row.home == 0 && row.away == 0 && has(home) && has(away);
        row.scoreWritten = score(homeGoals) || score(awayGoals);
        row.noScoreWritten = written(homeGoals, noScoreMark) || written(awayGoals, noScoreMark);
        row.signedSide = written(homeGoals, signedGoals) || written(awayGoals, signedGoals);
        row.dateUnproven = unprovenDates[std::size_t(game - 1)];
        round.games.push_back(std::move(row));
    }
    return round;
}

} // namespace

// signedSide overrides in-range goals: a row with "+2" and "1" reads as no score, not as 2:1.
std::pair<int, int> TGameRow::score() const {
    const auto valid = [](int goals) { return goals >= 0 && goals <= goalLimit; };
    if (signedSide || !valid(homeGoals) || !valid(awayGoals))
        return {noScore, noScore};
    return {homeGoals, awayGoals};
}

std::optional<TLm98File> ReadLm98File(const QString& path) {
    const platform::IniFile ini(path);
    const auto option = [&ini](const QString& key, int fallback) {
        return ini.readInteger(keys::options, key, fallback);
    };
    // A file without a Title is taken as no league file at all.
    if (ini.readString(keys::options, keys::title).isEmpty())
        return std::nullopt;
    TLm98File file;
    file.teams = option(keys::teamCount, 0);
    file.matches = option(keys::matches, 0);
    // A missing or zero Matches key comes from the team count: 18 teams give 9 games per round,
    // while 1 team gives 0 and is refused below.
    if (file.matches == 0)
        file.matches = file.teams / 2;
    const int rounds = option(keys::rounds, 0);
    // Every count must lie in 1..byteLimit; for example 300 teams or 0 rounds yield nullopt.
    if (file.teams < 1 || file.teams > byteLimit || rounds < 1 || rounds > byteLimit ||
        file.matches < 1 || file.matches > byteLimit)
        return std::nullopt;

    file.name = platform::iniescape::decode(ini.readBytes(keys::options, keys::name));
    file.favourite = option(keys::favouriteTeam, 0);
    file.champion = option(keys::champion, 0);
    file.championsLeague = option(keys::championsLeague, 0);
    file.uefaCup = option(keys::uefaCup, 0);
    file.relegation = option(keys::relegation, 0);
    // Missing point keys default to 3 for a win, 1 for a draw and 0 for a loss.
    file.points = {option(keys::pointsForWin, 3), option(keys::pointsForDraw, 1),
                   option(keys::pointsForLose, 0)};
    for (int team = 1; team <= file.teams; ++team)
        file.teamNames.push_back(
            platform::iniescape::decode(ini.readBytes(keys::teams, QString::number(team))));
    // A damaged section name may take that of another round, or none.
    QStringList sections = ini.sections();
    // Names are case-folded, so "ROUND3" and "Round3" both count as copies of round 3 and make it
    // unread.
    for (QString& section : sections)
        section = section.toCaseFolded();
    const auto copies = [&sections](int r) {
        return sections.count(keys::round(r).toCaseFolded());
    };
    for (int r = 1; r <= rounds; ++r)
        file.rounds.push_back(readRound(ini, r, file.matches, copies(r)));
    // Rounds past a damaged count of rounds, read to be named as left out.
    for (int r = rounds + 1; r <= byteLimit; ++r)
        if (ini.hasSection(keys::round(r)))
            file.uncountedRounds.push_back(readRound(ini, r, file.matches, 1));
    return file;
}

int LastPlayedRound(const TLm98File& file) {
    // lastTaken is the 1-based number of the highest taken round. Rounds after it are never
    // searched for scores.
    int lastTaken = 0;
    for (std::size_t r = 0; r < file.rounds.size(); ++r)
        if (file.rounds[r].taken)
            lastTaken = int(r) + 1;
    int lastPlayed = 0;
    // With rounds 1 to 5 taken and the last score in round 3, the result is 3. Untaken rounds
    // before lastTaken are still searched.
    for (int r = 1; r <= lastTaken; ++r)
        for (const TGameRow& game : file.rounds[std::size_t(r - 1)].games)
            if (game.paired() && game.score().first != noScore)
                lastPlayed = r;
    return lastPlayed;
}

std::pair<int, int> HeldGamesAndResults(const TLm98File& file) {
    int games = 0, results = 0;
    // Each row with both teams counts as a game, and holdsResult decides whether it is also a
    // result.
    const auto count = [&games, &results](const TRound& round, bool played) {
        for (const TGameRow& game : round.games) {
            games += game.paired() ? 1 : 0;
            results += game.holdsResult(played) ? 1 : 0;
        }
    };
    const int lastPlayed = LastPlayedRound(file);
    for (std::size_t r = 0; r < file.rounds.size(); ++r)
        count(file.rounds[r], int(r) < lastPlayed);
    for (const TRound& round : file.uncountedRounds)
        count(round, false);
    return {games, results};
}

std::optional<TCalendarFault> FindCalendarFault(const TLm98File& file) {
    const auto inLeague = [&file](int team) { return team >= 1 && team <= file.teams; };
    const auto unplanned = [](const TGameRow& game) { return game.unplanned; };
    const auto gameOrUnplanned = [&inLeague](const TGameRow& game) {
        return game.unplanned || (inLeague(game.home) && inLeague(game.away));
    };
    const int lastPlayed = LastPlayedRound(file);
    for (std::size_t r = 0; r < file.rounds.size(); ++r) {
        const TRound& round = file.rounds[r];
        if (!round.taken)
            continue;
        // There is one slot per team number, with slot 0 left unused. Teams outside 1..teams are
        // not counted at all.
        std::vector<int> counts(std::size_t(file.teams) + 1, 0);
        for (const TGameRow& game : round.games)
            for (const int team : {game.home, game.away})
                if (inLeague(team))
                    ++counts[std::size_t(team)];
        const auto& games = round.games;
        // A round counts as partly planned only from the last played round on (r ≥ lastPlayed with
        // r 0-based). It needs at least one unplanned row, and every row must be unplanned or a
        // game of two league teams.
        const bool inPart = int(r) >= lastPlayed &&
                            std::any_of(games.begin(), games.end(), unplanned) &&
                            std::all_of(games.begin(), games.end(), gameOrUnplanned);
        // Slot 0 is skipped. With 4 teams and a partly planned round holding only 1-2, the counts
        // 1,1,0,0 pass; the same round before lastPlayed fails for teams 3 and 4.
        if (std::any_of(counts.begin() + 1, counts.end(),
                        [inPart](int n) { return n > 1 || (n == 0 && !inPart); }))
            return TCalendarFault{int(r) + 1, counts};
    }
    return std::nullopt;
}

} // namespace ligamanager98
