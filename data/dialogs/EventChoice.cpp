/*
 * Tracks the chosen rows of an event page's lists against a snapshot taken when the page showed or
 * added an event, together with two flags set by picks. NoteShown retakes the snapshot and clears
 * the flags and the remembered Save state. NotePicked sets a flag, and ChosenInFull combines the
 * flags with the rows.
 */
#include "EventChoice.h"

#include <algorithm>
#include <QListWidget>

TEventChoice::TEventChoice(QListWidget* player, QListWidget* minute, QListWidget* kind)
    : player_(player), minute_(minute), lists_{player, minute} {
    if (kind)
        lists_.push_back(kind);
    shown_ = Rows();
}

std::vector<int> TEventChoice::Rows() const {
    std::vector<int> rows;
    for (const QListWidget* list : lists_)
        rows.push_back(list->currentItem() ? list->currentRow() : -1);
    return rows;
}

void TEventChoice::NoteShown() {
    shown_ = Rows();
    playerPicked_ = false;
    minutePicked_ = false;
    saveBefore_.reset();
}

void TEventChoice::NotePicked(const QListWidget* list) {
    if (list == player_)
        playerPicked_ = true;
    else if (list == minute_)
        minutePicked_ = true;
}

bool TEventChoice::ChosenInFull() const {
    // Rows equal to the snapshot mean the user picked again what was shown, which is no new
    // choice.
    return playerPicked_ && minutePicked_ && Complete() && Rows() != shown_;
}

bool TEventChoice::Complete() const {
    return std::all_of(lists_.begin(), lists_.end(),
                       [](const QListWidget* list) { return list->currentItem() != nullptr; });
}
