#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TLangMgr;

namespace leaguerules {

// A league as the rules read it, whoever holds it: the data library's own
// model or a plug-in's binding of it. Teams, matchdays and games count
// from 1; a calendar entry outside 1..teams is no team.
struct LeagueView {
    int teams = 0;
    int days = 0;
    int games = 0;
    // The most goals a team scores in a game (the library's limit 1).
    int highestScore = 0;
    std::function<std::pair<int, int>(int day, int game)> calendar;
    // The goals of a game with a result, nothing for one without.
    std::function<std::optional<std::pair<int, int>>(int day, int game)> result;
    std::function<QString(int team)> teamName;
};

// Why a game breaks the rules: a team that plays twice in its matchday
// (each of its games is named), a team against itself, or a result past the
// league's highest score.
enum class BreachKind { TeamTwice, AgainstItself, ScoreBeyondLimit };

struct Breach {
    int day = 0;
    int game = 0;
    BreachKind kind = BreachKind::TeamTwice;
    int team = 0;
    int homeGoals = 0;
    int awayGoals = 0;
};

// Every game of the league that breaks the calendar's rule (no team twice
// in a matchday, none against itself, as the calendar check reads a
// matchday) and, among the others, every result past the highest score; in
// matchday and game order. A game breaking the calendar's rule is named for
// it alone: leaving it out takes its result too.
std::vector<Breach> FindBreaches(const LeagueView& league);

// The heading, then the lines naming the breaches of the league read from
// `file`, one a game, at most `shown` of them, and a line counting the others.
QString BreachText(const TLangMgr& texts, const QString& heading,
                   const std::vector<Breach>& breaches, const LeagueView& league,
                   const QString& file, int shown = 12);

} // namespace leaguerules
