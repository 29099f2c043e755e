#pragma once

#include "IniFile.h"

#include <QString>

struct TRecordLeagueInfo;

// The report of an automatic update: one INI section per league fetched,
// "1", "2", ... in download order, read by the host's list of updated
// leagues. The file comes into being with the first league.
class TUpdateReport {
public:
    // "update<tick>.ini" in the folder (ending with "/").
    explicit TUpdateReport(const QString& folder);

    const QString& fileName() const { return file_.path(); }
    void Add(const TRecordLeagueInfo& league);
    int count() const { return count_; }

private:
    platform::IniFile file_;
    int count_ = 0;
};
