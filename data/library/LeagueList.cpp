#include "LeagueList.h"

#include "DataSettings.h"
#include "FormProgress.h"
#include "LeagueData.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <SaveTemporary.h>
#include <thread>
#include <WindowMessage.h>

namespace {

constexpr char LeaguePattern[] = "*.chp";

// The host stays responsive while hundreds of files are opened.
void letMessagesRun() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    std::this_thread::yield();
}

// Ordinary files only: folders, hidden files and the like are not leagues.
QDir dataFolder() {
    return QDir(data::DataSettings::current().dataFolder(), LeaguePattern,
                QDir::Name | QDir::IgnoreCase, QDir::Files);
}

QString percentText(int position, int count) {
    return QString::number(position * 100 / count) + '%';
}

} // namespace

void TLeagueList::DetectFiles(QObject* progressWindow, QWidget* applicationWindow,
                              QObject* ownerWindow) {
    entries_.clear();
    platform::removeStaleTemporaries(data::DataSettings::current().dataFolder());
    // The total announced is this first count, whatever the folder holds by
    // the time each file is read.
    const int count = static_cast<int>(dataFolder().count());
    letMessagesRun();
    if (count == 0)
        return;

    // Widgets need the host's application object; without one, no window.
    std::unique_ptr<TFormProgress> form;
    if (!progressWindow && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        form = std::make_unique<TFormProgress>(applicationWindow);
        form->setMaximum(count);
        form->show();
    }
    int handled = 0;
    for (const QFileInfo& file : dataFolder().entryInfoList()) {
        ++handled;
        if (progressWindow) {
            platform::WindowMessage message(ProgressMessage, handled, count);
            QCoreApplication::sendEvent(progressWindow, &message);
        } else if (form) {
            form->stepIt();
            form->setWindowTitle(percentText(form->position(), count));
        }
        letMessagesRun();
        ReadFileSummary(file.filePath(), !file.permission(QFile::WriteOwner), ownerWindow);
    }
}

void TLeagueList::ReadFileSummary(const QString& path, bool readOnly, QObject* ownerWindow) {
    data::TLeagueData league(ownerWindow);
    if (!league.OpenFile(path, false))
        return;
    Entry entry;
    league.GetYear(entry.firstYear, entry.secondYear);
    entry.country = league.GetCountryName();
    entry.league = league.GetLeagueName();
    entry.fileName = QFileInfo(path).fileName();
    entry.readOnly = readOnly;
    league.GetWeb(entry.authorName, entry.authorEMail);
    entries_.push_back(std::move(entry));
}

const TLeagueList::Entry* TLeagueList::GetFileEntry(int index) const {
    if (index < 1 || index > GetFileNumber())
        return nullptr;
    return &entries_[static_cast<std::size_t>(index - 1)];
}
