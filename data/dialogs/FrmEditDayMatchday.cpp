// The games of the edited matchday: preparing a new matchday's games in the
// working copy and moving from game to game.
#include "FrmEditDay.h"

namespace {

// Values compared with the working copy's fixtures and withdrawals; isScore treats negative values
// and notPlayed as having no score.
constexpr std::int16_t notPlayed = 255;
constexpr std::int16_t noScore = 253;
constexpr std::int16_t noWithdrawal = 255;
constexpr std::int16_t excluded = 254;
constexpr std::int16_t noDefaultMark = -1;
constexpr std::int16_t markHighest = 1;
constexpr std::int16_t markCount = 2;

bool isScore(std::int16_t goals) {
    return goals >= 0 && goals != notPlayed;
}

} // namespace

// storedGames_ has games+1 entries so that games can index it from 1. Every page starts on the
// first game and side 1, and the matchday is new when it lies beyond the last stored day. New
// games are set up before the lists and pages are filled, so they show the prepared scores.
void TFormEditDay::PrepareMatchday() {
    const int games = work()->GetNumberGames();
    storedGames_.assign(static_cast<std::size_t>(games) + 1, false);
    const int first = NextGame(false, 1, true);
    pageGame_.fill(first);
    pageSide_.fill(1);
    isNewMatchday_ = work()->GetLastDay() < matchday_;
    defaultMarksPending_.assign(static_cast<std::size_t>(work()->GetNumberTeams()),
                                {isNewMatchday_, isNewMatchday_});
    if (isNewMatchday_) {
        for (int game = 1; game <= games; ++game)
            SetUpNewGame(game);
    }
    FillFixturesLists();
    FillMarkList();
    BuildMarkPopup();
    FillRefereeList();
    FillAllPages();
    CheckGameItem(0);
    UpdatePopupCommands(CurrentPage() + 1);
}

// A game of a new matchday starts as the withdrawals of its teams make it,
// else as 0-0 (or not played when new games start postponed). A team whose
// withdrawal does not apply yet leaves the game to the other team's state.
void TFormEditDay::SetUpNewGame(int game) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto g = static_cast<std::int16_t>(game);
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetCalendarMatch(day, g, home, away);
    bool normal = true;
    for (const std::int16_t team : {home, away}) {
        std::int16_t state = 0;
        std::int16_t ownGoals = 0;
        std::int16_t withdrawalDay = 0;
        std::int16_t firstDay = 0;
        work()->GetWithdrawal(team, state, ownGoals, withdrawalDay, firstDay);
        // A withdrawal is skipped when there is none, or when it is not an exclusion and the
        // matchday comes before its first day; an exclusion applies on any matchday.
        if (state == noWithdrawal || (state != excluded && day < firstDay))
            continue;
        normal = false;
        // The home team is checked first, and the first withdrawal that applies decides the game
        // because of the break below.
        if (state == excluded || ownGoals == noScore)
            work()->SetFixtures(day, g, notPlayed, notPlayed);
        else if (team == home)
            work()->SetFixtures(day, g, ownGoals, state);
        else
            work()->SetFixtures(day, g, state, ownGoals);
        work()->SetWithdrawalGame(day, g, 1);
        break;
    }
    if (normal) {
        const std::int16_t goals = newMatchdayGamesPostponed_ ? notPlayed : 0;
        work()->SetFixtures(day, g, goals, goals);
    }
    std::int16_t mark = 0;
    // The game mark is set only when the game-mark scale has steps; noDefaultMark is replaced by
    // the top value plus one.
    if (work()->GetMarkGame(markCount) >= 1) {
        mark = work()->GetDefaultMarkGame();
        if (mark == noDefaultMark)
            mark = static_cast<std::int16_t>(work()->GetMarkGame(markHighest) + 1);
    }
    work()->SetMarkMatch(day, g, mark);
}

// Moves by one game with wrap-around: going forward from the last of 5 gives 1, and going back
// from 1 gives 5. In late-games mode on a stored matchday, games whose home score is set are
// skipped, stopping after one full circle.
int TFormEditDay::NextGame(bool step, int start, bool forward) {
    const int games = work() ? work()->GetNumberGames() : 0;
    if (games < 1)
        return start;
    const auto advance = [games, forward](int game) {
        if (forward)
            return game >= games ? 1 : game + 1;
        return game <= 1 ? games : game - 1;
    };
    const auto hasHomeScore = [this](int game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetFixtures(static_cast<std::int16_t>(matchday_), static_cast<std::int16_t>(game),
                            home, away);
        return isScore(home);
    };
    int game = step ? advance(start) : start;
    if (lateGamesMode_ && work()->GetLastDay() >= matchday_) {
        while (hasHomeScore(game)) {
            game = advance(game);
            if (game == start)
                break;
        }
    }
    if (step && game == start && !lateGamesMode_)
        game = advance(game);
    return game;
}

// A game counts as played only when both sides hold a real score.
bool TFormEditDay::IsGamePlayed(int page) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetFixtures(static_cast<std::int16_t>(matchday_),
                        static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]),
                        home, away);
    return isScore(home) && isScore(away);
}
