#pragma once

#include <QString>
#include <QStringList>

// The tips of the tip of the day: one a line. A byte-order mark selects
// UTF-16 (either byte order) or UTF-8; without one the file is ANSI text.
// Empty when the file cannot be read.
QStringList readTipsFile(const QString& path);
