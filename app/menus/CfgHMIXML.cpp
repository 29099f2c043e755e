/*
 * Holds one libxml2 document loaded from a menu or toolbar definition and offers helpers to query
 * it. Open finds the file, records its folder for ResolvePath and calls the virtual LoadFile,
 * which parses the file and passes each element an XPath selects to the virtual HandleNode. As
 * both are virtual, Open has to be called from the derived constructor's body for the derived
 * overrides to run. The attribute helpers turn text into the program's 8-bit encoding or into
 * integers, throwing ConversionError on bad numbers.
 */
#include "CfgHMIXML.h"

#include "CodePage.h"
#include "FileName.h"
#include "ProgramFolder.h"
#include "RegularFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <charconv>
#include <memory>
#include <optional>

namespace {

// Definition files are read without reaching the network and without
// expanding entities or loading outside DTDs.
constexpr int parseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
// A menu or toolbar definition takes some ten kilobytes: one stating more
// than a few megabytes is refused unread.
constexpr qint64 definitionLimit = 4 * 1024 * 1024;

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

} // namespace

TCfgHMIXML::~TCfgHMIXML() {
    if (document_)
        xmlFreeDoc(document_);
}

void TCfgHMIXML::Open(const std::string& fileName) {
    const QString name = platform::userOrShippedFile(platform::fromFileName(fileName));
    fileName_ = platform::toFileName(name);
    const qsizetype slash = name.lastIndexOf('/');
    // The base keeps its trailing slash: for /usr/share/app/bar.xml it is /usr/share/app/, and a
    // name without a slash gives an empty base, so ResolvePath then returns names unchanged.
    baseFolder_ = slash < 0 ? std::string() : platform::toFileName(name.left(slash + 1));
    LoadFile(fileName_, std::string());
}

void TCfgHMIXML::LoadFile(const std::string& fileName, const std::string& xpath) {
    // A reload frees the previous document first; if reading or parsing fails, document_ stays
    // null and Select returns nothing.
    if (document_)
        xmlFreeDoc(document_);
    // A definition that is a device or a FIFO is no document.
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(platform::fromFileName(fileName), definitionLimit);
    document_ = bytes ? xmlReadMemory(bytes->constData(), int(bytes->size()), fileName.c_str(),
                                      nullptr, parseOptions)
                      : nullptr;
    if (!document_ || xpath.empty())
        return;
    for (XmlNode* node : Select(xpath))
        HandleNode(0, node);
}

void TCfgHMIXML::HandleNode(std::int32_t, XmlNode*) {}

std::vector<XmlNode*> TCfgHMIXML::Select(const std::string& xpath) const {
    std::vector<XmlNode*> nodes;
    if (!document_)
        return nodes;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
        xmlXPathNewContext(document_), xmlXPathFreeContext);
    if (!context)
        return nodes;
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(xml(xpath.c_str()), context.get()), xmlXPathFreeObject);
    if (!result || !result->nodesetval)
        return nodes;
    // Only element nodes are kept; attribute or text nodes a path selects are dropped.
    for (int i = 0; i < result->nodesetval->nodeNr; ++i)
        if (result->nodesetval->nodeTab[i]->type == XML_ELEMENT_NODE)
            nodes.push_back(result->nodesetval->nodeTab[i]);
    return nodes;
}

std::string TCfgHMIXML::ResolvePath(const std::string& name) const {
    if (!name.empty() && name.front() == '/')
        return name;
    return baseFolder_ + name;
}

std::string TCfgHMIXML::GetAttribute(const XmlNode* node, const char* name) {
    std::string text;
    if (xmlChar* value = xmlGetProp(node, xml(name))) {
        // The file's UTF-8 becomes the program's 8-bit text.
        text = platform::toAnsi(QString::fromUtf8(reinterpret_cast<const char*>(value)));
        xmlFree(value);
    }
    return text;
}

std::string TCfgHMIXML::GetFileNameAttribute(const XmlNode* node, const char* name) {
    std::string bytes;
    if (xmlChar* value = xmlGetProp(node, xml(name))) {
        bytes = reinterpret_cast<const char*>(value);
        xmlFree(value);
    }
    return bytes;
}

// Only a missing or empty attribute gives 0; text such as "x" throws through ToInteger.
std::int32_t TCfgHMIXML::GetAttributeInt(const XmlNode* node, const char* name) {
    const std::string text = GetAttribute(node, name);
    return text.empty() ? 0 : ToInteger(text);
}

std::int32_t TCfgHMIXML::ToInteger(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts no leading plus, so it is skipped: "+7" gives 7, while "+-7", "",
    // "12a" and values beyond the int32 range throw.
    if (last - first > 1 && *first == '+' && first[1] != '-')
        ++first;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        throw ConversionError("'" + text + "' is not a valid integer value");
    return value;
}

// The raw UTF-8 text of the node and all its descendants, without the 8-bit conversion
// GetAttribute applies.
std::string TCfgHMIXML::NodeText(const XmlNode* node) {
    std::string text;
    if (xmlChar* content = xmlNodeGetContent(node)) {
        text = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
    return text;
}

std::string TCfgHMIXML::NodeName(const XmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

long TCfgHMIXML::LineOf(const XmlNode* node) {
    return xmlGetLineNo(node);
}

std::vector<XmlNode*> TCfgHMIXML::ChildElements(const XmlNode* node, const char* name) {
    std::vector<XmlNode*> children;
    for (XmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && (!name || NodeName(child) == name))
            children.push_back(child);
    return children;
}
