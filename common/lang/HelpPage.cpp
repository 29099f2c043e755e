#include "HelpPage.h"

#include "LangMgr.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr int noBrowserText = 7005;

} // namespace

bool OpenHelpPage(const MessageTexts& texts, const QString& helpFile, std::int32_t context) {
    if (helpFile.isEmpty())
        return false;
    QUrl page = QUrl::fromLocalFile(helpFile);
    page.setFragment(QString::number(context));
    if (QDesktopServices::openUrl(page))
        return true;
    ShowMessageFormPos(texts, texts(noBrowserText), mtError, MessageButton::OK, 0, -1, -1, {});
    return false;
}

bool OpenHelpPage(const TLangMgr& langMgr, const QString& helpFile, std::int32_t context) {
    return OpenHelpPage([&langMgr](std::int32_t id) { return langMgr.GetString(id); }, helpFile,
                        context);
}
