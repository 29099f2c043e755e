/*
 * Walks every entry below the folder, hidden, system and nested ones included, and maps each path
 * to its bytes or a kind tag, so two snapshots differ whenever anything below changed.
 */
#include "FolderContents.h"

#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Links are tested first because isDir and isFile follow a link to its target.
        contents[entry.filePath()] = entry.isSymLink()
                                         ? "link " + QFile::encodeName(entry.symLinkTarget())
                                     : entry.isDir()  ? QByteArray("folder")
                                     : entry.isFile() ? readFile(entry.filePath())
                                                      : QByteArray("special");
    }
    return contents;
}

} // namespace testsupport
