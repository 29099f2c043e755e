/*
 * Builds the text pieces of one game's report for the results view: a header with the score and
 * half-time score, the date, place, referee, crowd, added time and mark, the goal and card
 * sections, and each team's line-up with its substitutions. The report is fixed to one display
 * position at construction. It reads only the window's TConsData and turns the slot and team
 * tables into language texts through the window. Sections tell whether they are shown and carry a
 * caption plus separate home and away texts.
 */
#include "ConsGameReport.h"

#include "binding/Language.h"
#include "Cons.h"
#include "ConsEventLines.h"
#include "shell/TextFormat.h"

namespace {

constexpr int placeText = 11000;    // "In %s"
constexpr int crowdText = 11001;    // "%s spectators."
constexpr int goalsCaption = 11002; // "Goals: ", 11003 "Goal: "
constexpr int penaltyText = 11004;  // " p.k."
constexpr int ownGoalText = 11005;  // " a.o.t."
constexpr int goalsForText = 11006; // ") for %s"
constexpr int yellowsCaption = 11007;
constexpr int cardsForText = 11009; // " for %s"
constexpr int redsCaption = 11010;
constexpr int markText = 11012;     // "Mark: %s/%d"
constexpr int expelledText = 11013; // "Not played (%s expelled)"
constexpr int postponedText = 11014;
constexpr int refereeText = 11015;
constexpr int addedTimeText = 11016; // "Extra time: %d (%d + %d)"
// How many steps down a chain of substitutions Replacements follows for one starter.
constexpr int replacementLevels = 3;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// A minute with the degree sign; e.g. 12 gives "12°".
QString Minute(int minute) {
    return QString::number(minute) + TConsEventLines::Degree;
}

} // namespace

// Both slots come from the display position, and the game number is derived from the away slot;
// e.g. away slot 6 gives (6 + 1) / 2 = 3.
TConsGameReport::TConsGameReport(const TCons& window, int position)
    : window_(window), data_(window.Data()), position_(position),
      home_(data_.HomeSlot(position)), away_(data_.AwaySlot(position)),
      game_(data_.GameOfSlot(data_.AwaySlot(position))) {}

QString TConsGameReport::TeamName(int slot) const {
    return window_.TeamName(data_.Team(slot));
}

QString TConsGameReport::HomeName() const {
    return TeamName(home_);
}

QString TConsGameReport::AwayName() const {
    return TeamName(away_);
}

int TConsGameReport::HomeGoals() const {
    return data_.Score[at(home_)];
}

int TConsGameReport::AwayGoals() const {
    return data_.Score[at(away_)];
}

bool TConsGameReport::HasScore() const {
    return HomeGoals() != TConsData::NoScore;
}

// A score alone is not enough: a game with an excluded side counts as not played.
bool TConsGameReport::Played() const {
    return HasScore() && !data_.TeamExcluded[at(home_)] && !data_.TeamExcluded[at(away_)];
}

// A played game, or any game of a matchday not yet played, gets no status text. Otherwise an
// unplayed game is postponed unless a side is excluded; then the home team is named when it is
// excluded, else the away team.
QString TConsGameReport::Status() const {
    if (Played() || !data_.Played())
        return {};
    if (!data_.TeamExcluded[at(home_)] && !data_.TeamExcluded[at(away_)])
        return window_.Text(postponedText);
    return formatWideText(window_.Text(expelledText),
                          {data_.TeamExcluded[at(home_)] ? HomeName() : AwayName()});
}

// 0-0 never shows a half-time score. Otherwise the half-time score is known only when the recorded
// goals match the final score; if they don't but the matchday has any scorers, the header shows
// "(? - ?)".
TConsGameReport::HalfTime TConsGameReport::HalfTimeKind() const {
    if (HomeGoals() == 0 && AwayGoals() == 0)
        return NoHalfTime;
    if (data_.EventsMatchScore[at(game_)])
        return KnownHalfTime;
    return data_.HasScorers ? UnknownHalfTime : NoHalfTime;
}

int TConsGameReport::HalfTimeGoals(int slot) const {
    return data_.HalfTimeScore[at(slot)];
}

QString TConsGameReport::Header() const {
    QString header = QStringLiteral("%1 - %2 : ").arg(HomeName(), AwayName());
    // An unplayed game shows just the two names and the colon.
    if (!Played())
        return header;
    header += QStringLiteral("%1-%2").arg(HomeGoals()).arg(AwayGoals());
    switch (HalfTimeKind()) {
    case KnownHalfTime:
        return header + QStringLiteral(" (%1-%2)").arg(HalfTimeGoals(home_)).arg(HalfTimeGoals(away_));
    case UnknownHalfTime:
        return header + QStringLiteral(" (? - ?)");
    case NoHalfTime:
        break;
    }
    return header;
}

QString TConsGameReport::DateText() const {
    // The date is found through GameOrder by display position, not through game_.
    const QDate date = data_.GameDate[at(data_.GameOrder[at(position_)])];
    return window_.Language().StringDate(std::uint8_t(date.day()), std::uint8_t(date.month()),
                                         date.year(), false, false);
}

QString TConsGameReport::City() const {
    return TCons::Wide(data_.CityNames[at(data_.Team(home_))]);
}

QString TConsGameReport::Stadium() const {
    return TCons::Wide(data_.StadiumNames[at(data_.Team(home_))]);
}

QString TConsGameReport::CityText() const {
    return City().isEmpty() ? QString() : formatWideText(window_.Text(placeText), {City()});
}

QString TConsGameReport::PlaceText() const {
    const QString place = CityText();
    // The stadium is added only alongside a city; without a city there is no place text at all.
    if (place.isEmpty() || Stadium().isEmpty())
        return place;
    return QStringLiteral("%1 (%2)").arg(place, Stadium());
}

QString TConsGameReport::Referee() const {
    // Referee, crowd and added time check game_ against the size of their tables and give empty
    // results beyond them.
    return at(game_) < data_.RefereeNames.size() ? TCons::Wide(data_.RefereeNames[at(game_)])
                                                  : QString();
}

QString TConsGameReport::RefereeText() const {
    return Referee().isEmpty() ? QString()
                               : formatWideText(window_.Text(refereeText), {Referee()});
}

int TConsGameReport::Crowd() const {
    return at(game_) < data_.Crowds.size() ? data_.Crowds[at(game_)] : 0;
}

QString TConsGameReport::CrowdText() const {
    // A crowd of 0 stands for none and gives no text.
    if (Crowd() == 0)
        return {};
    return formatWideText(window_.Text(crowdText), {window_.Language().FormatThousands(Crowd())});
}

QString TConsGameReport::AddedTimeText() const {
    if (!data_.HasAddedTime || at(game_) >= data_.AddedTime.size())
        return {};
    const auto& [first, second] = data_.AddedTime[at(game_)];
    // The total of both halves is shown with its parts; e.g. 2 and 4 give 6, 2 and 4. A total of 0
    // or less shows nothing.
    if (first + second <= 0)
        return {};
    return formatWideText(window_.Text(addedTimeText),
                          {QString::number(first + second), QString::number(first),
                           QString::number(second)});
}

QString TConsGameReport::MarkText() const {
    const double mark = data_.GameMark[at(game_)];
    // MarkHighest + 1 is the stored value of an unmarked game.
    if (mark == data_.MarkHighest + 1)
        return {};
    return formatWideText(window_.Text(markText), {window_.Language().FormatReal(5, 2, mark),
                                                   QString::number(data_.MarkHighest)});
}

QString TConsGameReport::GoalList(int slot) const {
    const std::vector<TConsGoal>& goals = data_.Goals[at(slot)];
    QString list;
    // Unlike ScorerLine, this writes one text for the whole side. The kind text follows each
    // minute as a suffix, the added minutes come after it, and runs of different scorers are
    // joined by "), "; e.g. A 12, A 78 penalty, B 30 give "A (12°, 78° p.k.), B (30°".
    for (std::size_t n = 0; n < goals.size() && !goals[n].scorer.empty(); ++n) {
        const TConsGoal& goal = goals[n];
        const QString scorer = TCons::Wide(goal.scorer);
        if (n == 0)
            list = QStringLiteral("%1 (%2").arg(scorer, Minute(goal.minute));
        else if (goal.scorer == goals[n - 1].scorer)
            list += QStringLiteral(", ") + Minute(goal.minute);
        else
            list += QStringLiteral("), %1 (%2").arg(scorer, Minute(goal.minute));
        if (goal.kind == 1 || goal.kind == 2)
            list += window_.Text(goal.kind == 1 ? penaltyText : ownGoalText);
        list = TConsEventLines::AppendAddedMinutes(list, goal.added);
    }
    // The last scorer's bracket is left open here, for the team text that follows.
    return list + formatWideText(window_.Text(goalsForText), {TeamName(slot)});
}

QString TConsGameReport::CardList(int slot, CardLists lists) const {
    const int list = lists == Reds ? TConsData::Red : TConsData::Yellow;
    QString text;
    for (const TConsCard& card : data_.Cards[at(slot)][at(list)]) {
        // The list ends at the first card with number 0. FirstYellows keeps only the yellow cards
        // with flag set, Yellows keeps every yellow card, and Reds reads the red list.
        if (card.number == 0)
            break;
        if (lists == FirstYellows && !card.flag)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += TCons::Wide(card.player);
        if (card.minute != 0)
            text = TConsEventLines::AppendAddedMinutes(
                       text + QStringLiteral(" (") + Minute(card.minute), card.added) +
                   QStringLiteral(")");
    }
    return text + formatWideText(window_.Text(cardsForText), {TeamName(slot)});
}

TConsGameReport::Section TConsGameReport::Goals() const {
    Section section;
    const bool homeGoals = !data_.Goals[at(home_)].empty();
    const bool awayGoals = !data_.Goals[at(away_)].empty();
    const bool overturned = data_.GameOverturned[at(home_)];
    // Away goals count only when the game is not overturned, and at least one side must have goal
    // records; the home slot's overturned flag stands for the whole game.
    section.shown = (HomeGoals() > 0 || (AwayGoals() > 0 && !overturned)) &&
                    (homeGoals || awayGoals);
    if (!section.shown)
        return section;
    // A total below 2 takes the text after goalsCaption, the one-goal caption.
    section.caption = window_.Text(HomeGoals() + AwayGoals() < 2 ? goalsCaption + 1 : goalsCaption);
    if (homeGoals)
        section.home = GoalList(home_);
    if (awayGoals)
        section.away = GoalList(away_);
    return section;
}

TConsGameReport::Section TConsGameReport::Cards(CardLists lists) const {
    Section section;
    const int list = lists == Reds ? TConsData::Red : TConsData::Yellow;
    const auto records = [&](int slot) {
        int count = 0;
        for (const TConsCard& card : data_.Cards[at(slot)][at(list)])
            count += card.number != 0 ? 1 : 0;
        return count;
    };
    const int home = records(home_);
    const int away = records(away_);
    section.shown = home > 0 || (away > 0 && !data_.GameOverturned[at(home_)]);
    if (!section.shown)
        return section;
    const int caption = list == TConsData::Red ? redsCaption : yellowsCaption;
    // The first caption is used when the section lists more than one card, that is either side
    // with 2 or more or one on each side; e.g. home 1, away 0 takes caption + 1.
    section.caption = window_.Text(home >= 2 || away >= 2 || (home > 0 && away > 0) ? caption
                                                                                   : caption + 1);
    if (home > 0)
        section.home = CardList(home_, lists);
    if (away > 0)
        section.away = CardList(away_, lists);
    return section;
}

bool TConsGameReport::HasLineUp(int team) const {
    const auto& lineUp = data_.LineUp[at(team)];
    // Entry 1 is the first after the unused entry 0; since SortLineUps moves empty entries to the
    // back, an empty entry here means the team has no line-up.
    return lineUp.size() > 1 && !lineUp[1].name.empty();
}

QString TConsGameReport::Replacements(int team, const std::string& player, int level,
                                      const QString& closing) const {
    // Recursion stops after replacementLevels steps down a chain.
    if (level > replacementLevels)
        return {};
    QString text;
    const auto& substitutions = data_.Substitutions[at(team)];
    for (std::size_t n = 1; n < substitutions.size(); ++n) {
        const TConsSubstitution& change = substitutions[n];
        // Players are matched by name. A starter replaced by B at 60, with B replaced by C at 80,
        // gives " (B 60°" + closing + " (C 80°" + closing.
        if (change.playerIn.empty() || change.playerOut != player)
            continue;
        text += TConsEventLines::AppendAddedMinutes(
                    QStringLiteral(" (%1 %2").arg(TCons::Wide(change.playerIn), Minute(change.minute)),
                    change.added) +
                closing;
        text += Replacements(team, change.playerIn, level + 1, closing);
    }
    return text;
}

QString TConsGameReport::LineUpText(int team, const QString& closing) const {
    if (!HasLineUp(team))
        return {};
    const auto& lineUp = data_.LineUp[at(team)];
    QString text;
    // Entries are read up to the first empty name, which SortLineUps has moved behind the players.
    for (std::size_t n = 1; n < lineUp.size() && !lineUp[n].name.empty(); ++n) {
        // ", " separates players of one position and " - " marks a change of position, so this
        // relies on SortLineUps having grouped the entries by position.
        if (n > 1)
            text += lineUp[n].position == lineUp[n - 1].position ? QStringLiteral(", ")
                                                                 : QStringLiteral(" - ");
        text += TCons::Wide(lineUp[n].name) + Replacements(team, lineUp[n].name, 1, closing);
    }
    return text;
}
