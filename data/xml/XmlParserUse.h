#pragma once

namespace data {

// Called before this library's first use of libxml2. That use allocates
// state libxml2 keeps for good and registers a thread key whose destructor
// lies in its code, so libxml2 must not leave the process with a library that
// brought it in and is unloaded: it is kept loaded until the process ends.
void beginXmlParserUse();

} // namespace data
