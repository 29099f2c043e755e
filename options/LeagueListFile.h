#pragma once

#include <QString>

#include <optional>
#include <vector>

// The league list the program writes for the league comparison page: an
// 8-bit INI file whose section "Leagues" holds Country n and League n for
// n = 1, 2, ... without gaps.
class TLeagueListFile {
public:
    struct Pair {
        int number;
        QString country; // as the league files store it
        QString league;
    };

    // The pairs of the file up to the first missing country; none when the
    // file cannot be read.
    static std::optional<std::vector<Pair>> Read(const QString& fileName);

private:
    struct Record {
        QString section; // the whole section line, brackets included
        QString key;
        QString value;
    };
    static QString FindIniValue(const std::vector<Record>& records, const QString& key);
};
