#pragma once

#include <QString>
#include <string>

// The longest team name a league file holds, in 8-bit characters.
constexpr int TeamNameCapacity = 19;

// The name in Windows-1252, shortened to the capacity: trailing words are
// dropped while it is too long, and a first word that alone is too long is
// cut.
std::string ShortName(const QString& name, int capacity);
std::string ShortTeamName(const QString& name);
