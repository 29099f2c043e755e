// From the program's objects to its main window shown with a sample league
// open, beside a bare Qt main window, offscreen.
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "StartupBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

// A user of the benchmark's own, with the sample leagues in the data folder.
QTemporaryDir& benchUser() {
    static QTemporaryDir home;
    static const bool ready = [] {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        const QString data = home.path() + QStringLiteral("/Documents/Brezolant");
        QDir().mkpath(data);
        const QDir samples(QStringLiteral(BREZOL_PROGRAM_DIR "/sample"));
        for (const QString& file : samples.entryList({QStringLiteral("*.chp")}, QDir::Files))
            QFile::copy(samples.filePath(file), data + QLatin1Char('/') + file);
        platform::setProgramFolder(QStringLiteral(BREZOL_PROGRAM_DIR));
        return true;
    }();
    (void)ready;
    return home;
}

void ProgramStart(benchmark::State& state) {
    application();
    benchUser();
    for (auto _ : state) {
        TProgramObjects& objects = programObjects();
        objects.Create({QStringLiteral("brezol")});
        objects.FreeDialogProbe();
        auto* window = new TFenetrePrincipale(objects);
        window->show();
        QApplication::processEvents();
        if (!openLeague().league)
            state.SkipWithError("no sample league opened");
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BareMainWindow(benchmark::State& state) {
    application();
    for (auto _ : state) {
        auto* window = new QMainWindow;
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
