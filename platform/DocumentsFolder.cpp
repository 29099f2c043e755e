#include "DocumentsFolder.h"

#include "EnvironmentFolders.h"
#include "FileName.h"
#include "RegularFile.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace platform {

namespace {

// The desktop's documents folder as the file system names it, bytes that
// need not be UTF-8, found as Qt finds it: the last XDG_DOCUMENTS_DIR line of
// user-dirs.dirs in the user's configuration folder (configFolder(): Qt would
// look under the U+FFFD reading of a name that is no UTF-8), its quotes taken
// off, a leading "$HOME" standing for the home, a final "/" dropped.
std::string desktopDocumentsFolder() {
    const QByteArray home = qgetenv("HOME");
    QByteArray folder = home + "/Documents";
    const std::optional<QByteArray> dirs =
        readRegularFile(configFolder() + QStringLiteral("/user-dirs.dirs"));
    if (dirs)
        for (QByteArray line : dirs->split('\n')) {
            const QByteArray key = "XDG_DOCUMENTS_DIR=";
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.startsWith(key))
                continue;
            QByteArray value = line.mid(key.size());
            if (value.size() > 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            if (value.startsWith("$HOME"))
                value = home + value.mid(5);
            if (value.size() > 1 && value.endsWith('/'))
                value.chop(1);
            folder = value;
        }
    return folder.toStdString();
}

} // namespace

QString documentsFolder() {
    if (const std::string folder = desktopDocumentsFolder(); isUtf8(folder))
        return fromFileName(folder);
    const QByteArray home = qgetenv("HOME");
    return isUtf8(home.toStdString())
               ? fromFileName(home.toStdString()) + QStringLiteral("/Documents")
               : QString();
}

QString unopenableDocumentsFolder() {
    const std::string folder = desktopDocumentsFolder();
    return isUtf8(folder) ? QString() : shownFileName(folder);
}

} // namespace platform
