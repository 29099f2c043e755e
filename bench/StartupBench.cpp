// From process start to the main window shown with a sample league open,
// beside a bare Qt main window program of its own (BareWindow) started the
// same way. Each start is a child process, timed from its launch until it
// reports its window shown; the child then ends untimed. The children run
// on the xcb platform of an Xvfb server of the benchmark's own when Xvfb is
// installed, since the window system's costs belong to a start; offscreen
// otherwise.
#include "BenchComparisons.h"
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* startProgramMode = "--start-program";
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

// A user of the benchmark's own, with the sample leagues in the data folder;
// the children inherit it.
void prepareUser(QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    const QString data = home.path() + QStringLiteral("/Documents/Brezolant");
    QDir().mkpath(data);
    const QDir samples(QStringLiteral(BREZOL_PROGRAM_DIR "/sample"));
    for (const QString& file : samples.entryList({QStringLiteral("*.chp")}, QDir::Files))
        QFile::copy(samples.filePath(file), data + QLatin1Char('/') + file);
}

// An X server on a free display, for the children's windows; none when Xvfb
// is not installed or does not start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // Xvfb picks a free display and writes its number to standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForReadyRead(reportTimeoutMs))
            return;
        display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    // The platform the children use.
    void use() const {
        if (display_.size() > 1) {
            qputenv("DISPLAY", display_.toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }

private:
    QProcess server_;
    QString display_;
};

void timeStart(benchmark::State& state, const QString& program, const QStringList& arguments) {
    for (auto _ : state) {
        QProcess child;
        child.start(program, arguments);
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
    timeStart(state, QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(startProgramMode)});
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BareMainWindow(benchmark::State& state) {
    timeStart(state, QCoreApplication::applicationDirPath() + QStringLiteral("/BareWindow"), {});
}
BENCHMARK(BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

[[maybe_unused]] const bool compared = bench::compare("ProgramStart", "BareMainWindow");

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], startProgramMode) == 0)
        return startProgram(argc, argv);
    QTemporaryDir home;
    prepareUser(home);
    QCoreApplication application(argc, argv);
    const VirtualDisplay display;
    display.use();
    return bench::runBenchmarks(argc, argv);
}
