/*
 * Builds and keeps up to date the popup menu of the player statistics window, with its season and
 * team slots, its pages and its view options. BuildPopupMenu adds each item with a click lambda
 * that goes to TeamItemClick, PageItemClick or ViewItemClick. Each of these changes currentSlot_,
 * Page or a Show flag, then the window relays out. UpdatePopupChecks also sends an unavailable
 * Page back to 1 before it sets the checks. PageAvailable judges each page from the shown record,
 * and UpdatePopupMenu enables the graph and view items for the current page.
 */
#include "menus/HMIPopupMenu.h"
#include "StatistiquesJoueur.h"

#include "AsTyped.h"

#include <algorithm>

namespace {
constexpr int seasonText = 6000;
constexpr int captionText = 6020;
constexpr int cardsText = 6030;
constexpr int goalsText = 6031;
// The page items in popup order, with their caption: pages 1, 2, 3, 5, 4.
struct PageEntry {
    int page;
    std::int32_t item;
    int caption;
};
// The array order is the menu order. PageItem and PageItemClick search it linearly and stop their
// meaning at the first or last match, so each page and each item should appear once.
constexpr PageEntry pageEntries[] = {
    {1, TStatistiquesJoueur::SummaryItem, 6010}, {2, TStatistiquesJoueur::MatchesItem, 6011},
    {3, TStatistiquesJoueur::GoalsItem, 6012},   {5, TStatistiquesJoueur::PassesItem, 6014},
    {4, TStatistiquesJoueur::MarksItem, 6013},
};
constexpr int graphPages[] = {4, 5};
constexpr int minimumMarks = 2;
} // namespace

std::int32_t TStatistiquesJoueur::PageItem(int page) {
    for (const PageEntry& entry : pageEntries)
        if (entry.page == page)
            return entry.item;
    // An unlisted page, such as 7, gives the summary item.
    return SummaryItem;
}

bool TStatistiquesJoueur::PageAvailable(int page) const {
    const TPlayerSeason::Record& r = Shown();
    switch (page) {
    case 2:
        return r.lastPlayedDay > 0;
    case 3:
        // A goalkeeper's goals page depends on goals conceded; for any other player it depends on
        // goals scored.
        return (IsGoalkeeper() ? r.concededTotal : r.goalTotal) > 0;
    case 4:
        // A mark of -1 counts as no mark, so marks {-1, 6, -1} give 1 and page 4 stays
        // unavailable.
        return std::count_if(r.days.begin(), r.days.end(),
                             [](const auto& day) { return day.mark != -1; }) >= minimumMarks;
    case 5:
        return r.passCount > 0;
    default:
        // Page 1 is always available, and any unlisted page number is not.
        return page == 1;
    }
}

void TStatistiquesJoueur::BuildPopupMenu() {
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    menu.BeginBuild();
    // Slot items appear only with at least two slots. SeasonItem selects all slots, and SeasonItem
    // + n selects slot n, from 1 to SlotsFound.
    if (season_.SlotsFound() > 1) {
        menu.AddItem(
            0, SeasonItem, [this](QAction*) { TeamItemClick(SeasonItem); }, 0, 0, seasonText);
        for (int slot = 1; slot <= season_.SlotsFound(); ++slot)
            menu.AddTextItem(
                0, SeasonItem + slot, [this, slot](QAction*) { TeamItemClick(SeasonItem + slot); },
                0, QString(), astyped::caption(TeamName(season_.SlotOf(slot).team)));
        menu.AddSeparator(0);
    }
    for (const PageEntry& entry : pageEntries)
        menu.AddItem(
            0, entry.item, [this, item = entry.item](QAction*) { PageItemClick(item); }, 0, 0,
            entry.caption);
    menu.AddSeparator(0);
    menu.AddItem(
        0, CaptionItem, [this](QAction*) { ViewItemClick(CaptionItem); }, 0, 0, captionText);
    menu.AddSeparator(0);
    menu.AddItem(
        0, CardsItem, [this](QAction*) { ViewItemClick(CardsItem); }, 0, 0, cardsText);
    menu.AddItem(
        0, GoalsViewItem, [this](QAction*) { ViewItemClick(GoalsViewItem); }, 0, 0, goalsText);
    AddGraphItems(false);
    menu.EndBuild();
}

// Also brings an unavailable page back to the summary.
void TStatistiquesJoueur::UpdatePopupChecks() {
    // This runs before the menu test, so Page is corrected even when no menu exists yet.
    if (!PageAvailable(Page))
        Page = 1;
    THMIPopupMenu* menu = PopupMenu();
    if (!menu)
        return;
    for (int slot = 1; slot <= season_.SlotsFound(); ++slot)
        menu->SetChecked(SeasonItem + slot, slot == currentSlot_);
    menu->SetChecked(SeasonItem, currentSlot_ == TPlayerSeason::AllSlots);
    for (const PageEntry& entry : pageEntries) {
        menu->SetEnabled(entry.item, PageAvailable(entry.page));
        menu->SetChecked(entry.item, entry.page == Page);
    }
    menu->SetChecked(CaptionItem, ShowCaption);
    menu->SetChecked(CardsItem, ShowCards);
    menu->SetChecked(GoalsViewItem, ShowGoals);
}

void TStatistiquesJoueur::UpdatePopupMenu() {
    THMIPopupMenu* menu = PopupMenu();
    if (!menu)
        return;
    // The graph items are enabled only on pages 4 and 5.
    EnableGraphItems(std::find(std::begin(graphPages), std::end(graphPages), Page) !=
                     std::end(graphPages));
    menu->SetEnabled(CaptionItem, Page == 3);
    menu->SetEnabled(CardsItem, Page == 2);
    menu->SetEnabled(GoalsViewItem, Page == 2);
}

void TStatistiquesJoueur::TeamItemClick(std::int32_t item) {
    // With 2 slots found, SeasonItem + 3 clamps to slot 2. The max(1, …) keeps the upper bound no
    // lower than 1, as std::clamp requires, when no slot is found.
    currentSlot_ = item == SeasonItem
                       ? TPlayerSeason::AllSlots
                       : std::clamp(item - SeasonItem, 1, std::max(1, season_.SlotsFound()));
    UpdatePopupChecks();
    Printing = false;
    RefreshCaption();
    Relayout();
}

void TStatistiquesJoueur::PageItemClick(std::int32_t item) {
    // An item that matches no entry leaves Page unchanged.
    for (const PageEntry& entry : pageEntries)
        if (entry.item == item)
            Page = std::uint8_t(entry.page);
    UpdatePopupChecks();
    Printing = false;
    RefreshCaption();
    Relayout();
}

void TStatistiquesJoueur::ViewItemClick(std::int32_t item) {
    // Any item other than CaptionItem and CardsItem toggles ShowGoals.
    bool& option = item == CaptionItem ? ShowCaption : item == CardsItem ? ShowCards : ShowGoals;
    option = !option;
    // Only this item's check is set, instead of a full UpdatePopupChecks.
    if (PopupMenu())
        PopupMenu()->SetChecked(item, option);
    Printing = false;
    Relayout();
}
