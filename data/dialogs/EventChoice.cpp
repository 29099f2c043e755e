#include "EventChoice.h"

#include <algorithm>
#include <QListWidget>

TEventChoice::TEventChoice(std::initializer_list<QListWidget*> lists)
    : lists_(lists), shown_(Rows()) {}

std::vector<int> TEventChoice::Rows() const {
    std::vector<int> rows;
    for (const QListWidget* list : lists_)
        rows.push_back(list->currentItem() ? list->currentRow() : -1);
    return rows;
}

void TEventChoice::NoteShown() {
    shown_ = Rows();
}

bool TEventChoice::Changed() const {
    return Rows() != shown_;
}

bool TEventChoice::Complete() const {
    return std::all_of(lists_.begin(), lists_.end(),
                       [](const QListWidget* list) { return list->currentItem() != nullptr; });
}
