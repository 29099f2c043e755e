// The import of the full league's League Manager 2.05 export through the
// plug-in's converter, as a user's import runs (into an empty data folder,
// its dialog and boxes answered), with three game records damaged the way
// that a search over the kinds of damage finds slowest, beside the import
// of the same league file undamaged.
#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "FlippedImports.h"
#include "LeagueManagerRecords.h"
#include "ModalAnswerer.h"
#include "PluginTestFolders.h"

#include "Converter.h"
#include "LangMgr.h"
#include "PluginDescription.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString createdBox = QStringLiteral("League successfully created");

// A game of the league: its matchday and its place in it, both from 1.
struct Game {
    int day;
    int game;
};

// The records damaged, one line of each the same way: near the start, the
// middle and the end of the file.
const std::vector<Game> damagedGames = {{2, 2}, {22, 6}, {38, 6}};

// A kind of damage: one line of each damaged record, by its place in the
// record (from 0; -1 for the record's last line), edited one way.
struct Damage {
    qsizetype line;
    plugintest::LineEdit edit;
};

// The lines of a record the search damages: the played and the to-play
// flag, the home team, the home goals, the crowd, the first and the last
// count, the last detail line.
constexpr qsizetype searchedLines[] = {0, 1, 2, 4, 7, 8, 17, -1};

// The full league exported once through the plug-in into a private folder,
// and the converter that imports it into the folder's empty data folder.
class Import {
public:
    Import() {
        texts_.LoadLanguageLibrary("brezolen.dll");
        converter_ = plugin::CreateConverter(
            plugin::TConverter::StartTexts{"brezoldata.dll", DataFolder().toStdString() + '/',
                                           "user", "mail", "id"},
            texts_);
        QDir().mkpath(DataFolder());
        if (!converter_->data().IsValid())
            return;
        converter_->ExportFile(folder_.filePath(QStringLiteral("out")).toStdString(),
                               DataFolder().toStdString() + '/',
                               bench::fullLeagueFile().toStdString());
        QFile file(folder_.filePath(QStringLiteral("out/bench.lge")));
        if (file.open(QIODevice::ReadOnly))
            bytes_ = file.readAll();
        records_ = plugintest::LeagueManagerRecords(bytes_);
    }

    // Writes the league file, beside the team files, with the record of each
    // game of `damaged` damaged by `damage` (the sound file without); its
    // path, or nothing when the records are not found.
    QString Write(const char* name, const std::vector<Game>& damaged,
                  std::optional<Damage> damage) {
        std::vector<plugintest::EditedLine> edits;
        for (const Game& game : damaged) {
            const auto record = std::find_if(records_.begin(), records_.end(), [&](const auto& r) {
                return r.matchday == game.day && r.game == game.game;
            });
            if (record == records_.end() || !damage)
                return {};
            edits.push_back({record->first + (damage->line < 0 ? record->lines - 1 : damage->line),
                             damage->edit});
        }
        const QString path = folder_.filePath(QStringLiteral("out/%1.lge").arg(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(plugintest::EditLines(bytes_, edits)) < 0)
            return {};
        return path;
    }

    // Imports the league file into the data folder, emptied first: whether
    // the box that ends it tells of a league made.
    bool Run(const QString& path) {
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        answers_.log.clear();
        converter_->ImportFolder(std::string(), DataFolder().toStdString() + '/',
                                 path.toStdString());
        return answers_.log.value(answers_.log.size() - 1).startsWith(createdBox);
    }

    // The games (pairings) of the league the last import made.
    int Games() {
        const QStringList made = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        if (made.size() != 1)
            return -1;
        plugin::TDataInterface& data = converter_->data();
        plugin::TOpenedLeague league(data);
        data.SetDataFile(QDir(DataFolder()).filePath(made[0]).toStdString(), league.handle);
        if (!league.handle)
            return -1;
        int games = 0;
        for (int day = 1; day <= data.GetNumberDays(league.handle); ++day)
            for (int game = 1; game <= data.GetNumberGames(league.handle); ++game) {
                std::uint8_t home = 0, away = 0;
                data.GetCalendarMatch(league.handle, std::int16_t(day), std::int16_t(game), home,
                                      away);
                games += home != 0 && away != 0;
            }
        return games;
    }

    bool exported() const { return !records_.empty(); }

private:
    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }

    QTemporaryDir folder_;
    plugintest::PluginTestFolders folders_{folder_.path()};
    TLangMgr texts_;
    std::unique_ptr<plugin::TConverter> converter_;
    plugintest::ModalAnswerer answers_;
    QByteArray bytes_;
    std::vector<plugintest::LeagueManagerRecord> records_;
};

Import& import() {
    static Import made;
    return made;
}

constexpr int allGames = bench::BenchDays * bench::BenchTeams / 2;

// The damage of the records of `damagedGames` that takes the import
// longest: each line of `searchedLines` edited each way, each import timed
// once, of those that make the league with every game the damage spares
// (so that no refusal, nor a reading stopped early, is timed). Nothing when
// none does.
std::optional<Damage> SlowestDamage() {
    Import& bench = import();
    std::optional<Damage> slowest;
    std::clock_t longest = -1;
    for (const qsizetype line : searchedLines)
        for (const plugintest::LineEdit edit : plugintest::lineEdits) {
            const Damage damage{line, edit};
            const QString path = bench.Write("search", damagedGames, damage);
            // Processor time, steadier than the clock on a shared machine.
            const std::clock_t start = std::clock();
            const bool made = !path.isEmpty() && bench.Run(path);
            const std::clock_t took = std::clock() - start;
            if (made && bench.Games() >= allGames - int(damagedGames.size()) && took > longest) {
                longest = took;
                slowest = damage;
            }
        }
    if (slowest)
        std::cerr << "The slowest damage: line " << slowest->line << " of each record "
                  << plugintest::EditName(slowest->edit).toStdString() << ", "
                  << double(longest) * 1000 / CLOCKS_PER_SEC << " ms of processor time"
                  << std::endl;
    return slowest;
}

// Times the import of the league file with the records of `damagedGames`
// damaged by `damage`, or sound without; first, once, the import must make
// the league, with every game of the full league where it is sound, so that
// no refusal is timed.
void TimeImport(benchmark::State& state, const char* name, std::optional<Damage> damage) {
    Import& bench = import();
    const QString path = !bench.exported() ? QString()
                         : damage          ? bench.Write(name, damagedGames, damage)
                                           : bench.Write(name, {}, std::nullopt);
    if (path.isEmpty()) {
        state.SkipWithError("the league was not exported, or its records not found or damaged");
        return;
    }
    if (!bench.Run(path) || bench.Games() < allGames - (damage ? int(damagedGames.size()) : 0)) {
        state.SkipWithError("the import did not make the league with every game");
        return;
    }
    for (auto _ : state)
        if (!bench.Run(path))
            state.SkipWithError("the import failed");
}

void BM_ImportSoundLeagueManagerFile(benchmark::State& state) {
    TimeImport(state, "sound", std::nullopt);
}
BENCHMARK(BM_ImportSoundLeagueManagerFile)->Unit(benchmark::kMillisecond);

void BM_ImportDamagedLeagueManagerFile(benchmark::State& state) {
    static const std::optional<Damage> slowest = SlowestDamage();
    TimeImport(state, "damaged", slowest);
}
BENCHMARK(BM_ImportDamagedLeagueManagerFile)->Unit(benchmark::kMillisecond);

// The damaged import within a second, and its time over the sound one's.
[[maybe_unused]] const bool compared =
    bench::limit("BM_ImportDamagedLeagueManagerFile", 1.0) &&
    bench::compare("BM_ImportDamagedLeagueManagerFile", "BM_ImportSoundLeagueManagerFile");

} // namespace
