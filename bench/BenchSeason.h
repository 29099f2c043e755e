#pragma once

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace bench {

// A real season of tests/fixtures/seasons converted to a league file and
// opened through the program's data interface bound to BrezolData.so of
// BREZOL_PROGRAM_DIR; a full-event season with its players and events.
class OpenSeason {
public:
    OpenSeason(const QString& fixture, bool fullEvents, int lastMatchday);
    // The open league, or null after skipping the benchmark with the reason.
    TLeagueDataExpanded* league(benchmark::State& state);

private:
    QTemporaryDir folder_;
    std::unique_ptr<TDataInterface> data_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::string error_;
    int lastMatchday_;
};

// The baseline of the windows' figures: the standings of the whole season
// (matchdays 1..last), computed once per iteration.
void ComputeSeasonStandings(benchmark::State& state, OpenSeason& season, int last);

} // namespace bench
