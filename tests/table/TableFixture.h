#pragma once

#include "binding/DataInterface.h"
#include "LeagueFileWriter.h"
#include "TempFolder.h"
#include "windows/table/LeagueDataExpanded.h"

#include <gtest/gtest.h>

#include <memory>
#include <QDate>
#include <QString>
#include <string>
#include <vector>

namespace tabletest {

// A small league for one case. Games are numbered within their matchday in
// the order given; a game without a date is played on day d of January 2020
// (d its matchday). Points are 3/1/0, forfeit points 5/2/1 so that a test
// sees which ones a result earned.
struct SmallLeague {
    struct Game {
        int matchday = 0;
        int home = 0;
        int away = 0;
        int homeGoals = -1; // -1 not played
        int awayGoals = -1;
        bool forfeited = false;
        QDate date;
        int crowd = 0; // 0 none recorded
    };
    struct Withdrawal {
        int team = 0;
        int state = 255;
        int ownGoals = 0;
        int withdrawalDay = 0;
        int fromDay = 0;
    };
    int teams = 4;
    int matchdays = 6;
    std::vector<int> rules{2, 9, 7};
    int winPoints = 3;
    std::vector<Game> games;
    std::vector<Withdrawal> withdrawals;
    std::vector<std::pair<int, int>> penaltyPoints; // team, points
    // When set, the games of later matchdays get their pairing and date but
    // no score record, so the league's last played matchday is this one.
    int lastPlayed = -1;
    // A second division instead of the data library's first; the teams of
    // qualification zones (zone, teams) that differ from its defaults.
    bool secondDivision = false;
    std::vector<std::pair<int, int>> zones;
    // Windows-1252 names of the first teams; the others are "Team N".
    std::vector<std::string> names;
};

// The double round robin of four teams over six matchdays with the given
// scores, six per matchday pair in calendar order: 1-2 3-4, 1-3 2-4, 1-4 2-3,
// 2-1 4-3, 3-1 4-2, 4-1 3-2.
std::vector<SmallLeague::Game> RoundRobin(const std::vector<std::pair<int, int>>& scores);

// The real data library bound as the program's data interface and started
// with a private data folder; leagues are written through its exports.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TLeagueDataExpanded> Open(const SmallLeague& league);
    // A real season converted from the fixtures with the given rule codes.
    std::unique_ptr<TLeagueDataExpanded>
    OpenSeason(const QString& fixture, const std::string& country, const std::vector<int>& rules);
    std::unique_ptr<TLeagueDataExpanded> OpenFile(const QString& fileName);
    QString NewFileName();

    testsupport::TempFolder folder_;
    std::unique_ptr<TDataInterface> data_;
    std::unique_ptr<TLeagueFileWriter> writer_;
    int files_ = 0;
};

// The name (Windows-1252) the build gives a club of a Spanish sample season
// text: its table of club names, else the text's, shortened; for the tests
// that hold a sample league against its season text.
std::string SampleClubName(const QString& textName);

// The row of a team (1-based).
const TStandingsRow& Row(const TStandings& rows, int team);

} // namespace tabletest
