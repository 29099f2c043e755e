#pragma once

#include "binding/XmlCommandVersion.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

// The command texts the program exchanges with XML-command plug-ins. Texts
// are 8-bit (the system code page); a request and its answer share the
// host's 1025-byte buffer.
namespace xmlcommand {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// "<root><commands><command><name>...</name><attributes .../></command>
// </commands></root>" on one line. Values are escaped, so that a league or
// country name holding & < > or " cannot break or change the command.
std::string Build(const std::string& name, const Attributes& attributes = {});

// Hands the command to the export in the host's buffer and answers the text
// left at the pointer (empty when the plug-in cleared it).
std::string Exchange(XmlCommandExchange exchange, const std::string& command);

// The attribute elements under each node an XPath selects in an answer:
// (name, value) pairs in document order. An answer that does not parse
// gives no node. Network access and external entities stay off.
class TXmlAnswer {
public:
    explicit TXmlAnswer(const std::string& answer);
    ~TXmlAnswer();
    TXmlAnswer(const TXmlAnswer&) = delete;
    TXmlAnswer& operator=(const TXmlAnswer&) = delete;

    using Pairs = std::vector<std::pair<QString, QString>>;
    // One entry per node the path selects: its "attributes/attribute" children.
    std::vector<Pairs> CommandAttributes(const char* commandPath) const;
    // The "value" of every node the path selects.
    std::vector<QString> Values(const char* attributePath) const;

private:
    void* document_ = nullptr; // xmlDocPtr
};

} // namespace xmlcommand
