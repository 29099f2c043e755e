#include "HelpPage.h"

#include <QDesktopServices>
#include <QUrl>

void OpenHelpPage(const QString& helpFile, std::int32_t context) {
    if (helpFile.isEmpty())
        return;
    QUrl page = QUrl::fromLocalFile(helpFile);
    page.setFragment(QString::number(context));
    QDesktopServices::openUrl(page);
}
