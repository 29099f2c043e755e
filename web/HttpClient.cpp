/*
 * Performs one HTTP or HTTPS GET through a libcurl multi handle driven from the caller's thread,
 * streaming the body into a QIODevice. get configures the easy handle, then alternates
 * curl_multi_perform, a poll of at most 50 ms and the caller's wait callback until the transfer
 * ends or wait answers false. A Transfer record, handed to both libcurl callbacks, carries the
 * state they share with get: the header callback keeps the status line's reason, and the body
 * callback enforces the size limit, writes and reports progress. Afterwards get folds libcurl's
 * result and the callbacks' flags into one Reply.
 */
#include "HttpClient.h"

#include "LogFile.h"

#include <curl/curl.h>
#include <memory>
#include <QIODevice>

namespace {

constexpr const char* agentText = "Mozilla/3.0 (compatible)";
constexpr const char* acceptHeader =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
// How long one wait for network activity lasts before the caller's events run.
constexpr int pollMilliseconds = 50;

// Lives on get's stack for the whole loop; libcurl receives its address as the user pointer of
// both callbacks.
struct Transfer {
    CURL* handle;
    QIODevice* body;
    const THttpClient::Progress* progress;
    const THttpClient::Log* log;
    std::int64_t limit;
    std::int64_t received = 0;
    bool headerSeen = false;
    bool writeFailed = false;
    bool tooLarge = false;
    QString reason = {};
};

// Called once per header line, including the blank line that ends the header; returning the full
// size tells libcurl the line was taken.
size_t receiveHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (!transfer.headerSeen) {
        transfer.headerSeen = true;
        (*transfer.log)("Receiving header", TLogFile::detail);
    }
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 404 Not Found": the reason is what follows the status code.
        (*transfer.log)("Header begin", TLogFile::detail);
        const QList<QByteArray> parts = line.split(' ');
        // "HTTP/1.1 404 Not Found" splits into four parts and parts 2 on give "Not Found"; a line
        // with no reason, such as "HTTP/2 200", leaves it empty, and each status line overwrites
        // the last.
        transfer.reason = QString::fromLatin1(parts.mid(2).join(' '));
    } else if (line.isEmpty()) {
        (*transfer.log)("Header end", TLogFile::detail);
    }
    return size * count;
}

// Returning 0 makes libcurl abort the transfer with a write error; the flag set just before tells
// get why.
size_t receiveBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    // With a limit of 1000 bytes, 900 received and a 200-byte chunk, 1100 passes the limit, so
    // none of the chunk is written.
    if (transfer.received + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;
    }
    if (transfer.body->write(data, bytes) != bytes) {
        transfer.writeFailed = true;
        return 0;
    }
    transfer.received += bytes;
    curl_off_t length = -1;
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    (*transfer.progress)(transfer.received, length);
    return size * count;
}

} // namespace

THttpClient::THttpClient(std::string agentSuffix)
    : agent_(std::string(agentText) + ' ' + agentSuffix) {}

THttpClient::Reply THttpClient::get(const std::string& url, QIODevice& body, const Limits& limits,
                                    const Progress& progress, const Log& log,
                                    const Wait& wait) const {
    Reply reply;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(),
                                                              curl_multi_cleanup);
    if (!handle || !multi) {
        reply.error = "libcurl could not start";
        return reply;
    }
    Transfer transfer{handle.get(), &body, &progress, &log, limits.bodyBytes};
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, acceptHeader), curl_slist_free_all);
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_PROXY, ""); // no proxy, not even from the environment
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits keeps its times as long because curl_easy_setopt reads these options as long from its
    // variable arguments.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    // Below one byte a second for the stalled time: the transfer has stalled.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.stalledSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.totalSeconds);
    // An announced length over the limit is refused before the body comes;
    // receiveBody holds the limit for a body of unknown length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

    curl_multi_add_handle(multi.get(), easy);
    int running = 1;
    CURLcode result = CURLE_FAILED_INIT; // stays so unless the transfer reports its end
    while (running) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (running)
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        // wait is not called once perform reports the transfer finished, so a completed download
        // cannot be marked cancelled.
        if (running && !wait()) {
            reply.cancelled = true;
            break;
        }
    }
    int pending = 0;
    // A cancel or a multi error leaves the loop before libcurl posts CURLMSG_DONE, so result then
    // stays CURLE_FAILED_INIT and transferred stays false.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &pending)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    // Removed here because multi, declared after handle, is cleaned up before it.
    curl_multi_remove_handle(multi.get(), easy);

    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Measured from the start of the transfer: above 0 once a connection was made.
    curl_off_t connectTime = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
    reply.connected = connectTime > 0;
    reply.reason = transfer.reason;
    reply.writeFailed = transfer.writeFailed;
    reply.tooLarge = transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    reply.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    reply.transferred = result == CURLE_OK && !reply.cancelled;
    // Cancel wins over a timeout, and a timeout over any other failure; a body cut off by
    // receiveBody ends in libcurl's write error and gets its text from curl_easy_strerror, with
    // tooLarge or writeFailed telling which.
    if (reply.cancelled)
        reply.error = "cancelled by the user";
    else if (reply.timedOut)
        reply.error = "Time limit reached";
    else if (!reply.transferred)
        reply.error = curl_easy_strerror(result);
    return reply;
}
