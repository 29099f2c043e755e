/*
 * Builds requests to the server's league scripts, downloads the archive through the library's
 * downloader, unzips it into the caller's folder and then deletes the archive. getLeaguesList and
 * getLeague go through downloadWithRetries, which calls attemptDownload for the retries and
 * unzipInto for extraction; getFile makes a single attempt. Results are the downloader's codes,
 * notUnzipped when extraction fails, or served for checkLeagues and loadLeagueFile.
 */
#include "LeagueDownloads.h"

#include "CodePage.h"
#include "LogFile.h"
#include "TickCount.h"
#include "WebLibrary.h"

#include <QFile>

namespace {

constexpr std::uint16_t served = 1;

// Percent-encodes every byte except letters, digits and -._~, so "a b&c" becomes "a%20b%26c" and
// cannot break the query.
std::string escaped(const std::string& value) {
    return QByteArray::fromStdString(value).toPercentEncoding().toStdString();
}

// The download window with its Cancel button stays on screen from the first
// attempt to the last, the pauses included.
class HeldWindow {
public:
    // Holding on construction and releasing in the destructor releases the window on every way out
    // of attemptDownload.
    explicit HeldWindow(TDownloader& downloader) : downloader_(downloader) {
        downloader_.holdWindow(true);
    }
    ~HeldWindow() { downloader_.holdWindow(false); }
    HeldWindow(const HeldWindow&) = delete;
    HeldWindow& operator=(const HeldWindow&) = delete;

private:
    TDownloader& downloader_;
};

} // namespace

void TLeagueDownloads::log(const std::string& text, std::uint16_t level) const {
    library_.log(text, level);
}

// On success the extracted name is appended, so "/tmp/x/" with "list.txt" gives "/tmp/x/list.txt";
// on failure the folder stays as it was and the downloader is told.
bool TLeagueDownloads::unzipInto(QString& folder, const QString& archive,
                                 TZipExtractor::Kind kind) {
    QString name;
    if (!library_.extractor().unzip(folder, archive, kind, name)) {
        library_.downloader().unpackingFailed();
        return false;
    }
    folder += name;
    return true;
}

std::uint16_t TLeagueDownloads::attemptDownload(const std::string& request, QString& local) {
    // One local name serves every attempt; a tick count of 123456 gives "123456.zip".
    const QString localName = QString::number(platform::tickCount()) + QStringLiteral(".zip");
    const int attempts = library_.config().attempts();
    const int pause = library_.config().pauseBetweenAttempts();
    TDownloader& downloader = library_.downloader();
    const HeldWindow shown(downloader);
    std::uint16_t code = TDownloader::failed;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1)
            log("New attempt (" + std::to_string(attempt) + "/" + std::to_string(attempts) + ")",
                TLogFile::information);
        // Reset before each attempt, since after a download it names the downloaded file rather
        // than the request.
        local = platform::fromAnsi(request);
        code = downloader.download(local, QString(), TDownloader::archiveLimit, localName);
        // No pause follows the last attempt.
        if (downloader.cancelled() || attempt == attempts ||
            (downloader.lastStatus() != 0 && downloader.lastStatus() != 500))
            break;
        log("Wait " + std::to_string(pause) + " ms", TLogFile::information);
        // A false wait leaves the loop with the last attempt's code.
        if (!downloader.waitFor(pause))
            break;
    }
    return downloader.cancelled() ? TDownloader::cancelledByUser : code;
}

std::uint16_t TLeagueDownloads::downloadWithRetries(const std::string& request, QString& folder,
                                                    TZipExtractor::Kind kind, const char* failure,
                                                    bool listLog) {
    QString local;
    const std::uint16_t code = attemptDownload(request, local);
    if (code != TDownloader::done) {
        log(failure, TLogFile::error);
        return code;
    }
    log("Downloading completed", TLogFile::information);
    const bool unzipped = unzipInto(folder, local, kind);
    // The archive is deleted whether or not extraction succeeded.
    QFile::remove(local);
    if (!unzipped) {
        log("Extracting zip file name failed", TLogFile::error);
        return notUnzipped;
    }
    log("Decompressing zip file completed", TLogFile::information);
    if (listLog)
        log("Leagues list file name: " + platform::toAnsi(folder), TLogFile::detail);
    return TDownloader::done;
}

std::uint16_t TLeagueDownloads::getLeaguesList(QString& folder) {
    // "tmp" becomes "tmp/" so that the extracted name can be appended; an empty folder stays
    // empty.
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    library_.log("Temporary folder: " + platform::toAnsi(folder), TLogFile::detail);
    const std::string request = "download/leaguelist.php?" + library_.requestIdentity();
    library_.log("Request: " + request, TLogFile::detail);
    return downloadWithRetries(request, folder, TZipExtractor::Kind::leagueList,
                               "Downloading leagues list file failed", true);
}

std::uint16_t TLeagueDownloads::getLeague(const std::string& idName, bool subscribe,
                                          QString& folder) {
    std::string request =
        "download/league.php?idname=" + escaped(idName) + "&" + library_.requestIdentity();
    if (subscribe)
        request += "&subscribe=1";
    return downloadWithRetries(request, folder, TZipExtractor::Kind::league,
                               "Downloading league file failed", false);
}

std::uint16_t TLeagueDownloads::checkLeagues(QString& file) {
    const TSendingScope sending(library_);
    QString folder = TWebLibrary::temporaryFolder();
    const std::uint16_t code = getLeaguesList(folder);
    if (code != TDownloader::done)
        return code;
    file = folder;
    library_.services().add(TDataServices::leagueListKind, {});
    return served;
}

std::uint16_t TLeagueDownloads::loadLeagueFile(const QString& serverName, QString& folder) {
    const TSendingScope sending(library_);
    QString archive = serverName;
    std::uint16_t code = 0;
    // Either failure returns the code as fetch left it, and only a successful unzip reaches the
    // removal of the archive.
    if (!library_.serverFiles().fetch(TServerFiles::leagueArchive, archive, folder, code) ||
        !unzipInto(folder, archive, TZipExtractor::Kind::league))
        return code;
    QFile::remove(archive);
    return served;
}

std::uint16_t TLeagueDownloads::getFile(const QString& serverPath, QString& folder) {
    QString path = serverPath;
    // Makes one attempt only, without the held window or the retries of the league downloads.
    const std::uint16_t code =
        library_.downloader().download(path, QString(), TDownloader::archiveLimit);
    if (code != TDownloader::done)
        return code;
    const bool unzipped = unzipInto(folder, path, TZipExtractor::Kind::any);
    QFile::remove(path);
    return unzipped ? TDownloader::done : notUnzipped;
}
