#pragma once

#include <cstdint>

// The six values of the league table selection, in the order they travel.
struct TTableValues {
    uint16_t tableKind = 1; // 1 league, 2 attack, 3 defence table
    uint16_t venue = 1;     // 1 home and away, 2 home, 3 away games
    uint16_t firstMatchday = 1;
    uint16_t lastMatchday = 1;
    uint16_t matchdayCount = 1;   // matchdays of the span, or the N of the last N matches
    uint16_t lastMatchesMode = 0; // 1: each team's last N matches
    bool operator==(const TTableValues&) const = default;
};

// What each choice of the table selection makes of the six values, for a
// league of `numberOfMatchdays` whose last played matchday is L.
class TTableSelection {
public:
    TTableSelection(int numberOfMatchdays, int lastPlayedMatchday);

    int lastPlayed() const { return lastPlayed_; }
    // H: the last matchday of the first half.
    int half() const { return half_; }
    bool lastMatchesEnabled() const { return lastPlayed_ != 1; }
    bool halvesEnabled() const { return lastPlayed_ > half_; }
    // The entry the N list preselects for the caller's count (1-based, 0 none).
    int presetCount(int givenCount) const;

    void setTableKind(uint16_t kind) { values_.tableKind = kind; }
    void setVenue(uint16_t venue) { values_.venue = venue; }
    void chooseAll();
    void chooseLastMatches(int n);
    void choosePeriod(int first, int last);
    void chooseFirstHalf();
    void chooseSecondHalf();

    const TTableValues& values() const { return values_; }

private:
    void setSpan(int first, int last);

    int lastPlayed_;
    int half_;
    TTableValues values_;
};
