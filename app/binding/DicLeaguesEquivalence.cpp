/*
 * Keeps a list of renamed-league pairs read from an INI file and answers the newer name of a
 * league. LoadFromFile turns each section into a country name and reads numbered pairs until the
 * first missing one. FindNewLeague scans the list in load order and returns the first match, so
 * calling LoadFromFile twice keeps both copies and the earlier entry wins.
 */
#include "DicLeaguesEquivalence.h"

#include "CodePage.h"
#include "IniFile.h"

#include <algorithm>

namespace {

// Only a to z are folded: accented letters must match exactly.
bool sameAsciiCaseless(const std::string& a, const std::string& b) {
    // The four-iterator form of std::equal returns false when the lengths differ, so "ab" never
    // matches "abc".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        return upper(x) == upper(y);
    });
}

} // namespace

void TDicLeaguesEquivalence::LoadFromFile(const QString& fileName) {
    const platform::IniFile file(fileName);
    if (!file.exists())
        return;
    for (const QString& section : file.sections()) {
        const std::string country = platform::toAnsi(section);
        // Reading stops at the first empty PreviousLeague: with pairs 1, 2 and 4, pair 4 is never
        // read.
        for (int n = 1;; ++n) {
            const QString previous =
                file.readString(section, QStringLiteral("PreviousLeague%1").arg(n), QString());
            if (previous.isEmpty())
                break;
            const QString next =
                file.readString(section, QStringLiteral("NewLeague%1").arg(n), QString());
            // A missing NewLeague is read as an empty QString and stored as an empty new name.
            entries_.push_back({country, platform::toAnsi(previous), platform::toAnsi(next)});
        }
    }
}

void TDicLeaguesEquivalence::FindNewLeague(const std::string& country, const std::string& league,
                                           std::string& result) const {
    // The league itself is the answer unless an entry matches both country and previous name.
    result = league;
    for (const Entry& entry : entries_)
        if (sameAsciiCaseless(entry.country, country) &&
            sameAsciiCaseless(entry.previousLeague, league)) {
            result = entry.newLeague;
            return;
        }
}
