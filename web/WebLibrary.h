#pragma once

#include "DataConfig.h"
#include "DataServices.h"
#include "Downloader.h"
#include "LangMgr.h"
#include "LogFileMgr.h"
#include "RasEncaps.h"
#include "ServerFiles.h"
#include "WEBResource.h"
#include "ZipExtractor.h"

#include <cstdint>
#include <QString>
#include <string>

// Everything the web library holds between Start and Stop. Members are freed
// in reverse order: the language manager first, the logs last, so that every
// other part may still log while it goes.
class TWebLibrary {
public:
    TWebLibrary(const QString& settingsKey, const std::string& userText,
                const std::string& agentSuffix);
    TWebLibrary(const TWebLibrary&) = delete;
    TWebLibrary& operator=(const TWebLibrary&) = delete;

    void log(const std::string& text, std::uint16_t level) { logs_.append(text, level); }
    TLogFileMgr& logs() { return logs_; }
    const TWEBResource& resource() const { return resource_; }
    TDataConfig& config() { return config_; }
    TDataServices& services() { return services_; }
    TLangMgr& langMgr() { return langMgr_; }
    TDownloader& downloader() { return downloader_; }
    TServerFiles& serverFiles() { return serverFiles_; }
    const TZipExtractor& extractor() const { return extractor_; }

    // The server's base address: the setting, else the library's own default.
    QString baseAddress() const;
    // A configured address naming "localhost" counts as always connected.
    bool localServer() const;
    // 4 at once for a local server.
    std::uint16_t connectionState() const;
    void setSending(bool on) { connection_.SetSending(on); }
    // The private temporary folder, with a trailing "/".
    static QString temporaryFolder();
    // "lang=<code>&userid=<identifier>", the values escaped for a query.
    std::string requestIdentity() const;

private:
    TLogFileMgr logs_;
    TWEBResource resource_;
    std::string userIdentifier_;
    TRasEncaps connection_;
    TDataConfig config_;
    TDataServices services_;
    TZipExtractor extractor_;
    TDownloader downloader_;
    TServerFiles serverFiles_;
    TLangMgr langMgr_;
};

// Sets the sending flag of the connection for the life of the object.
class TSendingScope {
public:
    explicit TSendingScope(TWebLibrary& library) : library_(library) { library_.setSending(true); }
    ~TSendingScope() { library_.setSending(false); }
    TSendingScope(const TSendingScope&) = delete;
    TSendingScope& operator=(const TSendingScope&) = delete;

private:
    TWebLibrary& library_;
};
