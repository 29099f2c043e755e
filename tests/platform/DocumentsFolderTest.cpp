#include "DocumentsFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>

// The desktop's documents folder, named in user-dirs.dirs or "Documents" in
// the home, is taken as Qt reads it; one whose name is no UTF-8 (an 8-bit
// system's "é"), which Qt reads with U+FFFD, is named as the disk holds it
// and "Documents" in the home taken in its place, or none where the home's
// name is no UTF-8 either.
TEST(DocumentsFolder, OneNamedByBytesThatAreNoUtf8IsNamedAndAnotherTaken) {
    const testsupport::TempFolder folder;
    const QByteArray top = QFile::encodeName(folder.path());
    const QString config = folder.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    const struct {
        QByteArray home;
        QByteArray userDirs; // the line of user-dirs.dirs, none when empty
        QString taken;
        QString unopenable;
    } cases[] = {
        {top, "XDG_DOCUMENTS_DIR=\"$HOME/Docs\xE9\"", folder.path() + QStringLiteral("/Documents"),
         folder.path() + QStringLiteral("/Docs\\xE9")},
        {top,
         "XDG_DOCUMENTS_DIR=\"$HOME/Έγγραφα/\"",
         folder.path() + QStringLiteral("/Έγγραφα"),
         {}},
        {top + "/\xE9t\xE9", {}, {}, folder.path() + QStringLiteral("/\\xE9t\\xE9/Documents")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userDirs.toStdString());
        qputenv("HOME", c.home);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + c.userDirs + '\n');
        dirs.close();
        EXPECT_EQ(platform::documentsFolder(), c.taken);
        EXPECT_EQ(platform::unopenableDocumentsFolder(), c.unopenable);
    }
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
