#pragma once

#include "FullSeason.h"

#include <QString>

// Reads a line-up as the full-event season writes it: the lines of the
// formation from the goalkeeper forward, separated by " - ", players by
// commas, "[c]" after the captain, and each substitution in brackets after
// the player going off, "(58' On)", nested when the player coming on was
// replaced in turn. Fills the side's line-up, lines and substitutions;
// false when the text does not read.
bool ReadLineUp(const QString& text, TSideEvents& side);
