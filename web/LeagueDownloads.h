#pragma once

#include "ZipExtractor.h"

#include <cstdint>
#include <QString>
#include <string>

class TWebLibrary;

// The league list and single leagues, asked of the server's scripts with the
// language and the user identifier, tried again while the server gives no
// answer or answers 500, and unzipped into the caller's folder.
class TLeagueDownloads {
public:
    static constexpr std::uint16_t notUnzipped = 1004;

    explicit TLeagueDownloads(TWebLibrary& library) : library_(library) {}

    // On success `folder` names the extracted file and the code is 0.
    std::uint16_t getLeaguesList(QString& folder);
    std::uint16_t getLeague(const std::string& idName, bool subscribe, QString& folder);
    // The league list into the temporary folder; 1 and its path in `file`.
    std::uint16_t checkLeagues(QString& file);
    // A league archive the server named, through the web access switch.
    std::uint16_t loadLeagueFile(const QString& serverName, QString& folder);
    // Any server archive, unzipped into `folder`.
    std::uint16_t getFile(const QString& serverPath, QString& folder);

private:
    void log(const std::string& text, std::uint16_t level) const;
    // The download tried again while the server gives no answer or answers
    // 500, with the download window on screen throughout; `local` names the
    // downloaded file.
    std::uint16_t attemptDownload(const std::string& request, QString& local);
    std::uint16_t downloadWithRetries(const std::string& request, QString& folder,
                                      TZipExtractor::Kind kind, const char* failure, bool listLog);
    bool unzipInto(QString& folder, const QString& archive, TZipExtractor::Kind kind);

    TWebLibrary& library_;
};
