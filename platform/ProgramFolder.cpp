#include "ProgramFolder.h"

#include <dlfcn.h>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString& overriddenFolder() {
    static QString folder;
    return folder;
}

QString folderOfThisModule() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&folderOfThisModule), &info) != 0 && info.dli_fname &&
        info.dli_fname[0] == '/')
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    // The main executable may report a relative name: ask the kernel instead.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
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
