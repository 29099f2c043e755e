#pragma once

#include "IniFile.h"

#include <QString>

struct TRecordLeagueInfo;

// The report of an automatic update: one INI section per league fetched,
// "1", "2", ... in download order, read by the host's list of updated
// leagues; a league whose file on the server was not that league has its
// section too, marked "Invalid". The file comes into being with the first
// league.
class TUpdateReport {
public:
    // "update<tick>.ini" in the folder (ending with "/").
    explicit TUpdateReport(const QString& folder);

    const QString& fileName() const { return file_.path(); }
    void Add(const TRecordLeagueInfo& league);
    void AddInvalid(const TRecordLeagueInfo& league);
    int count() const { return count_; }
    int fetched() const { return fetched_; }

private:
    void Write(const TRecordLeagueInfo& league, bool invalid);

    platform::IniFile file_;
    int count_ = 0;
    int fetched_ = 0;
};
