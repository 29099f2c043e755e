/*
 * Builds and refreshes the team window's popup. BuildPopupMenu lays out the page items, sub-menus,
 * venue, view, blazon and speed items; UpdatePopupMenu then enables, shows and checks them from
 * the computed statistics. PageAvailable decides which pages have content for the team and venue,
 * and PageFallsBack decides when the current page must give way to page 1 or the next matches. The
 * click handlers change Page, a view flag, the blazon check or the speed, then relayout. Page 10
 * is picked through one sub-item per rank rather than through its own entry.
 */
#include "StatistiquesEquipe.h"

#include "menus/HMIPopupMenu.h"

#include <QTimer>

#include <algorithm>

namespace {
// Sub-menus of the popup and the pages under each.
constexpr std::int32_t progressionMenu = 106;
constexpr std::int32_t rankingMenu = 110;
constexpr std::int32_t goalsMenu = 302;
constexpr std::int32_t playersMenu = 307;
constexpr std::int32_t cardsMenu = 311;
constexpr int progressionText = 30006;
constexpr int rankingText = 30007;
constexpr int pointGapText = 30011;
constexpr int goalsText = 30013;
constexpr int playersText = 30018;
constexpr int cardsText = 30022;
constexpr int viewMatchesText = 30060;
constexpr int blazonText = 30064;
constexpr int speedText = 30065;
constexpr int slowDownText = 30066;
constexpr int speedUpText = 30067;
constexpr int nextMatchesPage = 11;
constexpr int cardsProgressionPage = 19;
constexpr int pointsAgainstPage = 24;
constexpr int refereesPage = 27;

// The parent of each page's item, in the order the popup lists them.
std::int32_t ParentOf(int page) {
    switch (page) {
    case 6:
    case 25:
    case 26:
        return progressionMenu;
    case 7:
    case 8:
    case 9:
        return rankingMenu;
    case 12:
    case 13:
    case 14:
        return goalsMenu;
    case 16:
    case 17:
    case 18:
        return playersMenu;
    case 19:
    case 20:
    case 21:
    case 22:
        return cardsMenu;
    default:
        return 0;
    }
}

bool OnPages(int page, std::initializer_list<int> pages) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}
} // namespace

void TStatistiquesEquipe::BuildPopupMenu() {
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    menu.BeginBuild();
    // Each page item's handler passes its entry's item id, which PageItemClick maps back to the
    // page.
    const auto pageItem = [&](int page) {
        const TTeamPageEntry& entry = TeamPageEntry(page);
        menu.AddItem(
            ParentOf(page), entry.item,
            [this, item = entry.item](QAction*) { PageItemClick(item); }, 0, 0, entry.caption);
    };
    // Page 24 is listed right after page 3, ahead of pages 4 and 5.
    for (int page : {1, 2, 3, 24, 4, 5})
        pageItem(page);
    menu.AddItem(0, progressionMenu, nullptr, 0, 0, progressionText);
    for (int page : {6, 25, 26})
        pageItem(page);
    menu.AddItem(0, rankingMenu, nullptr, 0, 0, rankingText);
    for (int page : {7, 8, 9})
        pageItem(page);
    // One sub-item per rank, with id PointGapItem plus the rank; for example, rank 3 is
    // PointGapItem + 3.
    menu.AddItem(0, PointGapItem, nullptr, 0, 0, pointGapText);
    for (int rank = 1; rank <= TeamCount; ++rank)
        menu.AddTextItem(
            PointGapItem, PointGapItem + rank,
            [this, rank](QAction*) { PageItemClick(PointGapItem + rank); }, 0, QString(),
            QString::number(rank));
    pageItem(11);
    menu.AddItem(0, goalsMenu, nullptr, 0, 0, goalsText);
    for (int page : {12, 13, 14})
        pageItem(page);
    pageItem(15);
    menu.AddItem(0, playersMenu, nullptr, 0, 0, playersText);
    for (int page : {16, 17, 18})
        pageItem(page);
    // Nested in the players sub-menu, not at the top level.
    menu.AddItem(playersMenu, cardsMenu, nullptr, 0, 0, cardsText);
    for (int page : {19, 20, 21, 22})
        pageItem(page);
    pageItem(23);
    pageItem(27);
    AddPlaceFilterItems();
    menu.AddSeparator(0);
    // The four view items take consecutive texts from viewMatchesText; for example,
    // ViewCaptionItem 403 gets viewMatchesText + 2.
    for (std::int32_t item = ViewMatchesItem; item <= ViewBallItem; ++item)
        menu.AddItem(
            0, item, [this, item](QAction*) { ViewItemClick(item); }, 0, 0,
            viewMatchesText + (item - ViewMatchesItem));
    menu.AddSeparator(0);
    menu.AddItem(
        0, BlazonItem, [this](QAction*) { BlazonClick(); }, 0, 0, blazonText);
    menu.AddSeparator(0);
    // The speed sub-menu's visibility is set later by UpdateAnimation.
    menu.AddItem(0, SpeedItem, nullptr, 0, 0, speedText);
    menu.AddItem(
        SpeedItem, SlowDownItem, [this](QAction*) { SlowDownClick(); }, 0, 0, slowDownText);
    menu.AddItem(
        SpeedItem, SpeedUpItem, [this](QAction*) { SpeedUpClick(); }, 0, 0, speedUpText);
    AddGraphItems(true);
    menu.EndBuild();
}

void TStatistiquesEquipe::CheckPageItem(bool checked) {
    if (!PopupMenu() || Page < 1 || Page > TeamPageCount)
        return;
    // Page 10 has no single item of its own, so the check goes to the shown rank's sub-item.
    const std::int32_t item = Page == 10 ? PointGapItem + rankShown_ : TeamPageEntry(Page).item;
    PopupMenu()->SetChecked(item, checked);
}

void TStatistiquesEquipe::UpdatePopupChecks() {
    CheckPageItem(true);
    CheckPlaceFilterItem(true);
}

bool TStatistiquesEquipe::PageAvailable(int page) const {
    const TTeamStatistics& s = stats_;
    const int from = s.WithdrawalFrom[0];
    // With from at most 1, or L at 0, only the next matches can be available, and only when from
    // is above L. For example, from 1 with L 0 allows the next matches, while from 0 with L 0
    // allows no page.
    if (from <= 1 || s.L == 0)
        return page == nextMatchesPage && from > s.L;
    const bool withdrawn = s.IsWithdrawn();
    // An empty order gives 0, read as no player.
    const auto firstOf = [](const std::vector<int>& order) {
        return order.empty() ? 0 : order.front();
    };
    const auto& cards = s.PlayerCards[0];
    // Cards of a kind (1 or 2) for the first player in that kind's order, in all games; a player's
    // row at index L holds the totals.
    const auto cardsOfFirst = [&](int kind) {
        const int player = firstOf(s.CardOrder[0][std::size_t(kind - 1)]);
        return player == 0
                   ? 0
                   : cards[std::size_t(player - 1)][std::size_t(s.L)][std::size_t(kind - 1)];
    };
    const bool anyCard = HasCards();
    // PlaceFilter is clamped to 1..3 so it can index the per-venue arrays.
    const int venue = std::clamp<int>(PlaceFilter, 1, 3);
    switch (page) {
    case 3:
        return s.L > 1 && !withdrawn;
    case 4:
        return s.HomeCrowdTotal + s.AwayCrowdTotal != 0;
    case 5:
        return s.MarkedGames[0] > 0;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 25:
    case 26:
        return s.L > 1;
    case nextMatchesPage:
        // Shown while L differs from D or games remain unplayed, unless the withdrawal starts from
        // a day between 2 and L.
        return (s.L != s.D || s.HasUnplayedGames[0]) && !(from > 1 && from <= s.L);
    case 12:
    case 13:
    case 14: {
        int goals = 0;
        // Sums every direction's all-games counts over all periods.
        for (const auto& direction : s.GoalsByPeriod)
            for (int count : direction[0])
                goals += count;
        return goals > 0;
    }
    case 15:
        return s.FirstGoalGames() > 0;
    case 16:
        // Player marks follow the selected venue; most other checks read index 0, all games.
        return s.HasPlayerMarks[std::size_t(venue - 1)];
    case 17:
        return s.PlayersUsed[0] > 0;
    case 18: {
        const int player = firstOf(s.AssistOrder[0]);
        return player != 0 && s.Assists[0][std::size_t(player - 1)] > 0;
    }
    case cardsProgressionPage:
        return s.L > 1 && anyCard;
    case 20:
        return anyCard;
    case 21:
        return anyCard && cardsOfFirst(1) > 0;
    case 22:
        return anyCard && cardsOfFirst(2) > 0;
    case 23: {
        // The first scorer is taken at the selected venue, but the goal total is read from all
        // games.
        const int player = firstOf(s.GoalOrder[std::size_t(venue - 1)]);
        return player != 0 && s.PlayerGoalTotals[0][std::size_t(player - 1)] > 0;
    }
    case pointsAgainstPage:
        return from > s.L;
    case refereesPage:
        return !s.Referees.empty();
    default:
        // Pages not listed here (1, 2 and any other) are available once past the early return.
        return true;
    }
}

bool TStatistiquesEquipe::HasCards() const {
    // Sums the two card totals of all games.
    return stats_.CardTotals[0][0] + stats_.CardTotals[0][1] > 0;
}

bool TStatistiquesEquipe::PageFallsBack(int page) const {
    const TTeamStatistics& s = stats_;
    const int from = s.WithdrawalFrom[0];
    // A page without an object always gives way.
    if (!PageOf(page))
        return true;
    // Without a counted game only the next matches may stay.
    if (from <= 1 || s.L == 0)
        return !PageAvailable(page);
    switch (page) {
    case nextMatchesPage:
        // The next matches give way only once the withdrawal start is at or before L; for example,
        // from 10 with L 12 falls back.
        return from <= s.L;
    case cardsProgressionPage:
        // Card progression stays as long as any card exists, even though its item also needs L
        // above 1.
        return !HasCards();
    case pointsAgainstPage:
    case refereesPage:
        // These never give way, whatever PageAvailable says.
        return false;
    default:
        return !PageAvailable(page);
    }
}

void TStatistiquesEquipe::UpdatePopupMenu() {
    THMIPopupMenu* menu = PopupMenu();
    if (!menu)
        return;
    const bool hasBlazon = TeamBlazon(stats_.Team, false) != nullptr;
    menu->SetVisible(BlazonItem, hasBlazon);
    const auto shown = [this](int page) { return PageOf(page) && PageAvailable(page); };
    // Page 10's entry is skipped; its rank sub-items and parent are enabled together below.
    for (const TTeamPageEntry& entry : TeamPages)
        if (entry.page != 10)
            menu->SetEnabled(entry.item, shown(entry.page));
    for (int rank = 1; rank <= TeamCount; ++rank)
        menu->SetEnabled(PointGapItem + rank, shown(10));
    menu->SetEnabled(PointGapItem, shown(10));
    // Each sub-menu is enabled when any of its pages is shown. The cards sub-menu is handled here
    // before the players sub-menu, which reads its enabled state.
    for (const std::int32_t parent : {progressionMenu, rankingMenu, goalsMenu, cardsMenu}) {
        bool any = false;
        for (const TTeamPageEntry& entry : TeamPages)
            any = any || (ParentOf(entry.page) == parent && shown(entry.page));
        menu->SetEnabled(parent, any);
    }
    menu->SetEnabled(playersMenu,
                     shown(16) || shown(17) || shown(18) || menu->IsEnabled(cardsMenu));
    const int from = stats_.WithdrawalFrom[0];
    // The all-games item is disabled only when from is 1. Home and away need from above 1, so from
    // 0 disables them as well.
    menu->SetEnabled(PlaceAllItem, from != 1);
    menu->SetEnabled(PlaceHomeItem, from > 1);
    menu->SetEnabled(PlaceAwayItem, from > 1);
    // After the enable pass, a page that must give way is replaced by the general page, or by the
    // next matches when L is 0, and the check mark moves with it.
    if (PageFallsBack(Page)) {
        CheckPageItem(false);
        Page = std::uint8_t(stats_.L == 0 ? nextMatchesPage : 1);
        CheckPageItem(true);
    }
    // Each refresh shows the view options again.
    ViewMatches = ViewLocation = ViewCaption = ViewBall = true;
    for (std::int32_t item = ViewMatchesItem; item <= ViewBallItem; ++item)
        menu->SetChecked(item, true);
    // Each view item is visible only on the pages that use it.
    menu->SetVisible(ViewLocationItem, Page == 2);
    menu->SetVisible(ViewCaptionItem, OnPages(Page, {2, 3, 7, 8, 9, 16, 19, 27}));
    menu->SetVisible(ViewMatchesItem, OnPages(Page, {7, 8, 9, 19}));
    menu->SetVisible(ViewBallItem, Page == 23);
    // Graph items are enabled only on the three progression pages.
    EnableGraphItems(OnPages(Page, {6, 25, 26}));
    // The blazon check is set again whenever the team has one, undoing an earlier BlazonClick at
    // each refresh.
    menu->SetChecked(BlazonItem, hasBlazon);
    menu->SetEnabled(SlowDownItem, speed_.CanSlowDown());
    menu->SetEnabled(SpeedUpItem, speed_.CanSpeedUp());
    // Comes last because it reads the Page possibly changed above.
    UpdateAnimation();
}

void TStatistiquesEquipe::PageItemClick(std::int32_t item) {
    CheckPageItem(false);
    // Rank sub-items are matched first; for example, PointGapItem + 5 opens page 10 at rank 5.
    if (item > PointGapItem && item <= PointGapItem + TeamCount) {
        Page = 10;
        rankShown_ = item - PointGapItem;
    } else {
        // Other ids are matched against the entries. An unknown id leaves Page unchanged, so its
        // check mark is restored below.
        for (const TTeamPageEntry& entry : TeamPages)
            if (entry.item == item && entry.page != 10)
                Page = std::uint8_t(entry.page);
    }
    CheckPageItem(true);
    // Printing is cleared before relayout so the page lays out for the screen.
    Printing = false;
    // The caption is refreshed because the title depends on the page and the rank.
    RefreshCaption();
    Relayout();
}

void TStatistiquesEquipe::ViewItemClick(std::int32_t item) {
    // Any item other than the first three toggles ViewBall.
    bool* option = item == ViewMatchesItem    ? &ViewMatches
                   : item == ViewLocationItem ? &ViewLocation
                   : item == ViewCaptionItem  ? &ViewCaption
                                              : &ViewBall;
    *option = !*option;
    PopupMenu()->SetChecked(item, *option);
    Printing = false;
    // Only the layout changes; the caption stays as it is.
    Relayout();
}

void TStatistiquesEquipe::BlazonClick() {
    // Toggles the check that BlazonShown reads at the next layout.
    PopupMenu()->SetChecked(BlazonItem, !PopupMenu()->IsChecked(BlazonItem));
    Relayout();
}

void TStatistiquesEquipe::SlowDownClick() {
    speed_.SlowDown();
    // The new interval is applied to the clock at once, whether it runs or not.
    AnimationClock().setInterval(speed_.Interval());
    PopupMenu()->SetEnabled(SlowDownItem, speed_.CanSlowDown());
    // After a doubling the interval is at least 2, so speeding up is possible. Starting from 150,
    // nine doublings reach 76800, which passes SlowestInterval and disables slowing down.
    PopupMenu()->SetEnabled(SpeedUpItem, true);
}

void TStatistiquesEquipe::SpeedUpClick() {
    speed_.SpeedUp();
    AnimationClock().setInterval(speed_.Interval());
    // After a halving, slowing down is possible again; for example, 76800 halves to 38400, below
    // SlowestInterval.
    PopupMenu()->SetEnabled(SlowDownItem, true);
    PopupMenu()->SetEnabled(SpeedUpItem, speed_.CanSpeedUp());
}
