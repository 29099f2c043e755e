// The import of League Manager 2.05 files through the plug-in's converter,
// as a user's import runs (into an empty data folder, its dialog and boxes
// answered, a question to hide results answered Yes), damaged the ways that
// cost the search for the next sound record most, beside the import of the
// same files undamaged: the full league's export with a crowd line joined to
// the next line in 1 to 10 records, with three and four played flags made
// another number, with the line of the records damaged the way a search
// over the kinds of damage finds slowest, with crowd lines made letters in
// records near one another and in one record of every matchday, and with a
// crowd line joined to the next in one record of every matchday; a half
// season's export with three and with twenty bits flipped. Each damaged
// import reports the games and results of the sound file's league that its
// league lacks.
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
#include <random>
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

// `count` records eight matchdays apart from the first matchday, six of
// them, then four more from the fifth; each a game further on in its
// matchday.
std::vector<Game> RecordsApart(int count) {
    std::vector<Game> games;
    for (int i = 0; i < count; ++i)
        games.push_back({1 + 4 * (i / 6) + 8 * (i % 6), 1 + i % (bench::BenchTeams / 2)});
    return games;
}

// A kind of damage: one line of each damaged record, by its place in the
// record (from 0; -1 for the record's last line), edited one way.
struct Damage {
    qsizetype line;
    plugintest::LineEdit edit;
};

// The lines of a played record: its played flag and its crowd.
constexpr qsizetype playedFlag = 0;
constexpr qsizetype crowdLine = 7;

// The lines of a record the search damages: the played and the to-play
// flag, the home team, the home goals, the crowd, the first and the last
// count, the last detail line.
constexpr qsizetype searchedLines[] = {0, 1, 2, 4, 7, 8, 17, -1};

// The games and results of a league.
struct Held {
    int games = 0;
    int results = 0;
};

// The full league and the half season exported once through the plug-in
// into a private folder, and the converter that imports them into the
// folder's empty data folder.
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
        answers_.answerYes = true;
        full_ = Exported(bench::fullLeagueFile(), QStringLiteral("bench"));
        half_ = Exported(bench::halfSeasonFile(), QStringLiteral("half"));
        records_ = plugintest::LeagueManagerRecords(full_);
    }

    // Writes the full league's file, beside its team files, with the record
    // of each game of `damaged` damaged by `damage`; its path, or nothing
    // when the records are not found.
    QString Write(const char* name, const std::vector<Game>& damaged, const Damage& damage) {
        std::vector<plugintest::EditedLine> edits;
        for (const Game& game : damaged) {
            const auto record = std::find_if(records_.begin(), records_.end(), [&](const auto& r) {
                return r.matchday == game.day && r.game == game.game;
            });
            if (record == records_.end())
                return {};
            edits.push_back(
                {record->first + (damage.line < 0 ? record->lines - 1 : damage.line), damage.edit});
        }
        return WriteFile(QString::fromLatin1(name), plugintest::EditLines(full_, edits));
    }

    // Writes a league file `name` beside the team files, as `bytes`; its
    // path, or nothing when there are none.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        if (bytes.isEmpty())
            return {};
        const QString path = folder_.filePath(QStringLiteral("out/%1.lge").arg(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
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

    // The games (pairings) and results of the league the last import made.
    Held Made() {
        const QStringList made = QDir(DataFolder()).entryList({QStringLiteral("*.chp")});
        Held held;
        if (made.size() != 1)
            return held;
        plugin::TDataInterface& data = converter_->data();
        plugin::TOpenedLeague league(data);
        data.SetDataFile(QDir(DataFolder()).filePath(made[0]).toStdString(), league.handle);
        if (!league.handle)
            return held;
        for (int day = 1; day <= data.GetNumberDays(league.handle); ++day)
            for (int game = 1; game <= data.GetNumberGames(league.handle); ++game) {
                std::uint8_t home = 0, away = 0;
                data.GetCalendarMatch(league.handle, std::int16_t(day), std::int16_t(game), home,
                                      away);
                std::int8_t homeGoals = -1, awayGoals = -1;
                data.GetFixtures(league.handle, std::int16_t(day), std::int16_t(game), homeGoals,
                                 awayGoals);
                held.games += home != 0 && away != 0;
                held.results += home != 0 && away != 0 && homeGoals >= 0 && awayGoals >= 0;
            }
        return held;
    }

    const QByteArray& full() const { return full_; }
    const QByteArray& half() const { return half_; }

private:
    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }

    // The league file `league` exported into out/, its base name `base`:
    // the league file's bytes.
    QByteArray Exported(const QString& league, const QString& base) {
        converter_->ExportFile(folder_.filePath(QStringLiteral("out")).toStdString(),
                               DataFolder().toStdString() + '/', league.toStdString());
        QFile file(folder_.filePath(QStringLiteral("out/%1.lge").arg(base)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    plugintest::PluginTestFolders folders_{folder_.path()};
    TLangMgr texts_;
    std::unique_ptr<plugin::TConverter> converter_;
    plugintest::ModalAnswerer answers_;
    QByteArray full_;
    QByteArray half_;
    std::vector<plugintest::LeagueManagerRecord> records_;
};

Import& import() {
    static Import made;
    return made;
}

// The league the sound file of the full league, or of the half season,
// makes.
Held SoundHeld(bool half) {
    static std::optional<Held> held[2];
    std::optional<Held>& of = held[half ? 1 : 0];
    if (!of) {
        Import& bench = import();
        const QString path =
            bench.WriteFile(QStringLiteral("sound"), half ? bench.half() : bench.full());
        of = bench.Run(path) ? bench.Made() : Held{};
    }
    return *of;
}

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
            const int games = bench.Made().games;
            if (made && games >= SoundHeld(false).games - int(damagedGames.size()) &&
                took > longest) {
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

// Times the import of the league file `path`; first, once, it must make a
// league, so that no refusal is timed, whose games and results the sound
// file's league (of the half season with `half`) has and it lacks are
// reported.
void TimeImport(benchmark::State& state, const QString& path, bool half) {
    Import& bench = import();
    if (path.isEmpty()) {
        state.SkipWithError("the league was not exported, or its records not found");
        return;
    }
    const Held sound = SoundHeld(half);
    if (!bench.Run(path) || sound.games == 0) {
        state.SkipWithError("the import made no league");
        return;
    }
    const Held made = bench.Made();
    for (auto _ : state)
        if (!bench.Run(path))
            state.SkipWithError("the import failed");
    state.counters["games lost"] = sound.games - made.games;
    state.counters["results lost"] = sound.results - made.results;
}

void BM_ImportSoundLeagueManagerFile(benchmark::State& state) {
    TimeImport(state, import().WriteFile(QStringLiteral("fullsound"), import().full()), false);
}
BENCHMARK(BM_ImportSoundLeagueManagerFile)->Unit(benchmark::kMillisecond);

void BM_ImportDamagedLeagueManagerFile(benchmark::State& state) {
    static const std::optional<Damage> slowest = SlowestDamage();
    TimeImport(state, slowest ? import().Write("damaged", damagedGames, *slowest) : QString(),
               false);
}
BENCHMARK(BM_ImportDamagedLeagueManagerFile)->Unit(benchmark::kMillisecond);

// The crowd line joined to the next line (its line end lost) in as many
// records as the argument.
void BM_ImportJoinedCrowds(benchmark::State& state) {
    TimeImport(state,
               import().Write("joined", RecordsApart(int(state.range(0))),
                              {crowdLine, plugintest::LineEdit::joined}),
               false);
}
BENCHMARK(BM_ImportJoinedCrowds)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The played flag made another number in as many records as the argument.
void BM_ImportDamagedFlags(benchmark::State& state) {
    TimeImport(state,
               import().Write("flags", RecordsApart(int(state.range(0))),
                              {playedFlag, plugintest::LineEdit::otherNumber}),
               false);
}
BENCHMARK(BM_ImportDamagedFlags)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Crowd lines made letters in records near one another, each set as the
// argument picks it: of neighbouring matchdays, one matchday apart, of one
// matchday, the last of one matchday and the first of the next.
const std::vector<Game> nearCrowds[] = {{{12, 3}, {13, 3}},          {{20, 11}, {21, 1}},
                                        {{30, 5}, {31, 5}, {32, 5}}, {{40, 2}, {40, 9}},
                                        {{12, 3}, {14, 3}},          {{5, 1}, {6, 10}}};

void BM_ImportCrowdLettersNearOneAnother(benchmark::State& state) {
    TimeImport(state,
               import().Write("near", nearCrowds[state.range(0)],
                              {crowdLine, plugintest::LineEdit::letter}),
               false);
}
BENCHMARK(BM_ImportCrowdLettersNearOneAnother)
    ->DenseRange(0, int(std::size(nearCrowds)) - 1)
    ->Unit(benchmark::kMillisecond);

// The crowd line made a letter, and joined to the next line, in game 3 of
// every matchday.
std::vector<Game> ThirdGames() {
    std::vector<Game> games;
    for (int day = 1; day <= bench::BenchDays; ++day)
        games.push_back({day, 3});
    return games;
}

void BM_ImportCrowdLetterEveryMatchday(benchmark::State& state) {
    TimeImport(state,
               import().Write("letters", ThirdGames(), {crowdLine, plugintest::LineEdit::letter}),
               false);
}
BENCHMARK(BM_ImportCrowdLetterEveryMatchday)->Unit(benchmark::kMillisecond);

void BM_ImportCrowdJoinedEveryMatchday(benchmark::State& state) {
    TimeImport(state,
               import().Write("joins", ThirdGames(), {crowdLine, plugintest::LineEdit::joined}),
               false);
}
BENCHMARK(BM_ImportCrowdJoinedEveryMatchday)->Unit(benchmark::kMillisecond);

void BM_ImportSoundHalfSeason(benchmark::State& state) {
    TimeImport(state, import().WriteFile(QStringLiteral("halfsound"), import().half()), true);
}
BENCHMARK(BM_ImportSoundHalfSeason)->Unit(benchmark::kMillisecond);

// Bits of the half season's matchday blocks flipped, as many as the
// first argument, drawn with the second as seed.
void BM_ImportHalfSeasonBitsFlipped(benchmark::State& state) {
    QByteArray bytes = import().half();
    // The matchday blocks follow the head: three lines, a line a team, ten
    // lines.
    qsizetype blocks = 0;
    for (int line = 0; line < 13 + bench::HalfSeasonTeams && blocks >= 0; ++line)
        if ((blocks = bytes.indexOf('\n', blocks)) >= 0)
            ++blocks;
    std::mt19937 draw(std::uint32_t(state.range(1)));
    for (int flip = 0; flip < state.range(0) && blocks > 0; ++flip) {
        const qsizetype at = blocks + qsizetype(draw() % std::uint32_t(bytes.size() - blocks));
        bytes[at] = char(bytes[at] ^ (1 << (draw() % 8)));
    }
    TimeImport(state, blocks > 0 ? import().WriteFile(QStringLiteral("flipped"), bytes) : QString(),
               true);
}
BENCHMARK(BM_ImportHalfSeasonBitsFlipped)
    ->ArgsProduct({{3}, benchmark::CreateDenseRange(1, 5, 1)})
    ->ArgsProduct({{20}, benchmark::CreateDenseRange(1, 3, 1)})
    ->Unit(benchmark::kMillisecond);

// Each damaged import within a second, and its time over the sound one's.
[[maybe_unused]] const bool compared =
    bench::limit("BM_ImportDamagedLeagueManagerFile", 1.0) &&
    bench::compare("BM_ImportDamagedLeagueManagerFile", "BM_ImportSoundLeagueManagerFile") &&
    bench::limit("BM_ImportJoinedCrowds/10", 1.0) &&
    bench::compare("BM_ImportJoinedCrowds/10", "BM_ImportSoundLeagueManagerFile") &&
    bench::limit("BM_ImportDamagedFlags/4", 1.0) &&
    bench::compare("BM_ImportDamagedFlags/4", "BM_ImportSoundLeagueManagerFile") &&
    bench::limit("BM_ImportHalfSeasonBitsFlipped/3/1", 1.0) &&
    bench::compare("BM_ImportHalfSeasonBitsFlipped/3/1", "BM_ImportSoundHalfSeason") &&
    bench::limit("BM_ImportHalfSeasonBitsFlipped/20/1", 1.0) &&
    bench::compare("BM_ImportHalfSeasonBitsFlipped/20/1", "BM_ImportSoundHalfSeason") &&
    bench::limit("BM_ImportCrowdLetterEveryMatchday", 1.0) &&
    bench::compare("BM_ImportCrowdLetterEveryMatchday", "BM_ImportSoundLeagueManagerFile");

} // namespace
