#pragma once

#include "LeagueReplacement.h"

#include <functional>
#include <QString>
#include <string>

class TDataBinding;
class TWebBinding;
struct TRecordLeagueInfo;

// Fetches a league of the server's list into the data folder. The server
// names the file and sends what it likes, so the league is unzipped into a
// private folder first and lands in the data folder only when it is the
// league asked for: a league file ".chp" whose name is the league's base
// name (blanks may stand for "_"), that the data library opens and that
// holds the years, country and league of its entry. No other file of the
// data folder is ever replaced, and a file replaced is first kept among the
// replaced leagues.
class TLeagueFetch {
public:
    enum class Outcome {
        written,  // landed where the data folder had no file of its name
        replaced, // landed over the data folder's file of its name, kept first
        failed,   // not downloaded, or not under the name of the league asked for
        refused,  // the league, but not installed: `Landing::installation` tells why
        invalid,  // the server's file is not a league file, or not the league of its entry
        declined, // its file here left as it was, as `BeforeReplacing` asked
    };

    // Where a league fetched went: its file in the data folder once it
    // landed, and the copy kept of the file it replaced; or why the web
    // library could not download it, in the language library's encoding.
    struct Landing {
        QString written;
        leaguereplacement::Installation installation;
        std::string downloadFailure;
    };

    TLeagueFetch(const TWebBinding& web, const TDataBinding& data, const QString& dataFolder)
        : web_(web), data_(data), dataFolder_(dataFolder) {}

    // A name of the server's list that may be asked for: a plain file name
    // without folder parts, "..", control characters, or more bytes than a
    // file name holds.
    static bool IsAcceptedName(const std::string& fileName);
    // Whether the extracted file is the league file of that base name.
    static bool IsLeagueFileOf(const QString& extractedName, const std::string& baseName);

    // Called with the file name before the league replaces the data
    // folder's file of that name; false leaves that file as it is.
    using BeforeReplacing = std::function<bool(const QString& fileName)>;

    // With `subscribe` the server counts the league as followed.
    Outcome Fetch(const TRecordLeagueInfo& league, bool subscribe, Landing& landing,
                  const BeforeReplacing& beforeReplacing = {}) const;

private:
    // Whether the data library opens the file as the league of the entry.
    bool IsLeague(const QString& path, const TRecordLeagueInfo& league) const;

    const TWebBinding& web_;
    const TDataBinding& data_;
    QString dataFolder_;
};
