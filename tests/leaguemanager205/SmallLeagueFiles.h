#pragma once

#include "TempFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// A small League Manager 2.05 league, its league file and team files line
// by line, for the tests of the record grammar and of the sweeps' classes.
namespace plugintest::smallleague {

using Lines = QList<QByteArray>;

// Four teams over two matchdays. Matchday 1: 1 - 2 played 2:1, its home
// side scoring an ordinary goal (player 3) and a penalty (player 4), its
// away side an own goal, and a yellow card; 3 - 4 to play. Matchday 2:
// 4 - 1 played 0:0 on a date of its own, then a slot without game.
inline Lines LeagueLines() {
    return {"2.05", "\"Italia Serie A 2001/2002\"", "4", "\"t1.tea\"", "\"t2.tea\"", "\"t3.tea\"",
            "\"t4.tea\"", "3", "1", "0", "3", "1", "0", "1", "2", "2", "2",
            // Matchday 1, from line 17.
            "\"07 Jan 02\"", "1", "0", "1", "2", "2", "1", "\"\"", "5000", "1", "0", "1", "0", "0",
            "1", "1", "0", "0", "0", "3", "10", "4", "20", "30", "40",
            // Its game 2, from line 42.
            "0", "1", "3", "4",
            // Matchday 2, from line 46.
            "\"14 Jan 02\"", "1", "0", "4", "1", "0", "0", "\"15 Jan 02\"", "100", "0", "0", "0",
            "0", "0", "0", "0", "0", "0", "0",
            // Its game 2, from line 65.
            "0", "0"};
}
// Lines of the league file above.
constexpr qsizetype firstRecord = 18, crowd = 25, firstCount = 26, firstScorer = 36,
                    secondMatchday = 46;

// A team file: its head, players in slots 1 to 5, the other slots empty.
inline Lines TeamLines(int team) {
    const QByteArray number = QByteArray::number(team);
    Lines lines = {"\"Team " + number + '"', "\"T0" + number + '"', "\"Stadium\"", "0", "\"\""};
    for (int slot = 1; slot <= 35; ++slot)
        lines << (slot <= 5 ? "\"Player " + QByteArray::number(slot) + '"' : QByteArray("\"\""))
              << "\"\"" << (slot <= 5 ? QByteArray("\"FORWARD\"") : QByteArray("\"\"")) << "\"NAT\""
              << "\"\"";
    return lines;
}

inline QByteArray CrLf(const Lines& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

inline std::vector<QByteArray> SoundTeamFiles() {
    std::vector<QByteArray> teams;
    for (int team = 1; team <= 4; ++team)
        teams.push_back(CrLf(TeamLines(team)));
    return teams;
}

// Writes into `folder` the league file `league` beside the team files
// `teams` (team 1's first): the league file's path.
inline QString WriteLeagueFiles(const testsupport::TempFolder& folder, const Lines& league,
                                const std::vector<QByteArray>& teams) {
    for (std::size_t t = 0; t < teams.size(); ++t)
        folder.write(QStringLiteral("t%1.tea").arg(t + 1), teams[t]);
    return folder.write(QStringLiteral("league.lge"), CrLf(league));
}

} // namespace plugintest::smallleague
