#pragma once

#include <QString>

// Whether the league comparison list of the settings under the key was ever
// written (its first-run defaults included): false for a user the program
// has never run for. Read before the settings object is made, which writes
// the defaults.
bool LeagueCompareWritten(const QString& settingsKey);
