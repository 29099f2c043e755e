#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "KilledChild.h"
#include "KilledReplacement.h"
#include "PendingSets.h"
#include "QtPrinters.h"
#include "SaveTemporary.h"
#include "TempFolder.h"
#include "WatchedFifo.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    ASSERT_TRUE(platform::saveFileAtomically(path, "new contents"));
    EXPECT_EQ(testsupport::readFile(path), "new contents");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"league.chp"});
}

TEST(AtomicFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    EXPECT_FALSE(platform::saveFileAtomically(path, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(testsupport::readFile(path), "old");
}

TEST(AtomicFile, AFileWhoseOwnerMayNotWriteItIsKept) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup);
    QString error;
    EXPECT_FALSE(platform::saveFileAtomically(path, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"league.chp"});
}

TEST(AtomicFile, AMissingFolderIsAFailure) {
    testsupport::TempFolder folder;
    EXPECT_FALSE(platform::saveFileAtomically(folder.filePath("no/such/folder/x.chp"), "x"));
}

TEST(AtomicFile, AFullDiskKeepsTheOldFile) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    {
        testsupport::FileSizeLimit full(16);
        EXPECT_FALSE(platform::saveFileAtomically(path, QByteArray(4096, 'x')));
    }
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"league.chp"});
}

namespace {

QStringList allEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Plays a save killed in the middle: the write beyond the limit kills the
// process, as a crash or a power cut would end it.
void killedSave(bool (*save)(const QString&, const QByteArray&, QString*), const QString& path) {
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    save(path, QByteArray(4096, 'x'), nullptr);
    std::_Exit(0);
}

} // namespace

TEST(AtomicFile, BothRoutesReplaceOrCreateAndKeepPermissions) {
    for (const auto save :
         {&platform::saveFileAtomically, &platform::saveFileThroughNamedTemporary}) {
        testsupport::TempFolder folder;
        const QString path = folder.write("league.chp", "old");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        ASSERT_TRUE(save(path, "new", nullptr));
        ASSERT_TRUE(save(folder.filePath("fresh.ini"), "made", nullptr));
        EXPECT_EQ(testsupport::readFile(path), "new");
        EXPECT_EQ(testsupport::readFile(folder.filePath("fresh.ini")), "made");
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser | QFile::ReadGroup);
        EXPECT_EQ(allEntries(folder.path()), (QStringList{"fresh.ini", "league.chp"}));
    }
}

// A device under the name lends its mode to no file: the file saved in its
// place has the mode of any new file.
TEST(AtomicFile, ALinkToADeviceGivesWayToAFileOfTheUsualMode) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("league.chp");
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    const mode_t mask = ::umask(027);
    const bool saved = platform::saveFileAtomically(path, "league");
    ::umask(mask);
    ASSERT_TRUE(saved);
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(testsupport::readFile(path), "league");
}

TEST(AtomicFile, TheLongestLegalNameSaves) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath(QString(250, u'l') + ".chp");
    EXPECT_TRUE(platform::saveFileAtomically(path, "one"));
    EXPECT_TRUE(platform::saveFileAtomically(path, "two"));
    EXPECT_TRUE(platform::saveFileThroughNamedTemporary(path, "three"));
    EXPECT_EQ(testsupport::readFile(path), "three");
}

TEST(AtomicFile, AKilledSaveLeavesNothingBehind) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    EXPECT_EXIT(killedSave(&platform::saveFileAtomically, path), testing::KilledBySignal(SIGXFSZ),
                "");
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(allEntries(folder.path()), QStringList{"league.chp"});
}

// Files of a user's folder whose names look like the program's temporaries.
const QStringList usersLookalikes = {".brzbackup",      ".brzbackup.txt", ".brzscores.csv",
                                     ".brzphotos.jpeg", ".brzAbc123.chp", ".brzAbc123.set"};

TEST(AtomicFile, SavesInAFolderTakeNoneOfItsOtherFiles) {
    // A folder the user chose for an export: the saves there leave every
    // other file, a temporary a killed save left there included.
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    EXPECT_EXIT(killedSave(&platform::saveFileThroughNamedTemporary, path),
                testing::KilledBySignal(SIGXFSZ), "");
    for (const QString& name : usersLookalikes)
        folder.write(name, "user's");
    QStringList expected = allEntries(folder.path());
    ASSERT_EQ(expected.size(), usersLookalikes.size() + 2);

    ASSERT_TRUE(platform::saveFileAtomically(folder.filePath("other.chp"), "x"));
    ASSERT_TRUE(platform::saveFileThroughNamedTemporary(path, "new"));
    ASSERT_TRUE(platform::saveFilesAtomically(
        {{folder.filePath("a.tea"), "a"}, {folder.filePath("b.tea"), "b"}}));
    expected << "other.chp"
             << "a.tea"
             << "b.tea";
    expected.sort();
    EXPECT_EQ(allEntries(folder.path()), expected);
    for (const QString& name : usersLookalikes)
        EXPECT_EQ(testsupport::readFile(folder.filePath(name)), "user's") << name.toStdString();
}

TEST(SaveTemporary, TheSweepTakesOnlyTheStaleFilesOfTheProgramsOwnNames) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    EXPECT_EXIT(killedSave(&platform::saveFileThroughNamedTemporary, path),
                testing::KilledBySignal(SIGXFSZ), "");
    QStringList left = allEntries(folder.path());
    left.removeOne("league.chp");
    ASSERT_EQ(left.size(), 1);
    EXPECT_LE(left.first().size(), 10);

    // A user's files of like names (other extensions, other lengths, a league
    // of a temporary's name without the temporary its builder holds), and a
    // temporary a live save holds, stay; the temporary the killed save left
    // goes at once, however young, and so does a league built under a
    // temporary's name with that temporary, once nobody holds it.
    const QStringList others = {".brzbackup.txt", ".brzscores.csv",     ".brzphotos.jpeg",
                                ".brzAbc123.chp", ".brzAbc123.txt",     ".brzABC12",
                                ".brzABC1234",    "brzABC123",          ".brzABC123.",
                                ".brzABC12.chp",  ".brzABC123.chp.bak", ".league.chp.AB12CD",
                                "ABC123.chp"};
    for (const QString& name : others)
        folder.write(name, "user's");
    folder.write(".brzdead01", "");
    folder.write(".brzdead01.chp", "a league a killed import built");
    QFile live(folder.write(".brzLive01", "being written"));
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX), 0);

    platform::removeStaleTemporaries(folder.path());
    QStringList expected = others + QStringList{".brzLive01", "league.chp"};
    expected.sort();
    EXPECT_EQ(allEntries(folder.path()), expected);
    EXPECT_EQ(testsupport::readFile(path), "old");

    live.close();
    platform::removeStaleTemporaries(folder.path());
    expected.removeOne(".brzLive01");
    EXPECT_EQ(allEntries(folder.path()), expected);
}

TEST(AtomicFile, ATemporaryTakenForStaleBeforeItsLockIsMadeAgain) {
    // A cleanup running all the time beside the saves: each save still ends
    // with its file, whenever the cleanup looks at its temporary.
    testsupport::TempFolder folder;
    testsupport::RepeatingChild cleaner(
        [&folder] { platform::removeStaleTemporaries(folder.path()); });
    ASSERT_TRUE(cleaner.started());
    bool allSaved = true;
    for (int n = 0; n < 300; ++n)
        allSaved = platform::saveFileThroughNamedTemporary(folder.filePath("league.chp"),
                                                           QByteArray::number(n)) &&
                   allSaved;
    cleaner.stop();
    EXPECT_TRUE(allSaved);
    EXPECT_EQ(testsupport::readFile(folder.filePath("league.chp")), "299");
}

namespace {

const QStringList setNames = {"league.lge", "league1.tea", "league2.tea"};

std::vector<platform::FileToSave> setOf(const QString& folder, const QList<QByteArray>& contents) {
    std::vector<platform::FileToSave> files;
    for (qsizetype i = 0; i < setNames.size(); ++i)
        files.push_back({folder + u'/' + setNames[i], contents[i]});
    return files;
}

// The user's configuration folder of a test, where the notes of the sets in
// progress go.
class PrivateConfiguration {
public:
    PrivateConfiguration() : saved_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    }
    ~PrivateConfiguration() { qputenv("XDG_CONFIG_HOME", saved_); }
    QString notesFolder() const { return folder_.filePath("Brezolant/PendingSets"); }
    QStringList notes() const { return allEntries(notesFolder()); }

private:
    testsupport::TempFolder folder_;
    QByteArray saved_;
};

// Saves the set in a child that a crash kills between the first and the
// second replacement.
void cutBetweenReplacements(const std::vector<platform::FileToSave>& files) {
    const auto cut = [&] {
        testsupport::dieBeforeReplacement(2);
        platform::saveFilesAtomically(files);
        std::_Exit(0);
    };
    EXPECT_EXIT(cut(), testing::KilledBySignal(SIGKILL), "");
}

QList<QByteArray> contentsOf(const QString& folder) {
    QList<QByteArray> contents;
    for (const QString& name : setNames)
        contents << testsupport::readFile(folder + u'/' + name);
    return contents;
}

} // namespace

TEST(AtomicFileSet, ReplacesEveryFileAndLeavesNothingElse) {
    testsupport::TempFolder folder;
    const QList<QByteArray> old = {"old lge", "old 1", "old 2"};
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), old)));
    EXPECT_EQ(contentsOf(folder.path()), old);
    const QList<QByteArray> fresh = {"new lge", "new 1", "new 2"};
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), fresh)));
    EXPECT_EQ(contentsOf(folder.path()), fresh);
    EXPECT_EQ(allEntries(folder.path()), setNames);
}

TEST(AtomicFileSet, AFailureMidwayKeepsTheOldSetWhole) {
    const QList<QByteArray> old = {"old lge", "old 1", "old 2"};
    const QList<QByteArray> fresh = {"new lge", "new 1", "new 2"};
    // The second file read-only, then in the place of a folder: the first
    // file's temporary is complete by then and must not replace it.
    for (const bool folderInTheWay : {false, true}) {
        testsupport::TempFolder folder;
        ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), old)));
        const QString second = folder.filePath(setNames[1]);
        if (folderInTheWay) {
            QFile::remove(second);
            ASSERT_TRUE(QDir().mkdir(second));
        } else {
            QFile::setPermissions(second, QFile::ReadOwner);
        }
        QString error;
        EXPECT_FALSE(platform::saveFilesAtomically(setOf(folder.path(), fresh), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(testsupport::readFile(folder.filePath(setNames[0])), old[0]);
        EXPECT_EQ(testsupport::readFile(folder.filePath(setNames[2])), old[2]);
        if (!folderInTheWay) {
            EXPECT_EQ(testsupport::readFile(second), old[1]);
        }
        QStringList expected = setNames;
        if (folderInTheWay)
            expected.removeOne(setNames[1]);
        EXPECT_EQ(allEntries(folder.path()), expected);
    }
}

TEST(AtomicFileSet, ASaveKilledWhileWritingKeepsTheOldSetAndTheNextStartClearsIt) {
    const PrivateConfiguration configuration;
    testsupport::TempFolder folder;
    const QList<QByteArray> old = {"old lge", "old 1", "old 2"};
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), old)));
    // The user's own files beside the set, of names like the temporaries'.
    for (const QString& name : usersLookalikes)
        folder.write(name, "user's");
    const QStringList before = allEntries(folder.path());
    // The third file is beyond the size a write may reach (the note of the
    // set, a folder's name and a few others, is not): the save dies there.
    const auto killed = [&] {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        platform::saveFilesAtomically(
            setOf(folder.path(), {"new lge", "new 1", QByteArray(8192, 'x')}));
        std::_Exit(0);
    };
    EXPECT_EXIT(killed(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(contentsOf(folder.path()), old);
    EXPECT_GT(allEntries(folder.path()).size(), before.size());

    platform::finishPendingSets();
    EXPECT_EQ(contentsOf(folder.path()), old);
    EXPECT_EQ(allEntries(folder.path()), before);
    EXPECT_TRUE(configuration.notes().isEmpty());
}

TEST(AtomicFileSet, KilledAtAnyMomentTheSetIsAllOldOrAllNew) {
    const PrivateConfiguration configuration;
    testsupport::TempFolder folder;
    const auto generation = [](int n) {
        return QList<QByteArray>(setNames.size(), QByteArray::number(n).repeated(2000));
    };
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), generation(0))));
    QRandomGenerator random(7);
    int changed = 0;
    for (int round = 1; round <= 40; ++round) {
        const QList<QByteArray> before = contentsOf(folder.path());
        testsupport::RepeatingChild saver([&, n = round * 1000]() mutable {
            platform::saveFilesAtomically(setOf(folder.path(), generation(n++)));
        });
        ASSERT_TRUE(saver.started());
        // A save takes some milliseconds, syncing each file and the folder.
        ::usleep(useconds_t(random.bounded(1000, 200000)));
        saver.stop();
        // What a crash cut off is finished by the next start, through the
        // note of the set, and nothing of it is left.
        platform::finishPendingSets();
        ASSERT_EQ(allEntries(folder.path()), setNames) << "round " << round;
        const QList<QByteArray> after = contentsOf(folder.path());
        ASSERT_EQ(after.size(), setNames.size());
        for (const QByteArray& content : after)
            ASSERT_EQ(content, after.first()) << "round " << round;
        changed += after != before;
    }
    // The saves did get through between the kills.
    EXPECT_GT(changed, 0);
}

TEST(AtomicFileSet, ASetCutBetweenItsReplacementsIsFinishedAtTheNextStart) {
    const PrivateConfiguration configuration;
    testsupport::TempFolder folder;
    const QList<QByteArray> old = {"old lge", "old 1", "old 2"};
    const QList<QByteArray> fresh = {"new lge", "new 1", "new 2"};
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), old)));
    EXPECT_TRUE(configuration.notes().isEmpty());
    cutBetweenReplacements(setOf(folder.path(), fresh));
    EXPECT_EQ(contentsOf(folder.path()), (QList<QByteArray>{"new lge", "old 1", "old 2"}));
    EXPECT_EQ(configuration.notes().size(), 1);

    platform::finishPendingSets();
    EXPECT_EQ(contentsOf(folder.path()), fresh);
    EXPECT_EQ(allEntries(folder.path()), setNames);
    EXPECT_TRUE(configuration.notes().isEmpty());
}

namespace {

// A stale temporary of a set in a folder, beside a user's file of a like
// name, and whether it is still there.
class StaleTemporary {
public:
    StaleTemporary()
        : path_(folder_.write(".brzStale1", "left by a crash")),
          users_(folder_.write(".brzbackup", "user's")) {}
    QString folder() const { return folder_.path(); }
    // A note of the set, in the folder `noted`.
    QByteArray note(const QByteArray& noted) const {
        return noted + QByteArray("\0.brzRecrd1\0.brzStale1", 22);
    }
    QByteArray note() const { return note(QFile::encodeName(folder())); }
    bool left() const { return QFile::exists(path_); }
    bool usersLeft() const { return testsupport::readFile(users_) == "user's"; }

private:
    testsupport::TempFolder folder_;
    QString path_;
    QString users_;
};

} // namespace

TEST(PendingSets, TheStartReadsAndRemovesOnlyItsOwnNotes) {
    const PrivateConfiguration configuration;
    const QString notes = configuration.notesFolder();
    ASSERT_TRUE(QDir().mkpath(notes));
    const StaleTemporary noted, other;
    const QByteArray otherFolder = QFile::encodeName(other.folder());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(notes + u'/' + QLatin1String(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Notes: one of a folder, one of a relative folder (the working folder
    // here), and one too long to be a folder's name.
    ASSERT_TRUE(write(".brzNoted1", noted.note()));
    ASSERT_TRUE(write(".brzDotted", other.note(".")));
    ASSERT_TRUE(write(".brzLong01", other.note(otherFolder + '/' + QByteArray(1 << 16, 'x'))));
    // Not notes, naming the other folder all the same: other names, a link
    // and a FIFO of a note's name.
    ASSERT_TRUE(write("README.txt", other.note()));
    ASSERT_TRUE(write("notes.bak", other.note()));
    const testsupport::TempFolder elsewhere;
    const QString linked = elsewhere.write("note", other.note());
    ASSERT_TRUE(QFile::link(linked, notes + "/.brzLinked"));
    const testsupport::WatchedFifo fifo(notes + "/.brzAFifo1");

    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(other.folder()));
    platform::finishPendingSets();
    QDir::setCurrent(working);
    EXPECT_FALSE(noted.left());
    EXPECT_TRUE(noted.usersLeft());
    EXPECT_TRUE(other.left());
    EXPECT_EQ(configuration.notes(),
              (QStringList{".brzAFifo1", ".brzLinked", "README.txt", "notes.bak"}));
    EXPECT_EQ(testsupport::readFile(linked), other.note());
    EXPECT_FALSE(fifo.waitedOn());
}

// The start reads a note, then finishes its set: here in the notes folder
// itself, where the set's record puts a live saver's note under the name of
// the note read meanwhile. That note was not read, and stays.
TEST(PendingSets, ANoteReplacedWhileTheStartFinishesItsFolderStays) {
    const PrivateConfiguration configuration;
    const QString notes = configuration.notesFolder();
    ASSERT_TRUE(QDir().mkpath(notes));
    const testsupport::TempFolder outside;
    const auto move = [&](const QString& name, const QByteArray& bytes) {
        return QFile::rename(outside.write(name, bytes), notes + u'/' + name);
    };
    ASSERT_TRUE(
        move(".brzNoted1", QFile::encodeName(notes) + QByteArray("\0.brzRecrd1\0.brzLive01", 22)));
    ASSERT_TRUE(move(".brzLive01", "a live saver's note"));
    QFile live(notes + "/.brzLive01");
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX), 0);
    ASSERT_TRUE(move(QString::fromLatin1(platform::setRecordName(".brzRecrd1")),
                     QByteArray(".brzLive01\0.brzNoted1\0", 22)));

    platform::finishPendingSets();
    EXPECT_EQ(configuration.notes(), QStringList{".brzNoted1"});
    EXPECT_EQ(testsupport::readFile(notes + "/.brzNoted1"), "a live saver's note");
}

// A link in the place of the notes folder, which may lead anywhere, is
// neither read nor written through: the notes go to a private folder of the
// program's own beside it, and a set a crash cut off is still finished.
TEST(PendingSets, WithALinkInThePlaceOfTheNotesFolderACutSetIsStillFinished) {
    const PrivateConfiguration configuration;
    const StaleTemporary other;
    const testsupport::TempFolder linked;
    linked.write(".brzNoted1", other.note());
    linked.write("photo.jpg", "the user's");
    const QStringList before = allEntries(linked.path());
    const QString settings = QFileInfo(configuration.notesFolder()).path();
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(QFile::link(linked.path(), configuration.notesFolder()));

    testsupport::TempFolder folder;
    const QList<QByteArray> fresh = {"new lge", "new 1", "new 2"};
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(folder.path(), {"old lge", "old 1", "old 2"})));
    cutBetweenReplacements(setOf(folder.path(), fresh));
    EXPECT_EQ(contentsOf(folder.path()), (QList<QByteArray>{"new lge", "old 1", "old 2"}));
    testsupport::TempFolder another;
    ASSERT_TRUE(platform::saveFilesAtomically(setOf(another.path(), fresh)));
    // One folder of the program's own, private, holds the note of the cut set.
    const QStringList own =
        QDir(settings).entryList({"PendingSets.*"}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    ASSERT_EQ(own.size(), 1);
    const QString ownFolder = settings + u'/' + own.first();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(ownFolder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u);
    EXPECT_EQ(allEntries(ownFolder).size(), 1);

    platform::finishPendingSets();
    EXPECT_EQ(contentsOf(folder.path()), fresh);
    EXPECT_EQ(allEntries(folder.path()), setNames);
    EXPECT_TRUE(allEntries(ownFolder).isEmpty());
    EXPECT_TRUE(other.left());
    EXPECT_EQ(allEntries(linked.path()), before);
    EXPECT_TRUE(QFileInfo(configuration.notesFolder()).isSymLink());
}
