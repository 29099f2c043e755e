#pragma once

#include "XmlDocument.h"

#include <ImportedTexts.h>

#include <functional>
#include <memory>
#include <QString>

class TLangMgr;

namespace data {

// Where the XML imports show their errors: by default the library's message
// box (error, OK, no help).
using ImportMessageSink = std::function<void(const QString& text)>;

// What the league and the players imports share: the document, loaded and
// validated once, and the texts of a failed load.
class XmlImport {
public:
    XmlImport(const XmlImport&) = delete;
    XmlImport& operator=(const XmlImport&) = delete;

    // False when no parser could be set up.
    bool CreateDocument();
    // After an import taken: the box naming the texts kept in part and what
    // else the read changed (a warning, or the caller's sink), none when
    // every text and game was kept as the document holds it.
    void TellChangedTexts() const;
    // Where this import shows its errors.
    const ImportMessageSink& MessageSink() const { return show_; }

protected:
    XmlImport(const TLangMgr& langMgr, ImportMessageSink show);
    ~XmlImport();

    // True only for a valid document. Otherwise shows text 3100 when no
    // parser could be set up, the refusal naming the file for one refused
    // unread (past its limit, or not a regular file, or named by bytes that
    // are no UTF-8: 63687, as the disk holds it), 3101 with the line and the
    // reason else.
    bool load(const QString& fileName, const char* root, const QString& dtdName);
    bool validated() const { return validated_; }
    xmlNode* root() const { return document_->root(); }
    // Every element of that name below the root, in document order, from an
    // index made once per loaded document.
    const std::vector<xmlNode*>& elements(const char* name) const;
    // False, with the box naming them, when a text read kept no letter a
    // league file can hold.
    bool textsAccepted() const;

    const TLangMgr& langMgr_;
    ImportMessageSink show_;
    // The texts read that a league keeps, through the one rule of imports.
    TImportedTexts texts_;
    // What the last read changed besides the texts, told with them.
    QString readNotes_;

private:
    ImportMessageSink notice_;
    std::unique_ptr<XmlDocument> document_;
    bool validated_ = false;
    xmlnodes::ElementIndex index_;
};

} // namespace data
