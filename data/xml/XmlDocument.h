#pragma once

#include "RegularFile.h"

#include <libxml/tree.h>
#include <optional>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

// A league XML document from outside, loaded as untrusted input: nothing is
// fetched (no network, no external entity, no DTD the document names); the
// internal subset may only declare one-character entities, which caps every
// expansion; the document is validated against our own DTD of the program
// folder, chosen by the DTD file name the DOCTYPE gives.
class XmlDocument {
public:
    struct Error {
        int line = 0;
        std::string reason;
        // Why the file was not read at all; None for a document read.
        platform::ReadRefusal refusal = platform::ReadRefusal::None;
    };

    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // False when the parser could not be set up.
    bool created() const { return parser_ != nullptr; }
    // Loads the file and validates it; an error says where and why not.
    std::optional<Error> load(const QString& fileName, const char* root, const QString& dtdName);

    // The largest document read: a league at every limit of the league file
    // (22 teams of 40 players, 44 matchdays, every event list full) takes
    // about 10 MB as written here, and another writer may lay it out more
    // loosely. A file stating more is refused unread.
    static constexpr qint64 sizeLimit = 64 * 1024 * 1024;
    xmlNode* root() const;

private:
    std::optional<Error> checkSubset(const char* root, const QString& dtdName) const;
    std::optional<Error> validate(const QString& dtdName) const;

    xmlParserCtxt* parser_ = nullptr;
    xmlDoc* document_ = nullptr;
};

// Reading the elements of a validated document.
namespace xmlnodes {

std::vector<xmlNode*> children(const xmlNode* parent, const char* name);
xmlNode* child(const xmlNode* parent, const char* name);
// Every element of that name below the node, in document order.
std::vector<xmlNode*> descendants(const xmlNode* node, const char* name);
// Every element below the node by name, each list in document order: the
// tree walked once for all names. The names are the document's own: the
// index lives no longer than its document.
using ElementIndex = std::unordered_map<std::string_view, std::vector<xmlNode*>>;
ElementIndex indexDescendants(const xmlNode* node);
std::optional<std::string> attribute(const xmlNode* node, const char* name);
// The element's text as 8-bit Windows-1252.
std::string text(const xmlNode* node);
// The element's text whole, whatever its script: a text a league keeps
// crosses TImportedTexts on its way in.
QString unicodeText(const xmlNode* node);
// A decimal integer and nothing else.
std::optional<int> number(const std::optional<std::string>& text);

} // namespace xmlnodes

} // namespace data
