#include "LeagueList.h"

#include "DataSettings.h"
#include "FormProgress.h"
#include "LeagueFileSummary.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <SaveTemporary.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <WindowMessage.h>

namespace {

constexpr std::string_view LeagueSuffix = ".chp";

// The host stays responsive while hundreds of files are opened.
void letMessagesRun() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool isLeagueName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() <= LeagueSuffix.size())
        return false;
    const std::string_view suffix = name.substr(name.size() - LeagueSuffix.size());
    return std::equal(suffix.begin(), suffix.end(), LeagueSuffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// An ordinary file, or a link to one.
bool isOrdinaryFile(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

// The league files of a folder: ordinary files named "*.chp" in any letter
// case, hidden files left out, sorted by name with letter case ignored.
// Listed with plain system calls, as a data folder may hold thousands.
QStringList leagueFileNames(const QString& folder) {
    QStringList names;
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return names;
    DIR* listing = ::fdopendir(descriptor);
    if (!listing) {
        ::close(descriptor);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (isLeagueName(entry->d_name) && isOrdinaryFile(descriptor, *entry))
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(listing);
    std::vector<std::pair<QString, QString>> byName;
    byName.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names)
        byName.emplace_back(name.toLower(), std::move(name));
    std::sort(byName.begin(), byName.end());
    names.clear();
    for (auto& [key, name] : byName)
        names.append(std::move(name));
    return names;
}

QString percentText(int position, int count) {
    return QString::number(position * 100 / count) + '%';
}

} // namespace

void TLeagueList::DetectFiles(QObject* progressWindow, QWidget* applicationWindow) {
    entries_.clear();
    // The folder is listed once: the total announced is the number of files
    // then, and the files read are those listed.
    const QString& dataFolder = data::DataSettings::current().dataFolder();
    const QString folder = dataFolder.isEmpty() ? QStringLiteral(".") : dataFolder;
    const QStringList names = leagueFileNames(folder);
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    platform::removeStaleTemporaries(folder);
    const int count = static_cast<int>(names.size());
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
    for (const QString& name : names) {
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
