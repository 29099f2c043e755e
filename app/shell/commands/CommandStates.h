#pragma once

#include <cstdint>
#include <functional>

struct TMenuContext;
class THMIPopupMenu;

// Enables the main menu's items and the toolbar's buttons by the state of
// the catalogue and of the open league, and sets the toolbar's pressed
// buttons and the tick marks of its drop-down menus from the settings.
class TCommandStates {
public:
    // lateGames is the postponed-matchdays popup, button 4's drop-down.
    TCommandStates(TMenuContext& context, THMIPopupMenu& lateGames);

    void UpdateCommands();
    // Runs after each UpdateCommands: the states of the other menu items.
    void SetAfterUpdate(std::function<void()> afterUpdate) {
        afterUpdate_ = std::move(afterUpdate);
    }
    // Disables what a read-only league cannot change; with false it
    // re-enables what the league's state allows.
    void SetReadOnlyState(bool readOnly);
    void UpdateHelpItems();
    void UpdateButtonPopupChecks();

private:
    void UpdateToolbarPlaces(int lastDays);
    void UpdateLateGamesDropdown(bool hasLateGames);
    void TickInButtonPopups(std::int32_t item, bool on);

    TMenuContext& context_;
    THMIPopupMenu& lateGames_;
    std::function<void()> afterUpdate_;
};
