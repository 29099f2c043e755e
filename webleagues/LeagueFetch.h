#pragma once

#include <functional>
#include <QString>
#include <string>

class TWebBinding;
struct TRecordLeagueInfo;

// Fetches a league of the server's list into the data folder. The server
// names the file, so the league is unzipped into a private folder first and
// lands in the data folder only when it is the league asked for: a league
// file ".chp" whose name is the league's base name (blanks may stand for
// "_"). No other file of the data folder is ever replaced.
class TLeagueFetch {
public:
    TLeagueFetch(const TWebBinding& web, const QString& dataFolder)
        : web_(web), dataFolder_(dataFolder) {}

    // A name of the server's list that may be asked for: a plain file name
    // without folder parts, "..", control characters, or more bytes than a
    // file name holds.
    static bool IsAcceptedName(const std::string& fileName);
    // Whether the extracted file is the league file of that base name.
    static bool IsLeagueFileOf(const QString& extractedName, const std::string& baseName);

    // Called with the file name before the league replaces the data
    // folder's file of that name; false leaves that file as it is.
    using BeforeReplacing = std::function<bool(const QString& fileName)>;

    // With `subscribe` the server counts the league as followed. On success
    // `written` names the league file in the data folder.
    bool Fetch(const TRecordLeagueInfo& league, bool subscribe, QString& written,
               const BeforeReplacing& beforeReplacing = {}) const;

private:
    const TWebBinding& web_;
    QString dataFolder_;
};
