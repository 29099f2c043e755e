#pragma once

#include <cstdint>
#include <QString>
#include <string>
#include <vector>

namespace data {

// The leagues up/down file: for a league of a country, the lower leagues its
// relegated teams go down to and the upper leagues its promoted teams go up
// to, each with the number of teams moved. Names are the stored (8-bit) names
// of the league files. The program only reads this file.
class TLeagueDataUpDown {
public:
    struct Entry {
        std::string league;
        std::int32_t teams = 0;
        // 1 for a lower league (down), 0 for an upper one (up).
        int kind = 0;
    };

    explicit TLeagueDataUpDown(QString fileName);

    // Replaces the entries by those of that league: of every matching league
    // element in document order, its down entries then its up entries. True
    // when at least one entry was read; a missing or damaged file reads none.
    bool Load(const std::string& country, const std::string& league);
    // The first entry of that league name (exact, case-sensitive) gives its
    // number of teams.
    bool FindLeague(const std::string& league, std::int32_t& teams) const;
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    QString fileName_;
    std::vector<Entry> entries_;
};

} // namespace data
