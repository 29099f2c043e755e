#include "ProgramFolder.h"

#include <cstdio>
#include <fstream>
#include <QDir>
#include <QFileInfo>
#include <string>

namespace platform {
namespace {

QString& overriddenFolder() {
    static QString folder;
    return folder;
}

// The file the kernel mapped the code at `address` from. It is the file itself,
// links resolved, whatever name the module was loaded by or the program started
// by, even once that name is gone.
QString fileMappedAt(const void* address) {
    const auto wanted = reinterpret_cast<unsigned long long>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long long start = 0, end = 0;
        int path = -1;
        if (std::sscanf(line.c_str(), "%llx-%llx %*s %*s %*s %*s %n", &start, &end, &path) != 2 ||
            path < 0 || wanted < start || wanted >= end)
            continue;
        QString file = QString::fromLocal8Bit(line.substr(std::size_t(path)));
        // A file replaced on disk since it was loaded keeps its place.
        const QLatin1String deleted(" (deleted)");
        if (file.endsWith(deleted))
            file.chop(deleted.size());
        return file;
    }
    return {};
}

QString folderOfThisModule() {
    // The mapping of a loaded module never changes.
    static const QString folder =
        QFileInfo(fileMappedAt(reinterpret_cast<const void*>(&folderOfThisModule))).absolutePath();
    return folder;
}

} // namespace

QString programFolder() {
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return folderOfThisModule();
}

void setProgramFolder(const QString& folder) {
    overriddenFolder() = folder;
}

bool isProgramFolder(const QString& folder) {
    const QString chosen = QDir(folder).canonicalPath();
    return chosen.isEmpty() ? QDir::cleanPath(folder) == QDir::cleanPath(programFolder())
                            : chosen == QDir(programFolder()).canonicalPath();
}

QString userOrShippedFile(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    return QDir(programFolder()).filePath(QFileInfo(path).fileName());
}

} // namespace platform
