#pragma once

#include <QString>

class QWidget;

// Driving the matchday editor's pages as a user does.
namespace datadialogstest {

// The text of the minute item of a stored minute.
QString MinuteText(int minute);
// Chooses the item of that text, or that row, as a click does.
void Choose(QWidget* editor, const char* list, const QString& text);
void ChooseRow(QWidget* editor, const char* list, int row);
// Chooses the page of that name in the page tree.
void ShowPage(QWidget* editor, const QString& page);
// Drops the player of that name from one list on the other, as the end of a
// drag does; false when the target refuses him.
bool Drag(QWidget* editor, const char* from, const char* to, const QString& name);
// Keys typed into the widget, one a character.
void TypeKeys(QWidget* widget, const QString& keys);

} // namespace datadialogstest
