// What a score change does to the entries of the matchday editor bound to
// goals: each scorer stays with his goal, and what a lower score leaves no
// room for waits until Save, which names it first. Postponing a played game
// names what it clears first as well.
#include "FrmEditDay.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "MessageForm.h"

namespace {

// The texts joining a list: "a, b" and "a and b".
constexpr int listedText = 64464;
// PartsList joins with listedText at each step and uses lastListedText only at the final one.
constexpr int lastListedText = 64465;
// The counted parts of a game: the text of one, then of several.
struct TCountTexts {
    // GameContents uses one for a count of exactly 1, and several, formatted with the number, for
    // 2 or more.
    int one;
    int several;
};
constexpr TCountTexts scorerCount{64466, 64467};
constexpr TCountTexts cardCount{64468, 64469};
constexpr TCountTexts lineUpCount{64472, 64473};
constexpr TCountTexts substitutionCount{64474, 64475};
constexpr TCountTexts absentCount{64476, 64477};
constexpr TCountTexts markCount{64506, 64507};
constexpr TCountTexts passCount{64706, 64707};
constexpr TCountTexts missedPenaltyCount{64708, 64709};
// The parts of a game that are one value.
constexpr int crowdText = 64470;
constexpr int refereeText = 64471;
constexpr int addedTimeText = 64508;
constexpr int withoutRoomText = 64700;
constexpr int withoutRoomGameText = 64701;
constexpr int goalWithoutRoomText = 64702;
constexpr int ownGoalWithoutRoomText = 64703;
constexpr int passWithoutRoomText = 64704;
constexpr int postponeText = 64705;
constexpr int gameMarkText = 64710;
// Scored treats goals below 0, or at this value and above, as no score.
constexpr std::int16_t noScore = 253;
constexpr std::int16_t gameMarkHighest = 1;
constexpr std::int16_t gameMarkCount = 2;

// True for 0 to 252, so -1 and 253 both fail. If any one of the old and new scores fails,
// SetScores stores the score without laying out scorers.
bool Scored(int goals) {
    return goals >= 0 && goals < noScore;
}

} // namespace

// Reads every scorer slot of one side, with slot 1 at index 0, so the vector always holds 2 × the
// goals-per-side limit entries. SetScores lays these out, and SetScorers compares against a fresh
// copy of them.
std::vector<goalslots::TScorer> TFormEditDay::Scorers(int game, int side) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    const auto s = static_cast<std::int16_t>(side);
    std::vector<goalslots::TScorer> scorers;
    for (int slot = 1; slot <= 2 * limit(data::TLeagueDataTemplate::GoalsPerSide); ++slot) {
        const auto n = static_cast<std::int16_t>(slot);
        scorers.push_back({work()->GetScorerName(day, g, s, n),
                           work()->GetScorerMinute(day, g, s, n),
                           work()->GetScorerType(day, g, s, n)});
    }
    return scorers;
}

// Writes back only the positions whose entry differs from what the working copy holds now. scorers
// must be no longer than what Scorers() returns, since was is indexed by the same position.
void TFormEditDay::SetScorers(int game, int side, const std::vector<goalslots::TScorer>& scorers) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    const auto s = static_cast<std::int16_t>(side);
    const std::vector<goalslots::TScorer> was = Scorers(game, side);
    for (std::size_t slot = 0; slot < scorers.size(); ++slot) {
        if (scorers[slot] == was[slot])
            continue;
        const auto n = static_cast<std::int16_t>(slot + 1);
        work()->SetScorerName(day, g, s, n, scorers[slot].player);
        work()->SetScorerMinute(day, g, s, n, scorers[slot].minute);
        work()->SetScorerType(day, g, s, n, scorers[slot].kind);
    }
}

// The score of a played game changes: the scorer slots of both sides are
// laid out again, each entry following its goal.
void TFormEditDay::SetScores(int game, std::int16_t home, std::int16_t away) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    std::int16_t oldHome = 0;
    std::int16_t oldAway = 0;
    // The old score is read before the new one is written, because the relayout needs both.
    work()->GetFixtures(day, g, oldHome, oldAway);
    work()->SetFixtures(day, g, home, away);
    // The new score stays stored even when the slots are left alone. An unchanged score, or any of
    // the four values outside Scored, returns here without marking the game as changed.
    if ((home == oldHome && away == oldAway) || !Scored(oldHome) || !Scored(oldAway) ||
        !Scored(home) || !Scored(away))
        return;
    // Row 0 is the old score and row 1 the new, each as {home, away}. own and other pick the
    // columns per side, so 2-1 becoming 1-1 gives side 1 (2, 1, 1, 1) and side 2 (1, 2, 1, 1).
    const int scores[2][2] = {{oldHome, oldAway}, {home, away}};
    for (const int side : {1, 2}) {
        const int own = side - 1;
        const int other = 2 - side;
        std::vector<goalslots::TScorer> scorers = Scorers(game, side);
        // operator[] creates an empty held entry when the pair has none. Held entries outlive this
        // call and are passed to each later relayout of the same side until Save erases them.
        goalslots::THeld& held = heldGoals_[{game, side}];
        goalslots::Relayout(scorers, held, scores[0][own], scores[0][other], scores[1][own],
                            scores[1][other]);
        // An emptied entry is erased so that later lookups find held entries only for sides that
        // hold something.
        if (held.empty())
            heldGoals_.erase({game, side});
        SetScorers(game, side, scorers);
    }
    // Only games that reach this point are visited by EntriesWithoutRoom and
    // ConfirmEntriesWithoutRoom.
    scoreChangedGames_.insert(game);
}

// Folds the parts left to right. For a, b, c, step 1 formats a and b with listedText, and step 2,
// being last, formats that result and c with lastListedText. No parts give an empty string, and a
// single part comes back as it is.
QString TFormEditDay::PartsList(const QStringList& parts) const {
    QString list = parts.value(0);
    for (int n = 1; n < parts.size(); ++n)
        list =
            FormatText(text(n + 1 == parts.size() ? lastListedText : listedText), {list, parts[n]});
    return list;
}

// One line per game whose score changed, naming the scorers and passes its
// score no longer leaves room for.
QStringList TFormEditDay::EntriesWithoutRoom() {
    QStringList lines;
    const auto day = static_cast<std::int16_t>(matchday_);
    // Scores are read from the working copy here, so after several changes to a game the latest
    // score is the one measured.
    for (const int game : scoreChangedGames_) {
        const auto g = static_cast<std::int16_t>(game);
        std::int16_t teams[2] = {};
        work()->GetCalendarMatch(day, g, teams[0], teams[1]);
        std::int16_t goals[2] = {};
        work()->GetFixtures(day, g, goals[0], goals[1]);
        QStringList parts;
        for (const int side : {1, 2}) {
            // teams[0] is the home team and side 1, and teams[1] is the away team and side 2, in
            // the order GetCalendarMatch fills them.
            const int team = teams[side - 1];
            const QString name = leaguenames::TeamText(*work(), team);
            const QString otherName = leaguenames::TeamText(*work(), teams[2 - side]);
            if (const auto held = heldGoals_.find({game, side}); held != heldGoals_.end()) {
                const auto scorer = [&](const goalslots::TScorer& goal) {
                    return PlayerText(team, goal.player);
                };
                // Held goals are numbered on from the side's current goals: with a score of 1,
                // held goals n = 0 and 1 come out as goals 2 and 3.
                for (std::size_t n = 0; n < held->second.goals.size(); ++n) {
                    // Held entries with no player (0) are left out of the list.
                    if (held->second.goals[n].player)
                        parts << FormatText(text(goalWithoutRoomText),
                                            {QString::number(goals[side - 1] + n + 1), name,
                                             scorer(held->second.goals[n])});
                }
                // A held own goal counts for the other side, so it is numbered on from that side's
                // goals and named with the other team. The player is still looked up in this
                // side's team.
                for (std::size_t n = 0; n < held->second.ownGoals.size(); ++n) {
                    if (held->second.ownGoals[n].player)
                        parts << FormatText(text(ownGoalWithoutRoomText),
                                            {QString::number(goals[2 - side] + n + 1), otherName,
                                             scorer(held->second.ownGoals[n])});
                }
            }
            // Only pass slots above the side's goal count are checked: with 2 goals, slots 3 up to
            // the passes limit, and none once the goals reach that limit.
            for (int slot = goals[side - 1] + 1;
                 slot <= limit(data::TLeagueDataTemplate::PassesPerSide); ++slot) {
                if (const int player = work()->GetPasseName(day, g, static_cast<std::int16_t>(side),
                                                            static_cast<std::int16_t>(slot)))
                    parts << FormatText(text(passWithoutRoomText),
                                        {name, PlayerText(team, player)});
            }
        }
        if (!parts.isEmpty())
            lines << FormatText(text(withoutRoomGameText),
                                {leaguenames::TeamText(*work(), teams[0]),
                                 leaguenames::TeamText(*work(), teams[1]), PartsList(parts)});
    }
    return lines;
}

// Before Save: what the scores leave no room for is named, and cleared only
// when the user agrees; No keeps editing with nothing saved.
bool TFormEditDay::ConfirmEntriesWithoutRoom() {
    // Everything is named before anything is cleared, so No leaves the working copy untouched.
    const QStringList lines = EntriesWithoutRoom();
    // With no lines the question is skipped, and the clearing below still runs.
    if (!lines.isEmpty() &&
        ShowMessageForm(langMgr(), FormatText(text(withoutRoomText), {lines.join(u'\n')}),
                        mtConfirmation, MessageButton::Yes | MessageButton::No, 0,
                        MessageButton::No) != ModalResult::Yes)
        return false;
    const auto day = static_cast<std::int16_t>(matchday_);
    for (const int game : scoreChangedGames_) {
        const auto g = static_cast<std::int16_t>(game);
        std::int16_t goals[2] = {};
        work()->GetFixtures(day, g, goals[0], goals[1]);
        for (const int side : {1, 2}) {
            heldGoals_.erase({game, side});
            // Passes above the side's goal count are set to 0: with 1 goal, slots 2 up to the
            // passes limit, which are the same slots EntriesWithoutRoom named.
            for (int slot = goals[side - 1] + 1;
                 slot <= limit(data::TLeagueDataTemplate::PassesPerSide); ++slot)
                work()->SetPasseName(day, g, static_cast<std::int16_t>(side),
                                     static_cast<std::int16_t>(slot), 0);
        }
    }
    return true;
}

// What postponing the game clears, counted over both sides; empty when it
// clears only the result.
QString TFormEditDay::GameContents(int game) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    int scorers = 0, cards = 0, passes = 0, missed = 0, lineUp = 0, changes = 0, marks = 0,
        absent = 0;
    // Adds one to counter for each slot 1..total whose value is non-zero, passing the slot number
    // to at as a 16-bit index.
    const auto count = [](int& counter, int total, const std::function<int(std::int16_t)>& at) {
        for (int slot = 1; slot <= total; ++slot)
            counter += at(static_cast<std::int16_t>(slot)) != 0 ? 1 : 0;
    };
    for (const std::int16_t s : {std::int16_t(1), std::int16_t(2)}) {
        count(scorers, 2 * limit(data::TLeagueDataTemplate::GoalsPerSide),
              [&](std::int16_t n) { return work()->GetScorerName(day, g, s, n); });
        count(cards, limit(data::TLeagueDataTemplate::CardsPerSide),
              [&](std::int16_t n) { return work()->GetCardName(day, g, s, n); });
        count(passes, limit(data::TLeagueDataTemplate::PassesPerSide),
              [&](std::int16_t n) { return work()->GetPasseName(day, g, s, n); });
        count(missed, limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide),
              [&](std::int16_t n) { return work()->GetMissedPenaltyName(day, g, s, n); });
        count(lineUp, limit(data::TLeagueDataTemplate::LineUpPerSide),
              [&](std::int16_t n) { return work()->GetFullPlayer(day, g, s, n); });
        // A substitution counts when either its incoming or its outgoing player is set, and in |
        // out tests both in one value.
        count(changes, limit(data::TLeagueDataTemplate::SubstitutionsPerSide), [&](std::int16_t n) {
            std::int16_t in = 0, out = 0, minute = 0;
            work()->GetSubstitute(day, g, s, n, in, out, minute);
            return in | out;
        });
        // A mark counts where a player stands: his line-up position, or the
        // substitution where he came in.
        const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
        // Mark slots run over the line-up and then the substitutions: with a line-up limit of 11,
        // slot 12 reads substitution 1. GetMarkPlayerMatch is still asked with the combined slot
        // number.
        count(marks, size + limit(data::TLeagueDataTemplate::SubstitutionsPerSide),
              [&](std::int16_t n) {
                  std::int16_t player = 0, out = 0, minute = 0;
                  if (n <= size)
                      player = work()->GetFullPlayer(day, g, s, n);
                  else
                      work()->GetSubstitute(day, g, s, static_cast<std::int16_t>(n - size), player,
                                            out, minute);
                  // A mark counts only where a player stands and the stored mark is 0 or more.
                  return player != 0 && work()->GetMarkPlayerMatch(day, g, s, n) >= 0;
              });
        count(absent, limit(data::TLeagueDataTemplate::AbsentPerSide),
              [&](std::int16_t n) { return work()->GetPlayerNoPlay(day, g, s, n); });
    }
    QStringList parts;
    const std::pair<int, TCountTexts> counts[] = {
        {scorers, scorerCount},       {cards, cardCount},    {passes, passCount},
        {missed, missedPenaltyCount}, {lineUp, lineUpCount}, {changes, substitutionCount},
        {marks, markCount},           {absent, absentCount}};
    for (const auto& [number, texts] : counts) {
        // A count of exactly 1 takes the singular text, 2 or more take the counted text, and 0
        // adds nothing.
        if (number == 1)
            parts << text(texts.one);
        else if (number > 1)
            parts << FormatText(text(texts.several), {QString::number(number)});
    }
    if (work()->GetCrowds(day, g) > 0)
        parts << text(crowdText);
    if (work()->GetRefereeMatch(day, g) != 0)
        parts << text(refereeText);
    const int mark = work()->GetMarkMatch(day, g);
    // Traced with a count of 5 and a highest of 3: marks up to 3, negative ones included, are
    // named, while 4 and anything from 5 up are not. A count below 1 names none.
    if (work()->GetMarkGame(gameMarkCount) >= 1 && mark < work()->GetMarkGame(gameMarkCount) &&
        mark != work()->GetMarkGame(gameMarkHighest) + 1)
        parts << text(gameMarkText);
    if (work()->GetAdditionnalTime(day, g, 1) > 0 || work()->GetAdditionnalTime(day, g, 2) > 0)
        parts << text(addedTimeText);
    // Empty when nothing was counted, which lets ConfirmPostponing go ahead without asking.
    return PartsList(parts);
}

// Postponing a played game that holds more than its result asks first,
// naming what goes; No, the answer Enter gives, keeps the game.
bool TFormEditDay::ConfirmPostponing() {
    const int game = pageGame_[Fixtures - 1];
    const QString contents = GameContents(game);
    // A game holding only its result is postponed without a question.
    if (contents.isEmpty())
        return true;
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    std::int16_t home = 0, away = 0, homeGoals = 0, awayGoals = 0;
    work()->GetCalendarMatch(day, g, home, away);
    work()->GetFixtures(day, g, homeGoals, awayGoals);
    const QString question =
        FormatText(text(postponeText),
                   {leaguenames::TeamText(*work(), home), leaguenames::TeamText(*work(), away),
                    QString::number(homeGoals), QString::number(awayGoals), contents});
    return ShowMessageForm(langMgr(), question, mtConfirmation,
                           MessageButton::Yes | MessageButton::No, 0,
                           MessageButton::No) == ModalResult::Yes;
}
