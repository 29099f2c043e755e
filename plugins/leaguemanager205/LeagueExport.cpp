// The export of a league as a League Manager 2.05 league file and its team
// files.
#include "ExportRecord.h"
#include "LeagueConvert.h"
#include "LeagueManagerText.h"
#include "PluginDescription.h"
#include "TeamFile.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "FileName.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

namespace leaguemanager205 {

namespace {

constexpr int cardLimit = 2;
constexpr int playerLimit = 3;
constexpr int goalLimit = 9;
constexpr qsizetype baseLength = 6;

constexpr int ordinaryGoal = 255;
constexpr int penaltyGoal = 1;
constexpr int ownGoal = 2;
constexpr int yellowCard = 1;
constexpr int redCard = 2;

constexpr std::array<const char*, 4> positionWords = {"GOALIE", "DEFENDER", "MIDFIELD", "FORWARD"};

// The title line of a League Manager league file.
std::string title(plugin::TDataInterface& data, plugin::LeagueHandle league) {
    std::uint16_t first = 0, second = 0;
    data.GetYear(league, first, second);
    return data.GetCountryName(league) + " " + data.GetLeagueName(league) + " " +
           std::to_string(first) + "/" + std::to_string(second);
}

// The names of one export's files: the league file, then the team files.
QStringList fileNames(const QString& base, int teams) {
    QStringList names{base + QStringLiteral(".lge")};
    for (int team = 1; team <= teams; ++team)
        names << base + QString::number(team) + QStringLiteral(".tea");
    return names;
}

// The base of the file names: the league file's name cut to six characters,
// of those the format's 8-bit text holds, so that the team files the league
// file lists are the files written, and without the "?" of a league named by
// an earlier version; a name of none of them gives "league".
// Files that an export of another league file wrote, or that no export
// wrote, are not replaced: the base then ends with a number instead.
QString baseName(const TExportRecord& record, const QString& leagueFileName, int teams) {
    const QString league = LeagueIdentity(leagueFileName);
    QString name = QFileInfo(leagueFileName).fileName();
    if (name.contains(u'.'))
        name = name.section(u'.', 0, -2);
    name = platform::heldPart(name).remove(u'?').trimmed().left(baseLength);
    if (name.isEmpty())
        name = QStringLiteral("league");
    const auto freeFor = [&](const QString& base) {
        const QStringList names = fileNames(base, teams);
        return std::all_of(names.cbegin(), names.cend(),
                           [&](const QString& file) { return record.IsFree(file, league); });
    };
    if (freeFor(name))
        return name;
    for (int n = 1; n < 100000; ++n) {
        const QString digits = QString::number(n);
        const QString candidate = name.left(baseLength - digits.size()) + digits;
        if (freeFor(candidate))
            return candidate;
    }
    return QString();
}

// The goals and cards of one game in the order of the file's counts.
class GameEvents {
public:
    GameEvents(plugin::TDataInterface& data, plugin::LeagueHandle league, std::int16_t day,
               std::int16_t game) {
        // Own goals follow a side's own goals in its list, in the upper half.
        const int goals = 2 * data.GetUpperLimit(goalLimit);
        const int cards = data.GetUpperLimit(cardLimit);
        for (std::int16_t side = 1; side <= 2; ++side) {
            for (std::int16_t n = 1; n <= goals; ++n) {
                const int player = data.GetScorerName(league, day, game, side, n);
                const int kind = data.GetScorerType(league, day, game, side, n);
                std::uint16_t added = 0;
                const int minute = data.GetScorerMinute(league, day, game, side, n, added);
                if (player < 1 || player > playerSlots)
                    continue;
                if (kind == ordinaryGoal)
                    lists_[side - 1].push_back({player, minute});
                else if (kind == penaltyGoal)
                    lists_[2 + side - 1].push_back({player, minute});
                else if (kind == ownGoal)
                    // An own goal stands under its scorer's side and counts
                    // for the other one.
                    lists_[4 + 2 - side].push_back({0, minute});
            }
            for (std::int16_t n = 1; n <= cards; ++n) {
                const int player = data.GetCardName(league, day, game, side, n);
                const int kind = data.GetCardType(league, day, game, side, n);
                std::uint16_t added = 0;
                const int minute = data.GetCardMinute(league, day, game, side, n, added);
                if (player < 1 || player > playerSlots)
                    continue;
                if (kind == yellowCard)
                    lists_[6 + side - 1].push_back({0, minute});
                else if (kind == redCard)
                    lists_[8 + side - 1].push_back({0, minute});
            }
        }
    }

    void Write(TTextWriter& out) const {
        for (const auto& list : lists_)
            out.Number(int(list.size()));
        for (std::size_t i = 0; i < lists_.size(); ++i)
            for (const Entry& entry : lists_[i]) {
                // Scored goals name their scorer; own goals and cards only their minute.
                if (i < 4)
                    out.Number(entry.player);
                out.Number(entry.minute);
            }
    }

private:
    struct Entry {
        int player;
        int minute;
    };
    // Ordinary, penalty, own goals, yellow and red cards; home then away.
    std::array<std::vector<Entry>, 10> lists_;
};

QByteArray leagueFile(plugin::TDataInterface& data, plugin::LeagueHandle league,
                      const QString& base, const std::string& leagueTitle) {
    TTextWriter out;
    out.Line("2.05");
    out.Text(leagueTitle);
    const int teams = data.GetNumberTeams(league);
    out.Number(teams);
    for (int team = 1; team <= teams; ++team)
        out.Text(platform::toAnsi(base) + std::to_string(team) + ".tea");
    for (const std::uint8_t venue : {2, 3})
        for (const std::uint8_t result : {1, 2, 3})
            out.Number(data.GetPoints(league, result, venue));
    out.Number(data.GetNumberTeamsQualification(league, 1));
    const int games = data.GetNumberGames(league);
    const int days = data.GetNumberDays(league);
    const int lastDay = data.GetLastDay(league);
    out.Number(games);
    out.Number(days);
    out.Number(lastDay);
    for (std::int16_t day = 1; day <= days; ++day) {
        std::uint16_t dd = 0, mm = 0, yy = 0;
        data.GetMatchDay(league, day, 1, dd, mm, yy);
        const std::string dayDate = FormatLeagueManagerDate(dd, mm, yy);
        out.Line(dayDate);
        for (std::int16_t game = 1; game <= games; ++game) {
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(league, day, game, home, away);
            if (home == 0 || away == 0) {
                out.Number(0);
                out.Number(0);
                continue;
            }
            std::int8_t homeGoals = 0, awayGoals = 0;
            data.GetFixtures(league, day, game, homeGoals, awayGoals);
            const bool played = day <= lastDay && homeGoals != -1 && awayGoals != -1;
            out.Number(played ? 1 : 0);
            out.Number(played ? 0 : 1);
            out.Number(home);
            out.Number(away);
            if (!played)
                continue;
            out.Number(homeGoals);
            out.Number(awayGoals);
            data.GetMatchDay(league, day, game, dd, mm, yy);
            const std::string date = FormatLeagueManagerDate(dd, mm, yy);
            out.Line(date == dayDate ? "\"\"" : date);
            out.Number(data.GetCrowds(league, day, game));
            GameEvents(data, league, day, game).Write(out);
        }
    }
    return out.bytes();
}

QByteArray teamFile(plugin::TDataInterface& data, plugin::LeagueHandle league, int team) {
    TTextWriter out;
    out.Text(data.GetTeamName(league, std::uint8_t(team)));
    out.Text(TeamCode(team));
    out.Text(data.GetStadiumName(league, std::uint8_t(team)));
    out.Number(0);
    out.Text("");
    const int players = data.GetUpperLimit(playerLimit);
    for (int slot = 1; slot <= playerSlots; ++slot) {
        std::string name;
        std::uint8_t position = 0;
        // A deleted player leaves his slot empty.
        if (slot <= players)
            data.GetPlayerName(league, std::uint8_t(team), std::uint8_t(slot), name, position);
        const bool filled = !name.empty() && position >= 1 && position <= 4;
        out.Text(filled ? name : "");
        out.Text("");
        out.Text(filled ? positionWords[position - 1] : "");
        out.Text("NAT");
        out.Text("");
    }
    return out.bytes();
}

} // namespace

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle league) {
    const QString folder = platform::fromFileName(plugin::CompletedFolder(targetFolder));
    const QString leaguePath = platform::fromFileName(data().GetLeagueFileName(league));
    const int teams = data().GetNumberTeams(league);
    TExportRecord record(folder);
    const QString base = baseName(record, leaguePath, teams);
    if (base.isEmpty())
        return TExportOutcome::Failed;
    const QStringList names = fileNames(base, teams);
    std::vector<platform::FileToSave> files;
    files.push_back(
        {folder + names.first(), leagueFile(data(), league, base, title(data(), league))});
    for (int team = 1; team <= teams; ++team)
        files.push_back({folder + names[team], teamFile(data(), league, team)});
    for (const QString& name : names)
        record.Set(name, LeagueIdentity(leaguePath));
    files.push_back({folder + TExportRecord::FileName, record.Bytes()});
    // The league file and its team files are replaced together, in the
    // folder made for them.
    return WriteExport(files, true, leaguePath);
}

} // namespace leaguemanager205
