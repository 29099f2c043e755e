/*
 * Supplies the consultation tests' shared data: a small four-team league with dated games to come,
 * exported text cut into lines, and the full season read from its fixture text.
 */
#include "ConsWindowFixture.h"

namespace tabletest {

SmallLeague FourTeams() {
    std::vector<std::pair<int, int>> scores(12, {-1, -1});
    scores[0] = {1, 0};
    scores[1] = {2, 2};
    SmallLeague league;
    league.games = RoundRobin(scores);
    for (std::size_t n = 2; n < league.games.size(); ++n)
        league.games[n].date = QDate(2099, 1, league.games[n].matchday * 7);
    league.games[2].date = QDate(2099, 1, 5);
    league.games[3].date = QDate(2099, 1, 4);
    return league;
}

QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

QStringList ViewLines(const QByteArray& exported) {
    QStringList lines = Lines(platform::fromAnsi(exported.toStdString()));
    // Drops the title line and its blank, then the last three pieces: the frame's blank, the
    // "Powered by" line and the empty piece after the final line end.
    return lines.mid(2, lines.size() - 5);
}

std::optional<TFullSeason> FullSeason() {
    TFullSeasonReader reader;
    auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2025-26-full.txt")));
    EXPECT_TRUE(season) << reader.ErrorText().toStdString();
    return season;
}

} // namespace tabletest
