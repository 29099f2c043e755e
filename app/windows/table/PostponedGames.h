#pragma once

#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// The games of the played matchdays that still have no score, matchday by
// matchday, game by game, with the day and month of their date.
class TPostponedGames {
public:
    struct Entry {
        int home = 0;
        int away = 0;
        int day = 0;
        int month = 0;
        int matchday = 0;
    };

    void Collect(TLeagueDataExpanded& league);
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry starts a matchday group: the first entry, or another matchday than the one before.
    bool StartsGroup(std::size_t index) const;

private:
    std::vector<Entry> entries_;
};
