#pragma once

#include <QString>

class QMdiSubWindow;

namespace testsupport {

// The title as the title bar of a frame of an MDI area shows it, taken from
// a paint of the frame: the whole title when the bar has room for it, else
// the start of it elided with "...".
QString ShownMdiTitle(QMdiSubWindow& frame);

} // namespace testsupport
