#pragma once

#include "PictureLimits.h"

#include <QString>

namespace picture {

// What a ".ecu" blazon file can hold: a header of 22 size entries and 22
// transparency bytes, then one BMP stream a slot, each a blazon no larger
// than blazonLimit. The library that reads the file and the program that
// names its refusal share these.
inline constexpr int blazonSlotCount = 22;
inline constexpr int blazonHeaderSize = blazonSlotCount * 4 + blazonSlotCount;
inline constexpr qint64 blazonStreamLimit = bmpStreamLimit(blazonLimit);
// A file stating more is refused unread.
inline constexpr qint64 blazonFileLimit = blazonHeaderSize + blazonSlotCount * blazonStreamLimit;
// The limit as the refusal names it, in megabytes (of 1024 × 1024 bytes):
// every file refused is larger than that.
inline constexpr int blazonFileLimitMegabytes = int(blazonFileLimit / (1024 * 1024));

// The blazon file of a league file: its name less its last four characters,
// plus ".ecu"; a name of three characters or fewer is used unchanged.
QString blazonFileNameOf(const QString& leagueFileName);

} // namespace picture
