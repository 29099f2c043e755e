#pragma once

#include "FullSeason.h"

#include <optional>
#include <QString>

// "57'" or "45+2'": the whole text is the minute.
std::optional<TMatchMinute> ReadMatchMinute(const QString& text);

// The minute as a league file stores it: 1-90 the minute, 91-100 the 90th
// plus added minutes (more than 10 added are cut to 10), 101 and above the
// 45th plus added minutes; 0 for no minute.
int StoredMinute(const TMatchMinute& time);
