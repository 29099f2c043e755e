#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TWebLibrary;

// The fetches that respect the web access switch, with a one-day cache of the
// server's small list files, and the look-up of server paths in "files.ini".
class TServerFiles {
public:
    // Kinds of file: the lists (cached) and the archives.
    static constexpr int serverList = 1;
    static constexpr int versionFile = 2;
    static constexpr int flagsList = 3;
    static constexpr int blazonsList = 5;
    static constexpr int flagArchive = 9;
    static constexpr int blazonArchive = 11;
    static constexpr int leagueArchive = 12;

    static constexpr std::uint16_t switchedOff = 1001;

    explicit TServerFiles(TWebLibrary& library) : library_(library) {}

    // Fetches `path` (a server path; on return the local file). True when
    // `code` is 0; 1001 when web access is off, else the download's code.
    bool fetch(int kind, QString& path, const QString& title, std::uint16_t& code);
    // Fetches "files.ini" into `listPath` and reads the server path of the
    // kind's file into `name`; true when the server names one.
    bool serverFile(int kind, QString& listPath, QString& name, std::uint16_t& code);

private:
    struct CachedList {
        QDateTime fetched;
        QByteArray contents;
        QString file;
    };
    static constexpr int cachedKinds = 6;

    TWebLibrary& library_;
    std::array<std::optional<CachedList>, cachedKinds> cache_;
};
