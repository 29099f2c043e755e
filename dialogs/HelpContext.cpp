/*
 * Opens the help file as a local URL whose fragment is the context number, such as "#1020".
 */
#include "HelpContext.h"

#include "CodePage.h"

#include <QDesktopServices>
#include <QUrl>

void showHelpContext(const std::string& helpFile, int32_t context) {
    QUrl page = QUrl::fromLocalFile(platform::fromAnsi(helpFile));
    page.setFragment(QString::number(context));
    QDesktopServices::openUrl(page);
}
