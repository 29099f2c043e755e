/*
 * Keeps the code holding xmlReadMemory loaded until exit; the static local does this on the first
 * call only, and later calls do nothing.
 */
#include "XmlParserUse.h"

#include <libxml/parser.h>
#include <Library.h>

namespace data {

void beginXmlParserUse() {
    static const bool kept =
        platform::keepLoadedUntilExit(reinterpret_cast<const void*>(&xmlReadMemory));
    static_cast<void>(kept);
}

} // namespace data
