#pragma once

#include <QString>

// A user's flags folder without any flag file gets the flags the program
// comes with (the "Flags" folder of the program folder), so that a new user
// sees flags at once. A folder holding flags is left as it is.
void ProvideShippedFlags(const QString& flagsFolder);
