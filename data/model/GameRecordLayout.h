#pragma once

namespace data::game {

// Offsets inside the 661-byte game record of a matchday record.
inline constexpr int Crowd = 0;
inline constexpr int Overturned = 4;
inline constexpr int WithdrawalFlag = 5;
inline constexpr int GameMark = 460;
inline constexpr int Referee = 471;
// Not read by any operation; clearing a game sets it to 255.
inline constexpr int Reserved = 472;
inline constexpr int AddedTimeFirstHalf = 473;
inline constexpr int AddedTimeSecondHalf = 474;
inline constexpr int MaximumAddedTime = 10;

// An event list: one block of entries per side. Entry n of side s lies at
// offset(s) + stride * (n - 1).
struct EventList {
    int side1;
    int side2;
    int size;
    int stride = 1;

    bool holds(int side, int index) const {
        return (side == 1 || side == 2) && index >= 1 && index <= size;
    }
    int offset(int side, int index) const {
        return (side == 1 ? side1 : side2) + stride * (index - 1);
    }
};

inline constexpr EventList LineUp{6, 20, 11};
inline constexpr EventList PlayerOff{17, 31, 3};
// Line-up and players going off read as one list of 14 entries.
inline constexpr EventList LineUpAndOff{6, 20, 14};
inline constexpr EventList PlayerOn{34, 40, 3, 2};
inline constexpr EventList SubstitutionMinute{35, 41, 3, 2};
inline constexpr EventList PlayerMark{46, 60, 14};
inline constexpr EventList GoalMinute{74, 114, 40};
inline constexpr EventList Scorer{154, 194, 40};
inline constexpr EventList GoalKind{234, 274, 40};
inline constexpr EventList MissedPenaltyPlayer{314, 318, 4};
inline constexpr EventList MissedPenaltyMinute{322, 326, 4};
inline constexpr EventList Pass{330, 350, 20};
inline constexpr EventList CardMinute{370, 385, 15};
inline constexpr EventList CardKind{400, 415, 15};
inline constexpr EventList CardPlayer{430, 445, 15};
inline constexpr EventList Absent{461, 466, 5};

// The lists whose entries name a player of the side's team.
inline constexpr EventList PlayerLists[] = {LineUpAndOff, PlayerOn,   Scorer, MissedPenaltyPlayer,
                                            Pass,         CardPlayer, Absent};
// Every list kept once per side: together they are all of a record that
// belongs to one side.
inline constexpr EventList SideLists[] = {
    LineUpAndOff,        PlayerOn, SubstitutionMinute, PlayerMark,
    GoalMinute,          Scorer,   GoalKind,           MissedPenaltyPlayer,
    MissedPenaltyMinute, Pass,     CardMinute,         CardKind,
    CardPlayer,          Absent};

inline constexpr int PenaltyKind = 1;
inline constexpr int MaximumPlayerNumber = 40;

} // namespace data::game
