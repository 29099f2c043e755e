/*
 * Tests the INI file class against real files in a temporary folder: section and key names matched
 * without regard to case, layout and line ends kept on rewrite, the encodings read and written,
 * defaults for values that do not parse, escaping of awkward names and values, and how failed
 * writes leave the file. Several IniFile objects may share one path. Writes reach the disk at once
 * unless bracketed by beginUpdate and endUpdate. Folders, devices, FIFOs, read-only and oversized
 * files all give defaults and are left as they are.
 */
#include "IniFile.h"
#include "FileSizeLimit.h"
#include "FilesPastTheirLimit.h"
#include "NonRegularFiles.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using platform::IniFile;
using testsupport::readFile;

TEST(IniFile, NamesMatchWithoutRegardToCaseAndTheFileKeepsItsOrder) {
    testsupport::TempFolder folder;
    const QString path = folder.write("a.ini", "; kept\n[Zeta]\nb=1\n\n[alpha]\nKey = x\n");
    IniFile file(path);
    EXPECT_EQ(file.readString("ZETA", "B"), "1");
    EXPECT_EQ(file.readString("Alpha", "kEY"), "x");
    EXPECT_EQ(file.sections(), (QStringList{"Zeta", "alpha"}));
    ASSERT_TRUE(file.writeString("ALPHA", "NEW", "y"));
    ASSERT_TRUE(file.writeString("zeta", "c", "2"));
    ASSERT_TRUE(file.writeString("Middle", "m", "3"));
    ASSERT_TRUE(file.writeString("alpha", "KEY", "z"));
    // The rewrite of "Key = x" drops the blanks around "=", and "c=2" lands after "b=1" but before
    // the blank line that ends the Zeta section.
    EXPECT_EQ(readFile(path), "; kept\n[Zeta]\nb=1\nc=2\n\n[alpha]\nKey=z\nNEW=y\n[Middle]\nm=3\n")
        << "new keys join their section, new sections go last, names keep their first spelling";
}

TEST(IniFile, ANewOrEmptyFileGetsNoBlankFirstLine) {
    testsupport::TempFolder folder;
    // Both a missing path and a zero-byte file start from no lines, so the first line written is
    // the section header itself.
    for (const QString& path : {folder.filePath("new.ini"), folder.write("empty.ini", "")}) {
        IniFile file(path);
        ASSERT_TRUE(file.writeString("S", "k", "v"));
        EXPECT_EQ(readFile(path), "[S]\nk=v\n") << path.toStdString();
    }
}

TEST(IniFile, TextsAreWindows1252OnDisk) {
    testsupport::TempFolder folder;
    const QString path = folder.write("a.ini", "[S\xE9ries]\r\nR\xE9pertoire=Fran\xE7"
                                               "ais\r\n");
    IniFile file(path);
    EXPECT_EQ(file.readString("SÉRIES", "répertoire"), "Français");
    ASSERT_TRUE(file.writeString("Séries", "Clé", "Défaite"));
    // The new line "Clé=Défaite" is also ended with CR LF, matching the rest of the file, and
    // encoded as Windows-1252 like the existing text.
    EXPECT_EQ(readFile(path), "[S\xE9ries]\r\nR\xE9pertoire=Fran\xE7"
                              "ais\r\nCl\xE9=D\xE9"
                              "faite\r\n")
        << "the file keeps its line ends";
}

// The program's own files: the Windows-1252 of an earlier version, UTF-8, and
// the mixed file of the version before once a UTF-8 editor saved some of its
// lines all read the same; what is written is UTF-8, keys included.
TEST(IniFile, OwnFilesAreUtf8AndStillReadWhatEarlierVersionsWrote) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        QByteArray text;
    } files[] = {
        {"ansi.ini", "[S\xE9ries]\nR\xE9pertoire=Fran\xE7"
                     "ais\nDossier=/\xE9t\xE9/\n"},
        {"utf8.ini", "[S\xC3\xA9ries]\nR\xC3\xA9pertoire=Fran\xC3\xA7"
                     "ais\nDossier=/\xC3\xA9t\xC3\xA9/\n"},
        {"mixed.ini", "[S\xC3\xA9ries]\nR\xE9pertoire=Fran\xC3\xA7"
                      "ais\nDossier=/\xC3\xA9t\xC3\xA9/\n"},
    };
    for (const auto& written : files) {
        const QString path = folder.write(written.name, written.text);
        // In the mixed file the key line holds a Windows-1252 key and a UTF-8 value, so one line
        // can hold both encodings; all three files must still give identical names and values.
        IniFile file(path, IniFile::Encoding::Utf8);
        EXPECT_EQ(file.readString("SÉRIES", "répertoire"), "Français") << written.name;
        EXPECT_EQ(file.keys("Séries"), (QStringList{"Répertoire", "Dossier"})) << written.name;
        EXPECT_EQ(file.readFileName("Séries", "Dossier"), "/été/") << written.name;
        ASSERT_TRUE(file.writeString("Séries", "Répertoire", "Défaite"));
        ASSERT_TRUE(file.writeString("Séries", "Clé", "Été"));
        ASSERT_TRUE(file.writeFileName("Séries", "Dossier", "/été/"));
        // Even the untouched section header of ansi.ini comes back as UTF-8, so writing re-encodes
        // the whole file, not just the lines changed.
        EXPECT_EQ(readFile(path), "[S\xC3\xA9ries]\nR\xC3\xA9pertoire=D\xC3\xA9"
                                  "faite\n"
                                  "Dossier=/\xC3\xA9t\xC3\xA9/\nCl\xC3\xA9=\xC3\x89t\xC3\xA9\n")
            << written.name;
    }
}

TEST(IniFile, ANumberThatDoesNotReadGivesTheDefault) {
    testsupport::TempFolder folder;
    const QString path = folder.write(
        "a.ini", "[N]\na=12\nb= 7 \nc=abc\nd=12abc\ne=\nf=99999999999\ng=-5\nh=0\ni=3\n");
    IniFile file(path);
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"a", 12}, {"b", 7},  {"c", 42}, {"d", 42},      {"e", 42},
                 {"f", 42}, {"g", -5}, {"h", 0},  {"missing", 42}};
    for (const auto& c : cases)
        EXPECT_EQ(file.readInteger("N", c.key, 42), c.expected) << c.key;
    EXPECT_FALSE(file.readBool("N", "h", true));
    EXPECT_TRUE(file.readBool("N", "i", false)) << "any number but 0 is on";
    // A value that is no number gives the default, even for a boolean.
    EXPECT_TRUE(file.readBool("N", "c", true));
}

TEST(IniFile, ADamagedFileIsReadAsFarAsItGoes) {
    testsupport::TempFolder folder;
    // The explicit length of 61 keeps the embedded zero byte and the "[C]" section after it in the
    // file; without it the array would end at the zero and the check on C would prove nothing.
    const QByteArray bytes(
        "before=1\n[A]\nnoequals\n=novalue\nx=1\n\n;note\n[B\ny=2\nz=3\0[C]\nw=4\n", 61);
    IniFile file(folder.write("a.ini", bytes));
    EXPECT_EQ(file.readString("A", "x"), "1");
    EXPECT_EQ(file.keys("A"), QStringList{"x"});
    // "noequals" and "=novalue" are the two lines of A that hold no key.
    EXPECT_EQ(file.unreadableLines("A"), 2) << "neither the blank line nor the comment";
    EXPECT_EQ(file.unreadableLines("B"), 0);
    EXPECT_EQ(file.readString("B", "y"), "2") << "a header without its bracket";
    EXPECT_EQ(file.readString("B", "z"), "3");
    EXPECT_FALSE(file.hasSection("C")) << "the text ends at a zero byte";
    EXPECT_FALSE(file.hasKey("", "before")) << "lines before the first section belong to none";
}

TEST(IniFile, ObjectsSharingAFileSeeEachOthersChanges) {
    testsupport::TempFolder folder;
    // The "sub" folder does not exist yet; the first write has to make it.
    const QString path = folder.filePath("sub/shared.ini");
    IniFile first(path);
    IniFile second(path);
    ASSERT_TRUE(first.writeInteger("S", "a", 1));
    EXPECT_EQ(second.readInteger("S", "a", 0), 1) << "written at once, read again when changed";

    // From here, first's writes stay in memory, visible to first alone, until endUpdate.
    first.beginUpdate();
    first.writeInteger("S", "b", 2);
    EXPECT_EQ(first.readInteger("S", "b", 0), 2);
    EXPECT_EQ(second.readInteger("S", "b", 0), 0) << "collected until endUpdate";
    ASSERT_TRUE(second.writeInteger("S", "c", 3));
    // endUpdate merges first's pending change into the file as it is now, not as first last read
    // it, so second's "c" survives.
    ASSERT_TRUE(first.endUpdate());
    EXPECT_EQ(second.readInteger("S", "b", 0), 2);
    EXPECT_EQ(first.readInteger("S", "c", 0), 3) << "the other writer's change is kept";

    // The section is named in lower case here, yet it removes "S" for every object on the path.
    ASSERT_TRUE(second.eraseSection("s"));
    EXPECT_FALSE(first.hasSection("S"));
}

TEST(IniFile, AFailedWriteLeavesTheFileWholeAndSaysWhy) {
    testsupport::TempFolder folder;
    const QString path = folder.write("a.ini", "[S]\nold=1\n");
    IniFile file(path);
    {
        testsupport::FileSizeLimit full(8);
        // The 64-character value cannot fit under the 8-byte size limit set for this block, so the
        // write must fail; the limit ends with the block.
        EXPECT_FALSE(file.writeString("S", "new", QString(64, 'x')));
    }
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_EQ(readFile(path), "[S]\nold=1\n");
    EXPECT_FALSE(file.hasKey("S", "new")) << "memory goes back to what the file holds";
    // No temporary or partial file is left beside the original.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.ini"});
    EXPECT_TRUE(file.writeInteger("S", "later", 1));
    // A later successful write clears the error text.
    EXPECT_TRUE(file.errorString().isEmpty());
}

TEST(IniFile, AChangeThatLeavesTheTextAsItIsWritesNothing) {
    testsupport::TempFolder folder;
    const QString path = folder.write("a.ini", "[S]\nk=v\nspaced = w\n");
    // A second name of the file as it is keeps its inode from being reused.
    const QByteArray witness = QFile::encodeName(folder.filePath("witness"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), witness.constData()), 0);
    const auto inode = [](const QByteArray& name) {
        struct stat status {};
        return ::stat(name.constData(), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t before = inode(witness);
    const auto current = [&] { return inode(QFile::encodeName(path)); };
    IniFile file(path);
    file.beginUpdate();
    ASSERT_TRUE(file.writeString("S", "k", "other"));
    ASSERT_TRUE(file.writeString("S", "k", "v"));
    // Writing "other" and then "v" again leaves the text unchanged, so endUpdate has nothing to
    // write.
    ASSERT_TRUE(file.endUpdate());
    // Different case in the names and the same value still match the existing line, so nothing is
    // written.
    ASSERT_TRUE(file.writeString("s", "K", "v"));
    // An unchanged inode shows the file was not replaced.
    EXPECT_EQ(current(), before) << "the file was written again";

    ASSERT_TRUE(file.writeString("S", "spaced", "w"));
    EXPECT_EQ(readFile(path), "[S]\nk=v\nspaced=w\n") << "a line written anew takes our spelling";
    // The new inode shows that a real change replaces the file as a whole rather than editing it
    // in place.
    EXPECT_NE(current(), before);
    const QString absent = folder.filePath("new.ini");
    ASSERT_TRUE(IniFile(absent).create());
    EXPECT_TRUE(QFile::exists(absent)) << "an empty file that does not exist yet is made";
}

TEST(IniFile, AReadOnlyFileIsNotWrittenOver) {
    testsupport::TempFolder folder;
    const QString path = folder.write("a.ini", "[S]\nold=1\n");
    QFile::setPermissions(path, QFile::ReadOwner);
    IniFile file(path);
    EXPECT_FALSE(file.writeInteger("S", "new", 2));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.hasKey("S", "new"));
    EXPECT_EQ(readFile(path), "[S]\nold=1\n");
}

TEST(IniFile, AFileThatCannotBeReadGivesDefaultsAndIsNeverWrittenOver) {
    testsupport::TempFolder folder;
    // A folder named like the INI file cannot be read as one.
    ASSERT_TRUE(QDir(folder.path()).mkdir("a.ini"));
    IniFile file(folder.filePath("a.ini"));
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.readInteger("S", "k", 5), 5);
    EXPECT_FALSE(file.writeInteger("S", "k", 1));
    EXPECT_FALSE(file.errorString().isEmpty());
}

// A device or a FIFO is unreadable, read no byte of and never waited on, and
// never replaced by a write.
TEST(IniFile, ADeviceOrAFifoIsUnreadableAndNeverWrittenOver) {
    const testsupport::TempFolder folder;
    const testsupport::NonRegularFiles outside(folder.path(), "a.ini");
    for (const auto& [kind, path] : outside.cases()) {
        IniFile file(path);
        EXPECT_TRUE(file.exists()) << kind;
        EXPECT_FALSE(file.readable()) << kind;
        EXPECT_EQ(file.readInteger("S", "k", 5), 5) << kind;
        EXPECT_FALSE(file.writeInteger("S", "k", 1)) << kind;
        // The error text names the offending path.
        EXPECT_TRUE(file.errorString().contains(path)) << kind;
    }
    // The first case is a symbolic link, the second a non-regular file; neither may be followed,
    // opened, or replaced.
    EXPECT_TRUE(QFileInfo(outside.cases()[0].path).isSymLink());
    EXPECT_FALSE(QFileInfo(outside.cases()[1].path).isFile());
    EXPECT_FALSE(outside.fifoOpened());
}

TEST(IniFile, ASettingsKeyIsAFileUnderTheConfigurationFolder) {
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(IniFile::settingsKeyFile("Brezolant\\Settings"), "/cfg/Brezolant/Settings.ini");
    // The ".." parts are dropped, not resolved, so the key stays inside the configuration folder.
    EXPECT_EQ(IniFile::settingsKeyFile("..\\..\\etc\\x"), "/cfg/etc/x.ini")
        << "a key path never leaves the folder";
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/someone");
    // With XDG_CONFIG_HOME unset, the folder falls back to ".config" under HOME.
    EXPECT_EQ(IniFile::settingsKeyFile("A\\B"), "/home/someone/.config/A/B.ini");
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
}

TEST(IniFile, NamesAndValuesReadBackExactlyWhateverTheyHold) {
    struct Case {
        QString section, key, value;
    };
    // Each case puts characters that have a meaning in the file format into a section, key or
    // value: line breaks, "=", ";", brackets, blanks at the ends, control characters, and text
    // that already looks like an escape. Each must read back unchanged.
    const Case cases[] = {
        {"Divers", "Last", "Liga\n[WEB]\nStart=0"},       // no new sections or keys
        {"Divers", "Blanks", "  two blanks each side  "}, // blanks at the ends kept
        {"Divers", "Controls", QString("a\tb\rc") + QChar(0) + "d\x7F"},
        {"Divers", "Backslash", "C:\\x0A is text, \\x3D too"},
        {"Divers", "a=b", "key with an equals sign"},
        {"Divers", ";not a comment", "1"},
        {"Divers", "[not a section", "2"},
        {"Divers", " padded key ", "3"},
        {"A]B", "k", "section with a bracket"},
        {" Padded ", "k\nl", "4"},
    };
    testsupport::TempFolder folder;
    const QString path = folder.filePath("s.ini");
    {
        IniFile file(path);
        for (const Case& c : cases)
            ASSERT_TRUE(file.writeString(c.section, c.key, c.value));
    }
    IniFile file(path);
    for (const Case& c : cases)
        EXPECT_EQ(file.readString(c.section, c.key, "missing"), c.value) << c.key.toStdString();
    EXPECT_EQ(file.sections(), (QStringList{"Divers", "A]B", " Padded "}));
    EXPECT_FALSE(file.hasSection("WEB"));
    EXPECT_TRUE(file.keys("Divers").contains("a=b"));
    // The eight keys of Divers, "a=b" among them, are each written as one key.
    EXPECT_EQ(file.keys("Divers").size(), 8);
    const QByteArray bytes = readFile(path);
    // 10 values plus 3 section headers make 13 lines, which holds only because line breaks inside
    // names and values are escaped rather than written raw.
    EXPECT_EQ(bytes.count('\n'), static_cast<qsizetype>(std::size(cases)) + 3)
        << "one line per value and per section";
    EXPECT_TRUE(bytes.contains("Last=Liga\\x0A[WEB]\\x0AStart=0\n")) << bytes.toStdString();
}

TEST(IniFile, PlainFilesWithBackslashesReadAsTheyStand) {
    testsupport::TempFolder folder;
    const QString path =
        folder.write("a.ini", "[Folder]\nData=C:\\xab\\x41\\x\nOdd=\\x3d\\x0a\nLine=a\\x0Ab\n");
    IniFile file(path);
    // Lower-case hex digits and a bare "\x" stay as text, while "\x0A" in Line reads as a line
    // break.
    EXPECT_EQ(file.readString("Folder", "Data"), "C:\\xab\\x41\\x") << "no sequence of ours";
    EXPECT_EQ(file.readString("Folder", "Odd"), "\\x3d\\x0a") << "lower-case digits are text";
    EXPECT_EQ(file.readString("Folder", "Line"), "a\nb");
    ASSERT_TRUE(file.writeString("Folder", "Other", "1"));
    EXPECT_EQ(readFile(path),
              "[Folder]\nData=C:\\xab\\x41\\x\nOdd=\\x3d\\x0a\nLine=a\\x0Ab\nOther=1\n")
        << "lines not written keep their bytes";
}

// A file larger than any INI file is unreadable, unread, and never replaced.
TEST(IniFile, AFileLargerThanAnyIniFileIsRefusedUnread) {
    // The probe returns true only when the file can be read and yields the value written for it,
    // so a file past its limit must make it return false.
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"settings.ini", IniFile::sizeLimit, "[S]\nk=v\n",
         [](const QString& path) {
             IniFile file(path);
             return file.readable() && file.readString("S", "k") == "v";
         }},
    });
}
