#pragma once

#include <QString>

// The blanks before and after a name are no part of it: a league keeps a
// name typed or read from a file without them ("  2026" as "2026"), and a
// name of blanks alone is empty. The blanks within it stay as they are.
QString WithoutOuterBlanks(const QString& name);
