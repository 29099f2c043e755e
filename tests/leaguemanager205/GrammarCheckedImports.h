#pragma once

#include "FlippedImports.h"
#include "LeagueManagerRecords.h"

namespace plugintest {

// The damaged imports of League Manager 2.05 files, compared on the values
// the format carries besides teams and score (the date of each game played,
// one to play taking its matchday's, its crowd and scorers, each a player
// of his team's file), a value held
// that the changes of a digit into another give counting as such only where
// the damaged files are sound by the record grammar and the line turned is
// the only one of its record damaged.
class GrammarCheckedImports : public FlippedImportTest {
protected:
    CarriedValues Carried() const override {
        return {.dates = CarriedValues::Dates::played, .crowd = true, .scorers = true};
    }
    bool ScorersArePlayers() const override { return true; }
    std::optional<bool> SoundByGrammar(const QString& foreign) const override {
        return SoundLeagueManagerFiles(foreign);
    }
    std::map<std::pair<int, int>, std::pair<qsizetype, qsizetype>>
    RecordLinesOf(const QByteArray& whole) const override {
        std::map<std::pair<int, int>, std::pair<qsizetype, qsizetype>> lines;
        for (const LeagueManagerRecord& record : LeagueManagerRecords(whole))
            lines[{record.matchday, record.game}] = {record.first, record.lines};
        return lines;
    }
};

} // namespace plugintest
