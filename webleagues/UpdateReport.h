#pragma once

#include "IniFile.h"
#include "LeagueReplacement.h"

#include <QString>
#include <utility>
#include <vector>

struct TRecordLeagueInfo;

// The report of an automatic update: one INI section per league fetched,
// "1", "2", ... in download order, read by the host's list of updated
// leagues. A league whose file on the server was not that league has its
// section too, marked "Invalid"; so has a league whose file here was left as
// it was ("NotUpdated", the reason, and "File", the file it names). A league
// that replaced another league's file here names the copy kept of it
// ("OtherLeagueKeptAs"). The file comes into being with the first league.
class TUpdateReport {
public:
    // "update<tick>.ini" in the folder (ending with "/").
    explicit TUpdateReport(const QString& folder);

    const QString& fileName() const { return file_.path(); }
    // A league fetched; `otherLeagueKept` is the copy of the file it
    // replaced when that file held another league.
    void Add(const TRecordLeagueInfo& league, const QString& otherLeagueKept = {});
    void AddInvalid(const TRecordLeagueInfo& league);
    void AddRefused(const TRecordLeagueInfo& league,
                    const leaguereplacement::Installation& installation);
    int count() const { return count_; }
    int fetched() const { return fetched_; }

private:
    // A value of a league's section: a text, or a file name kept whole.
    struct Note {
        QString key;
        QString value;
        bool isFileName;
    };
    using Notes = std::vector<Note>;
    void Write(const TRecordLeagueInfo& league, const Notes& notes);

    platform::IniFile file_;
    int count_ = 0;
    int fetched_ = 0;
};
