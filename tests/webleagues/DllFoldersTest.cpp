/*
 * Checks the dllfolders helpers on this platform: where the temporary base comes from, the private
 * temporary folder each process gets, the removal of folders left by killed runs when the leagues
 * library starts, the trailing-separator helpers and reading a long environment value.
 * EnvironmentValue ties each environment change to a scope, so nested cases put each variable
 * back, in reverse order, as their blocks end. Tests that set TMPDIR point it at a fresh
 * TempFolder, so every folder the helpers create lands there and can be counted.
 */
#include "DllFolders.h"
#include "KilledChild.h"
#include "LeaguesLibrary.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

// Sets an environment variable for the test and puts the old value back.
class EnvironmentValue {
public:
    // Reads whether the variable is set, and its value, before changing it. A null array unsets
    // the variable; any other value, an empty one included, is put as it is.
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Restores by had_ rather than by whether old_ is empty, so a variable that was set to an
    // empty value comes back set.
    ~EnvironmentValue() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every use here passes a
    // string literal.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DllFoldersTest, TemporaryBaseIsThePlatformTemporaryFolder) {
    const testsupport::TempFolder tmp, other;
    const QString missing = QDir(tmp.path()).filePath(QStringLiteral("missing"));
    // TMP and TEMP are not this platform's: they are never looked at.
    const EnvironmentValue a("TMP", other.path().toLocal8Bit());
    const EnvironmentValue b("TEMP", other.path().toLocal8Bit());
    {
        SCOPED_TRACE("TMPDIR unset: /tmp");
        // Each case sits in its own block so TMPDIR is put back before the next case sets it.
        const EnvironmentValue c("TMPDIR", QByteArray());
        EXPECT_EQ(dllfolders::GetTemporaryBase(), QStringLiteral("/tmp/"));
    }
    {
        SCOPED_TRACE("TMPDIR missing: /tmp");
        // A TMPDIR naming a folder that does not exist falls back to /tmp/, as if it were unset.
        const EnvironmentValue c("TMPDIR", missing.toLocal8Bit());
        EXPECT_EQ(dllfolders::GetTemporaryBase(), QStringLiteral("/tmp/"));
    }
    {
        SCOPED_TRACE("TMPDIR ending with a separator: unchanged");
        const EnvironmentValue c("TMPDIR", (tmp.path() + '/').toLocal8Bit());
        // A separator already at the end is not doubled.
        EXPECT_EQ(dllfolders::GetTemporaryBase(), tmp.path() + '/');
    }
    {
        SCOPED_TRACE("a relative TMPDIR is expanded");
        // The folder must exist, since a TMPDIR naming a missing folder falls back to /tmp/.
        QDir(tmp.path()).mkpath(QStringLiteral("below"));
        const QString current = QDir::currentPath();
        // A relative TMPDIR resolves against the current folder; EXPECT_EQ does not return on
        // failure, so the current folder is still restored below.
        QDir::setCurrent(tmp.path());
        const EnvironmentValue c("TMPDIR", "below");
        EXPECT_EQ(dllfolders::GetTemporaryBase(), tmp.path() + "/below/");
        QDir::setCurrent(current);
    }
}

TEST(DllFoldersTest, TemporaryFolderIsPrivateAndKept) {
    const testsupport::TempFolder tmp;
    const EnvironmentValue a("TMPDIR", tmp.path().toLocal8Bit());
    const QString folder = dllfolders::GetTemporaryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(tmp.path() + '/'));
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Only the read and write bits of group and others are masked; execute bits are not checked.
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    // A second call yields the same folder instead of making another.
    EXPECT_EQ(dllfolders::GetTemporaryFolder(), folder);
}

// The private folder of a run killed while a league file lay in its work
// folder, as the wizard's archive scan leaves it.
QString folderOfAKilledRun() {
    // The lambda writes a 64 KiB file (1 << 16 bytes of 'l') into a work subfolder and returns its
    // private folder as text.
    return testsupport::textOfAKilledChild([] {
        const QString folder = dllfolders::GetTemporaryFolder();
        QDir(folder).mkdir(QStringLiteral("install-abcdef"));
        QFile league(folder + QStringLiteral("install-abcdef/league.chp"));
        league.open(QIODevice::WriteOnly);
        league.write(QByteArray(1 << 16, 'l'));
        return folder;
    });
}

TEST(DllFoldersTest, TheLibrarysStartRemovesTheFoldersOfKilledRuns) {
    const testsupport::TempFolder tmp, config;
    const EnvironmentValue a("TMPDIR", tmp.path().toLocal8Bit());
    // Keeps the configuration folder the library sees inside a temporary folder.
    const EnvironmentValue b("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString killed = folderOfAKilledRun();
    ASSERT_FALSE(killed.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(killed + QStringLiteral("install-abcdef/league.chp")));
    // Taken before Start, so this process's folder exists during the sweep and must survive it.
    const QString live = dllfolders::GetTemporaryFolder();

    leaguesLibrary().Start(nullptr, QStringLiteral("BrezolTest\\Sweep"));
    leaguesLibrary().Stop();
    EXPECT_TRUE(QFileInfo(live).isDir());
    const QStringList left =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // For a live folder "/t/a/b/", absolutePath gives "/t/a/b" and section(-2, -2) gives "a", the
    // entry directly under the temporary base.
    EXPECT_EQ(left, QStringList{QDir(live).absolutePath().section(u'/', -2, -2)})
        << "the killed run's folder is gone, the live one stays";
}

TEST(DllFoldersTest, TrailingSeparators) {
    // An empty path gets no separator; "/" keeps its only separator.
    EXPECT_EQ(dllfolders::WithTrailingBackslash(QString()), QString());
    EXPECT_EQ(dllfolders::WithTrailingBackslash(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(dllfolders::WithTrailingBackslash(QStringLiteral("/a/")), QStringLiteral("/a/"));
    EXPECT_EQ(dllfolders::WithoutTrailingBackslash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(dllfolders::WithoutTrailingBackslash(QStringLiteral("/a/b/")),
              QStringLiteral("/a/b"));
    EXPECT_EQ(dllfolders::WithoutTrailingBackslash(QStringLiteral("/a/b")), QStringLiteral("/a/b"));
}

TEST(DllFoldersTest, LongEnvironmentValueIsWhole) {
    // 600 bytes, so a value longer than a few hundred characters must come back whole, compared
    // byte for byte through toLatin1.
    const QByteArray value(600, 'v');
    const EnvironmentValue a("BREZOL_LONG_VALUE", value);
    EXPECT_EQ(dllfolders::ReadEnvironmentVariable("BREZOL_LONG_VALUE").toLatin1(), value);
}

} // namespace
