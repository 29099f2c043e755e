#pragma once

#include <QString>

// Moves the former settings key into the current one: every sub-key (section)
// that the current key does not have yet comes in with its values, then the
// former key is deleted. The former key stays when the move could not be
// saved, so that nothing is lost. Answers false in that case.
bool MoveFormerSettingsKey(const QString& formerKey, const QString& settingsKey);
