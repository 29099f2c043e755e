#pragma once

#include <QColor>
#include <QString>

namespace leaguedialogstest {

// Writes a flag icon of one colour, in the ICO format, into the folder;
// false when Qt cannot write that format.
bool writeIcon(const QString& folder, const QString& code, const QColor& colour);

} // namespace leaguedialogstest
