#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "MarkedTempFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr const char* variables[] = {"HOME", "XDG_CONFIG_HOME", "TMPDIR", "XDG_RUNTIME_DIR"};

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

// The runtime folder taken for a variable unset or so named is the user's
// alone, as the runtime files need: made so, or taken only when it is so;
// else the temporary folder holds them.
TEST(EnvironmentFolders, TheRuntimeFolderTakenIsTheUsersAlone) {
    const SavedEnvironment saved;
    const testsupport::TempFolder tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("XDG_RUNTIME_DIR", "/run/\xFF\xFE");
    const QString runtime = tmp.path() + QStringLiteral("/runtime-") + userName();
    EXPECT_EQ(platform::runtimeFolder(), runtime);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0755), 0);
    EXPECT_EQ(platform::runtimeFolder(), tmp.path()) << "one others can read is not taken";
    ASSERT_TRUE(QDir(runtime).removeRecursively());
    ASSERT_TRUE(QFile::link(tmp.path(), runtime));
    EXPECT_EQ(platform::runtimeFolder(), tmp.path()) << "nor a link";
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
