#include "Lm98File.h"

#include "DottedDate.h"
#include "Lm98Keys.h"

#include "IniFile.h"

#include <algorithm>

namespace ligamanager98 {

namespace {

bool isDate(const QString& text) {
    constexpr int anySeason = 1;
    const TDottedDate date = ParseDottedDate(text, anySeason);
    return date.day > 0 && date.month > 0 && date.year > 0;
}

} // namespace

std::optional<TLm98File> ReadLm98File(const QString& path) {
    const platform::IniFile ini(path);
    const auto option = [&ini](const QString& key, int fallback) {
        return ini.readInteger(keys::options, key, fallback);
    };
    if (ini.readString(keys::options, keys::title).isEmpty())
        return std::nullopt;
    TLm98File file;
    file.teams = option(keys::teamCount, 0);
    file.matches = option(keys::matches, 0);
    if (file.matches == 0)
        file.matches = file.teams / 2;
    const int rounds = option(keys::rounds, 0);
    if (file.teams < 1 || file.teams > byteLimit || rounds < 1 || rounds > byteLimit ||
        file.matches < 1 || file.matches > byteLimit)
        return std::nullopt;

    file.name = ini.readString(keys::options, keys::name);
    file.favourite = option(keys::favouriteTeam, 0);
    file.champion = option(keys::champion, 0);
    file.championsLeague = option(keys::championsLeague, 0);
    file.uefaCup = option(keys::uefaCup, 0);
    file.relegation = option(keys::relegation, 0);
    file.points = {option(keys::pointsForWin, 3), option(keys::pointsForDraw, 1),
                   option(keys::pointsForLose, 0)};
    for (int team = 1; team <= file.teams; ++team)
        file.teamNames.push_back(ini.readString(keys::teams, QString::number(team)));
    for (int r = 1; r <= rounds; ++r) {
        const QString section = keys::round(r);
        TRound round{isDate(ini.readString(section, keys::firstDate)),
                     ini.readString(section, keys::secondDate),
                     {}};
        for (int game = 1; game <= file.matches; ++game) {
            TGameRow row{ini.readInteger(section, keys::homeTeam(game), 0),
                         ini.readInteger(section, keys::awayTeam(game), 0),
                         ini.readInteger(section, keys::homeGoals(game), noScore),
                         ini.readInteger(section, keys::awayGoals(game), noScore),
                         ini.readString(section, keys::note(game))};
            row.unplanned = row.home == 0 && row.away == 0 &&
                            ini.hasKey(section, keys::homeTeam(game)) &&
                            ini.hasKey(section, keys::awayTeam(game));
            round.games.push_back(std::move(row));
        }
        file.rounds.push_back(std::move(round));
    }
    return file;
}

std::optional<TCalendarFault> FindCalendarFault(const TLm98File& file) {
    for (std::size_t r = 0; r < file.rounds.size(); ++r) {
        const TRound& round = file.rounds[r];
        if (!round.taken)
            continue;
        std::vector<int> counts(std::size_t(file.teams) + 1, 0);
        for (const TGameRow& game : round.games)
            for (const int team : {game.home, game.away})
                if (team >= 1 && team <= file.teams)
                    ++counts[std::size_t(team)];
        const bool inPart = std::any_of(round.games.begin(), round.games.end(),
                                        [](const TGameRow& game) { return game.unplanned; });
        if (std::any_of(counts.begin() + 1, counts.end(),
                        [inPart](int n) { return n > 1 || (n == 0 && !inPart); }))
            return TCalendarFault{int(r) + 1, counts};
    }
    return std::nullopt;
}

} // namespace ligamanager98
