#pragma once

#include <QString>

class QWidget;

// Driving the matchday editor's pages as a user does.
namespace datadialogstest {

// The text of the minute item of a stored minute.
QString MinuteText(int minute);
// Chooses the item of that text (the nth of them, from 0, where a list holds
// two players of one name), or that row, as a click does.
void Choose(QWidget* editor, const char* list, const QString& text, int nth = 0);
void ChooseRow(QWidget* editor, const char* list, int row);
// Chooses the page of that name in the page tree.
void ShowPage(QWidget* editor, const QString& page);
// Drops the player of that name (the nth of them) from one list on the
// other, as the end of a drag does; false when the target refuses him.
bool Drag(QWidget* editor, const char* from, const char* to, const QString& name, int nth = 0);
// Runs the item of that caption of the editor's popup menu of that name.
void Popup(QWidget* editor, const char* menu, const QString& caption);
// Keys typed into the widget, one a character.
void TypeKeys(QWidget* widget, const QString& keys);

} // namespace datadialogstest
