#pragma once

namespace testsupport {

// The test program's single QApplication, created at first use and never
// destroyed: Qt's own globals may go before a static application object, and
// its destructor would then read freed memory at exit. Without a platform
// chosen by the environment, it runs offscreen.
void ensureGuiApplication();

} // namespace testsupport
