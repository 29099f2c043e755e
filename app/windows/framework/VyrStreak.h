#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// One run of consecutive games of a team with the same kind of result.
struct TStreakRecord {
    std::uint8_t Team = 0;
    std::uint8_t FirstDay = 0;
    // For a run still going after the last played matchday, that matchday.
    std::uint8_t LastDay = 0;
    // 1 when a later game broke the run, 0 when it is still going.
    std::uint8_t Ended = 1;
    std::uint8_t Length = 0;
};

// Finds the runs of wins, draws, defeats, goalless draws, games without
// scoring and so on of the teams of a league, over all games, home games and
// away games, and keeps every run of three games or more, longest first.
class TVyrStreak {
public:
    // Venues 1 all games, 2 home games, 3 away games.
    static constexpr int VenueCount = 3;
    // Kinds 1 wins, 2 draws, 3 defeats, 4 goalless draws, 5 no goal scored,
    // 6 no goal conceded, 7 goal scored, 8 goal conceded, 9 no win,
    // 10 no defeat; a window names kind k by text StreakKindText + k.
    static constexpr int KindCount = 10;
    static constexpr int StreakKindText = 22299;
    static constexpr int InProgressText = 22310;
    static constexpr int RetainedLength = 3;

    explicit TVyrStreak(TLeagueDataExpanded& league);

    // Builds every list; a team filter of 0 takes all teams, otherwise only
    // the runs of that team are built.
    void ComputeStreaks(std::uint8_t teamFilter);

    // 0 for a venue or kind out of range.
    int GetStreakCount(int venue, int kind) const;
    // The run at that place in sorted order; null out of range.
    const TStreakRecord* GetStreak(int venue, int kind, int index) const;

private:
    using StreakList = std::vector<TStreakRecord>;
    using Lists = std::array<std::array<StreakList, KindCount>, VenueCount>;

    void ApplyGame(std::uint8_t day, std::uint8_t team, int venue, int scored, int conceded);
    void Extend(int venue, int kind, std::uint8_t team, std::uint8_t day);
    void Break(int venue, int kind, std::uint8_t team);
    void Retain(int venue, int kind, const TStreakRecord& record);
    bool Accepts(std::uint8_t team) const { return filter_ == 0 || team == filter_; }
    void SortRetained();
    const StreakList* List(int venue, int kind) const;

    TLeagueDataExpanded& league_;
    std::uint8_t filter_ = 0;
    Lists running_;
    Lists retained_;
};
