/*
 * Runs each HTTP download of the web library. download checks the cancel flag, the connection
 * state and that the address is on the configured server, then streams the body into a QSaveFile
 * in the temporary folder while the download window, the progress message and the log follow it.
 * Cancel, from the window or the input guard, sets a flag that the wait callback and waitFor read
 * between events. Each ending is sorted into one code, and a failure keeps a sentence in the
 * user's language as its cause. The download window exists only under a QApplication.
 */
#include "Downloader.h"

#include "CodePage.h"
#include "FormatText.h"
#include "FormHTTP.h"
#include "InputGuard.h"
#include "LogFile.h"
#include "SafeFileName.h"
#include "WebLibrary.h"
#include "WindowMessage.h"

#include <algorithm>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

namespace {

// Sent to the caller's progress window with the bytes received and the length, and with 0 and 0
// once the transfer ends.
constexpr std::uint32_t progressMessage = 1124;
constexpr std::int32_t failureFormatText = 13001; // "Failed: %d %s"
constexpr std::int32_t cutFormatText = 13002;     // "Cut at its limit of %d bytes"
constexpr std::int32_t cancelText = 63;           // "&Cancel"
// Connection state n is named by text 53 + n ("No available internet connection"...).
constexpr std::int32_t connectionStateTexts = 53;
// The causes of a failure, each naming the server (or the folder written into).
constexpr std::int32_t unreachableText = 63620;
constexpr std::int32_t httpErrorText = 63621;
constexpr std::int32_t incompleteText = 63622;
constexpr std::int32_t tooLargeText = 63623;
constexpr std::int32_t unwritableText = 63624;
constexpr std::int32_t unpackingText = 63625;
constexpr std::int32_t outsideServerText = 63626;
// The pause between attempts runs in short slices between looks at the events.
constexpr int waitSliceMilliseconds = 20;

// Shows the hourglass for the life of the object, when there is a screen.
class WaitCursor {
public:
    // A core application without widgets has no cursor to change, so active_ records whether a
    // QApplication exists and the destructor restores only what was set.
    WaitCursor() : active_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (active_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (active_)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool active_;
};

bool sameServer(const QUrl& address, const QUrl& base) {
    return address.isValid() && address.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0 &&
           address.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           address.port(0) == base.port(0) && !base.host().isEmpty();
}

} // namespace

TDownloader::TDownloader(TWebLibrary& library, const std::string& agentSuffix)
    : library_(library), client_(agentSuffix) {
    // Only a widget application gets the download window, whose Cancel calls cancel.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        form_ = std::make_unique<TFormHTTP>([this] { cancel(); });
}

bool TDownloader::waitFor(int milliseconds) {
    // Under the guard, a cancel from the window or from the guarded key ends the wait early.
    const TInputGuard guard(form_.get(), [this] { cancel(); });
    // A negative pause waits nothing.
    const QDeadlineTimer deadline(std::max(milliseconds, 0));
    // Each pass handles events and then sleeps 20 ms or the time left, whichever is less; a wait
    // of 50 ms sleeps 20, 20, then 10.
    while (!cancelled_ && !deadline.hasExpired()) {
        TInputGuard::processEvents();
        QThread::msleep(static_cast<unsigned long>(
            std::min<qint64>(waitSliceMilliseconds, deadline.remainingTime())));
    }
    return !cancelled_;
}

TDownloader::~TDownloader() = default;

void TDownloader::setDisplayMode(std::uint16_t mode) {
    if (form_)
        form_->setDisplayMode(mode);
}

void TDownloader::holdWindow(bool held) {
    if (form_)
        form_->hold(held);
}

void TDownloader::log(const std::string& text, std::uint16_t level) const {
    library_.log(text, level);
}

// A path that holds "http" is a full address; it is followed only when it is
// on the configured server, as is the address a relative path makes.
bool TDownloader::resolveAddress(const QString& path, QString& address) const {
    const QString base = library_.baseAddress();
    // A path containing http anywhere is taken as a full address; any other path is appended to
    // the base as it stands.
    address = path.contains(QStringLiteral("http")) ? path : base + path;
    if (sameServer(QUrl(address), QUrl(base)))
        return true;
    log("Refused address outside the server: " + platform::toAnsi(address), TLogFile::error);
    return false;
}

// The format is read as text, never handed to printf.
QString TDownloader::text(std::int32_t id, const QStringList& values) const {
    return FormatText(library_.langMgr().GetString(id), values);
}

QString TDownloader::transferFailure(const THttpClient::Reply& reply) const {
    const QString server = library_.baseAddress();
    // A status that came and lies outside 200 to 299 names the HTTP error; with no status or a 2xx
    // status, the cause is incomplete when a connection was made and unreachable otherwise.
    if (reply.status != 0 && (reply.status < 200 || reply.status > 299))
        return text(httpErrorText, {server, QString::number(reply.status)});
    return text(reply.connected ? incompleteText : unreachableText, {server});
}

void TDownloader::fail(const QString& failure, const QString& cause) {
    failureCause_ = cause;
    log(platform::toAnsi(cause), TLogFile::error);
    if (form_)
        form_->showFailure(failure, cause);
}

// The window opens with the title only to show the cause and is then closed; the answer is failed
// in every case.
std::uint16_t TDownloader::refuse(const QString& title, const QString& cause) {
    if (form_)
        form_->refuseDownload(title);
    fail({}, cause);
    if (form_)
        form_->endDownload();
    return failed;
}

void TDownloader::unpackingFailed() {
    fail({}, text(unpackingText, {library_.baseAddress()}));
}

std::uint16_t TDownloader::download(QString& path, const QString& title, std::int64_t sizeLimit,
                                    const QString& targetName) {
    // Status and cause are cleared for each transfer, so lastStatus and failureCause describe this
    // one; the cancel flag is kept until beginOperation clears it.
    lastStatus_ = 0;
    failureCause_.clear();
    if (cancelled_) {
        log("Cancelled by the user", TLogFile::error);
        return cancelledByUser;
    }
    const QString shownTitle = title.isEmpty() ? path : title;
    const std::uint16_t state = library_.connectionState();
    // Only the open and sending states allow a transfer; any other state picks its text as 53 plus
    // the state's number.
    if (state != TRasEncaps::open && state != TRasEncaps::sending) {
        log("No internet connection (state " + std::to_string(state) + ")", TLogFile::error);
        return refuse(shownTitle, text(connectionStateTexts + state));
    }
    QString address;
    if (!resolveAddress(path, address))
        return refuse(shownTitle, text(outsideServerText, {address, library_.baseAddress()}));
    // The local name is the part after the last slash or backslash, so leagues\a/fr.zip gives
    // fr.zip; a path ending in a slash gives an empty name and fails with no window and no cause.
    const QString served =
        QString(targetName.isEmpty() ? path : targetName).replace('\\', '/').section('/', -1);
    if (served.isEmpty()) {
        log("No local file name for " + platform::toAnsi(path), TLogFile::error);
        return failed;
    }

    const WaitCursor cursor;
    if (form_)
        form_->beginDownload(shownTitle, library_.langMgr().GetString(cancelText));
    log("Contacting " + platform::toAnsi(library_.baseAddress()), TLogFile::information);
    // From here path names the local file, even when the transfer later fails; the name is made
    // safe for the file system and any old file is removed.
    path = TWebLibrary::temporaryFolder() + platform::safeFileName(served);
    QFile::remove(path);

    // QSaveFile writes aside and replaces the target only on commit, so a failed transfer leaves
    // no partial file at path.
    QSaveFile file(path);
    std::uint16_t code = done;
    const auto progress = [this](std::int64_t received, std::int64_t length) {
        if (form_)
            form_->showProgress(received, length);
        // Only a known length goes to the progress window; the download window gets every update.
        if (length >= 0)
            platform::sendWindowMessage(progressWindow_, progressMessage, received, length);
    };
    const auto logLine = [this](const std::string& text, std::uint16_t level) { log(text, level); };
    const TInputGuard guard(form_.get(), [this] { cancel(); });
    // Handed to the client as its wait callback: it handles pending events, where a cancel can
    // arrive, and answers false once cancelled.
    const auto wait = [this] {
        TInputGuard::processEvents();
        return !cancelled_;
    };
    // The three timeouts are read from the configuration at each download, with the caller's size
    // limit as the fourth limit.
    const THttpClient::Limits limits{library_.config().connectTimeout(),
                                     library_.config().stalledTimeout(),
                                     library_.config().totalTimeout(), sizeLimit};
    THttpClient::Reply reply;
    if (file.open(QIODevice::WriteOnly)) {
        reply = client_.get(platform::toAnsi(address), file, limits, progress, logLine, wait);
    } else {
        reply.writeFailed = true;
        reply.error = "cannot create the local file";
    }
    lastStatus_ = reply.status;
    log("Request done (error=" + std::to_string(reply.transferred ? 0 : 1) +
            " - Status code=" + std::to_string(reply.status) + ")",
        TLogFile::detail);
    log("Reason phrase: " + platform::toAnsi(reply.reason), TLogFile::detail);

    const auto unwritable = [this] {
        return text(unwritableText, {TWebLibrary::temporaryFolder()});
    };
    // The checks run in order, so a cancel wins over a size cut, a write failure or a bad status;
    // only a transfer that passes all of them reaches the commit.
    if (reply.cancelled) {
        log("Cancelled by the user", TLogFile::error);
        code = cancelledByUser;
    } else if (reply.tooLarge) {
        log("File larger than " + std::to_string(sizeLimit) + " bytes", TLogFile::error);
        fail(text(cutFormatText, {QString::number(sizeLimit)}),
             text(tooLargeText, {library_.baseAddress()}));
        code = cutAtLimit;
    } else if (reply.writeFailed) {
        log("Status: " + std::to_string(reply.status), TLogFile::error);
        fail({}, unwritable());
        code = failed;
    } else if (!reply.transferred || reply.status < 200 || reply.status > 299) {
        if (!reply.transferred) {
            log("Socker error (error=0 - Status code=" + std::to_string(reply.status) + ")",
                TLogFile::detail);
            log(reply.error, TLogFile::error);
        }
        const QString failure =
            text(failureFormatText, {QString::number(reply.status), reply.reason});
        log(platform::toAnsi(failure), TLogFile::error);
        fail(failure, transferFailure(reply));
        code = failed;
    } else if (!file.commit()) {
        log("Status: " + std::to_string(reply.status), TLogFile::error);
        fail({}, unwritable());
        code = failed;
    }
    // What a failed transfer wrote is thrown away.
    if (code != done)
        file.cancelWriting();
    // The 0, 0 message tells the progress window that the transfer is over, whatever the code.
    platform::sendWindowMessage(progressWindow_, progressMessage, 0, 0);
    if (form_)
        form_->endDownload();
    return code;
}
