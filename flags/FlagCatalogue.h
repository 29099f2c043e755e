#pragma once

#include <QString>
#include <vector>

// Which country has which flag file: an ordered list in which a country has
// at most one entry. Countries compare exactly, letter case included.
class TFlagCatalogue {
public:
    struct Entry {
        QString country;
        QString fileName; // name only; the file lies in the flags folder
    };

    // Countries and names are cut to this many characters.
    static constexpr int maximumLength = 255;

    void clear() { entries_.clear(); }
    int count() const { return static_cast<int>(entries_.size()); }
    // Entry n (1-based); null out of range.
    const Entry* at(int n) const;
    const Entry* find(const QString& country) const;
    // Nothing when the country has an entry: the first one added wins.
    void add(const QString& country, const QString& fileName);
    // Gives the country this file, in its place or at the end.
    void replace(const QString& country, const QString& fileName);
    void remove(const QString& country);
    bool usesFile(const QString& fileName) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
