#include "DllFolders.h"

#include "EnvironmentFolders.h"
#include "FileName.h"
#include "MarkedTempFolder.h"
#include "PathLimits.h"
#include "ProcessTempFolder.h"
#include "ProgramFolder.h"

#include <map>
#include <memory>
#include <QDir>
#include <QFileInfo>

namespace dllfolders {

namespace {

// Marked as this process's, so that a later start removes the folders of
// runs that were killed (a wizard's work folder may hold a large league).
const QString privateFolderName = QStringLiteral("brezolleagues");
const QString systemTemporaryFolder = QStringLiteral("/tmp/");
// Room left in a host buffer for the file names of downloads and reports.
constexpr std::size_t fileNameRoom = 64;

QString usable(const QString& candidate) {
    return !candidate.isEmpty() && FolderExists(candidate) ? candidate : QString();
}

// One private folder per base, removed when the library unloads.
QString privateFolderIn(const QString& base) {
    static std::map<QString, std::unique_ptr<platform::MarkedTempFolder>> folders;
    auto& folder = folders[base];
    if (folder && FolderExists(folder->path()))
        return WithTrailingBackslash(folder->path());
    folder = std::make_unique<platform::MarkedTempFolder>(base, privateFolderName);
    return FolderExists(folder->path()) ? WithTrailingBackslash(folder->path()) : QString();
}

} // namespace

bool FolderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString WithTrailingBackslash(const QString& path) {
    return path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

QString WithoutTrailingBackslash(const QString& path) {
    return path.size() >= 2 && path.endsWith('/') ? path.chopped(1) : path;
}

QString ReadEnvironmentVariable(const char* name) {
    return qEnvironmentVariable(name);
}

QString GetTemporaryBase() {
    QString candidate = usable(platform::temporaryFolder());
    if (candidate.isEmpty())
        candidate = platform::programFolder();
    return WithTrailingBackslash(QDir::cleanPath(QDir::current().absoluteFilePath(candidate)));
}

QString GetTemporaryFolder() {
    return privateFolderIn(GetTemporaryBase());
}

void RemoveAbandonedFolders() {
    const QString base = GetTemporaryBase();
    platform::removeAbandonedTempFolders(base, privateFolderName);
    if (base != systemTemporaryFolder)
        platform::removeAbandonedTempFolders(systemTemporaryFolder, privateFolderName);
}

QString GetDownloadFolder() {
    const auto fits = [](const QString& folder) {
        return !folder.isEmpty() &&
               platform::toFileName(folder).size() + fileNameRoom < platform::nameBufferSize;
    };
    if (const QString folder = GetTemporaryFolder(); fits(folder))
        return folder;
    if (const QString folder = privateFolderIn(systemTemporaryFolder); fits(folder))
        return folder;
    return WithTrailingBackslash(platform::processTempFolder());
}

} // namespace dllfolders
