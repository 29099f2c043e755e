#include "ProgramFolder.h"

#include "ProcFolder.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <QDir>
#include <QFileInfo>
#include <string>
#include <sys/auxv.h>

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
    std::ifstream maps(procFolder().toStdString() + "/self/maps");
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

// The file the code at `address` was loaded from as the loader knows it,
// links resolved, for where /proc is not mounted: a library by the path it
// was loaded by, the program by the path it was started by (the loader knows
// it only as typed, which may be a bare name found on the PATH).
QString fileLoadedAt(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    const char* loaded = info.dli_fname;
    if (loaded == program_invocation_name)
        loaded = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    return loaded ? QFileInfo(QString::fromLocal8Bit(loaded)).canonicalFilePath() : QString();
}

QString folderOfThisModule() {
    const void* self = reinterpret_cast<const void*>(&folderOfThisModule);
    // The mapping of a loaded module never changes.
    static const QString folder = [self] {
        QString file = fileMappedAt(self);
        if (file.isEmpty())
            file = fileLoadedAt(self);
        return QFileInfo(file).absolutePath();
    }();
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
