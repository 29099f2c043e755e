#pragma once

#include "HttpClient.h"
#include "ZipExtractor.h"

#include <cstdint>
#include <memory>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class TFormHTTP;
class TWebLibrary;

// The one transfer every download goes through: a GET of a server path into
// a file of the private temporary folder, with the download window, the
// progress message 1124 to the caller's window and the log lines. While it
// waits, the user may cancel with the Escape key or the download window's
// Cancel button; a cancelled operation makes no further transfer until the
// next operation begins. A failed or cancelled transfer leaves no file.
class TDownloader {
public:
    static constexpr std::uint16_t done = 0;
    static constexpr std::uint16_t failed = 1000;
    static constexpr std::uint16_t cancelledByUser = 1002;
    // The body passed its size limit: the transfer was cut there.
    static constexpr std::uint16_t cutAtLimit = 1006;

    // The most a transfer may bring, a little above what its kind holds: an
    // archive holds one entry within the extractor's limit, plus its headers;
    // the server's list and version files are small.
    static constexpr std::int64_t archiveLimit = TZipExtractor::sizeLimit + 1024 * 1024;
    static constexpr std::int64_t listLimit = 4 * 1024 * 1024;

    TDownloader(TWebLibrary& library, const std::string& agentSuffix);
    ~TDownloader();

    // `path` is a server path, or a full address on the server's own host; on
    // return it names the local file. `targetName`, when given, names the
    // local file instead of the path's last part. A body longer than
    // `sizeLimit` bytes fails the transfer.
    std::uint16_t download(QString& path, const QString& title, std::int64_t sizeLimit,
                           const QString& targetName = {});
    // The HTTP status of the last reply, 0 when none came.
    long lastStatus() const { return lastStatus_; }
    // Why the operation's last transfer or unpacking failed, a sentence in
    // the user's language naming the server; empty when it did not fail.
    const QString& failureCause() const { return failureCause_; }
    // What the server sent could not be unpacked.
    void unpackingFailed();
    // Each operation of the library begins here: the user's cancel of an
    // earlier one no longer holds, nor an earlier failure.
    void beginOperation() {
        cancelled_ = false;
        failureCause_.clear();
    }
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // Waits that long, windows responsive; false when the user cancelled.
    bool waitFor(int milliseconds);

    void setProgressWindow(QWidget* window) { progressWindow_ = window; }
    void setDisplayMode(std::uint16_t mode);
    // While held, the download window stays on screen whatever the display
    // mode, through the transfers and the pauses between them.
    void holdWindow(bool held);

private:
    void log(const std::string& text, std::uint16_t level) const;
    bool resolveAddress(const QString& path, QString& address) const;
    // The language's text `id` with its "%d" and "%s" filled in order.
    QString text(std::int32_t id, const QStringList& values = {}) const;
    // The cause of a transfer that ended without the file.
    QString transferFailure(const THttpClient::Reply& reply) const;
    // Keeps and logs the cause, and shows it under the download's failure
    // line (which may be empty).
    void fail(const QString& failure, const QString& cause);
    // A download refused before its transfer: its window tells why.
    std::uint16_t refuse(const QString& title, const QString& cause);

    TWebLibrary& library_;
    THttpClient client_;
    std::unique_ptr<TFormHTTP> form_; // none without a QApplication
    QPointer<QWidget> progressWindow_;
    long lastStatus_ = 0;
    bool cancelled_ = false;
    QString failureCause_;
};
