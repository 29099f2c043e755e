// Linked into every test program: before main, the process takes a home of
// its own, an empty folder in the temporary folder, and the folders of the
// desktop's configuration, data, cache and state files in it, so that no
// test, nor any program it starts, reads or writes the user's home (the
// documents folder, the settings, Qt's own settings of its file dialogs). The
// home goes when the process ends; one a killed run left is swept by the next
// start of a test program.
// Qt's own settings stay in the home's configuration folder for the whole
// run: Qt takes that folder once, at its first use, and a test that pointed
// XDG_CONFIG_HOME at a temporary folder of its own would have every later
// file dialog of the run write its history there, making the folder again
// after the test removed it.
// Compiled with BREZOL_OWN_TEMPORARY_FOLDERS (`ownhomewithtemporary`),
// the process also takes a temporary folder (TMPDIR) and a runtime folder
// (XDG_RUNTIME_DIR) of its own in that home, so that what it and the
// programs it starts leave there goes with the home.
#include "EnvironmentFolders.h"
#include "MarkedTempFolder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set to the home made: a test program a test starts keeps the environment
// that test gave it.
constexpr char madeHomeVariable[] = "BREZOL_TEST_HOME";

// Greek, like the folders of the tests themselves: the home's path carries
// characters Windows-1252 lacks, which a name put through a code page loses.
QString homeName() {
    return QString::fromUtf8("\u03a3\u03c0\u03af\u03c4\u03b9");
}

class OwnHome {
public:
    OwnHome() {
        if (qEnvironmentVariableIsSet(madeHomeVariable))
            return;
        const QString base = platform::temporaryFolder();
        platform::removeAbandonedTempFolders(base, homeName());
        // Kept to the end of the process: its mark tells that the home is in
        // use. It is not destroyed: the home is removed without Qt, whose
        // globals may be gone by then.
        folder_ = new platform::MarkedTempFolder(base, homeName());
        const QString home = folder_->path();
        if (home.isEmpty()) {
            std::fputs("The test program cannot make a home of its own.\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
        root_ = QFile::encodeName(QFileInfo(home).path()).toStdString();
        const QByteArray path = QFile::encodeName(home);
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_STATE_HOME", path + "/.local/state");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
#ifdef BREZOL_OWN_TEMPORARY_FOLDERS
        for (const char* folder : {"/tmp", "/runtime"})
            ::mkdir(path + folder, 0700);
        qputenv("TMPDIR", path + "/tmp");
        qputenv("XDG_RUNTIME_DIR", path + "/runtime");
#endif
        qputenv(madeHomeVariable, path);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, home + QStringLiteral("/.config"));
    }
    ~OwnHome() {
        // A forked child ending leaves the home to its parent.
        if (root_.empty() || ::getpid() != maker_)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

private:
    const platform::MarkedTempFolder* folder_ = nullptr;
    std::string root_;
    pid_t maker_ = ::getpid();
};

const OwnHome ownHome;

} // namespace
