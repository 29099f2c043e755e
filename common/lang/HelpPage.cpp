#include "HelpPage.h"

#include "LangMgr.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

constexpr int noBrowserText = 7005;
constexpr int helpFileText = 63540; // "Open the help file in a web browser: %s"

} // namespace

bool OpenHelpPage(const MessageTexts& texts, const QString& helpFile, std::int32_t context) {
    if (helpFile.isEmpty())
        return false;
    QUrl page = QUrl::fromLocalFile(helpFile);
    page.setFragment(QString::number(context));
    if (QDesktopServices::openUrl(page))
        return true;
    // The user can still open the page himself: the message names its file.
    const QString message =
        texts(noBrowserText) + QLatin1Char('\n') +
        texts(helpFileText).replace(QStringLiteral("%s"), QDir::toNativeSeparators(helpFile));
    ShowMessageFormPos(texts, message, mtError, MessageButton::OK, 0, -1, -1, {});
    return false;
}

bool OpenHelpPage(const TLangMgr& langMgr, const QString& helpFile, std::int32_t context) {
    return OpenHelpPage([&langMgr](std::int32_t id) { return langMgr.GetString(id); }, helpFile,
                        context);
}
