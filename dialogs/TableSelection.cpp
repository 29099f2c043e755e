/*
 * Turns each choice of the league table selection into the six values: every choose call rewrites
 * the first, last, count and mode fields and leaves table kind and venue alone. The constructor
 * starts on the whole season played so far.
 */
#include "TableSelection.h"

#include <algorithm>

TTableSelection::TTableSelection(int numberOfMatchdays, int lastPlayedMatchday)
    : lastPlayed_(lastPlayedMatchday), half_(numberOfMatchdays / 2) {
    chooseAll();
}

int TTableSelection::presetCount(int givenCount) const {
    // With L 10, a count of 15 gives 10 and -3 gives 0.
    return std::clamp(givenCount, 0, std::max(lastPlayed_, 0));
}

void TTableSelection::setSpan(int first, int last) {
    values_.firstMatchday = uint16_t(first);
    values_.lastMatchday = uint16_t(last);
    // The count is the span's length, never negative: 18..25 gives 8, and a first matchday past
    // the last gives 0.
    values_.matchdayCount = uint16_t(std::max(last - first + 1, 0));
    values_.lastMatchesMode = 0;
}

void TTableSelection::chooseAll() {
    setSpan(1, lastPlayed_);
}

void TTableSelection::chooseLastMatches(int n) {
    values_.firstMatchday = 1;
    values_.lastMatchday = uint16_t(lastPlayed_);
    values_.matchdayCount = uint16_t(std::max(n, 0));
    values_.lastMatchesMode = 1;
}

void TTableSelection::choosePeriod(int first, int last) {
    setSpan(first, last);
}

void TTableSelection::chooseFirstHalf() {
    // With 34 matchdays H is 17, so the halves are 1..17 and 18..L.
    setSpan(1, half_);
}

void TTableSelection::chooseSecondHalf() {
    setSpan(half_ + 1, lastPlayed_);
}
