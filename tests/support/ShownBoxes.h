#pragma once

#include <QStringList>

namespace testsupport {

// The texts of the message boxes showing, modal or beside their window, and
// of the tips naming what a field refused, each closed once read.
QStringList TakeShownBoxes();

} // namespace testsupport
