#include "FolderEntries.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "ProgramTestSupport.h"
#include "TestPaths.h"

#include "MessageForm.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A slot of a blazon file holds a blazon of at most 1024 x 1024 pixels as a
// BMP stream: 4 MiB of 32-bit pixels behind less than 2 KB of headers. The
// file holds a header of 110 bytes and 22 slots.
constexpr qint64 largestBlazonFile = 110 + 22 * (1024 * 1024 * 4 + 2048);

QString readHead(const QString& path, qint64 bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(bytes)) : QString();
}

} // namespace

// A settings file and the blazon file of the league opened at the start,
// both past what any file of their kind holds: each is named once, with its
// limit, however often the program reads the settings and opens the blazon
// file; the program starts on its default settings (in French) and leaves
// the settings file as it was, even when it saves its settings.
TEST(RefusedAtStart, ASettingsFileAndABlazonFilePastTheirBoundsAreEachNamedOnce) {
    programApplication();
    ProgramUser user;
    user.AddSampleLeagues();
    const QString settings =
        platform::IniFile::settingsKeyFile(QStringLiteral("Brezolant\\Settings"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    const QByteArray head = "[Divers]\nLangue=English\n";
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(head) == head.size());
    }
    constexpr qint64 settingsSize = 100 * 1024 * 1024;
    ASSERT_TRUE(QFile::resize(settings, settingsSize));
    const QDir data(user.DataFolder());
    QStringList blazonFiles;
    for (const QString& league : data.entryList({QStringLiteral("*.chp")}, QDir::Files)) {
        blazonFiles << data.filePath(league.chopped(4) + QStringLiteral(".ecu"));
        QFile(blazonFiles.back()).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFile::resize(blazonFiles.back(), largestBlazonFile + 1));
    }
    ASSERT_FALSE(blazonFiles.isEmpty());
    platform::setProgramFolder(user.ProgramFolder());
    ModalBoxCloser boxes(ModalResult::Yes);
    closeOnceStarted();

    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    platform::setProgramFolder(testsupport::programDir());
    EXPECT_EQ(boxes.Texts().filter(settings),
              QStringList{"Le fichier des réglages " + settings +
                          " dépasse 4 Mo, plus qu'aucun fichier de réglages n'en demande : il "
                          "n'est pas lu. Le programme démarre avec ses réglages par défaut et "
                          "laisse le fichier tel quel : les réglages modifiés ne sont pas "
                          "conservés."});
    QStringList blazonBoxes;
    for (const QString& file : blazonFiles)
        blazonBoxes << boxes.Texts().filter(file);
    EXPECT_EQ(blazonBoxes.size(), 1) << boxes.Texts().join(u'|').toStdString();
    EXPECT_TRUE(blazonBoxes.value(0).endsWith(
        " dépasse 88 Mo, plus qu'aucun fichier de son genre n'en demande : il n'est pas lu."))
        << blazonBoxes.value(0).toStdString();
    EXPECT_EQ(QFileInfo(settings).size(), settingsSize);
    EXPECT_EQ(readHead(settings, head.size()), QString::fromLatin1(head));
}

// A home whose name is no UTF-8 (an 8-bit system's "été") is named once, its
// bytes outside UTF-8 escaped, and the program ends: nothing is made under the
// name with U+FFFD that Qt reads it as, neither settings nor data folder.
TEST(RefusedAtStart, AHomeWhoseNameIsNoUtf8IsNamedAndNothingIsMadeInItsPlace) {
    programApplication();
    ProgramUser user;
    const QString parent = QDir::homePath();
    const QByteArray home = QFile::encodeName(parent) + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    // Qt cannot name it to remove it with the temporary folder.
    const std::unique_ptr<const char, int (*)(const char*)> removed(home.constData(), ::rmdir);
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME"); // the configuration folder is the home's
    qputenv("HOME", home);
    platform::setProgramFolder(user.ProgramFolder());
    ModalBoxCloser boxes(ModalResult::OK);
    const int code = RunProgram({QStringLiteral("brezol")});
    platform::setProgramFolder(testsupport::programDir());
    qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(code, EXIT_FAILURE);
    EXPECT_EQ(boxes.Texts(),
              QStringList{"Votre dossier personnel " + parent +
                          "/\\xE9t\\xE9 ne peut pas être ouvert : son nom n'est pas en UTF-8. Le "
                          "programme s'arrête sans rien écrire ; lancez-le depuis un dossier "
                          "personnel dont le nom est en UTF-8."});
    EXPECT_FALSE(QFileInfo::exists(parent + QString::fromUtf8("/\uFFFDt\uFFFD")));
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"config", "program", "runtime"}))
        << "nothing beside the home (which Qt does not list)";
}

// A league file of the data folder whose name is no UTF-8 is named once at
// the start, its bytes outside UTF-8 escaped, and left out of the Leagues
// menu: the program neither opens it nor any other file in its place.
TEST(RefusedAtStart, ALeagueFileWhoseNameIsNoUtf8IsNamedOnceAtTheStart) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    const QDir data(user.DataFolder());
    const QStringList leagues = data.entryList({QStringLiteral("*.chp")}, QDir::Files);
    ASSERT_FALSE(leagues.isEmpty());
    QFile league(data.filePath(leagues.front()));
    ASSERT_TRUE(league.open(QIODevice::ReadOnly));
    const QByteArray bytes = league.readAll();
    const QByteArray foreign = QFile::encodeName(data.path()) + "/\xE9t\xE9.chp";
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen(foreign.constData(), "wb"), std::fclose);
        ASSERT_TRUE(file);
        ASSERT_EQ(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file.get()),
                  std::size_t(bytes.size()));
    }
    ModalBoxCloser boxes(ModalResult::Yes); // and to the question before quitting
    closeOnceStarted();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    platform::setProgramFolder(testsupport::programDir());
    EXPECT_EQ(boxes.Texts().filter(QStringLiteral("UTF-8")),
              QStringList{"These league files of the data folder cannot be opened, their names "
                          "not being in UTF-8, and are left out of the Leagues menu:\n" +
                          data.path() + "/\n    \\xE9t\\xE9.chp"})
        << boxes.Texts().join(u'|').toStdString();
}

// A hundred and fifty such files: the box says what it means first, names
// the data folder once, then the files one a line, and counts those it
// leaves unnamed.
TEST(RefusedAtStart, ManyLeagueFilesWhoseNamesAreNoUtf8AreListedOneALineBelowTheirFolder) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    const QDir data(user.DataFolder());
    QStringList written;
    for (int n = 0; n < 150; ++n) {
        const QByteArray name = "\xE9t\xE9 " + QByteArray::number(n) + ".chp";
        const QByteArray path = QFile::encodeName(data.path()) + "/" + name;
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen(path.constData(), "wb"), std::fclose);
        ASSERT_TRUE(file);
        written << QStringLiteral("    \\xE9t\\xE9 %1.chp").arg(n);
    }
    ModalBoxCloser boxes(ModalResult::Yes);
    closeOnceStarted();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    platform::setProgramFolder(testsupport::programDir());
    const QStringList told = boxes.Texts().filter(QStringLiteral("UTF-8"));
    ASSERT_EQ(told.size(), 1) << boxes.Texts().join(u'|').toStdString();
    const QStringList lines = told.front().split(u'\n');
    ASSERT_EQ(lines.size(), 53) << told.front().toStdString();
    EXPECT_EQ(lines.front(), "These league files of the data folder cannot be opened, their names "
                             "not being in UTF-8, and are left out of the Leagues menu:");
    EXPECT_EQ(lines.at(1), data.path() + "/");
    const QStringList named = lines.mid(2, 50);
    EXPECT_EQ(QSet<QString>(named.begin(), named.end()).size(), 50);
    for (const QString& line : named)
        EXPECT_TRUE(written.contains(line)) << line.toStdString();
    EXPECT_EQ(lines.back(), "... and 100 more.");
}

// A desktop's documents folder whose name is no UTF-8 is named at the start,
// its bytes outside UTF-8 escaped, with "Documents" of the home that the
// program takes in its place; nothing is made under the name with U+FFFD that
// Qt reads it as.
TEST(RefusedAtStart, ADocumentsFolderWhoseNameIsNoUtf8IsNamedAndAnotherTaken) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    const QString home = QDir::homePath();
    ASSERT_EQ(::mkdir((QFile::encodeName(home) + "/Docs\xE9").constData(), 0700), 0);
    {
        QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Docs\xE9\"\n");
    }
    ModalBoxCloser boxes(ModalResult::Yes); // and to the question before quitting
    closeOnceStarted();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    platform::setProgramFolder(testsupport::programDir());
    EXPECT_EQ(boxes.Texts().filter(QStringLiteral("UTF-8")),
              QStringList{"Your documents folder " + home +
                          "/Docs\\xE9 cannot be opened: its name is not in UTF-8. The program "
                          "takes " +
                          home + "/Documents in its place."})
        << boxes.Texts().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QString::fromUtf8("/Docs\uFFFD")));
}

namespace {

// The names of a folder's entries as the disk holds them.
std::vector<QByteArray> rawEntries(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {"(the folder cannot be read)"};
    std::vector<QByteArray> names = platform::entryNames(descriptor);
    ::close(descriptor);
    return names;
}

QString userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromUtf8(user->pw_name) : QString::number(::geteuid());
}

// Where the running program's single-instance socket lies for a runtime
// folder: in it, named after the program and the user; where that path is
// too long for a socket address (a deep temporary folder), in the user's
// "runtime-<user>" of "/tmp", named after the path.
QString socketPath(const QString& runtime) {
    const QString user = qEnvironmentVariable("USER");
    const QString inFolder = runtime + u'/' + QCoreApplication::applicationName() + u'-' +
                             (user.isEmpty() ? QString::number(::getuid()) : user);
    if (QFile::encodeName(inFolder).size() <= 98)
        return inFolder;
    return QStringLiteral("/tmp/runtime-") + userName() + u'/' +
           QString::fromLatin1(
               QCryptographicHash::hash(QFile::encodeName(inFolder), QCryptographicHash::Sha256)
                   .toHex()
                   .left(32));
}

} // namespace

// A folder the environment names for the settings, the temporary files or
// the runtime files by bytes that are no UTF-8 ("\xFF\xFE") is named at the
// start with its variable, its bytes escaped, and the folder taken when the
// variable is not set is used in its place: the settings are those of
// ~/.config (in English there, in the default French elsewhere), the
// single-instance socket lies in "runtime-<user>" of the temporary folder.
// Nothing is made under the name with U+FFFD that Qt reads it as, by the
// program or by Qt (its file dialogs keep their settings where the program
// keeps its own), nor in the folder itself; the variable stays as it was for
// the programs the program starts.
TEST(RefusedAtStart, AFolderTheEnvironmentNamesByBytesThatAreNoUtf8IsNamedAndItsDefaultTaken) {
    programApplication();
    const struct {
        const char* variable;
        QString taken; // "~" for the home
    } cases[] = {
        {"XDG_CONFIG_HOME", QStringLiteral("~/.config")},
        {"TMPDIR", QStringLiteral("/tmp")},
        {"XDG_RUNTIME_DIR", "~/tmp/runtime-" + userName()},
    };
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        ProgramUser user;
        user.PrepareRun(QStringLiteral("English"));
        const QString home = QDir::homePath();
        // The settings the run reads when it takes ~/.config.
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral(".config/Brezolant")));
        ASSERT_TRUE(QFile::copy(home + QStringLiteral("/config/Brezolant/Settings.ini"),
                                home + QStringLiteral("/.config/Brezolant/Settings.ini")));
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(home + QStringLiteral("/tmp")));
        const QByteArray named = QFile::encodeName(home) + "/\xFF\xFE";
        ASSERT_EQ(::mkdir(named.constData(), 0700), 0);
        const std::unique_ptr<const char, int (*)(const char*)> removed(named.constData(), ::rmdir);
        qputenv(c.variable, named);
        const QString taken = QString(c.taken).replace(u'~', home);
        const QString runtime = std::string_view(c.variable) == "XDG_RUNTIME_DIR"
                                    ? taken
                                    : home + QStringLiteral("/runtime");
        bool socketFound = false;
        pollUntil([&] {
            if (!mainWindow())
                return false;
            socketFound = QFileInfo::exists(socketPath(runtime));
            // Qt keeps the history of its file dialogs in a settings file of
            // its own.
            QFileDialog dialog(mainWindow());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setDirectory(home);
            return true;
        });
        ModalBoxCloser boxes(ModalResult::Yes); // and to the question before quitting
        closeOnceStarted();
        EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
        EXPECT_EQ(qgetenv(c.variable), named) << "what the program starts sees it as it was";
        platform::setProgramFolder(testsupport::programDir());
        qputenv("TMPDIR", savedTemporary);

        EXPECT_EQ(boxes.Texts().filter(QStringLiteral("UTF-8")),
                  QStringList{"The folder " + home + "/\\xFF\\xFE, named by the variable " +
                              c.variable +
                              ", cannot be opened: its name is not in UTF-8. The program takes " +
                              taken + " in its place."})
            << boxes.Texts().join(u'|').toStdString();
        const std::vector<QByteArray> entries = rawEntries(QFile::encodeName(home));
        EXPECT_EQ(
            std::count_if(entries.begin(), entries.end(),
                          [](const QByteArray& name) { return name.contains("\xEF\xBF\xBD"); }),
            0)
            << "nothing under the name read with U+FFFD";
        EXPECT_EQ(rawEntries(named), std::vector<QByteArray>{}) << "nor in the folder named";
        EXPECT_TRUE(socketFound) << "the single-instance socket for " << runtime.toStdString();
        if (std::string_view(c.variable) == "XDG_CONFIG_HOME")
            EXPECT_TRUE(QFileInfo(taken + QStringLiteral("/QtProject.conf")).isFile())
                << "Qt's settings where the program's are";
    }
    qputenv("TMPDIR", savedTemporary);
}
