/*
 * Sets what the main menu and the toolbar offer from one snapshot of the catalogue and the open
 * league. UpdateCommands reads a TLeagueState, repairs the last-days setting and enables menu
 * items from the snapshot. It then gives toolbar buttons the enabled states just set on menu
 * items, so the items must be set before the buttons that copy them. Last, it updates the help
 * items and calls the optional after-update hook. The other methods set the place and last-days
 * buttons, the late-games drop-down, the read-only states and the ticks of the button drop-downs
 * from the settings.
 */
#include "CommandStates.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "LeagueState.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/leaguemenus/PreviousSeasons.h"
#include "shell/StartLeague.h"
#include "shell/TextFormat.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QFileInfo>
#include <QToolBar>

#include <initializer_list>
#include <utility>

namespace {

// Settings.
constexpr int lastDaysNumber = 3;
constexpr int defaultLastDays = 6;
// A valid last-days count is even and from 2 to 8; UpdateCommands replaces anything else with 6.
constexpr int maxLastDays = 8;
constexpr int lastDaysByGamesOption = 13;
constexpr int lastDaysByMatchdaysText = 9001;
constexpr int lastDaysByGamesText = 9002;
// The web library's connection status of a working connection.
constexpr std::uint16_t connectedStatus = 4;

// Kinds of league data (CheckData).
constexpr std::int16_t hasAssists = 3;
// Kinds passed to CheckData through TLeagueState::Has.
constexpr std::int16_t hasLineups = 15;
constexpr std::int16_t hasLateGames = 16;
constexpr std::int16_t hasPlayerForm = 20;

// Toolbar buttons.
constexpr std::int32_t editButton = 1;
constexpr std::int32_t lateGamesButton = 4;
constexpr std::int32_t lastDaysButton = 11;

// Main-menu items that depend on a kind of league data once a league is open.
constexpr std::pair<std::int32_t, std::int16_t> itemsByDataKind[] = {
    {206, 4}, {211, 5},  {212, 17}, {216, 6}, {219, 7},
    {214, 9}, {223, 12}, {225, 10}, {226, 8}, {228, 19}};

QString formatWithNumber(const QString& format, int number) {
    return QString::fromUtf8(formatText(format.toUtf8().toStdString(), {std::to_string(number)}));
}

} // namespace

// Only references are kept, so the context and the popup must outlive this object.
TCommandStates::TCommandStates(TMenuContext& context, THMIPopupMenu& lateGames)
    : context_(context), lateGames_(lateGames) {}

void TCommandStates::UpdateCommands() {
    THMIMainMenu& menu = context_.mainMenu;
    TPrmSoftware& settings = context_.settings;
    THMIButtonBar* bar = context_.buttonBar;
    // One snapshot, so every test below sees the same counts.
    const TLeagueState s = TLeagueState::Read(context_.catalogue);
    // Short copies of the snapshot: catalogue present, league open, matchdays, last played
    // matchday, complete calendar days and the published count.
    const bool C = s.catalogue;
    const bool L = s.league != nullptr;
    const int D = s.days;
    const int P = s.lastDay;
    const int V = s.calendarDays;
    const int G = s.publishedCalendarDays;

    if (context_.windowPopup && context_.toolbar)
        context_.windowPopup->SetChecked(203, context_.toolbar->isVisible());
    int X = settings.GetNumber(lastDaysNumber);
    // For example, a stored 5 (odd) or 10 (above 8) becomes 6 and is written back to the settings.
    if (X == 0 || X > maxLastDays || X % 2 != 0) {
        settings.SetNumber(lastDaysNumber, defaultLastDays);
        X = defaultLastDays;
    }
    if (bar)
        bar->ReloadGlyphs();

    bool previousFound = false;
    // Previous seasons are counted only with a catalogue and an open league, and the count also
    // sets previousFound.
    const int previous =
        C && L ? countPreviousSeasons(*context_.catalogue, *s.league, settings, previousFound) : 0;
    menu.SetEnabled(100, true);
    // played means at least one matchday has been played. Toolbar buttons 5 to 10 depend on it
    // through item 200.
    const bool played = C && L && P > 0;
    menu.SetEnabled(200, played);
    const bool calendar = C && L && V > 0;
    for (std::int32_t item : {300, 6000, 101})
        menu.SetEnabled(item, calendar);
    menu.SetEnabled(102, calendar && !s.readOnly);
    menu.SetEnabled(107, C && s.Has(hasLateGames));
    menu.SetEnabled(817, C);
    menu.SetEnabled(821, C);
    menu.SetEnabled(5000, played && previous > 0);
    menu.SetEnabled(402, context_.web && context_.web->GetStatusConnection() == connectedStatus);
    menu.SetEnabled(120, C && L && D > 0 && P > 0);
    // Needs complete calendar days reaching one past the last played matchday; P 10 needs V 11 or
    // more.
    menu.SetEnabled(105, C && L && D > 0 && V >= P + 1);
    const int teams = s.teams;
    // D must equal the calendar count taken when the league was opened, and must be 2 × (teams −
    // 1) or 2 × teams; with 20 teams that is 38 or 40.
    menu.SetEnabled(112, C && G > 0 && L && D == s.calendarDaysAtOpen &&
                             (D == 2 * (teams - 1) || D == 2 * teams));
    menu.SetEnabled(121, C && G > 0 && played && s.Has(hasAssists));
    menu.SetEnabled(106, C && G > 0 && played);
    // Item 814 is only ever disabled here. With a catalogue it keeps the state other code gave it.
    if (!C)
        menu.SetEnabled(814, false);
    if (C) {
        // Reads item 102 as set above, so a read-only entry disables this item too.
        menu.SetEnabled(104, menu.IsEnabled(102) && L && V >= P + 1);
        menu.SetEnabled(113, menu.IsEnabled(112));
        for (const auto& [item, kind] : itemsByDataKind)
            menu.SetEnabled(item, s.Has(kind));
        menu.SetEnabled(210, s.Has(5) || s.Has(17));
        menu.SetEnabled(5093, L && P > 1);
        menu.SetEnabled(5017, L && P > 1);
        // Item 5001 is changed only when previous seasons exist.
        if (previous > 0)
            menu.SetEnabled(5001, previousFound);
    }
    if (calendar) {
        // W means a matchday has been played and the league has lineups.
        const bool W = P > 0 && s.Has(hasLineups);
        for (std::int32_t item : {203, 307, 6001})
            menu.SetEnabled(item, W);
        menu.SetEnabled(301, W && s.Has(hasPlayerForm));
        menu.SetEnabled(303, W && s.Has(hasAssists));
        menu.SetEnabled(306, W && s.Has(hasAssists));
        for (std::int32_t item : {304, 305, 308, 309})
            menu.SetEnabled(item, W && P > 1);
    }

    if (bar) {
        // The place and last-days buttons are set only when a catalogue is present.
        if (C)
            UpdateToolbarPlaces(X);
        // Buttons copy the menu items' states just set, so they must come after them.
        bar->SetEnabled(1, menu.IsEnabled(102));
        bar->SetEnabled(2, menu.IsEnabled(101));
        bar->SetEnabled(3, menu.IsEnabled(101) && L && P > 0);
        bar->SetEnabled(4, menu.IsEnabled(107));
        for (std::int32_t button = 5; button <= 10; ++button)
            bar->SetEnabled(button, menu.IsEnabled(200));
        // Needs more played matchdays than the last-days count; with X 6, P must be 7 or more.
        bar->SetEnabled(lastDaysButton, menu.IsEnabled(200) && L && X < P);
        // The argument is true only with an open league, which UpdateLateGamesDropdown relies on.
        UpdateLateGamesDropdown(L && s.Has(hasLateGames));
    }
    UpdateHelpItems();
    if (afterUpdate_)
        afterUpdate_();
}

// Expects a bar; UpdateCommands calls it only when one exists.
void TCommandStates::UpdateToolbarPlaces(int lastDays) {
    THMIButtonBar& bar = *context_.buttonBar;
    const TPrmSoftware& settings = context_.settings;
    // The place buttons form one group: pressing another one first makes
    // sure the wanted one is redrawn pressed.
    switch (settings.GetPlaceButton()) {
    case 1:
        bar.SetDown(9, true, false);
        bar.SetDown(8, true, false);
        break;
    case 2:
        bar.SetDown(8, true, false);
        bar.SetDown(9, true, false);
        break;
    case 3:
        bar.SetDown(8, true, false);
        bar.SetDown(10, true, false);
        break;
    default:
        break;
    }
    const bool down = settings.GetLastDaysButtonDown();
    // Setting the opposite state first forces a redraw in the stored state, as with the place
    // buttons.
    bar.SetDown(lastDaysButton, !down, false);
    bar.SetDown(lastDaysButton, down, false);
    const int hint =
        settings.GetOption(lastDaysByGamesOption) ? lastDaysByMatchdaysText : lastDaysByGamesText;
    bar.SetHint(lastDaysButton, formatWithNumber(context_.language.GetString(hint), lastDays));
}

// Without late games, button 4 loses its drop-down. With them, every item is hidden and then shown
// again only for the league's late matchdays, 1 to GetLateDaysCount. An open league is required.
void TCommandStates::UpdateLateGamesDropdown(bool hasLateGames) {
    THMIButtonBar& bar = *context_.buttonBar;
    if (!hasLateGames) {
        bar.SetDropdownMenu(lateGamesButton, nullptr);
        return;
    }
    bar.SetDropdownMenu(lateGamesButton, lateGames_.PopupMenu());
    for (int n = 0; n < lateGames_.Count(); ++n)
        if (THMIPopupMenu::Item* item = lateGames_.ItemAt(n))
            lateGames_.SetVisible(item->id, false);
    TLeagueDataExpanded& league = *openLeague().league;
    for (std::uint8_t i = 1; i <= league.GetLateDaysCount(); ++i)
        lateGames_.SetVisible(league.GetLateDayIndex(i), true);
}

// The edit button copies item 102 as it stands, before the read-only items below change.
void TCommandStates::SetReadOnlyState(bool readOnly) {
    THMIMainMenu& menu = context_.mainMenu;
    if (context_.buttonBar)
        context_.buttonBar->SetEnabled(editButton, menu.IsEnabled(102));
    if (readOnly) {
        for (std::int32_t item : {102, 104, 109, 110, 111, 113})
            menu.SetEnabled(item, false);
        return;
    }
    // Nothing else enables the league editing items 109-111: a league that
    // can be written gets them back here.
    for (std::int32_t item : {109, 110, 111})
        menu.SetEnabled(item, true);
}

// Help items need both a help-file getter and a file that exists; a missing getter disables them.
void TCommandStates::UpdateHelpItems() {
    THMIMainMenu& menu = context_.mainMenu;
    const bool help = context_.helpFile && QFileInfo::exists(context_.helpFile());
    for (std::int32_t item : {901, 902, 905, 918})
        menu.SetEnabled(item, help);
    menu.SetEnabled(903, context_.tipsFile && QFileInfo::exists(context_.tipsFile()));
}

// Expects a bar; UpdateButtonPopupChecks checks for one first.
void TCommandStates::TickInButtonPopups(std::int32_t item, bool on) {
    for (THMIPopupMenu* popup : context_.buttonBar->PopupsWith(item))
        popup->SetChecked(item, on);
}

void TCommandStates::UpdateButtonPopupChecks() {
    const TPrmSoftware& settings = context_.settings;
    if (context_.buttonBar) {
        constexpr std::pair<std::int32_t, int> itemsByOption[] = {
            {400, 10}, {401, 9}, {402, 11}, {700, 12}, {100, 1}, {200, 8}, {101, 2}};
        for (const auto& [item, option] : itemsByOption)
            TickInButtonPopups(item, settings.GetOption(option));
        for (THMIPopupMenu* popup : context_.buttonBar->PopupsWith(101))
            popup->SetEnabled(101, true);
        // These groups are only ever ticked here: their items untick each other.
        TickInButtonPopups(settings.GetRefereeCardImage() == 1 ? 503 : 504, true);
        const int saveAs = settings.GetSaveAsParam(1, 1);
        // Save-as values 1 to 3 tick items 300 to 302; any other value ticks none.
        if (saveAs >= 1 && saveAs <= 3)
            TickInButtonPopups(299 + saveAs, true);
        // A last-days count n ticks item 600 + n, so 6 ticks 606.
        TickInButtonPopups(600 + settings.GetNumber(lastDaysNumber), true);
        TickInButtonPopups(settings.GetOption(lastDaysByGamesOption) ? 690 : 691, true);
    }
    // The separate last-days popup is set item by item: only the item for the stored count is
    // ticked and the other three are unticked.
    if (THMIPopupMenu* popup = context_.lastDaysPopup)
        for (int days : {2, 4, 6, 8})
            popup->SetChecked(600 + days, days == settings.GetNumber(lastDaysNumber));
}
