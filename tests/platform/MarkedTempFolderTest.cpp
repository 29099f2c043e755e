/*
 * Tests that removeAbandonedTempFolders deletes only the temporary folders of processes that are
 * gone. Each MarkedTempFolder lives in a root named after the application with a ".owner" marker
 * beside it. TempFolderOfTest redirects TMPDIR and the application name to a fresh folder for one
 * test and restores both at its end. folderOfAKilledProcess makes a folder in a child that is
 * killed, so its root is left marked with no live owner. The sweeps must also leave alone unmarked
 * roots, roots that are files, marked names the application does not make, and another user's
 * root.
 */
#include "MarkedTempFolder.h"
#include "KilledChild.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's temporary folder and the application's name, for one test.
class TempFolderOfTest {
public:
    // The old values are captured before being replaced, so the destructor can restore them.
    TempFolderOfTest()
        : oldTemp_(qgetenv("TMPDIR")), oldName_(QCoreApplication::applicationName()) {
        // Folders made while this object lives are created in folder_, so entries() sees all of
        // them.
        qputenv("TMPDIR", QFile::encodeName(folder_.path()));
        // The roots made during the test start with this name, as the names checked below show.
        QCoreApplication::setApplicationName(QStringLiteral("Brezolant"));
    }
    ~TempFolderOfTest() {
        qputenv("TMPDIR", oldTemp_);
        QCoreApplication::setApplicationName(oldName_);
    }
    QString path() const { return folder_.path(); }
    QStringList entries() const {
        QStringList names = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

private:
    testsupport::TempFolder folder_;
    QByteArray oldTemp_;
    QString oldName_;
};

// The folder of a process killed while it ran.
QString folderOfAKilledProcess() {
    return testsupport::textOfAKilledChild([] {
        // Kept until the kill, as a live process keeps it.
        static const platform::MarkedTempFolder folder;
        // The child hands the path back as text, since its folder dies with it.
        return folder.path();
    });
}

TEST(MarkedTempFolder, OnlyTheFoldersOfProcessesGoneAreRemoved) {
    const TempFolderOfTest temp;
    const QString killed = folderOfAKilledProcess();
    ASSERT_FALSE(killed.isEmpty());
    ASSERT_TRUE(QDir(killed).exists());
    // A file left inside means the sweep must remove the root recursively.
    QFile(killed + "/left.bmp").open(QIODevice::WriteOnly);
    // Names that decode to no text go with the rest.
    const QByteArray undecodable = QFile::encodeName(killed) + "/\xff\xfe";
    ASSERT_EQ(::mkdir(undecodable.constData(), 0700), 0);
    // A file with an undecodable name inside the undecodable folder.
    const int file = ::creat((undecodable + "/\xff.bmp").constData(), 0600);
    ASSERT_GE(file, 0);
    ::close(file);
    const platform::MarkedTempFolder live;
    EXPECT_EQ(QDir(live.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList())
        << "the folder holds only what its users put there";
    // The marker sits in the root, the parent of the folder the user is given.
    const QString liveRoot = QFileInfo(live.path()).path();
    ASSERT_TRUE(QFile::exists(liveRoot + "/.owner")) << "a live folder is marked";
    // Folders that cannot tell whose they are: one being made, and a file;
    // folders marked but of names the application does not make.
    const QDir folder(temp.path());
    ASSERT_TRUE(folder.mkdir("Brezolant-unmark"));
    QFile(temp.path() + "/Brezolant-isfile").open(QIODevice::WriteOnly);
    // These differ from the application's own names only by prefix, letter case, a seventh
    // character, or a dot or dash in the suffix, and are marked, so each must be rejected by name.
    const QStringList othersMarked = {"Another-marked",   "brezolant-abcdef",  "BREZOLANT-abcdef",
                                      "Brezolant-.hidde", "Brezolant-abcdefg", "Brezolant-abc-ef"};
    for (const QString& name : othersMarked) {
        ASSERT_TRUE(folder.mkdir(name));
        ASSERT_TRUE(QFile(temp.path() + u'/' + name + "/.owner").open(QIODevice::WriteOnly));
    }
    QStringList kept = othersMarked + QStringList{"Brezolant-isfile", "Brezolant-unmark",
                                                  QDir(liveRoot).dirName()};
    kept.sort();

    platform::removeAbandonedTempFolders();
    // The killed process's whole root is gone, with everything inside it.
    EXPECT_FALSE(QDir(QFileInfo(killed).path()).exists());
    EXPECT_EQ(temp.entries(), kept);
    // A second sweep changes nothing.
    platform::removeAbandonedTempFolders();
    EXPECT_EQ(temp.entries(), kept) << "a live process's folder stays at every sweep";
}

TEST(MarkedTempFolder, AnotherUsersFolderIsLeftAlone) {
    const TempFolderOfTest temp;
    const QString files = folderOfAKilledProcess();
    ASSERT_FALSE(files.isEmpty());
    const QString killed = QFileInfo(files).path();
    constexpr uid_t anotherUser = 4242;
    // Without the right to give the root away, the test cannot set up its case.
    if (::chown(QFile::encodeName(killed).constData(), anotherUser, anotherUser) != 0)
        GTEST_SKIP() << "only root gives a folder to another user";
    platform::removeAbandonedTempFolders();
    // The marker still being there shows the sweep did not touch the root.
    EXPECT_TRUE(QFileInfo::exists(killed + "/.owner"));
}

} // namespace
