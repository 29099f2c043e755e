#pragma once

#include <array>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// The referees of a league and what they did over the played matchdays:
// cards shown, yellow and red cards (a second yellow to one player in a
// game is red), penalties given (scored and missed) and games refereed.
// The rows can be ordered by name or by one count, as totals or per game.
class TRefereeSeverity {
public:
    enum Value { Cards = 1, Yellow = 2, Red = 3, Penalties = 4, Games = 5 };
    static constexpr int ValueCount = 5;
    using Values = std::array<int, ValueCount>;

    // Referees 1.. up to the first empty name and the data model's limit;
    // the games of matchdays 1..lastDay.
    void Compute(const TLeagueDataExpanded& league, int lastDay);

    int Count() const { return int(names_.size()); }
    // Referee 1..Count(), Windows-1252.
    const std::string& Name(int referee) const { return names_[std::size_t(referee - 1)]; }
    int ValueOf(int referee, int value) const {
        return values_[std::size_t(referee - 1)][std::size_t(value - 1)];
    }
    // The value per game refereed; 0 for a referee without a game.
    double AverageOf(int referee, int value) const;

    // The referees row by row: in name order (case-insensitive), or by the
    // ordering value, largest first, with equal values in name order.
    std::vector<int> RowOrder(int orderingValue, bool sorted, bool average) const;

private:
    std::vector<std::string> names_;
    std::vector<Values> values_;
};
