#pragma once

#include "TextTable.h"

#include <array>
#include <cstdint>
#include <string>

// The rules of one language that a text cannot hold: ordinals, the shape of a
// date, feminine words and the order of the league table's columns. Answers
// are 8-bit texts in the library's encoding.
class TLanguageRules {
public:
    static constexpr std::size_t leagueTableColumns = 12;
    using LeagueTableOrder = std::array<uint8_t, leagueTableColumns>;

    virtual ~TLanguageRules() = default;

    virtual std::string OrdinalNumber(int32_t number, bool feminine) const = 0;
    // The weekday (when asked) in front of the numeric or long date.
    std::string StringDate(const TTextTable& texts, uint8_t day, uint8_t month, int32_t year,
                           bool withWeekday, bool numeric) const;
    // Day and month as two digits each, in the language's order.
    std::string ShortStringDate(uint8_t day, uint8_t month) const;
    // True when the word is one of the language's feminine words: the word for
    // matchday (text 4000) in the languages where it is feminine, none else.
    bool IsFeminine(const TTextTable& texts, std::string_view word) const;
    virtual LeagueTableOrder GetLeagueTableOrder() const;

protected:
    virtual bool matchdayWordIsFeminine() const { return false; }
    virtual std::string weekdaySeparator() const { return " "; }
    virtual bool monthFirst() const { return false; }
    virtual char dateSeparator() const { return '/'; }
    virtual std::string longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                 int32_t year) const = 0;

    static std::string monthName(const TTextTable& texts, uint8_t month);
    // "<day> <month name>", then " <year>" when the year is not 0.
    static std::string dayMonthYear(const std::string& day, const TTextTable& texts, uint8_t month,
                                    int32_t year);
    // Points right after the team name instead of last.
    static LeagueTableOrder pointsAfterTeamOrder();
};
