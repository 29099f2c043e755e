#pragma once

#include <QString>

#include <functional>

namespace testsupport {

// Runs `work` in a child process that is then killed, as a crash would end
// it, and answers the text the work answered there: the path of what the
// killed run left behind. Empty when the child could not run or was not
// killed.
QString textOfAKilledChild(const std::function<QString()>& work);

} // namespace testsupport
