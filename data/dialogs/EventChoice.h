#pragma once

#include <optional>
#include <vector>

class QListWidget;

// The choice lists of an event page of the matchday editor (player, minute
// and, on some pages, kind), the rows they held when the page last showed or
// added an event, and whether the user has picked the player and the minute
// since then. A page shows an event by filling its lists with it, so rows
// left over from it are no choice: only a player and a minute both picked
// make a choice the page has not added yet. Such a choice is a change the
// dialog's Save writes; the choice keeps what Save showed before it, so that
// a choice left out leaves Save as it was.
class TEventChoice {
public:
    TEventChoice() = default;
    TEventChoice(QListWidget* player, QListWidget* minute, QListWidget* kind = nullptr);

    // The rows the lists hold now are those shown or added; nothing is picked.
    void NoteShown();
    // The user picked an item of that list.
    void NotePicked(const QListWidget* list);
    // The player and the minute were picked since the page showed or added an
    // event, every list has an item chosen and some list holds another row
    // than was shown or added.
    bool ChosenInFull() const;
    // Every list has an item chosen.
    bool Complete() const;
    // Whether the dialog's Save was enabled before this choice, one to add,
    // enabled it; none until then, and again once the page shows or adds an
    // event.
    std::optional<bool> SaveBefore() const { return saveBefore_; }
    void NoteSaveBefore(std::optional<bool> enabled) { saveBefore_ = enabled; }

private:
    std::vector<int> Rows() const;

    QListWidget* player_ = nullptr;
    QListWidget* minute_ = nullptr;
    std::vector<QListWidget*> lists_;
    std::vector<int> shown_;
    bool playerPicked_ = false;
    bool minutePicked_ = false;
    std::optional<bool> saveBefore_;
};
