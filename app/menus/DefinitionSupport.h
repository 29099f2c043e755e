#pragma once

#include "CfgHMIXML.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the two definition readers share besides their base.
namespace definition {

// A bitmap of the resource library by number; a null image when it has none.
using ResourceBitmaps = std::function<QImage(std::int32_t number)>;

struct Action {
    std::uint16_t type = 0; // 0 none, 1 command, 2 window
    std::vector<std::int32_t> parameters;
};

// The action and stat children of an element: the id attribute, then the
// text of each child element (only those named param when given); stat is
// read second and wins.
Action ReadAction(const XmlNode* node, const char* actionParameter = nullptr);

// A definition element that could not be read: one trace record with the
// file, the line and the reason, so that the rest of the file still counts.
void TraceSkipped(const std::string& fileName, const XmlNode* node, const std::string& reason);

} // namespace definition
