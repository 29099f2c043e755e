/*
 * Parses the document from memory with entities substituted and network access off. It then finds
 * the DTD: the given path, or else the document's SYSTEM identifier resolved against the
 * document's folder. That DTD is parsed from memory too and checked against the document. Any step
 * that yields nothing makes the result false.
 */
#include "XmlValidity.h"

#include "TempFolder.h"

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <QFileInfo>

namespace testsupport {

bool isValidXml(const QString& document, const QString& dtd) {
    const QByteArray text = readFile(document);
    xmlDocPtr parsed = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr,
                                     XML_PARSE_NOENT | XML_PARSE_NONET);
    if (!parsed)
        return false;
    QString definition = dtd;
    const xmlDtd* named = xmlGetIntSubset(parsed);
    // An explicit dtd always wins; the document's own identifier is used only when the argument is
    // empty.
    if (definition.isEmpty() && named && named->SystemID)
        definition = QFileInfo(document).dir().filePath(
            QString::fromUtf8(reinterpret_cast<const char*>(named->SystemID)));
    const QByteArray bytes = definition.isEmpty() ? QByteArray() : readFile(definition);
    // The parser frees the input in any case.
    xmlParserInputBufferPtr input =
        bytes.isEmpty() ? nullptr
                        : xmlParserInputBufferCreateMem(bytes.constData(), int(bytes.size()),
                                                        XML_CHAR_ENCODING_NONE);
    xmlDtdPtr parsedDtd = input ? xmlIOParseDTD(nullptr, input, XML_CHAR_ENCODING_NONE) : nullptr;
    bool valid = false;
    if (parsedDtd) {
        xmlValidCtxtPtr context = xmlNewValidCtxt();
        // xmlValidateDtd returns 1 only for a valid document, so any other result, including
        // errors, counts as invalid.
        valid = xmlValidateDtd(context, parsed, parsedDtd) == 1;
        xmlFreeValidCtxt(context);
        xmlFreeDtd(parsedDtd);
    }
    xmlFreeDoc(parsed);
    return valid;
}

} // namespace testsupport
