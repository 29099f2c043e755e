/*
 * Asks an XML-command plug-in for its version: the request is placed in a fixed host buffer,
 * GetData answers in place or by resetting the pointer, and the answer is converted from the
 * system code page to UTF-8, parsed with libxml2 and searched by XPath. The first version command
 * in the results supplies major, minor and release through partOf, which reads each from its named
 * attribute child. Any failure along the way leaves the three numbers at 0.
 */
#include "XmlCommandVersion.h"

#include "CodePage.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <array>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t exchangeSize = 1025;
constexpr const char* versionRequest =
    "<root><commands><command><name>version</name><attributes /></command></commands></root>";

// The "value" attribute of the node the path selects under the command, as
// a decimal number; 0 when anything is missing or not a number.
std::uint16_t partOf(xmlXPathContextPtr context, xmlNodePtr command, const char* part) {
    // With part "minor" the path is attributes/attribute[@name="minor"], evaluated relative to the
    // command node, which is set as the context node just below.
    const std::string path = std::string("attributes/attribute[@name=\"") + part + "\"]";
    context->node = command;
    xmlXPathObjectPtr found =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path.c_str()), context);
    std::uint16_t number = 0;
    if (found && found->nodesetval && found->nodesetval->nodeNr > 0) {
        if (xmlChar* value = xmlGetProp(found->nodesetval->nodeTab[0],
                                        reinterpret_cast<const xmlChar*>("value"))) {
            bool ok = false;
            // Parsed as decimal; text such as "2a" or an empty value makes ok false and the part
            // 0.
            const int parsed = QString::fromUtf8(reinterpret_cast<const char*>(value)).toInt(&ok);
            number = ok ? static_cast<std::uint16_t>(parsed) : 0;
            xmlFree(value);
        }
    }
    xmlXPathFreeObject(found);
    return number;
}

} // namespace

void ReadXmlCommandVersion(XmlCommandExchange getData, std::uint16_t& major, std::uint16_t& minor,
                           std::uint16_t& release) {
    major = minor = release = 0;
    std::array<char, exchangeSize> buffer{};
    // The array starts zeroed and at most 1024 bytes are copied, so the request stays terminated.
    std::strncpy(buffer.data(), versionRequest, exchangeSize - 1);
    char* answer = buffer.data();
    getData(&answer);
    if (!answer)
        return;
    // The answer is 8-bit text of the system code page; the parser reads UTF-8.
    const std::string text = platform::fromAnsi(answer).toStdString();
    xmlDocPtr document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document)
        return;
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    xmlXPathObjectPtr command = xmlXPathEvalExpression(
        reinterpret_cast<const xmlChar*>("/results/result/command[name=\"version\"]"), context);
    // The first node found, as a single-node selection gives.
    if (command && command->nodesetval && command->nodesetval->nodeNr > 0) {
        xmlNodePtr node = command->nodesetval->nodeTab[0];
        major = partOf(context, node, "major");
        minor = partOf(context, node, "minor");
        release = partOf(context, node, "release");
    }
    xmlXPathFreeObject(command);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
}
