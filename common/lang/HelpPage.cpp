#include "HelpPage.h"

#include "LangMgr.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int noBrowserText = 7005;
constexpr int helpFileText = 63540; // "Open the help file in a web browser: %s"
// xdg-open answers at once where it hands the page over or finds no browser;
// one still running after this keeps a browser in its foreground.
constexpr int launcherAnswerMilliseconds = 3000;

// Whether a browser took the page: xdg-open, as the desktop would run it,
// tells by its exit status; without it, Qt's own ways are tried.
bool handedToBrowser(const QUrl& page) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty())
        return QDesktopServices::openUrl(page);
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(launcher, {QString::fromUtf8(page.toEncoded())});
    if (process->waitForFinished(launcherAnswerMilliseconds) ||
        process->state() == QProcess::NotRunning) {
        const bool opened = process->exitStatus() == QProcess::NormalExit &&
                            process->error() == QProcess::UnknownError && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // The browser outlives this call; the process is let go once it ends.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

} // namespace

bool OpenHelpPage(const MessageTexts& texts, const QString& helpFile, std::int32_t context) {
    if (helpFile.isEmpty())
        return false;
    QUrl page = QUrl::fromLocalFile(helpFile);
    page.setFragment(QString::number(context));
    if (handedToBrowser(page))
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
