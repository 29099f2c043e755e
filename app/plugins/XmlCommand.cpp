/*
 * Builds the command texts, passes them through a plug-in export in a fixed host buffer, and reads
 * the answers with libxml2 and XPath. Exchange copies the command in and returns whatever text the
 * pointer shows afterwards. TXmlAnswer parses an answer once and frees the document in its
 * destructor. Its queries return (name, value) pairs, or plain values, read from the attribute
 * elements the paths select.
 */
#include "XmlCommand.h"

#include "FileName.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <array>
#include <cstring>

namespace xmlcommand {
namespace {

// Room for 1024 bytes of text and a closing zero; a longer command is cut at 1024 bytes.
constexpr std::size_t exchangeSize = 1025;

// Only &, <, > and " are replaced, so "A&B" becomes "A&amp;B". The apostrophe passes through
// unchanged, since the values sit in double quotes.
std::string escaped(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        default:
            text += c;
        }
    }
    return text;
}

QString propertyOf(xmlNodePtr node, const char* name) {
    // xmlGetProp returns a copy that must be freed. An absent attribute gives null, which becomes
    // an empty QString.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return QString();
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// Nodes the path selects, from the node given (the document when null).
std::vector<xmlNodePtr> select(xmlDocPtr document, xmlNodePtr from, const char* path) {
    std::vector<xmlNodePtr> nodes;
    if (!document)
        return nodes;
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    // A start node lets a relative path such as "attributes/attribute" search under that node.
    if (from)
        context->node = from;
    xmlXPathObjectPtr found =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path), context);
    // A failed evaluation or an empty result leaves the list empty. The nodes stay owned by the
    // document.
    if (found && found->nodesetval)
        for (int i = 0; i < found->nodesetval->nodeNr; ++i)
            nodes.push_back(found->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(found);
    xmlXPathFreeContext(context);
    return nodes;
}

} // namespace

std::string Build(const std::string& name, const Attributes& attributes) {
    std::string text = "<root><commands><command><name>" + escaped(name) + "</name>";
    // No attributes give the self-closing element, so Build("stop") ends in "<attributes
    // /></command></commands></root>".
    if (attributes.empty()) {
        text += "<attributes />";
    } else {
        text += "<attributes>";
        for (const auto& [attribute, value] : attributes)
            text += "<attribute name=\"" + escaped(attribute) + "\" value=\"" + escaped(value) +
                    "\" />";
        text += "</attributes>";
    }
    return text + "</command></commands></root>";
}

std::string Exchange(XmlCommandExchange exchange, const std::string& command) {
    std::array<char, exchangeSize> buffer{};
    // The buffer starts zeroed, so the copied command always ends in a zero.
    std::memcpy(buffer.data(), command.data(), std::min(command.size(), exchangeSize - 1));
    char* answer = buffer.data();
    // The plug-in may write its answer in place, move the pointer to its own text, or set it to
    // null.
    exchange(&answer);
    if (!answer)
        return std::string();
    // An answer in the host's buffer never reads past it.
    if (answer == buffer.data())
        return std::string(answer, strnlen(answer, exchangeSize - 1));
    // A pointer moved elsewhere is read up to its first zero byte.
    return std::string(answer);
}

TXmlAnswer::TXmlAnswer(const std::string& answer) {
    // 8-bit text of the system code page, or UTF-8 where it names a file of
    // a folder outside that page; the parser reads UTF-8.
    const QByteArray text = platform::fromUtf8OrAnsi(answer).toUtf8();
    // A parse failure leaves document_ null, so every query returns nothing. The flags keep the
    // parser off the network and stop it reporting errors or warnings.
    document_ = xmlReadMemory(text.constData(), static_cast<int>(text.size()), nullptr, "UTF-8",
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

TXmlAnswer::~TXmlAnswer() {
    if (document_)
        xmlFreeDoc(static_cast<xmlDocPtr>(document_));
}

std::vector<TXmlAnswer::Pairs> TXmlAnswer::CommandAttributes(const char* commandPath) const {
    auto* document = static_cast<xmlDocPtr>(document_);
    std::vector<Pairs> commands;
    // There is one Pairs entry per selected node, even when that node has no attribute children.
    for (xmlNodePtr command : select(document, nullptr, commandPath)) {
        Pairs pairs;
        for (xmlNodePtr attribute : select(document, command, "attributes/attribute"))
            pairs.emplace_back(propertyOf(attribute, "name"), propertyOf(attribute, "value"));
        commands.push_back(std::move(pairs));
    }
    return commands;
}

std::vector<QString> TXmlAnswer::Values(const char* attributePath) const {
    std::vector<QString> values;
    // A node without a value attribute adds an empty string.
    for (xmlNodePtr node : select(static_cast<xmlDocPtr>(document_), nullptr, attributePath))
        values.push_back(propertyOf(node, "value"));
    return values;
}

} // namespace xmlcommand
