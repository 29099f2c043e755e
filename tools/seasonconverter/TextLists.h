#pragma once

#include <QString>
#include <QStringList>

// The parts of a text between the separators that stand outside brackets,
// trimmed; "A (58' B), C" split at "," gives "A (58' B)" and "C".
QStringList SplitOutsideBrackets(const QString& text, const QString& separator);
