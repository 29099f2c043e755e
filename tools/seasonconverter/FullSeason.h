#pragma once

#include "Season.h"

#include <array>
#include <QString>
#include <QStringList>
#include <vector>

// A minute as the text writes it: "45+2'" is minute 45 with 2 added.
struct TMatchMinute {
    int minute = 0;
    int added = 0;
    bool operator<(const TMatchMinute& other) const {
        return minute != other.minute ? minute < other.minute : added < other.added;
    }
};

struct TGoalEvent {
    QString scorer;
    TMatchMinute time;
    bool penalty = false;
    bool ownGoal = false; // the scorer plays for the other side
};

enum class TCardKind { Yellow, SecondYellow, Red };

struct TCardEvent {
    QString player;
    TMatchMinute time; // 0 when the text gives none
    TCardKind kind = TCardKind::Yellow;
};

struct TStarter {
    QString player;
    int line = 0; // line of the formation, 1 the goalkeeper
};

struct TSubstitutionEvent {
    QString playerOn;
    QString playerOff;
    TMatchMinute time;
};

// One team's side of a game; the goals are those that count for it.
struct TSideEvents {
    std::vector<TStarter> lineUp;
    int lines = 0;
    std::vector<TSubstitutionEvent> substitutions;
    std::vector<TCardEvent> cards;
    std::vector<TGoalEvent> goals;
};

enum Side { Home = 0, Away = 1 };

struct TGameEvents {
    QString venue;
    QString city;
    int attendance = 0;
    QStringList referees; // the first is the referee
    std::array<TSideEvents, 2> sides;
};

// A season with every game's events: events[i] belongs to season.games[i].
struct TFullSeason {
    TSeason season;
    std::vector<TGameEvents> events;
};
