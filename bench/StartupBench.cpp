// From the launch of the built program to its main window shown, beside a
// bare Qt main window program of our own (BareWindow) started the same way.
// Both run on the xcb platform of a private Xvfb server, the window
// system's costs being part of a start; a start ends when the X server maps
// a normal top-level window of the child (the splash and dialogs have other
// window types), and the child is then ended untimed. The program runs as a
// user whose first run is behind them (no first-run wizard, no tip of the
// day), with the sample leagues in the data folder.
#include "BenchComparisons.h"
#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int startTimeoutMs = 60000;
// The fade the splash screen must show for, the allowance of the goal.
constexpr double splashFadeSeconds = 2.03;

// A user of the benchmark's own, inherited by the children: home, settings
// and runtime folders, the sample leagues in the data folder and the settings
// of a user past the first run.
class BenchUser {
public:
    BenchUser() {
        const QDir home(home_.path());
        for (const char* folder : {"config", "runtime", "Documents/Brezolant"})
            home.mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toLocal8Bit());
        const QDir samples(QStringLiteral(BREZOL_PROGRAM_DIR "/sample"));
        for (const QString& file : samples.entryList({QStringLiteral("*.chp")}, QDir::Files))
            QFile::copy(samples.filePath(file),
                        home.filePath(QStringLiteral("Documents/Brezolant/")) + file);
        platform::IniFile settings =
            platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
        settings.writeString(QStringLiteral("Divers"), QStringLiteral("Langue"),
                             QStringLiteral("English"));
        settings.writeInteger(QStringLiteral("UpdateLeague"), QStringLiteral("Set"), 1);
        settings.writeBool(QStringLiteral("Divers"), QString::fromUtf8("Astuce au d\u00e9marrage"),
                           false);
    }

private:
    QTemporaryDir home_;
};

// An X server on a free display, the children's, with a connection that
// hears of every top-level window mapped; none when Xvfb is missing.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // Xvfb picks a free display and writes its number to standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForReadyRead(startTimeoutMs))
            return;
        const QByteArray display = ':' + server_.readLine().trimmed();
        connection_ = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &events);
        windowType_ = atom("_NET_WM_WINDOW_TYPE");
        normalType_ = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        ready_ = true;
    }
    ~VirtualDisplay() {
        if (connection_)
            xcb_disconnect(connection_);
        server_.terminate();
        server_.waitForFinished();
    }

    bool ready() const { return ready_; }

    // Drops what the server reported before now: the windows of an earlier
    // child.
    void forgetEarlierWindows() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits for the map of a normal top-level window; false after the
    // timeout.
    bool waitForNormalWindow() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(startTimeoutMs);
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (mapped && isNormal(window))
                    return true;
            }
            if (xcb_connection_has_error(connection_))
                return false;
            ::poll(&descriptor, 1, 100);
        }
        return false;
    }

private:
    xcb_atom_t atom(const char* name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    bool isNormal(xcb_window_t window) {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, windowType_, XCB_ATOM_ATOM, 0, 16);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply)
            return false;
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return count > 0 && types[0] == normalType_;
    }

    QProcess server_;
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t windowType_ = XCB_ATOM_NONE;
    xcb_atom_t normalType_ = XCB_ATOM_NONE;
    bool ready_ = false;
};

VirtualDisplay* display = nullptr;

void timeStart(benchmark::State& state, const QString& program) {
    if (!display || !display->ready()) {
        state.SkipWithError("no Xvfb server to show the windows on");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        display->forgetEarlierWindows();
        state.ResumeTiming();
        QProcess child;
        child.start(program, {});
        const bool shown = child.waitForStarted(startTimeoutMs) && display->waitForNormalWindow();
        state.PauseTiming();
        child.kill();
        child.waitForFinished();
        if (!shown) {
            state.SkipWithError("the child showed no main window");
            break;
        }
        state.ResumeTiming();
    }
}

void ProgramStart(benchmark::State& state) {
    timeStart(state, QStringLiteral(BREZOL_PROGRAM_DIR "/brezol"));
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BareMainWindow(benchmark::State& state) {
    timeStart(state, QCoreApplication::applicationDirPath() + QStringLiteral("/BareWindow"));
}
BENCHMARK(BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

[[maybe_unused]] const bool compared =
    bench::compareWithAllowance("ProgramStart", "BareMainWindow", 3, splashFadeSeconds);

} // namespace

int main(int argc, char** argv) {
    const BenchUser user;
    QCoreApplication application(argc, argv);
    VirtualDisplay virtualDisplay;
    display = &virtualDisplay;
    return bench::runBenchmarks(argc, argv);
}
