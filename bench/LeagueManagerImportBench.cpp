// The import of the full league's League Manager 2.05 export through the
// plug-in's converter, as a user's import runs (into an empty data folder,
// its dialog and boxes answered), with three game records damaged, beside the
// import of the same league file undamaged.
#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "ModalAnswerer.h"
#include "PluginTestFolders.h"

#include "Converter.h"
#include "LangMgr.h"
#include "PluginDescription.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const QString createdBox = QStringLiteral("League successfully created");

// Where the records of the full league's file stand. They are all played
// and alike in length: after the head (version, title, team count, the team
// files and ten lines of points and matchdays), each matchday is its date
// line and its records; a record is its flags, teams, score, date and crowd,
// ten counts, then the details: two lines for each goal of the first four
// counts, one for each own goal or card of the others.
class RecordLines {
public:
    explicit RecordLines(const QList<QByteArray>& lines)
        : teams_(lines.value(2).trimmed().toInt()), firstDay_(3 + teams_ + 10) {
        for (int list = 0; list < 10; ++list)
            length_ += lines.value(firstDay_ + 9 + list).trimmed().toInt() * (list < 4 ? 2 : 1);
    }

    // The last line of the record of game `game` of matchday `day` (both
    // from 1).
    qsizetype Last(int day, int game) const {
        return firstDay_ + (day - 1) * (1 + teams_ / 2 * length_) + 1 + game * length_ - 1;
    }

private:
    int teams_;
    qsizetype firstDay_;
    qsizetype length_ = 18;
};

// A game of the league: its matchday and its place in it, both from 1.
struct Game {
    int day;
    int game;
};

// The records damaged: the last line of each (a card's minute) made a
// letter, in game 2 of matchday 2, game 6 of matchday 22 and game 6 of
// matchday 38. Of the damages the reading takes, in three records near the
// start, the middle or the end of the file or closer together, this was the
// slowest to read past (README.md).
const std::vector<Game> damagedGames = {{2, 2}, {22, 6}, {38, 6}};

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
            lines_ = file.readAll().split('\n');
    }

    // Writes the league file, beside the team files, with the last line of
    // the record of each game of `damaged` made a letter; its path, or
    // nothing when such a line is no number.
    QString Write(const char* name, const std::vector<Game>& damaged) {
        QList<QByteArray> lines = lines_;
        const RecordLines records(lines_);
        for (const Game& game : damaged) {
            QByteArray& last = lines[records.Last(game.day, game.game)];
            bool number = false;
            last.trimmed().toInt(&number);
            if (!number)
                return {};
            last = "x\r";
        }
        const QString path = folder_.filePath(QStringLiteral("out/%1.lge").arg(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(lines.join('\n')) < 0)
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

    bool exported() const { return !lines_.isEmpty(); }

private:
    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }

    QTemporaryDir folder_;
    plugintest::PluginTestFolders folders_{folder_.path()};
    TLangMgr texts_;
    std::unique_ptr<plugin::TConverter> converter_;
    plugintest::ModalAnswerer answers_;
    QList<QByteArray> lines_;
};

Import& import() {
    static Import made;
    return made;
}

// Times the import of the league file with the records of the games of
// `damaged` damaged; first, once, the import must make the league with
// every game of the full league, as the sound file gives it, so that no
// refusal is timed.
void TimeImport(benchmark::State& state, const char* name, const std::vector<Game>& damaged) {
    Import& bench = import();
    const QString path = bench.exported() ? bench.Write(name, damaged) : QString();
    if (path.isEmpty()) {
        state.SkipWithError("the league was not exported, or its records not found");
        return;
    }
    constexpr int allGames = bench::BenchDays * bench::BenchTeams / 2;
    if (!bench.Run(path) || bench.Games() != allGames) {
        state.SkipWithError("the import did not make the league with every game");
        return;
    }
    for (auto _ : state)
        if (!bench.Run(path))
            state.SkipWithError("the import failed");
}

void BM_ImportSoundLeagueManagerFile(benchmark::State& state) {
    TimeImport(state, "sound", {});
}
BENCHMARK(BM_ImportSoundLeagueManagerFile)->Unit(benchmark::kMillisecond);

void BM_ImportDamagedLeagueManagerFile(benchmark::State& state) {
    TimeImport(state, "damaged", damagedGames);
}
BENCHMARK(BM_ImportDamagedLeagueManagerFile)->Unit(benchmark::kMillisecond);

// The damaged import within a second, and its time over the sound one's.
[[maybe_unused]] const bool compared =
    bench::limit("BM_ImportDamagedLeagueManagerFile", 1.0) &&
    bench::compare("BM_ImportDamagedLeagueManagerFile", "BM_ImportSoundLeagueManagerFile");

} // namespace
