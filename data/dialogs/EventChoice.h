#pragma once

#include <initializer_list>
#include <vector>

class QListWidget;

// The choice lists of an event page of the matchday editor (player, minute,
// kind) and the rows they held when the page last showed or added an event:
// rows the user chose since then are a choice the page has not added yet.
class TEventChoice {
public:
    TEventChoice() = default;
    explicit TEventChoice(std::initializer_list<QListWidget*> lists);

    // The rows the lists hold now are those shown or added.
    void NoteShown();
    // Some list holds another row than was shown or added.
    bool Changed() const;
    // Every list has an item chosen.
    bool Complete() const;

private:
    std::vector<int> Rows() const;

    std::vector<QListWidget*> lists_;
    std::vector<int> shown_;
};
