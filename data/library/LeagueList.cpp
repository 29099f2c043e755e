/*
 * Builds the list of league files in the data folder. DetectFiles lists the folder once, clears
 * stale temporaries, then reads a summary of each file. Progress goes as messages to the caller's
 * window, or else to its own dialog. Unreadable files are left out, so the list can be shorter
 * than the count reported. GetFileEntry and FindFileName answer from that list until the next
 * scan.
 */
#include "LeagueList.h"

#include "DataSettings.h"
#include "FormProgress.h"
#include "LeagueFileSummary.h"

#include "LeagueFileNames.h"

#include <memory>
#include <QApplication>
#include <QFileInfo>
#include <SaveTemporary.h>
#include <string_view>
#include <utility>
#include <WindowMessage.h>

namespace {

constexpr std::string_view LeagueSuffix = ".chp";

// The host stays responsive while hundreds of files are opened.
void letMessagesRun() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString percentText(int position, int count) {
    // Integer percent of files handled: 1 of 3 gives 33%, and 3 of 3 gives 100%. count is never 0
    // here because DetectFiles returns first.
    return QString::number(position * 100 / count) + '%';
}

} // namespace

void TLeagueList::DetectFiles(QObject* progressWindow, QWidget* applicationWindow) {
    // Clearing first means an empty folder leaves an empty list, not the previous scan's.
    entries_.clear();
    // The folder is listed once: the total announced is the number of files
    // then, and the files read are those listed.
    const QString& dataFolder = data::DataSettings::current().dataFolder();
    const QString folder = dataFolder.isEmpty() ? QStringLiteral(".") : dataFolder;
    const QStringList names = platform::leagueFileNames(folder, LeagueSuffix).names;
    // A folder named data gives data/, while data/ stays as it is.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    platform::removeStaleTemporaries(folder);
    const int count = static_cast<int>(names.size());
    letMessagesRun();
    if (count == 0)
        return;

    // Widgets need the host's application object; without one, no window.
    std::unique_ptr<TFormProgress> form;
    // qobject_cast refuses a QCoreApplication that is not a widget application.
    if (!progressWindow && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        form = std::make_unique<TFormProgress>(applicationWindow);
        form->setMaximum(count);
        form->show();
    }
    int handled = 0;
    for (const QString& name : names) {
        // Counting before sending makes the first message carry 1 of count and the last count of
        // count.
        ++handled;
        if (progressWindow) {
            platform::WindowMessage message(ProgressMessage, handled, count);
            QCoreApplication::sendEvent(progressWindow, &message);
        } else if (form) {
            form->stepIt();
            form->setWindowTitle(percentText(form->position(), count));
        }
        letMessagesRun();
        ReadFileSummary(prefix + name);
    }
}

void TLeagueList::ReadFileSummary(const QString& path) {
    std::optional<data::LeagueFileSummary> summary = data::LeagueFileSummary::read(path);
    if (!summary)
        return;
    Entry entry;
    entry.firstYear = summary->firstYear;
    entry.secondYear = summary->secondYear;
    entry.country = std::move(summary->country);
    entry.league = std::move(summary->league);
    entry.fileName = QFileInfo(path).fileName();
    entry.readOnly = summary->readOnly;
    entry.authorName = std::move(summary->authorName);
    entry.authorEMail = std::move(summary->authorEMail);
    entries_.push_back(std::move(entry));
}

const TLeagueList::Entry* TLeagueList::GetFileEntry(int index) const {
    // Entries are numbered from 1, so index 1 is entries_[0]. An index of 0 or one past the count
    // gives nullptr.
    if (index < 1 || index > GetFileNumber())
        return nullptr;
    return &entries_[static_cast<std::size_t>(index - 1)];
}

QString TLeagueList::FindFileName(std::uint16_t firstYear, std::uint16_t secondYear,
                                  const std::string& country, const std::string& league) const {
    // The first entry with equal years, country and league wins. An empty name means none matched.
    for (const Entry& entry : entries_) {
        if (entry.firstYear == firstYear && entry.secondYear == secondYear &&
            entry.country == country && entry.league == league)
            return entry.fileName;
    }
    return {};
}
