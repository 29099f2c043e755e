#pragma once

#include <array>
#include <set>
#include <string>

// What was already fetched since Start, one list per kind: flags (3) by
// country, the league list (4), blazons (5) by season, country and league.
// Keeping them makes each flag and each league's blazons a once-per-run fetch.
class TDataServices {
public:
    static constexpr int flagKind = 3;
    static constexpr int leagueListKind = 4;
    static constexpr int blazonKind = 5;

    using Key = std::array<std::string, 4>;

    bool contains(int kind, const Key& key) const;
    void add(int kind, const Key& key);

private:
    static constexpr int kindCount = 6;
    std::array<std::set<Key>, kindCount> lists_;
};
