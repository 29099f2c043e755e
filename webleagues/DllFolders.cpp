#include "DllFolders.h"

#include "CodePage.h"
#include "ExportCall.h"
#include "ProcessTempFolder.h"
#include "ProgramFolder.h"

#include <map>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace dllfolders {

namespace {

const QString privateFolderTemplate = QStringLiteral("brezolleagues-XXXXXX");
const QString programName = QStringLiteral("Brezolant");
// Room left in a host buffer for the file names of downloads and reports.
constexpr std::size_t fileNameRoom = 64;

QString usable(const QString& candidate) {
    return !candidate.isEmpty() && FolderExists(candidate) ? candidate : QString();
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

QString GetWindowsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           programName;
}

QString GetTemporaryBase() {
    QString candidate = usable(ReadEnvironmentVariable("TMP"));
    if (candidate.isEmpty())
        candidate = usable(ReadEnvironmentVariable("TEMP"));
    if (candidate.isEmpty())
        candidate = usable(GetWindowsFolder());
    if (candidate.isEmpty())
        candidate = platform::programFolder();
    return WithTrailingBackslash(QDir::cleanPath(QDir::current().absoluteFilePath(candidate)));
}

QString GetTemporaryFolder() {
    // One private folder per base, removed when the library unloads.
    static std::map<QString, std::unique_ptr<QTemporaryDir>> folders;
    const QString base = GetTemporaryBase();
    auto& folder = folders[base];
    if (!folder || !folder->isValid() || !FolderExists(folder->path()))
        folder = std::make_unique<QTemporaryDir>(base + privateFolderTemplate);
    return folder->isValid() ? WithTrailingBackslash(folder->path()) : QString();
}

QString GetDownloadFolder() {
    const QString folder = GetTemporaryFolder();
    if (!folder.isEmpty() && platform::toAnsi(folder).size() + fileNameRoom < exportcall::textSize)
        return folder;
    return WithTrailingBackslash(platform::processTempFolder());
}

} // namespace dllfolders
