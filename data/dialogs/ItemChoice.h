#pragma once

#include <functional>

class QListWidget;

// Connects what choosing an item of an editor's list does. It runs once for
// each choice the user makes: a click on an item, or the current row moved by
// a key (arrows, Home/End, page keys, a typed letter). A row the code sets,
// while it fills the list or shows a record, is no choice.
void OnItemChosen(QListWidget* list, std::function<void()> chosen);
