// The sample leagues ./run.sh gives a new user land in the folder the program
// opens: the desktop's documents folder named in its language, or the folder
// the settings name.
#include "IniFile.h"
#include "ProgramTestSupport.h"

#include "binding/PrmSoftware.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString settingsKey = QStringLiteral("Brezolant\\Settings");

} // namespace

TEST(SampleLeagues, LandInTheDataFolderTheProgramOpens) {
    const struct {
        const char* documents;    // named in user-dirs.dirs, under the home
        const char* settingsData; // the settings' data folder, under the home
        const char* expected;
    } cases[] = {
        {"Έγγραφα", nullptr, "Έγγραφα/Brezolant/"},
        {"Έγγραφα", "Λίγκες 2026", "Λίγκες 2026/"},
    };
    for (const auto& c : cases) {
        ProgramUser user;
        const QString home = QDir::homePath();
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir(home).mkpath(QString::fromUtf8(c.documents)));
        {
            QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + QByteArray(c.documents) + "\"\n");
        }
        if (c.settingsData) {
            ASSERT_TRUE(QDir(home).mkpath(QString::fromUtf8(c.settingsData)));
            ASSERT_TRUE(platform::IniFile::settingsKey(settingsKey)
                            .writeFileName(QStringLiteral("Folder"), QStringLiteral("Data"),
                                           home + '/' + QString::fromUtf8(c.settingsData)));
        }
        const QString expected = home + '/' + QString::fromUtf8(c.expected);

        QProcess script;
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(BREZOL_SCRIPTS_DIR "/provide-samples.sh"),
                      user.ProgramFolder() + QStringLiteral("/brezol")});
        ASSERT_TRUE(script.waitForFinished(60000));
        EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        const QString first = expected + QStringLiteral("es-2026-27.chp");
        EXPECT_EQ(QString::fromUtf8(script.readAllStandardOutput()), first + '\n');
        EXPECT_TRUE(QFileInfo(first).isFile()) << first.toStdString();
        EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Documents")))
            << "nothing is made in a folder the program does not open";

        const TPrmSoftware settings(QString(), settingsKey, {QStringLiteral("brezol")});
        EXPECT_EQ(settings.GetFolder(1), expected);
        EXPECT_TRUE(QFileInfo(settings.GetFolder(5) + QStringLiteral("1-1.css")).isFile())
            << "the style sheets are where the program reads them";
    }
}

// A home, or a desktop's documents folder, named by bytes that are no UTF-8
// (an 8-bit system's "é") reads with U+FFFD in Qt, which names another
// folder: the program names the folder on the standard error and the script
// stops with that message, nothing made anywhere beside the home.
TEST(SampleLeagues, NothingIsMadeForAHomeOrDocumentsFolderNamedByBytesThatAreNoUtf8) {
    const struct {
        const char* home;      // under the user's folder, as bytes
        const char* documents; // named in user-dirs.dirs, under the home
        const char* message;   // after the user's folder
    } cases[] = {
        {"home", "Docs\xE9",
         "/home/Docs\\xE9 ne peut pas être ouvert : son nom n'est pas en UTF-8.\n"},
        {"\xE9t\xE9", nullptr,
         "/\\xE9t\\xE9 ne peut pas être ouvert : son nom n'est pas en UTF-8. Le programme "
         "s'arrête sans rien écrire ; lancez-le depuis un dossier personnel dont le nom est en "
         "UTF-8.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        ProgramUser user;
        const QString parent = QDir::homePath();
        const QByteArray home = QFile::encodeName(parent) + '/' + c.home;
        ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
        if (c.documents) {
            QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + QByteArray(c.documents) + "\"\n");
        }
        const QStringList before =
            QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        qputenv("HOME", home);

        QProcess script;
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(BREZOL_SCRIPTS_DIR "/provide-samples.sh"),
                      user.ProgramFolder() + QStringLiteral("/brezol")});
        ASSERT_TRUE(script.waitForFinished(60000));
        qputenv("HOME", QFile::encodeName(parent));
        EXPECT_NE(script.exitCode(), 0);
        EXPECT_TRUE(script.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(QString::fromUtf8(script.readAllStandardError()).endsWith(parent + c.message));
        EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  before);
        EXPECT_EQ(::rmdir(home.constData()), 0) << "nothing is made in it";
    }
}
