#pragma once

#include <QString>

namespace testsupport {

// Whether an XML document is valid against a DTD: the one at `dtd`, or else
// the one the document names, beside it. Both are read here and parsed from
// memory: libxml2 loses a DTD whose path holds a blank or a character outside
// ASCII.
bool isValidXml(const QString& document, const QString& dtd = {});

} // namespace testsupport
