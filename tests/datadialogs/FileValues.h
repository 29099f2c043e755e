#pragma once

#include <map>
#include <QString>
#include <string>
#include <utility>

namespace datadialogstest {

// Every value of a league file a dialog may write, read with the model, by a
// name that says where it stands ("1.2 side 1 card 3", "team 2 player 5
// name", "referee 4"): each played game's result, crowd, marks, referee,
// added time and events, every player entry and every referee.
using Values = std::map<std::string, std::string>;
Values ReadValues(const QString& file);

// The values that differ: name, (before, after).
using ValueChanges = std::map<std::string, std::pair<std::string, std::string>>;
ValueChanges Changes(const Values& before, const Values& after);

} // namespace datadialogstest
