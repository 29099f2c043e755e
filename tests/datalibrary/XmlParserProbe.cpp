#include <XmlDocument.h>

// A library whose only work is to set up the XML parser once, as the data
// library does before reading a document.
extern "C" __attribute__((visibility("default"))) int ProbeSetUpParser() {
    const data::XmlDocument document;
    return document.created() ? 1 : 0;
}
