#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frameworktest {

// An item of the main menu or the toolbar that opens a window: its kind
// followed by the window's integers.
struct WindowItem {
    std::string origin;
    std::vector<std::int32_t> parameters;
};

// Every window item of the program's mainmenu.xml and buttonbar.xml, read by
// the program's own readers.
std::vector<WindowItem> definitionWindowItems();
// The window kinds of the definitions' items, then those that other windows
// and dialogs open, with no parameter.
std::vector<WindowItem> everyWindowItem();

} // namespace frameworktest
