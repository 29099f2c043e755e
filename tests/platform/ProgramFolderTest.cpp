#include "ProgramFolder.h"
#include "Library.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

QString probeFolder() {
    return QDir(QStringLiteral(PROBE_DIR)).canonicalPath();
}

// The user's copy of a shipped file wins; without one the program's is used.
TEST(ProgramFolder, AUserCopyWinsOverTheShippedFile) {
    const testsupport::TempFolder root;
    ASSERT_TRUE(QDir(root.path()).mkpath("program") && QDir(root.path()).mkpath("user"));
    const QString program = root.filePath("program");
    platform::setProgramFolder(program);
    QFile shipped(program + "/leaguesupdown.xml");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();

    const QString own = root.filePath("user/leaguesupdown.xml");
    EXPECT_EQ(platform::userOrShippedFile(own), program + "/leaguesupdown.xml");
    QFile copy(own);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    EXPECT_EQ(platform::userOrShippedFile(own), own);
    EXPECT_EQ(platform::userOrShippedFile(QString()), QString());
    platform::setProgramFolder(QString());
}

// A link to the program in a folder of the user's, started by its path: the
// program's libraries are beside the program's file, not beside the link.
TEST(ProgramFolder, IsTheFolderOfTheProgramFileNotOfTheLinkItWasStartedBy) {
    testsupport::TempFolder links;
    const QString link = links.filePath("brezol");
    ASSERT_TRUE(QFile::link(probeFolder() + "/folderprobe", link));
    QProcess program;
    program.start(link, {});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed().toStdString(),
              probeFolder().toStdString());
}

// A library loaded through a link, in a folder removed before the library
// first asks for its folder (a test's program folder of links, gone while
// the library stays loaded).
TEST(ProgramFolder, IsTheFolderOfTheLibraryFileNotOfTheLinkItWasLoadedBy) {
    std::optional<testsupport::TempFolder> links(std::in_place);
    const QString link = links->filePath("FolderProbe.so");
    ASSERT_TRUE(QFile::link(probeFolder() + "/FolderProbe.so", link));
    platform::Library library(link);
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    links.reset();

    const auto probe = library.function<void (*)(char*, int)>("ProbeProgramFolder");
    ASSERT_NE(probe, nullptr);
    char folder[4096] = {};
    probe(folder, int(sizeof(folder)));
    EXPECT_EQ(QString::fromLocal8Bit(folder).toStdString(), probeFolder().toStdString());
}

} // namespace
