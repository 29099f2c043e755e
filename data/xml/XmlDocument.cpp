/*
 * Loads an XML import file into a libxml2 tree and offers readers over that tree. It reads the
 * file's bytes itself and parses them from memory with a parser context that is made once and
 * reused. While it parses, an ErrorCapture keeps libxml2's first error. The root name, the
 * DOCTYPE's DTD file name and the internal subset are then checked, and the document is validated
 * against a DTD read from the program folder. Every load first frees the previous tree, so root()
 * and the xmlnodes readers see a tree only after a load that succeeded.
 */
#include "XmlDocument.h"
#include "XmlParserUse.h"

#include <charconv>
#include <CodePage.h>
#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <ProgramFolder.h>
#include <QDir>
#include <QFile>
#include <RegularFile.h>

namespace data {
namespace {

// NONET stops network fetches, BIG_LINES keeps line numbers above 65535 for error reports, and
// NOCDATA turns CDATA sections into plain text nodes. Without a DTD-loading flag, the external
// subset the DOCTYPE names is not loaded during the parse.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOCDATA;
// Replacement text of a one-character entity: one UTF-8 character.
constexpr int MaximumEntityBytes = 4;
// The program's DTDs take a few kilobytes.
constexpr qint64 DtdSizeLimit = 1024 * 1024;

// Collects the first error libxml2 reports while it lives, instead of
// printing it; the handler of the thread is given back afterwards.
class ErrorCapture {
public:
    // Saves the handler and context in place before installing its own, so the destructor restores
    // exactly what it found; nested captures unwind correctly.
    ErrorCapture() : handler_(xmlStructuredError), context_(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(this, &ErrorCapture::record);
    }
    ~ErrorCapture() { xmlSetStructuredErrorFunc(context_, handler_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    const std::optional<XmlDocument::Error>& first() const { return first_; }

private:
    // Keeps one report only, the first at XML_ERR_ERROR or above. Warnings and later errors are
    // dropped, so follow-on errors of a cascade never replace the one that started it; a null
    // message gives an empty reason, and trimmed() strips libxml2's trailing newline.
    static void record(void* self, xmlErrorPtr error) {
        auto* capture = static_cast<ErrorCapture*>(self);
        if (capture->first_ || !error || error->level < XML_ERR_ERROR)
            return;
        QString reason = QString::fromUtf8(error->message ? error->message : "").trimmed();
        capture->first_ = XmlDocument::Error{error->line, reason.toStdString()};
    }

    xmlStructuredErrorFunc handler_;
    void* context_;
    std::optional<XmlDocument::Error> first_;
};

// The line is the one libxml2 recorded for the node, or 0 when there is no node, as for a document
// without a root element.
XmlDocument::Error failure(const xmlNode* node, const char* reason) {
    return {node ? static_cast<int>(xmlGetLineNo(node)) : 0, reason};
}

const char* name(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

// beginXmlParserUse must run before the first libxml2 call; a null context is kept as it is, and
// created() and load both report it.
xmlParserCtxt* newParser() {
    beginXmlParserUse();
    return xmlNewParserCtxt();
}

} // namespace

XmlDocument::XmlDocument() : parser_(newParser()) {}

XmlDocument::~XmlDocument() {
    if (document_)
        xmlFreeDoc(document_);
    if (parser_)
        xmlFreeParserCtxt(parser_);
}

xmlNode* XmlDocument::root() const {
    return document_ ? xmlDocGetRootElement(document_) : nullptr;
}

// The steps run in order: read, parse, check the subset, validate. The first step that fails
// returns its error, and because the old tree is freed first, a failed load leaves root() null.
std::optional<XmlDocument::Error> XmlDocument::load(const QString& fileName, const char* root,
                                                    const QString& dtdName) {
    if (!parser_)
        return Error{0, "no XML parser"};
    if (document_) {
        xmlFreeDoc(document_);
        document_ = nullptr;
    }
    // Read here, so that a name is never taken for a URL.
    platform::ReadFailure failure;
    // A file over sizeLimit, or one that is not a regular file, comes back with its refusal set,
    // and the caller reports that without a line number.
    const std::optional<QByteArray> read = platform::readRegularFile(fileName, sizeLimit, &failure);
    if (!read)
        return Error{0, failure.message.toStdString(), failure.refusal};
    const QByteArray& bytes = *read;
    // The name, in its 8-bit file-system form, serves only as the document's URL for naming; the
    // content comes from the bytes already read.
    const QByteArray url = QFile::encodeName(fileName);

    // Must be alive during the parse so that the first parse error becomes the reason returned
    // below.
    ErrorCapture errors;
    // The cast to int cannot overflow, because sizeLimit is 64 × 1024 × 1024 = 67,108,864 bytes,
    // well under the largest int.
    document_ = xmlCtxtReadMemory(parser_, bytes.constData(), static_cast<int>(bytes.size()),
                                  url.constData(), nullptr, ParseOptions);
    if (!document_ || !parser_->wellFormed)
        return errors.first().value_or(Error{0, "the document is not well-formed"});
    // The subset is confined before validation, so only one-character entity declarations ever
    // reach the validator.
    if (auto error = checkSubset(root, dtdName))
        return error;
    return validate(dtdName);
}

std::optional<XmlDocument::Error> XmlDocument::checkSubset(const char* root,
                                                           const QString& dtdName) const {
    const xmlNode* top = xmlDocGetRootElement(document_);
    if (!top || std::string(name(top)) != root)
        return failure(top, "wrong root element");
    const xmlDtd* subset = document_->intSubset;
    if (!subset || !subset->SystemID)
        return failure(top, "no document type declaration naming the DTD");
    const QString named = QString::fromUtf8(reinterpret_cast<const char*>(subset->SystemID));
    // Only the last '/'-separated segment of the SYSTEM identifier is compared, so "a/b/x.dtd"
    // matches "x.dtd"; the location it names is never opened.
    if (named.section(u'/', -1) != dtdName)
        return failure(top, "the document type declaration names another DTD");
    // Every child of the internal subset must be an entity declaration; a node of any other kind
    // fails the whole document.
    for (const xmlNode* node = subset->children; node; node = node->next) {
        if (node->type != XML_ENTITY_DECL)
            return failure(top, "the internal subset may only declare entities");
        const auto* entity = reinterpret_cast<const xmlEntity*>(node);
        const char* content = reinterpret_cast<const char*>(entity->content);
        // Each entity must be an internal general entity with at most 4 bytes of content and no
        // '&', '<' or '%', so a replacement can't refer to another entity or carry markup. A
        // 2-byte UTF-8 letter passes; a 5-byte value fails.
        if (entity->etype != XML_INTERNAL_GENERAL_ENTITY || !content ||
            std::string_view(content).size() > MaximumEntityBytes ||
            std::string_view(content).find_first_of("&<%") != std::string_view::npos)
            return failure(top, "only entities of one character may be declared");
    }
    return std::nullopt;
}

std::optional<XmlDocument::Error> XmlDocument::validate(const QString& dtdName) const {
    // Read here and parsed from memory: the parser takes a path for a URI,
    // and loses one that holds a blank or a character outside ASCII.
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(QDir(platform::programFolder()).filePath(dtdName), DtdSizeLimit);
    // Covers both the DTD parse and the validation; a validity error it captures becomes the
    // reason given.
    ErrorCapture errors;
    xmlParserInputBuffer* input =
        bytes ? xmlParserInputBufferCreateMem(bytes->constData(), static_cast<int>(bytes->size()),
                                              XML_CHAR_ENCODING_NONE)
              : nullptr;
    // The parser frees the input in any case.
    xmlDtd* dtd = input ? xmlIOParseDTD(nullptr, input, XML_CHAR_ENCODING_NONE) : nullptr;
    if (!dtd)
        return Error{0, "the DTD " + dtdName.toStdString() + " cannot be read"};
    xmlValidCtxt* context = xmlNewValidCtxt();
    // Only a result of exactly 1 counts as valid; a context that could not be made also counts as
    // invalid.
    const bool valid = context && xmlValidateDtd(context, document_, dtd) == 1;
    if (context)
        xmlFreeValidCtxt(context);
    // The DTD is freed whatever the outcome, after the context that used it.
    xmlFreeDtd(dtd);
    if (valid)
        return std::nullopt;
    return errors.first().value_or(Error{0, "the document is not valid"});
}

namespace xmlnodes {

// Looks at direct element children only, matching names exactly, in document order; a null parent
// gives an empty list.
std::vector<xmlNode*> children(const xmlNode* parent, const char* wanted) {
    std::vector<xmlNode*> found;
    for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && std::string_view(name(node)) == wanted)
            found.push_back(node);
    }
    return found;
}

// Returns the first direct child element with that name, or null when there is none or the parent
// is null.
xmlNode* child(const xmlNode* parent, const char* wanted) {
    for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && std::string_view(name(node)) == wanted)
            return node;
    }
    return nullptr;
}

namespace {
// Walks depth-first, adding each match before descending into it, so the results come in document
// order; recursion depth follows element nesting.
void collect(const xmlNode* node, const char* wanted, std::vector<xmlNode*>& found) {
    for (xmlNode* item = node->children; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE)
            continue;
        if (std::string_view(name(item)) == wanted)
            found.push_back(item);
        collect(item, wanted, found);
    }
}
// Uses the same pre-order walk as collect, so every per-name list is in document order and one
// pass fills all names.
void collectAll(const xmlNode* node, ElementIndex& index) {
    for (xmlNode* item = node->children; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE)
            continue;
        index[name(item)].push_back(item);
        collectAll(item, index);
    }
}
} // namespace

ElementIndex indexDescendants(const xmlNode* node) {
    ElementIndex index;
    if (node)
        collectAll(node, index);
    return index;
}

std::vector<xmlNode*> descendants(const xmlNode* node, const char* wanted) {
    std::vector<xmlNode*> found;
    if (node)
        collect(node, wanted, found);
    return found;
}

// xmlGetProp returns a copy the caller owns, freed once copied into a string. A missing attribute
// gives nullopt, which differs from a present but empty value.
std::optional<std::string> attribute(const xmlNode* node, const char* wanted) {
    if (!node)
        return std::nullopt;
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(wanted));
    if (!value)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// xmlNodeGetContent joins the text of the node and all its descendants; null content gives an
// empty string.
QString unicodeText(const xmlNode* node) {
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    return text;
}

std::string text(const xmlNode* node) {
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    // Uses the same joined content as unicodeText. Pure ASCII, such as "Bern", is returned byte
    // for byte; "Köln" goes through QString to toAnsi.
    const std::string_view utf8(content ? reinterpret_cast<const char*>(content) : "");
    // ASCII is its own Windows-1252 text: most texts need no conversion.
    std::string converted =
        platform::isAscii(utf8)
            ? std::string(utf8)
            : platform::toAnsi(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    xmlFree(content);
    return converted;
}

// The digits must fill the whole string: "12" gives 12 and "-3" gives -3. "12a", " 12", "+12" and
// values past the int range such as "99999999999" all give nullopt, because from_chars stops short
// or reports an error.
std::optional<int> number(const std::optional<std::string>& text) {
    if (!text || text->empty())
        return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace xmlnodes
} // namespace data
