// From process start to the main window shown with a sample league open,
// beside a bare Qt main window started the same way. Each start is a child
// process of this one, timed from its launch until it reports its window
// shown; the child then ends untimed.
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* startProgramMode = "--start-program";
constexpr const char* startBareMode = "--start-bare";
constexpr int reportTimeoutMs = 60000;

// The child tells its parent that its window is shown, then ends at once:
// the end of the program is not part of the start.
[[noreturn]] void reportShown(bool shown) {
    std::fputs(shown ? "shown\n" : "failed\n", stdout);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

int startProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::setProgramFolder(QStringLiteral(BREZOL_PROGRAM_DIR));
    TProgramObjects& objects = programObjects();
    objects.Create({QStringLiteral("brezol")});
    objects.FreeDialogProbe();
    auto* window = new TFenetrePrincipale(objects);
    window->show();
    QApplication::processEvents();
    reportShown(openLeague().league != nullptr);
}

int startBare(int argc, char** argv) {
    QApplication application(argc, argv);
    auto* window = new QMainWindow;
    window->show();
    QApplication::processEvents();
    reportShown(true);
}

// A user of the benchmark's own, with the sample leagues in the data folder;
// the children inherit it.
void prepareUser(QTemporaryDir& home) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    const QString data = home.path() + QStringLiteral("/Documents/Brezolant");
    QDir().mkpath(data);
    const QDir samples(QStringLiteral(BREZOL_PROGRAM_DIR "/sample"));
    for (const QString& file : samples.entryList({QStringLiteral("*.chp")}, QDir::Files))
        QFile::copy(samples.filePath(file), data + QLatin1Char('/') + file);
}

void timeStart(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        const bool reported = child.waitForReadyRead(reportTimeoutMs);
        state.PauseTiming();
        const QByteArray answer = child.readAll();
        child.waitForFinished();
        if (!reported || !answer.startsWith("shown")) {
            state.SkipWithError("the child did not show its window with a league open");
            break;
        }
        state.ResumeTiming();
    }
}

void ProgramStart(benchmark::State& state) {
    timeStart(state, startProgramMode);
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BareMainWindow(benchmark::State& state) {
    timeStart(state, startBareMode);
}
BENCHMARK(BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], startProgramMode) == 0)
        return startProgram(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], startBareMode) == 0)
        return startBare(argc, argv);
    QTemporaryDir home;
    prepareUser(home);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
