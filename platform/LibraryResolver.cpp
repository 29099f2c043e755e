/*
 * Maps the program's library names to files. toLibraryFileName rewrites the suffix.
 * resolveLibraryPath tries the exact name in the folder first, then a case-insensitive listing.
 * findLibraries matches a wildcard after the same rewrite.
 */
#include "LibraryResolver.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {
namespace {

const QString windowsSuffix = QStringLiteral(".dll");
const QString librarySuffix = QStringLiteral(".so");

// For example "BrezolData.DLL" becomes "BrezolData.so", "brezolen" becomes "brezolen.so", and
// "x.so.1" stays as it is; the dot test looks only at the part after the last slash.
QString toLibraryFileName(const QString& name) {
    if (name.endsWith(windowsSuffix, Qt::CaseInsensitive))
        return name.left(name.size() - windowsSuffix.size()) + librarySuffix;
    if (!QFileInfo(name).fileName().contains('.'))
        return name + librarySuffix;
    return name;
}

} // namespace

QString resolveLibraryPath(const QString& name, const QString& folder) {
    if (name.contains('/'))
        return name;
    const QString fileName = toLibraryFileName(name);
    const QDir dir(folder);
    // The name as given needs no listing of the folder.
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // With no match, the exact-name path is still returned, so the caller always gets a path
    // inside the folder.
    return dir.filePath(fileName);
}

QString resolveLibraryPath(const QString& name) { return resolveLibraryPath(name, programFolder()); }

QStringList findLibraries(const QString& pattern, const QString& folder) {
    const QRegularExpression matcher(
        QRegularExpression::wildcardToRegularExpression(toLibraryFileName(pattern)),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    QStringList found;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase)) {
        if (matcher.match(entry).hasMatch())
            found << dir.filePath(entry);
    }
    return found;
}

QString derivedBaseName(const QString& libraryFileName) {
    const int dot = libraryFileName.lastIndexOf('.');
    const int slash = libraryFileName.lastIndexOf('/');
    // A dot that does not come after the last slash means no extension: "dir.d/brezolen" gives
    // "dir.d/brezolen.", while "a.b.so" keeps everything through its last dot and gives "a.b.".
    if (dot <= slash)
        return libraryFileName + '.';
    return libraryFileName.left(dot + 1);
}

} // namespace platform
