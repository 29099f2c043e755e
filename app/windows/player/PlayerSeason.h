#pragma once

#include "windows/table/TeamState.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// One player's season in the open league, gathered once over every team
// that lists a player of that exact name (up to three team slots, normally
// one per team he played for) and combined into a fourth slot. For each
// venue (1 all, 2 home, 3 away), slot and matchday 1..last it keeps whether
// and how long he played, his mark, cards, goals and passes, the goals
// conceded while he was on the pitch, and the season's counters. Pages only
// read it.
class TPlayerSeason {
public:
    static constexpr int SlotCount = 3;
    static constexpr int AllSlots = 4;
    // Status of a matchday without an appearance in the on minute.
    static constexpr int DidNotPlay = 0;
    // Roles and results as the tables index them.
    enum Role { Starter = 1, Substitute = 2, NotPlaying = 3 };
    enum Result { Win = 1, Draw = 2, Loss = 3 };
    enum GoalKind { PenaltyGoal = 1, OwnGoal = 2, OrdinaryGoal = 255 };
    enum CardKind { YellowCard = 1, RedCard = 2 };
    enum Position { Goalkeeper = 1, Defender = 2, Midfield = 3, Forward = 4 };

    // The data model's limits (the data library's upper limits).
    struct Limits {
        int cards = 15;        // per side of a game
        int lineUp = 11;       // players of a starting line-up
        int substitutions = 3; // per side
        int goals = 20;        // goals looked at per side
        int passes = 20;       // per side
        int gameLength = 90;   // minutes of a game
        int highestMinute = 100;
        static Limits FromDataLibrary();
        // The on-minute statuses: the game is not played yet, no game counts.
        int NotPlayedYet() const { return highestMinute + 1; }
        int NoGame() const { return highestMinute + 2; }
    };

    struct Event {
        int minute = 0;
        int kind = 0;
    };

    // One matchday of one venue and slot.
    struct Day {
        double mark = -1;    // on the league's scale; -1 none
        int on = DidNotPlay; // 1 starter, 2..90 came on, or a status
        int off = 0;
        std::array<Event, 2> cards{}; // (kind, minute); minute 0 no card
        int passes = 0;
        std::vector<Event> goals;    // his goals
        std::vector<Event> conceded; // goalkeeper: conceded while on the pitch
        bool Appearance(const Limits& limits) const {
            return on >= 1 && on <= limits.highestMinute;
        }
    };

    // The player's team's game of a matchday, as a slot sees it.
    struct Fixture {
        bool home = false;
        bool noOpponent = false; // the team is exempt (paired with team 0)
        int opponent = 0;
        int team = 0;
    };

    // The counters and days of one venue and slot.
    struct Record {
        int lastPlayedDay = 0;
        int lastGoalDay = 0;
        int previousGoalDay = 0;
        int goalDayRun = 0;
        int lastConcededDay = 0;
        int teamGameCount = 0;
        int markCount = 0;
        int goalCount = 0;
        int passCount = 0;
        int yellowCardCount = 0;
        int redCardCount = 0;
        int starterCount = 0;
        int substituteCount = 0;
        long long minutesSinceConceded = 0;
        double averageMark = 0; // the sum while gathering, then the average
        int goalTotal = 0;
        int concededTotal = 0;
        // [role - 1] = {scored, conceded}; [role - 1][result - 1] = games.
        std::array<std::array<int, 2>, 3> goalsByRole{};
        std::array<std::array<int, 3>, 3> resultsByRole{};
        std::vector<Day> days; // entry d for matchday d; entry 0 unused
    };

    struct Slot {
        int team = 0;
        int player = 0;
        int position = 0;
    };

    // Gathers the season of matchdays 1..lastDay of the player of that name.
    void Gather(const TLeagueDataExpanded& league, const std::string& playerName, int lastDay,
                const Limits& limits);

    const Limits& GetLimits() const { return limits_; }
    int LastDay() const { return lastDay_; }
    int SlotsFound() const { return int(slots_.size()); }
    // Slot 1..SlotsFound(); an empty slot outside.
    Slot SlotOf(int slot) const;
    // Slot 4 has slot 1's position.
    int PositionOf(int slot) const;
    // Venue 1..3 and slot 1..4, clamped into range.
    const Record& Of(int venue, int slot) const;
    // Matchday 1..LastDay() of slot 1..4; an empty fixture outside.
    Fixture FixtureOf(int slot, int matchday) const;
    bool MarksEnabled() const { return marksEnabled_; }
    int MarkScaleMax() const { return markScaleMax_; }

    // The games and minutes a player of that record played: one starter or
    // substitute game per matchday with an appearance; minutes from the on
    // to the off minute, both counted, an off minute of 46 as 45.
    struct PlayedMinutes {
        int starterGames = 0;
        int substituteGames = 0;
        long long starterMinutes = 0;
        long long substituteMinutes = 0;
        long long Total() const { return starterMinutes + substituteMinutes; }
    };
    PlayedMinutes CountPlayedMinutes(int venue, int slot) const;
    // The minutes of one appearance as its column shows them (no 46 rule).
    static int MinutesOnPitch(const Day& day) { return std::abs(day.off - day.on + 1); }

    // Goals of a goal table per kind and per 15 minutes.
    struct GoalPeriods {
        int periodCount = 7;          // 6 when nothing is past the game's length
        std::array<int, 7> periods{}; // 1-15 ... 76-90, then past the length
        std::array<int, 3> kinds{};   // penalty, own goal, other
        int total = 0;
        int firstHalf = 0;
    };
    // The goals (conceded ones for a goalkeeper's slot) at the venue; the
    // kinds count only the matchdays of the venue.
    GoalPeriods CountGoalPeriods(int venue, int slot) const;
    // The goal table of the slot: conceded goals for a goalkeeper.
    const std::vector<Event>& GoalsShown(int slot, const Day& day) const;

private:
    void GatherSlot(const TLeagueDataExpanded& league, int slot);
    void GatherDay(const TLeagueDataExpanded& league, int slot, int matchday);
    void CombineSlots();
    bool OpponentCounts(int opponent, int matchday) const;
    Record& RecordOf(int venue, int slot) {
        return records_[std::size_t(venue - 1)][std::size_t(slot - 1)];
    }

    Limits limits_;
    int lastDay_ = 0;
    bool marksEnabled_ = false;
    int markScaleMax_ = 0;
    int markScaleCount_ = 0;
    std::vector<Slot> slots_;
    std::vector<TTeamState> teams_;
    // [venue - 1][slot - 1]
    std::array<std::array<Record, AllSlots>, 3> records_;
    // [slot - 1][matchday]
    std::array<std::vector<Fixture>, AllSlots> fixtures_;
};
