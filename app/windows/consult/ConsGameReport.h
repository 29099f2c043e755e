#pragma once

#include "ConsData.h"

#include <QString>

class TCons;

// The texts of one game of the matchday as the analysis of matches and the
// match sheet show them: header, status, date, place, referee, crowd, added
// time, goal and card lists, line-ups and mark. Minutes carry the degree sign.
class TConsGameReport {
public:
    TConsGameReport(const TCons& window, int position);

    // A section of goals or cards: its caption and the lists of the two
    // sides (empty for a side without one); shown when shown is set.
    struct Section {
        bool shown = false;
        QString caption;
        QString home;
        QString away;
    };
    enum CardLists { FirstYellows, AllYellows, Reds };

    int HomeSlot() const { return home_; }
    int AwaySlot() const { return away_; }
    int Game() const { return game_; }
    QString HomeName() const;
    QString AwayName() const;
    int HomeGoals() const;
    int AwayGoals() const;
    // A score and neither team excluded.
    bool Played() const;
    bool HasScore() const;
    // Unplayed game of a played matchday: "Postponed match" or "Not played
    // (%s expelled)"; empty otherwise.
    QString Status() const;
    // The half-time part of a played game's header: known (the events match
    // the score), unknown (" (? - ?)") or none (goalless or no scorers).
    enum HalfTime { NoHalfTime, KnownHalfTime, UnknownHalfTime };
    HalfTime HalfTimeKind() const;
    int HalfTimeGoals(int slot) const;
    // "Home - Away : 2-1 (1-0)" for a played game, "Home - Away : " otherwise.
    QString Header() const;
    QString DateText() const;
    QString City() const;
    QString Stadium() const;
    // "In City"; empty without a city.
    QString CityText() const;
    // "In City (Stadium)"; empty without a city.
    QString PlaceText() const;
    QString Referee() const;
    QString RefereeText() const;
    int Crowd() const;
    QString CrowdText() const;
    QString AddedTimeText() const;
    QString MarkText() const;
    Section Goals() const;
    Section Cards(CardLists lists) const;
    // The goals or cards of one side ending with " for Team".
    QString GoalList(int slot) const;
    QString CardList(int slot, CardLists lists) const;
    // The team's starters by position with their replacements, e.g.
    // "Keeper - Back, Back (Sub 60°) - Forward"; empty without a line-up.
    // closing ends each replacement: ") " on the page, ")" in text files.
    QString LineUpText(int team, const QString& closing) const;
    bool HasLineUp(int team) const;

private:
    QString TeamName(int slot) const;
    QString Replacements(int team, const std::string& player, int level,
                         const QString& closing) const;

    const TCons& window_;
    const TConsData& data_;
    int position_;
    int home_;
    int away_;
    int game_;
};
