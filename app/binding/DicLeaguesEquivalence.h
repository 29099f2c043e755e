#pragma once

#include <QString>

#include <string>
#include <vector>

// Which earlier league name of a country reads as which newer one, so that a
// league can be followed through seasons in which it was renamed. Read from
// the league equivalence file: one section per stored country name, with
// numbered "PreviousLeague%d" / "NewLeague%d" pairs from 1 without gaps.
class TDicLeaguesEquivalence {
public:
    // Appends the entries of the file; a missing file adds none.
    void LoadFromFile(const QString& fileName);
    // result becomes the new name of the first entry for this country and
    // league (ASCII letters compared without case), else the league itself.
    void FindNewLeague(const std::string& country, const std::string& league,
                       std::string& result) const;

private:
    struct Entry {
        std::string country;
        std::string previousLeague;
        std::string newLeague;
    };
    std::vector<Entry> entries_;
};
