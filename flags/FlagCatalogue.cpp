/*
 * Keeps the country-to-file list as a vector searched front to back. Every lookup by country first
 * cuts it to maximumLength, so two countries that differ only past that length share one entry.
 */
#include "FlagCatalogue.h"

#include <algorithm>

const TFlagCatalogue::Entry* TFlagCatalogue::at(int n) const {
    // The index is 1-based: with three entries, n 1..3 give entries_[0..2], and 0 or 4 give null.
    return n >= 1 && n <= count() ? &entries_[n - 1] : nullptr;
}

const TFlagCatalogue::Entry* TFlagCatalogue::find(const QString& country) const {
    const QString key = country.left(maximumLength);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.country == key; });
    return found == entries_.end() ? nullptr : &*found;
}

void TFlagCatalogue::add(const QString& country, const QString& fileName) {
    // The stored names are cut too, so later lookups compare like with like.
    if (!find(country))
        entries_.push_back({country.left(maximumLength), fileName.left(maximumLength)});
}

void TFlagCatalogue::replace(const QString& country, const QString& fileName) {
    const QString key = country.left(maximumLength);
    for (Entry& entry : entries_) {
        if (entry.country == key) {
            entry.fileName = fileName.left(maximumLength);
            return;
        }
    }
    add(country, fileName);
}

void TFlagCatalogue::remove(const QString& country) {
    const QString key = country.left(maximumLength);
    // This removes every match, though add and replace keep at most one.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.country == key; });
}

bool TFlagCatalogue::usesFile(const QString& fileName) const {
    // The name is compared exactly and uncut.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.fileName == fileName; });
}
