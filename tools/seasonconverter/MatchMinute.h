#pragma once

#include "FullSeason.h"

#include <optional>
#include <QString>

// "57'" or "45+2'": the whole text is the minute.
std::optional<TMatchMinute> ReadMatchMinute(const QString& text);

// The minute as a league file stores it (more than 10 minutes added to the
// 90th are cut to 10); 0 for no minute.
int StoredMinute(const TMatchMinute& time);
