#pragma once

#include "RegularFile.h"

#include <QString>
#include <QStringList>

// The tips of the tip of the day: one a line. A byte-order mark selects
// UTF-16 (either byte order) or UTF-8; without one the file is ANSI text.
// Empty when the file cannot be read, or is larger than tipsFileLimit (unread),
// with the reason in `failure`.
QStringList readTipsFile(const QString& path, platform::ReadFailure* failure = nullptr);

// A tips file holds a few kilobytes of short texts: one stating more than a
// few megabytes is refused unread.
inline constexpr qint64 tipsFileLimit = 4 * 1024 * 1024;
