/*
 * Tests TPrmSoftware, the settings object built from a former key, the current key and the command
 * line. The tests cover the defaults of an empty configuration, stored values that break their
 * rules falling back to defaults, UTF-8 storage that still reads single-byte files, folders named
 * by bytes that are no UTF-8, and saving seen by a second object and a second process. They also
 * cover a key that cannot be written, read or is past its size limit, window placement kept on the
 * work area, the lists read straight from the file, command-line options with the trace records,
 * and colour registration. Each test opens an apptest::SettingsHome first, so that its key files
 * are kept apart from the other tests'.
 */
#include "AppTestSupport.h"
#include "binding/PrmSoftware.h"
#include "FileName.h"
#include "FileSizeLimit.h"
#include "IniFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString formerKey = QStringLiteral("Brezolant\\Former");
const QString settingsKey = QStringLiteral("Brezolant\\Settings");

// The default argument list holds only the program name, so no command-line option is set.
TPrmSoftware makeSettings(const QStringList& arguments = {"brezol"}) {
    return TPrmSoftware(formerKey, settingsKey, arguments);
}

// Opens the current key's file directly, to check what a save wrote or to write what a later read
// must see.
platform::IniFile settingsFile() {
    return platform::IniFile::settingsKey(settingsKey);
}

} // namespace

TEST(TPrmSoftware, AnEmptyConfigurationAnswersEveryDefault) {
    apptest::SettingsHome home;
    const TPrmSoftware settings = makeSettings();
    // Default folders are checked against the home's documents and program folders rather than
    // fixed paths.
    const QString documents = home.documents();
    const QString program = home.program();
    // The save folders (2, 3, 4, 9) are the user's, never the program's.
    const QString folders[] = {documents,
                               documents + "Pictures/",
                               documents + "Text/",
                               documents + "HTML/",
                               documents + "CSS/",
                               documents + "Flags/",
                               documents,
                               documents,
                               documents + "XML/",
                               documents + "DTD/",
                               documents + "DTD/",
                               documents,
                               documents,
                               program,
                               documents,
                               program,
                               program,
                               program,
                               documents + "Flags/ico/",
                               documents,
                               program};
    // Getters are indexed from 1, so entry n of each table is at n - 1; the isDir check shows each
    // default folder exists on disk once the object is built.
    for (int n = 1; n <= TPrmSoftwareBase::FolderCount; ++n) {
        EXPECT_EQ(settings.GetFolder(n), folders[n - 1]) << "folder " << n;
        EXPECT_TRUE(QFileInfo(settings.GetFolder(n)).isDir()) << "folder " << n;
    }
    // File 3 has no default and answers an empty name.
    const QString files[] = {
        documents + "league.cdl",   documents + "html.txt",      "",
        documents + "mainmenu.xml", documents + "buttonbar.xml", documents + "leaguesupdown.xml",
        documents + "country.xml"};
    for (int n = 1; n <= TPrmSoftwareBase::FileCount; ++n)
        EXPECT_EQ(settings.GetFileName(n), files[n - 1]) << "file " << n;

    // One expected default per number index, 1 to NumberCount.
    const int numbers[] = {20, 2, 6, 3,  3, 3, 3,  3,   3,   3, 3,
                           70, 4, 4, 10, 0, 5, 10, 100, 200, 0, 1};
    for (int n = 1; n <= TPrmSoftwareBase::NumberCount; ++n)
        EXPECT_EQ(settings.GetNumber(n), numbers[n - 1]) << "number " << n;
    const bool options[] = {true,  true,  true,  false, false, true, true, false, false,
                            true,  true,  true,  true,  true,  true, true, true,  false,
                            false, false, false, true,  false, true, true};
    for (int n = 1; n <= TPrmSoftwareBase::OptionCount; ++n)
        EXPECT_EQ(settings.GetOption(n), options[n - 1]) << "option " << n;

    EXPECT_EQ(settings.GetLanguage(), "Français");
    EXPECT_FALSE(settings.GetExplorerButton());
    EXPECT_TRUE(settings.GetAnimatedFlag());
    EXPECT_EQ(settings.GetPastSeasons(), 10);
    EXPECT_EQ(settings.GetPlaceButton(), 1);
    EXPECT_FALSE(settings.GetLastDaysButtonDown());
    EXPECT_EQ(settings.GetRefereeCardImage(), 2);
    EXPECT_EQ(settings.GetMaxBlazonSize(1), 100);
    EXPECT_EQ(settings.GetMaxBlazonSize(2), 100);
    for (int index = 1; index <= TPrmSoftwareBase::StatisticCount; ++index)
        EXPECT_EQ(settings.GetDefaultStatistic(index), 1);
    for (int index = 1; index <= TPrmSoftwareBase::StatDayCount; ++index)
        EXPECT_TRUE(settings.GetStatDay(index));
    EXPECT_TRUE(settings.GetShowTeamBlazons(1));
    EXPECT_FALSE(settings.GetShowTeamBlazons(2));
    EXPECT_EQ(settings.GetMaxLeagues(), 253);

    // Every font defaults to not bold; only name, size and italic differ between the four.
    const struct {
        const char* name;
        int size;
        bool italic;
    } fonts[] = {
        {"Arial", 8, false}, {"Tahoma", 10, false}, {"Arial", 8, false}, {"Arial", 8, true}};
    for (int n = 1; n <= TPrmSoftwareBase::FontCount; ++n) {
        EXPECT_EQ(settings.GetFontName(n), fonts[n - 1].name);
        EXPECT_EQ(settings.GetFontSize(n), fonts[n - 1].size);
        EXPECT_FALSE(settings.GetFontBold(n));
        EXPECT_EQ(settings.GetFontItalic(n), fonts[n - 1].italic) << "font " << n;
    }
    for (int index = 1; index <= TPrmSoftwareBase::ChartCount; ++index) {
        EXPECT_EQ(settings.GetChartNumber(index), 2);
        EXPECT_EQ(settings.GetLineStyle(index), 1);
    }
    // The default chart background is empty because no picture is in the program folder.
    EXPECT_EQ(settings.GetChartFileName(1), "") << "no background picture in the program folder";

    // A sample of colour slots by group and item, each with the colour value the getter must
    // answer.
    const struct {
        int group, item;
        TPrmSoftwareBase::Color color;
    } colors[] = {{1, 2, 0xC0C0C0},  {6, 2, 0x808080},  {2, 1, 0xFF0000},  {2, 6, 0x0000FF},
                  {2, 12, 0x008000}, {5, 1, 0xFFFFFF},  {5, 2, 0x000080},  {5, 5, 0x800000},
                  {5, 12, 0x00FFFF}, {5, 17, 0x800000}, {5, 24, 0x00FFFF}, {7, 1, 0}};
    for (const auto& c : colors)
        EXPECT_EQ(settings.GetColor(c.group, c.item), c.color) << c.group << "/" << c.item;

    // Building the object writes the comparison list's defaults and nothing else until
    // SaveSettings is called.
    EXPECT_EQ(settingsFile().sections(), QStringList{"LeagueCompare"})
        << "nothing but the comparison list is written before the first save";
}

TEST(TPrmSoftware, StoredValuesOutsideTheirRulesGiveTheDefaults) {
    apptest::SettingsHome home;
    // The pictures folder is made so that the one stored folder that exists can be kept.
    const QString pictures = home.home() + "/pictures";
    ASSERT_TRUE(QDir().mkpath(pictures));
    platform::IniFile file = settingsFile();
    const struct {
        const char* section;
        const char* key;
        QString value;
    } stored[] = {
        {"Configuration", "Plus grosses affluences", "25"},
        {"Séries", "Aucun but marqué", "0"},
        {"Divers", "Compression JPEG", "soixante-dix"},
        {"Configuration", "X dernières journées", "500"},
        {"Configuration", "Bouton lieu classement", "7"},
        {"Affichage", "Largeur maximale blason", "-5"},
        {"Folder", "Data", ".\\"},
        {"Bitmap", "Répertoire", pictures},
        {"Texte", "Répertoire", home.home() + "/gone"},
        {"Graphiques", "Incrément X de la grille", "9"},
        {"Graphiques", "Style du tracé de ligne de la 2ème courbe", "0"},
        {"Graphiques", "Nom fichier fond spectateurs", home.home() + "/deleted.bmp"},
        {"Couleurs", "Courbe 1", "255"},
    };
    // As the program keeps a folder: the temporary folders' names may hold
    // what Windows-1252 lacks; the numbers read the same either way.
    for (const auto& s : stored)
        ASSERT_TRUE(file.writeFileName(s.section, s.key, s.value));

    // The object is not const, because the fallbacks must then be saved.
    TPrmSoftware settings = makeSettings();
    EXPECT_EQ(settings.GetNumber(1), 20);
    EXPECT_EQ(settings.GetNumber(4), 3);
    EXPECT_EQ(settings.GetNumber(12), 70);
    // The number of last days has no range, so 500 is read as stored.
    EXPECT_EQ(settings.GetNumber(3), 500) << "no range";
    EXPECT_EQ(settings.GetPlaceButton(), 1);
    // A width of -5 answers 1, not the default 100.
    EXPECT_EQ(settings.GetMaxBlazonSize(1), 1);
    // The relative ".\" Data folder is refused and the program folder answered.
    EXPECT_EQ(settings.GetFolder(1), home.program());
    // An existing folder is kept, with a trailing slash added.
    EXPECT_EQ(settings.GetFolder(2), pictures + '/');
    // The folder "gone" does not exist, so the program folder is answered.
    EXPECT_EQ(settings.GetFolder(3), home.program());
    EXPECT_EQ(settings.GetChartNumber(1), 2);
    EXPECT_EQ(settings.GetLineStyle(2), 1);
    EXPECT_EQ(settings.GetChartFileName(1), "");
    // The stored 255 is read as the colour of group 3, item 1.
    EXPECT_EQ(settings.GetColor(3, 1), 255u);

    // Saving writes the fallbacks back: the background as empty and the attendance number as its
    // default 20.
    ASSERT_TRUE(settings.SaveSettings());
    EXPECT_EQ(settingsFile().readString("Graphiques", "Nom fichier fond spectateurs", "?"), "")
        << "a background that is gone is saved empty";
    EXPECT_EQ(settingsFile().readInteger("Configuration", "Plus grosses affluences", 0), 20);
}

// The settings file is UTF-8 from the first start, keys and values; one that an
// earlier version wrote in Windows-1252, or that a UTF-8 editor saved, keeps
// every setting and is UTF-8 once saved.
TEST(TPrmSoftware, TheSettingsFileIsUtf8AndKeepsTheSettingsOfEarlierOnes) {
    // The same two settings written twice, once with single-byte characters and once in UTF-8;
    // each must give the same values.
    const QByteArray earlierFiles[] = {
        "[Divers]\nLangue=Espa\xF1ol\n[Configuration]\n"
        "Bouton X derni\xE8res journ\xE9"
        "es enfonc\xE9=1\n",
        "[Divers]\nLangue=Espa\xC3\xB1ol\n[Configuration]\n"
        "Bouton X derni\xC3\xA8res journ\xC3\xA9"
        "es enfonc\xC3\xA9=1\n",
    };
    // Each file gets its own SettingsHome, so the first start in each pass writes a new file.
    for (const QByteArray& earlier : earlierFiles) {
        apptest::SettingsHome home;
        const QString file = platform::IniFile::settingsKeyFile(settingsKey);
        {
            // A first start and save give a UTF-8 file whose comparison list entry holds its
            // accented letter as UTF-8 bytes.
            TPrmSoftware first = makeSettings();
            ASSERT_TRUE(first.SaveSettings());
            const QByteArray text = testsupport::readFile(file);
            EXPECT_TRUE(platform::isUtf8(text.toStdString())) << text.toStdString();
            EXPECT_TRUE(text.contains("=1\xC3\xA8re division\n")) << text.toStdString();
        }
        {
            // The saved file is overwritten with the earlier bytes, as if an earlier version or an
            // editor had written it.
            QFile replaced(file);
            ASSERT_TRUE(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        replaced.write(earlier) == earlier.size());
        }
        TPrmSoftware settings = makeSettings();
        EXPECT_EQ(settings.GetLanguage(), "Español") << earlier.toStdString();
        EXPECT_TRUE(settings.GetLastDaysButtonDown()) << earlier.toStdString();
        // After the earlier file is read and saved, it is UTF-8, and a fresh object reads the same
        // language back.
        ASSERT_TRUE(settings.SaveSettings());
        const QByteArray saved = testsupport::readFile(file);
        EXPECT_TRUE(platform::isUtf8(saved.toStdString())) << saved.toStdString();
        EXPECT_TRUE(saved.contains("\nLangue=Espa\xC3\xB1ol\n")) << saved.toStdString();
        EXPECT_EQ(makeSettings().GetLanguage(), "Español");
    }
}

// A folder named in the settings by bytes that are no UTF-8 (an 8-bit
// system's "été") cannot be opened: it is named with those bytes escaped,
// nothing is made under the name Qt would read it as, and the setting stays
// as written until another folder is set.
TEST(TPrmSoftware, AFolderNamedByBytesThatAreNoUtf8IsNamedAndKept) {
    apptest::SettingsHome home;
    // encodeName gives the home's bytes, and the raw bytes that follow are no UTF-8, so Qt cannot
    // name this folder.
    const QByteArray foreign = QFile::encodeName(home.home()) + "/\xE9t\xE9/";
    ASSERT_EQ(::mkdir(foreign.constData(), 0700), 0);
    // Qt cannot name it to remove it with the temporary folder.
    const std::unique_ptr<const char, int (*)(const char*)> removed(foreign.constData(), ::rmdir);
    const QString file = platform::IniFile::settingsKeyFile(settingsKey);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    // The file is written by hand so the folder line keeps its raw bytes; 9 is the length of
    // "[Folder]\n", so a whole write is line.size() + 9 bytes.
    const QByteArray line = "Data=" + foreign + "\n";
    const auto writeSettings = [&] {
        QFile written(file);
        return written.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               written.write("[Folder]\n" + line) == line.size() + 9;
    };
    ASSERT_TRUE(writeSettings());
    {
        TPrmSoftware settings = makeSettings();
        // The folder cannot be opened, so folder 1 answers the program folder, and its name is
        // listed with each bad byte escaped as \xE9.
        EXPECT_EQ(settings.GetFolder(1), home.program());
        EXPECT_EQ(settings.UnopenableFolders(), QStringList{home.home() + "/\\xE9t\\xE9/"});
        ASSERT_TRUE(settings.SaveSettings());
        // The save writes the Data line back byte for byte, and no folder appears under the U+FFFD
        // name Qt would decode.
        EXPECT_TRUE(testsupport::readFile(file).contains("\n" + line)) << "kept as written";
        EXPECT_FALSE(QFileInfo::exists(home.home() + QString::fromUtf8("/\uFFFDt\uFFFD")));
        // A fresh object reports the same folder, so it is told at each start until changed.
        EXPECT_EQ(makeSettings().UnopenableFolders().size(), 1) << "told at every start";

        // Setting another folder clears the list, and the save then stores the new name.
        settings.SetFolder(1, home.documents());
        EXPECT_TRUE(settings.UnopenableFolders().isEmpty());
        ASSERT_TRUE(settings.SaveSettings());
        EXPECT_EQ(settingsFile().readFileName("Folder", "Data"), home.documents());
    }
}

// A desktop's documents folder named by bytes that are no UTF-8 (Qt reads
// them with U+FFFD): the default folders are made in "Documents" of the home
// in its place, nothing under the decoded name. Read alone, a folder that
// would be such a default is none, nothing made; one the settings name is
// read as ever.
TEST(TPrmSoftware, ADocumentsFolderNamedByBytesThatAreNoUtf8IsNeverMadeUnderItsDecodedName) {
    apptest::SettingsHome home;
    ASSERT_TRUE(QDir().mkpath(home.config()));
    {
        // The desktop's documents folder is named with a byte that is no UTF-8, which Qt decodes
        // as U+FFFD.
        QFile dirs(home.config() + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Docs\xE9\"\n");
    }
    const QString decoded = home.home() + QString::fromUtf8("/Docs\uFFFD");
    // Read alone, folders 1 and 5, which would be defaults under documents, answer empty, and no
    // "Documents" folder is made.
    EXPECT_TRUE(TPrmSoftwareBase::StoredFolder(settingsKey, 1).isEmpty());
    EXPECT_TRUE(TPrmSoftwareBase::StoredFolder(settingsKey, 5).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.home() + QStringLiteral("/Documents")));

    // A full settings object puts the default folders under the home's documents folder, never
    // under the decoded name.
    EXPECT_EQ(makeSettings().GetFolder(1), home.documents());
    EXPECT_FALSE(QFileInfo::exists(decoded));
    ASSERT_TRUE(QDir().mkpath(home.home() + QStringLiteral("/Ligues")));
    // Once the settings name a folder, StoredFolder answers it with a trailing slash; folder 5
    // still answers empty.
    ASSERT_TRUE(settingsFile().writeFileName(QStringLiteral("Folder"), QStringLiteral("Data"),
                                             home.home() + QStringLiteral("/Ligues")));
    EXPECT_EQ(TPrmSoftwareBase::StoredFolder(settingsKey, 1),
              home.home() + QStringLiteral("/Ligues/"));
    EXPECT_TRUE(TPrmSoftwareBase::StoredFolder(settingsKey, 5).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(decoded));
}

TEST(TPrmSoftware, ASavedValueReachesASecondObjectAndASecondProcess) {
    apptest::SettingsHome home;
    TPrmSoftware first = makeSettings();
    first.SetNumber(12, 55);
    first.SetLanguage("Deutsch");
    first.SetFontBold(2, true);
    // Registers a new key name for colour group 3, item 1, with default 0; the save must write
    // that key.
    first.RegisterColor("Couleurs", "Courbe un", 3, 1, 0);
    // On failure SettingsError gives the reason in the test's message.
    ASSERT_TRUE(first.SaveSettings()) << first.SettingsError().toStdString();
    EXPECT_TRUE(settingsFile().hasKey("Couleurs", "Courbe un")) << "the new key is saved";

    const TPrmSoftware second = makeSettings();
    EXPECT_EQ(second.GetNumber(12), 55);
    EXPECT_EQ(second.GetLanguage(), "Deutsch");
    EXPECT_TRUE(second.GetFontBold(2));

    // Runs this same test binary in a child process, limited to the disabled child test below,
    // which reads the saved values and writes a league name and year.
    QProcess child;
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {"--gtest_filter=SettingsChildProcess.*", "--gtest_also_run_disabled_tests"});
    // The child is given up to 30 seconds.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    // The first object, built before the child ran, reads the child's writes, so these getters
    // read the file at each call.
    EXPECT_EQ(first.GetLastLeagueName(1), "Ligue 1") << "written by the other process";
    EXPECT_EQ(first.GetLastLeagueYear(1, true), 2004);
}

// Run by the test above in a process of its own, with its configuration folder.
TEST(SettingsChildProcess, DISABLED_ReadsAndWritesTheSharedKey) {
    // Disabled so that only the parent test above runs it; it expects the values the parent saved.
    TPrmSoftware settings = makeSettings();
    EXPECT_EQ(settings.GetNumber(12), 55);
    EXPECT_EQ(settings.GetLanguage(), "Deutsch");
    EXPECT_TRUE(settings.SetLastLeagueName(1, "Ligue 1"));
    EXPECT_TRUE(settings.SetLastLeagueYear(1, true, 2004));
}

TEST(TPrmSoftware, AKeyThatCannotBeWrittenIsReportedAndLeftWhole) {
    apptest::SettingsHome home;
    TPrmSoftware settings = makeSettings();
    const QByteArray before = testsupport::readFile(settings.SettingsFile());
    settings.SetLanguage("English");
    {
        // The limit is 16 bytes past the current file size, too small for the save and for a
        // 4096-character league name.
        testsupport::FileSizeLimit full(before.size() + 16);
        EXPECT_FALSE(settings.SaveSettings());
        EXPECT_FALSE(settings.SetLastLeagueName(1, QString(4096, 'x')));
    }
    // A failed write leaves an error text, and the file keeps its earlier bytes.
    EXPECT_FALSE(settings.SettingsError().isEmpty());
    EXPECT_EQ(testsupport::readFile(settings.SettingsFile()), before);
    // Only Settings.ini is left in the folder, so a failed write leaves no other file beside it.
    EXPECT_EQ(QDir(QFileInfo(settings.SettingsFile()).path()).entryList(QDir::Files),
              QStringList{"Settings.ini"});
}

TEST(TPrmSoftware, AKeyThatCannotBeReadGivesTheDefaults) {
    apptest::SettingsHome home;
    // A directory made where the key file goes makes the key unreadable.
    ASSERT_TRUE(QDir().mkpath(platform::IniFile::settingsKeyFile(settingsKey)));
    TPrmSoftware settings = makeSettings();
    EXPECT_EQ(settings.GetNumber(1), 20);
    EXPECT_EQ(settings.GetLanguage(), "Français");
    EXPECT_EQ(settings.GetLeagueCompareCount(), 0);
    EXPECT_FALSE(settings.SaveSettings());
    // The refusal is only for size, so no file is named here even though the save fails.
    EXPECT_TRUE(settings.RefusedSettingsFile().isEmpty()); // not refused for its size
}

// Settings take a few kilobytes: a key file past 4 MB is refused unread and
// named, every value has its default, and the file, perhaps the user's, is
// never written; a save tells no failure, the refusal having said so.
TEST(TPrmSoftware, AKeyFilePastItsLimitIsNamedAndNeverWritten) {
    apptest::SettingsHome home;
    const QString file = platform::IniFile::settingsKeyFile(settingsKey);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray head = "[Divers]\nLangue=English\n";
    {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(head) == head.size());
    }
    // One byte past 4 MB; QFile::resize pads the file with zero bytes after the head.
    constexpr qint64 size = 4 * 1024 * 1024 + 1;
    ASSERT_TRUE(QFile::resize(file, size));
    TPrmSoftware settings = makeSettings();
    EXPECT_EQ(settings.RefusedSettingsFile(), file);
    EXPECT_EQ(settings.GetLanguage(), "Français");
    int told = 0;
    // The handler counts save failure reports; the refused file must give none.
    settings.SetSaveFailureHandler([&told](const QString&) { ++told; });
    settings.SetLanguage("Deutsch");
    EXPECT_FALSE(settings.SaveSettings());
    EXPECT_EQ(told, 0);
    // The file keeps its size and its first bytes, so the save did not write it.
    EXPECT_EQ(QFileInfo(file).size(), size);
    EXPECT_EQ(testsupport::readFile(file).left(head.size()), head);
}

TEST(TPrmSoftware, WindowPlacementIsKeptOnTheWorkArea) {
    apptest::SettingsHome home;
    TPrmSoftware settings = makeSettings();
    // Each case gives left, top, width and height to store, and what they read back as on a 1024
    // by 768 work area.
    const struct {
        int left, top, width, height;
        int expected[4];
    } cases[] = {
        {-20, 5000, 500, 400, {0, 0, 500, 400}},
        {100, 10, 5000, 0, {100, 10, 924, 758}},
        {100, 10, 1100, 778, {100, 10, 1100, 778}},
        {1025, 769, -1, 779, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        for (int index = 1; index <= 4; ++index)
            settings.SetWindowPlacement(index, (&c.left)[index - 1]);
        ASSERT_TRUE(settings.SaveWindowPlacement());
        // The placement is read back between OpenKey and CloseKey, against the given work area.
        settings.OpenKey();
        settings.ReadWindowPlacement(QRect(0, 0, 1024, 768));
        settings.CloseKey();
        for (int index = 1; index <= 4; ++index)
            EXPECT_EQ(settings.GetWindowPlacement(index), c.expected[index - 1])
                << c.left << "," << c.top << "," << c.width << "," << c.height << " #" << index;
        // Placement 7 reads 1 in every case.
        EXPECT_EQ(settings.GetWindowPlacement(7), 1);
    }
}

TEST(TPrmSoftware, TheListsAreReadAndWrittenDirectly) {
    apptest::SettingsHome home;
    TPrmSoftware settings = makeSettings();
    // The five default comparison entries are read from the file; index 6 is past them and answers
    // false.
    EXPECT_EQ(settings.GetLeagueCompareCount(), 5);
    QString country, league;
    EXPECT_TRUE(settings.GetLeagueCompare(4, country, league));
    EXPECT_EQ(country + "/" + league, "France/1ère division");
    EXPECT_FALSE(settings.GetLeagueCompare(6, country, league));

    // Blanking entry 3's country leaves a count of 2, as counting stops at the first gap.
    ASSERT_TRUE(settingsFile().writeString("LeagueCompare", "Country3", ""));
    EXPECT_EQ(settings.GetLeagueCompareCount(), 2) << "counting stops at the first gap";
    // With only Exist=1 left in the section, a new object writes no defaults and counts 0.
    ASSERT_TRUE(settingsFile().eraseSection("LeagueCompare") &&
                settingsFile().writeInteger("LeagueCompare", "Exist", 1));
    EXPECT_EQ(makeSettings().GetLeagueCompareCount(), 0) << "the defaults are written only once";

    EXPECT_EQ(settings.GetSaveAsParam(3, 2), 1);
    // Setting item 2 of group 3 to 0 takes 2 from the bit set, 15 to 13; setting item 5 leaves 13.
    EXPECT_EQ(settings.GetOptionBitSet(), 15);
    ASSERT_TRUE(settings.SetSaveAsParam(3, 2, 0));
    ASSERT_TRUE(settings.SetSaveAsParam(3, 5, 0));
    EXPECT_EQ(settings.GetOptionBitSet(), 13);

    EXPECT_EQ(settings.GetFavoriteTeam(2004, 2005, "France", "Ligue 1", -1), -1);
    // A favourite team is stored under a key joining the two years, country and league with
    // hyphens; until it exists the given default -1 is answered.
    ASSERT_TRUE(settingsFile().writeInteger("FavoriteTeams", "2004-2005-France-Ligue 1", 7));
    EXPECT_EQ(settings.GetFavoriteTeam(2004, 2005, "France", "Ligue 1", -1), 7);
}

TEST(TPrmSoftware, OptionsOfTheCommandLineAndTheFolderTrace) {
    apptest::SettingsHome home;
    const struct {
        QStringList arguments;
        bool noSplash, noExit;
    } cases[] = {{{"brezol", "-nosplash"}, true, false},
                 {{"brezol", "-NOSPLASH", "-noexit"}, false, true},
                 {{"-noexit"}, false, false}};
    for (const auto& c : cases) {
        const TPrmSoftware settings = makeSettings(c.arguments);
        EXPECT_EQ(settings.GetOption(TPrmSoftware::NoSplashOption), c.noSplash)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(settings.GetOption(TPrmSoftware::NoExitOption), c.noExit)
            << c.arguments.join(' ').toStdString();
    }

    // Building the settings writes two trace records: module 24, numbers 5, 254 and the kind, and
    // the data being folder 1, then folder 7, with its zero byte.
    apptest::RecordingTrace recording;
    const TPrmSoftware settings = makeSettings();
    ASSERT_EQ(recording.records().size(), 2u);
    for (int kind = 1; kind <= 2; ++kind) {
        const ProbeRecord& record = recording.records()[kind - 1];
        EXPECT_EQ(record.module, 24);
        EXPECT_EQ(record.numbers[0], 5);
        EXPECT_EQ(record.numbers[1], 254);
        EXPECT_EQ(record.numbers[2], kind);
        EXPECT_EQ(record.data, (settings.GetFolder(kind == 1 ? 1 : 7) + QChar(0)).toStdString());
    }
}

TEST(TPrmSoftware, RegisteringAColourTwiceKeepsOneRecordWithTheNewKey) {
    apptest::SettingsHome home;
    TPrmSoftware settings = makeSettings();
    // Indexes 0 and 17 give 0, index 13 gives 0xFF0000.
    EXPECT_EQ(TPrmSoftwareBase::ColorFromIndex(0), 0u);
    EXPECT_EQ(TPrmSoftwareBase::ColorFromIndex(17), 0u);
    EXPECT_EQ(TPrmSoftwareBase::ColorFromIndex(13), 0xFF0000u);
    // Group 3, item 2 is registered again under a new key; the key is closed, so reading answers
    // the given default.
    settings.RegisterColor("Couleurs", "Autre courbe", 3, 2, 0x123456);
    EXPECT_EQ(settings.GetColor(3, 2), 0x123456u) << "the key is closed: the default is taken";
    ASSERT_TRUE(settings.SaveSettings());
    const platform::IniFile file = settingsFile();
    EXPECT_EQ(file.readInteger("Couleurs", "Autre courbe", 0), 0x123456);
    // After the save only the new key is written; the former "Courbe 2" is gone from the file.
    EXPECT_FALSE(file.hasKey("Couleurs", "Courbe 2"));
    EXPECT_EQ(TPrmSoftwareBase::PenStyleFromLineStyle(2), Qt::DashDotLine);
    EXPECT_EQ(TPrmSoftwareBase::PenStyleFromLineStyle(3), Qt::DashDotDotLine);
    // Line style 4 gives a solid pen.
    EXPECT_EQ(TPrmSoftwareBase::PenStyleFromLineStyle(4), Qt::SolidLine);
}
