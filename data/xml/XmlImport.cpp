#include "XmlImport.h"

#include <FileName.h>
#include <FormatText.h>
#include <LangMgr.h>
#include <MessageForm.h>
#include <RefusalTexts.h>
#include <UnopenableRefusal.h>

namespace data {
namespace {

constexpr int NoParserText = 3100;
constexpr int ParseErrorText = 3101;

} // namespace

XmlImport::XmlImport(const TLangMgr& langMgr, ImportMessageSink show)
    : langMgr_(langMgr), show_(std::move(show)), notice_(show_) {
    if (!show_)
        show_ = [&langMgr](const QString& text) {
            ShowMessageForm(langMgr, text, mtError, MessageButton::OK, 0);
        };
    if (!notice_)
        notice_ = [&langMgr](const QString& text) {
            ShowMessageForm(langMgr, text, mtWarning, MessageButton::OK, 0);
        };
}

void XmlImport::TellChangedTexts() const {
    QStringList changes{texts_.Changes(langMgr_), readNotes_};
    changes.removeAll(QString());
    if (!changes.isEmpty())
        notice_(changes.join(QStringLiteral("\n\n")));
}

bool XmlImport::textsAccepted() const {
    if (!texts_.Refused())
        return true;
    show_(texts_.Refusal(langMgr_));
    return false;
}

XmlImport::~XmlImport() = default;

bool XmlImport::CreateDocument() {
    document_ = std::make_unique<XmlDocument>();
    return document_->created();
}

bool XmlImport::load(const QString& fileName, const char* root, const QString& dtdName) {
    validated_ = false;
    index_.clear();
    if (!document_)
        CreateDocument();
    if (!document_->created()) {
        show_(langMgr_.GetString(NoParserText));
        return false;
    }
    // A name the file dialog decoded, U+FFFD in place of each byte that is
    // no UTF-8, leads nowhere: it is named as the disk holds it.
    if (const QString refusal =
            UnopenableRefusal(platform::toFileName(fileName),
                              [this](std::int32_t id) { return langMgr_.GetString(id); });
        !refusal.isEmpty()) {
        show_(refusal);
        return false;
    }
    const auto error = document_->load(fileName, root, dtdName);
    // A file refused unread has no line to name: the refusal alone says why.
    if (error && error->refusal == platform::ReadRefusal::TooLarge) {
        show_(FormatText(langMgr_.GetString(tooLargeFileText),
                         {fileName, QString::number(XmlDocument::sizeLimit / (1024 * 1024))}));
        return false;
    }
    if (error && error->refusal == platform::ReadRefusal::NotRegular) {
        show_(FormatText(langMgr_.GetString(notRegularFileText), {fileName}));
        return false;
    }
    if (error) {
        // The reason goes in last, so that a "%d" inside it stays as it is.
        show_(langMgr_.GetString(ParseErrorText)
                  .replace(QLatin1String("%d"), QString::number(error->line))
                  .replace(QLatin1String("%s"), QString::fromStdString(error->reason)));
        return false;
    }
    validated_ = true;
    index_ = xmlnodes::indexDescendants(document_->root());
    return true;
}

const std::vector<xmlNode*>& XmlImport::elements(const char* name) const {
    static const std::vector<xmlNode*> none;
    const auto found = index_.find(name);
    return found == index_.end() ? none : found->second;
}

} // namespace data
