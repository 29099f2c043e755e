#pragma once

#include <functional>

class QListWidget;

// Connects what a user's choice in an editor's list does. A row the code
// sets, while it fills the list or shows a record, is never a choice; a right
// click, which opens a popup, leaves the list's current row as it was.

// For a list whose click only chooses (a player, a minute: what a later button
// uses, or the details the page shows): runs once for each choice, a click on
// an item or the current row moved by a key (arrows, Home/End, page keys, a
// typed letter).
void OnItemChosen(QListWidget* list, std::function<void()> chosen);

// For a list whose click acts (places a team, records an event): runs once for
// a click on an item, or for Enter or Space on the current item. A key that
// moves the current row only selects. Enter and Space end in the list, so the
// dialog's default button never sees them; other keys, Escape among them,
// still reach the dialog.
void OnItemActivated(QListWidget* list, std::function<void()> act);
