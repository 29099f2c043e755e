/*
 * Wraps the downloader with the web access switch and a one-day in-memory cache of kinds 1 to 6; a
 * zipped list is unzipped into the temporary folder before it is cached. serverFile fetches
 * files.ini this way and reads one server path from its Files section, leaving the local list for
 * the caller to delete.
 */
#include "ServerFiles.h"

#include "AtomicFile.h"
#include "IniFile.h"
#include "WebLibrary.h"

#include <QFile>

namespace {

const QString serverListName = QStringLiteral("files.ini");
const QString filesSection = QStringLiteral("Files");
const QString defaultVersionName = QStringLiteral("version.ini");
constexpr qint64 cacheSeconds = 24 * 60 * 60;

} // namespace

bool TServerFiles::fetch(int kind, QString& path, const QString& title, std::uint16_t& code) {
    code = switchedOff;
    if (!library_.config().webAccess())
        return false;
    code = TDownloader::done;
    // Archive kinds 9, 11 and 12 fall outside this range, so they are never cached and get the
    // archive limit instead.
    const bool cached = kind >= 1 && kind <= cachedKinds;
    if (cached) {
        const std::optional<CachedList>& entry = cache_[kind - 1];
        // A hit writes the cached bytes again to their last local file, so the caller gets the
        // file back even after deleting it.
        if (entry && entry->fetched.secsTo(QDateTime::currentDateTimeUtc()) < cacheSeconds &&
            platform::saveFileAtomically(entry->file, entry->contents)) {
            path = entry->file;
            return true;
        }
    }
    code = library_.downloader().download(
        path, title, cached ? TDownloader::listLimit : TDownloader::archiveLimit);
    if (!cached || code != TDownloader::done)
        return code == TDownloader::done;
    if (path.contains(QStringLiteral(".ZIP"), Qt::CaseInsensitive)) {
        const QString folder = TWebLibrary::temporaryFolder();
        QString name;
        if (library_.extractor().unzip(folder, path, TZipExtractor::Kind::serverList, name)) {
            QFile::remove(path);
            path = folder + name;
        }
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        cache_[kind - 1] = CachedList{QDateTime::currentDateTimeUtc(), file.readAll(), path};
    // This is still true when the file cannot be read; the cache then keeps its old entry.
    return true;
}

bool TServerFiles::serverFile(int kind, QString& listPath, QString& name, std::uint16_t& code) {
    listPath = serverListName;
    if (!fetch(serverList, listPath, QStringLiteral("Server"), code))
        return false;
    const platform::IniFile list(listPath);
    switch (kind) {
    case versionFile:
        // The version check runs only when the server names its own version file.
        name = list.readString(filesSection, QStringLiteral("Version"), defaultVersionName);
        // A missing key yields the default name and so counts as no version file.
        return name != defaultVersionName;
    case flagsList:
        name = list.readString(filesSection, QStringLiteral("Flags"));
        break;
    case blazonsList:
        name = list.readString(filesSection, QStringLiteral("Blazons"));
        break;
    default:
        return false;
    }
    return !name.isEmpty();
}
