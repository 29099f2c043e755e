#include "LeagueList.h"

#include "DataSettings.h"
#include "FormProgress.h"
#include "LeagueFileSummary.h"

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

void TLeagueList::DetectFiles(QObject* progressWindow, QWidget* applicationWindow) {
    entries_.clear();
    platform::removeStaleTemporaries(data::DataSettings::current().dataFolder());
    // The folder is listed once: the total announced is the number of files
    // then, and the files read are those listed.
    const QFileInfoList files = dataFolder().entryInfoList();
    const int count = static_cast<int>(files.size());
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
    for (const QFileInfo& file : files) {
        ++handled;
        if (progressWindow) {
            platform::WindowMessage message(ProgressMessage, handled, count);
            QCoreApplication::sendEvent(progressWindow, &message);
        } else if (form) {
            form->stepIt();
            form->setWindowTitle(percentText(form->position(), count));
        }
        letMessagesRun();
        ReadFileSummary(file.filePath(), !file.permission(QFile::WriteOwner));
    }
}

void TLeagueList::ReadFileSummary(const QString& path, bool readOnly) {
    std::optional<data::LeagueFileSummary> summary = data::LeagueFileSummary::read(path);
    if (!summary)
        return;
    Entry entry;
    entry.firstYear = summary->firstYear;
    entry.secondYear = summary->secondYear;
    entry.country = std::move(summary->country);
    entry.league = std::move(summary->league);
    entry.fileName = QFileInfo(path).fileName();
    entry.readOnly = readOnly;
    entry.authorName = std::move(summary->authorName);
    entry.authorEMail = std::move(summary->authorEMail);
    entries_.push_back(std::move(entry));
}

const TLeagueList::Entry* TLeagueList::GetFileEntry(int index) const {
    if (index < 1 || index > GetFileNumber())
        return nullptr;
    return &entries_[static_cast<std::size_t>(index - 1)];
}

QString TLeagueList::FindFileName(std::uint16_t firstYear, std::uint16_t secondYear,
                                  const std::string& country, const std::string& league) const {
    for (const Entry& entry : entries_) {
        if (entry.firstYear == firstYear && entry.secondYear == secondYear &&
            entry.country == country && entry.league == league)
            return entry.fileName;
    }
    return {};
}
