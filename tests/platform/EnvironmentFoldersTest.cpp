#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "MarkedTempFolder.h"
#include "OwnMountNamespace.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr const char* variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR",
                                     "XDG_RUNTIME_DIR"};

// The variables the folders are found by, put back after the test.
class SavedEnvironment {
public:
    SavedEnvironment() {
        for (const char* name : variables)
            saved_.push_back({qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~SavedEnvironment() {
        for (std::size_t n = 0; n < std::size(variables); ++n)
            if (saved_[n].first)
                qputenv(variables[n], saved_[n].second);
            else
                qunsetenv(variables[n]);
    }

private:
    std::vector<std::pair<bool, QByteArray>> saved_;
};

// The user given the folders of another in the tests run as root: nobody.
constexpr uid_t otherUser = 65534;

QString userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromUtf8(user->pw_name) : QString::number(::geteuid());
}

} // namespace

// Each variable unset, naming a folder in UTF-8, or naming it by bytes that
// are no UTF-8 ("\xFF\xFE", the folder on the disk, and beside it the U+FFFD
// twin an earlier version made under Qt's reading): such a name is never
// taken, nor its twin; the folder of an unset variable is, and the variable
// is listed with the folder as the disk holds it and the one taken. The
// settings keys and the temporary folders follow.
TEST(EnvironmentFolders, ANameThatIsNoUtf8IsPassedOverForTheFolderOfAnUnsetVariable) {
    const SavedEnvironment saved;
    const testsupport::TempFolder top;
    const QString home = top.filePath(QStringLiteral("home"));
    const QString named = top.filePath(QStringLiteral("Φάκελος"));
    const QByteArray undecoded = QFile::encodeName(top.path()) + "/\xFF\xFE";
    const QString twin = top.path() + QString::fromUtf8("/\uFFFD\uFFFD");
    for (const QString& folder : {home, named, top.filePath(QStringLiteral("tmp")), twin})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::mkdir(undecoded.constData(), 0700), 0);
    // As a runtime folder must be.
    ASSERT_EQ(::chmod(QFile::encodeName(named).constData(), 0700), 0);
    qputenv("HOME", QFile::encodeName(home));
    const QString tmp = top.filePath(QStringLiteral("tmp"));
    const QString defaultRuntime = tmp + QStringLiteral("/runtime-") + userName();
    const QString shown = top.path() + QStringLiteral("/\\xFF\\xFE");

    const struct {
        const char* variable;
        QByteArray value; // unset when null
        std::function<QString()> folder;
        QString taken;
    } cases[] = {
        {"XDG_CONFIG_HOME", {}, platform::configFolder, home + "/.config"},
        {"XDG_CONFIG_HOME", "relative/config", platform::configFolder, home + "/.config"},
        {"XDG_CONFIG_HOME", QFile::encodeName(named), platform::configFolder, named},
        {"XDG_CONFIG_HOME", undecoded, platform::configFolder, home + "/.config"},
        {"TMPDIR", {}, platform::temporaryFolder, QStringLiteral("/tmp")},
        {"TMPDIR", QFile::encodeName(named) + "/", platform::temporaryFolder, named},
        {"TMPDIR", QFile::encodeName(named) + "/missing", platform::temporaryFolder, "/tmp"},
        {"TMPDIR", undecoded, platform::temporaryFolder, QStringLiteral("/tmp")},
        {"XDG_RUNTIME_DIR", QFile::encodeName(named), platform::runtimeFolder, named},
        {"XDG_RUNTIME_DIR", {}, platform::runtimeFolder, defaultRuntime},
        {"XDG_RUNTIME_DIR", undecoded, platform::runtimeFolder, defaultRuntime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value.toStdString());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(top.filePath(QStringLiteral("config"))));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(top.filePath(QStringLiteral("runtime"))));
        if (c.value.isNull())
            qunsetenv(c.variable);
        else
            qputenv(c.variable, c.value);
        EXPECT_EQ(c.folder(), c.taken);
        const std::vector<platform::UnopenableEnvironmentFolder> unopenable =
            platform::unopenableEnvironmentFolders();
        if (c.value == undecoded) {
            ASSERT_EQ(unopenable.size(), 1u);
            EXPECT_EQ(unopenable[0].variable, QString::fromLatin1(c.variable));
            EXPECT_EQ(unopenable[0].folder, shown);
            EXPECT_EQ(unopenable[0].taken, c.taken);
        } else {
            EXPECT_TRUE(unopenable.empty());
        }
        EXPECT_TRUE(QDir(twin).isEmpty()) << "the twin is left alone";
    }

    // What is made in those folders lies in the folders taken.
    qputenv("XDG_CONFIG_HOME", undecoded);
    qputenv("TMPDIR", undecoded);
    platform::IniFile settings = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Key"));
    EXPECT_TRUE(settings.writeString(QStringLiteral("Section"), QStringLiteral("Name"),
                                     QStringLiteral("value")));
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/.config/Brezolant/Key.ini")).isFile());
    const platform::MarkedTempFolder temporary;
    EXPECT_EQ(temporary.path().section(u'/', 0, -3), QStringLiteral("/tmp"))
        << temporary.path().toStdString();
    EXPECT_TRUE(QDir(twin).isEmpty());
}

// The runtime folder taken is the user's alone: the one XDG_RUNTIME_DIR
// names when it is so; else "runtime-<user>" of the temporary folder, made so
// or taken only when it is so; else the same in the user's cache folder, then
// in the configuration folder. Never the temporary folder itself, nor a folder
// another user made first, one others may enter, or a link.
TEST(EnvironmentFolders, TheRuntimeFolderTakenIsTheUsersAlone) {
    const SavedEnvironment saved;
    const testsupport::TempFolder top;
    const QString tmp = top.filePath(QStringLiteral("tmp"));
    const QString cache = top.filePath(QStringLiteral("cache"));
    const QString config = top.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_RUNTIME_DIR", "/run/\xFF\xFE");
    const QString suffix = QStringLiteral("/runtime-") + userName();
    const QByteArray runtime = QFile::encodeName(tmp + suffix);
    const auto isUsersAlone = [](const QString& folder) {
        struct stat status {};
        return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
               S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
               (status.st_mode & 0777) == 0700;
    };
    EXPECT_EQ(platform::runtimeFolder(), tmp + suffix);
    EXPECT_TRUE(isUsersAlone(tmp + suffix));

    ASSERT_EQ(::chmod(runtime.constData(), 0755), 0);
    EXPECT_EQ(platform::runtimeFolder(), cache + suffix) << "one others can read is not taken";
    EXPECT_TRUE(isUsersAlone(cache + suffix));
    ASSERT_TRUE(QDir(tmp + suffix).removeRecursively());
    ASSERT_TRUE(QFile::link(tmp, tmp + suffix));
    EXPECT_EQ(platform::runtimeFolder(), cache + suffix) << "nor a link";

    // XDG_RUNTIME_DIR naming a folder in UTF-8: taken when it is the user's
    // alone, else passed over as above.
    const QString named = top.filePath(QStringLiteral("Φάκελος"));
    ASSERT_EQ(::mkdir(QFile::encodeName(named).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(named));
    EXPECT_EQ(platform::runtimeFolder(), named);
    ASSERT_EQ(::chmod(QFile::encodeName(named).constData(), 0711), 0);
    EXPECT_EQ(platform::runtimeFolder(), cache + suffix) << "one others can enter";

    // Where the cache folder's is another's too, the configuration folder's.
    ASSERT_EQ(::chmod(QFile::encodeName(cache + suffix).constData(), 0777), 0);
    EXPECT_EQ(platform::runtimeFolder(), config + suffix);
    EXPECT_TRUE(isUsersAlone(config + suffix));
}

// A folder another user made first under the name of the user's runtime
// folder, or that another user owns, is passed over (as root, with folders
// given to another user).
TEST(EnvironmentFolders, ARuntimeFolderAnotherUserHoldsIsPassedOver) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const SavedEnvironment saved;
    const testsupport::TempFolder top;
    const QString tmp = top.filePath(QStringLiteral("tmp"));
    const QString cache = top.filePath(QStringLiteral("cache"));
    const QString named = top.filePath(QStringLiteral("run"));
    const QString suffix = QStringLiteral("/runtime-") + userName();
    for (const QString& folder : {tmp + suffix, named})
        ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& folder : {tmp + suffix, named}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), otherUser, otherUser), 0);
    }
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    for (const QByteArray& variable : {QByteArray(), QFile::encodeName(named)}) {
        SCOPED_TRACE(variable.toStdString());
        if (variable.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", variable);
        EXPECT_EQ(platform::runtimeFolder(), cache + suffix);
        EXPECT_EQ(QFileInfo(platform::runtimeSocketPath(QStringLiteral("brezoltest"))).path(),
                  cache + suffix);
    }
}

// A runtime folder too deep for a socket address: the socket's path fits
// one, in a folder of the user's alone, and each such runtime folder keeps a
// socket of its own.
TEST(EnvironmentFolders, ASocketPathFitsASocketAddressAndStaysTheUsers) {
    const SavedEnvironment saved;
    const testsupport::TempFolder tmp;
    QStringList paths;
    for (const QChar letter : {u'a', u'b'}) {
        const QString deep = tmp.filePath(QString(120, letter));
        ASSERT_TRUE(QDir().mkdir(deep));
        // As Qt takes a runtime folder: the user's alone.
        ASSERT_TRUE(
            QFile(deep).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        paths << platform::runtimeSocketPath(QStringLiteral("brezoltest"));
        EXPECT_LE(QFile::encodeName(paths.back()).size(), 98) << paths.back().toStdString();
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(paths.back()).path()).constData(), &status),
                  0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    EXPECT_NE(paths[0], paths[1]);
}

namespace {

// A small disk mounted on a folder while it lives.
class MountedDisk {
public:
    explicit MountedDisk(const char* folder)
        : folder_(folder), mounted_(::mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV,
                                            "mode=1777,size=1m") == 0) {}
    ~MountedDisk() {
        if (mounted_)
            ::umount2(folder_, MNT_DETACH);
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;
    bool mounted() const { return mounted_; }

private:
    const char* folder_;
    bool mounted_;
};

constexpr const char* refusal =
    "refused: it mounts a disk on /tmp, only in a mount namespace made for it";

const QString testInOwnMounts = QStringLiteral(
    "EnvironmentFoldersInOwnMounts.DISABLED_ASocketPathTooDeepPassesOverAnotherUsersFolder");

} // namespace

// Run in a mount namespace of its own by the test below: "/tmp" is a disk
// of its own there, in which another user made the user's "runtime-<user>"
// first. In its parent's namespace it refuses, as its disk would hide the
// /tmp of every process there.
TEST(EnvironmentFoldersInOwnMounts, DISABLED_ASocketPathTooDeepPassesOverAnotherUsersFolder) {
    if (!testsupport::inPrivateMountNamespaceOfItsOwn())
        GTEST_SKIP() << refusal;
    const MountedDisk tmp("/tmp");
    if (!tmp.mounted())
        GTEST_SKIP() << "no disk can be mounted on /tmp here";
    const QByteArray taken = "/tmp/runtime-" + QFile::encodeName(userName());
    ASSERT_EQ(::mkdir(taken.constData(), 0700), 0);
    ASSERT_EQ(::chown(taken.constData(), otherUser, otherUser), 0);
    const QString deep = QStringLiteral("/tmp/") + QString(120, u'r');
    ASSERT_EQ(::mkdir(QFile::encodeName(deep).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    qputenv("XDG_CACHE_HOME", "/tmp/home/.cache");
    const QString path = platform::runtimeSocketPath(QStringLiteral("brezoltest"));
    EXPECT_EQ(QFileInfo(path).path(), QStringLiteral("/tmp/home/.cache/runtime-") + userName());
    EXPECT_LE(QFile::encodeName(path).size(), 98) << path.toStdString();
}

// Started in a mount namespace made for another process, the test above
// mounts nothing: its disk would hide the /tmp of that process.
TEST(EnvironmentFolders, TheTestThatMountsOnTmpRefusesANamespaceMadeForAnother) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a disk";
    const auto runs = testsupport::runTestInMountNamespacesMadeForAnother(testInOwnMounts);
    if (runs.empty())
        GTEST_SKIP() << "no mount namespace of its own can be made here";
    for (const auto& [how, run] : runs)
        EXPECT_TRUE(run.output.contains(refusal)) << how << ": " << run.output.toStdString();
}

TEST(EnvironmentFolders, ASocketPathTooDeepPassesOverAnotherUsersFolderInTmp) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const auto run = testsupport::runTestInOwnMountNamespace(testInOwnMounts);
    if (!run || run->output.contains("[  SKIPPED ]"))
        GTEST_SKIP() << "no mount namespace with a /tmp of its own can be made here";
    EXPECT_EQ(run->exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run->exitCode, 0) << run->output.toStdString();
}
