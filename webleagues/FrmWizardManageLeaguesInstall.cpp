// The install branch of the league management wizard: league files of a
// folder and of its zip archives, copied into the data folder.
#include "FrmWizardManageLeagues.h"

#include "DataBinding.h"
#include "DllFolders.h"
#include "FileName.h"
#include "LangMgr.h"
#include "LeagueArchive.h"
#include "LeagueFileNames.h"
#include "LeagueReplacement.h"
#include "LeaguesLibrary.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "ListedItems.h"
#include "MessageForm.h"
#include "RefusalTexts.h"
#include "SafeFileName.h"
#include "ZipEntry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <zip.h>

#include <algorithm>

namespace {

// Ids of language texts, each passed to format or GetString; these three are the none, one and
// some counts that OutcomeText picks from by the number of leagues installed.
constexpr int noneInstalledText = 57609;
constexpr int oneInstalledText = 57610;
constexpr int someInstalledText = 57611;
constexpr int archiveSkippedText = 57632;
// Filled with the archive's path and the entry size limit in whole megabytes, then followed by the
// entries over that limit.
constexpr int tooLargeText = 57635;
constexpr int unreadableText = 63552;
// Passed to ListedItems and ListedPaths with every list a box shows.
constexpr int moreText = 63795;
// "These league files and archives cannot be opened, their names not being
// in UTF-8, and are left out of the list:"
constexpr int notUtf8Text = 63880;
// "These league files cannot be installed under their names, which hold a
// control character ...:"
constexpr int refusedNamesText = 63881;
// "The archive %s holds league files under names that cannot be installed
// ..., which were left out: %s"
constexpr int refusedEntriesText = 63882;
// Why an archived league checked for install was not installed, naming it.
constexpr int archiveUnreadText = 63883;
// The next three name an archived league and its archive when InstallSource cannot inflate it
// again; the last of them also names the work folder.
constexpr int entryChangedText = 63884;
constexpr int entryUnwritableText = 63885;
constexpr int entryDamagedText = 63962;
// "The archive %s holds league files that could not be unpacked into the
// folder %s to be read, which were left out: %s"
constexpr int unwrittenText = 63963;

// A path as a message names it, as the disk holds it.
QString shownPath(const QString& path) {
    // Converts to the platform's file name first, so the message shows the bytes on disk rather
    // than Qt's decoding of them.
    return platform::shownFileName(platform::toFileName(path));
}

// The paths of the folder's names as a message lists them, as the disk holds
// them.
QStringList shownPaths(const QString& folder, const std::vector<QByteArray>& names) {
    // Names come as raw bytes, because some are not valid UTF-8 and would not survive the trip
    // through a QString.
    QStringList shown;
    for (const QByteArray& name : names)
        shown << platform::shownFilePath(folder, name.toStdString());
    return shown;
}

} // namespace

// The entries of an archive a box names one a line, below the sentence
// naming the archive, whose texts end with the list.
QString TFormWizardManageLeagues::ListedEntries(int id, QStringList values,
                                                const QStringList& entries) const {
    // An empty value fills the text's last placeholder, where the list would go; trimmed drops the
    // space left before it, and ListedItems then adds the entries, one per line.
    values << QString();
    return ListedItems(format(id, values).trimmed(), entries, langMgr().GetString(moreText),
                       ListedNamesShown);
}

// Rescans only when the folder field differs from the last scan or that scan did not finish, so
// returning from step 9 keeps the tree and its checks. Rows 0 to 3 are the local list, the search,
// the reading and the tree build.
void TFormWizardManageLeagues::ShowAddListStep() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    buttonNext_->setEnabled(false);
    const QString folder = addFolder_->text();
    if (folder != lastScannedFolder_ || !addListComplete_) {
        treeAdd_->setVisible(false);
        addListComplete_ = false;
        resetRows(addRows_);
        if (ScanAddFolder()) {
            step(addRows_[3]).begin();
            ProgressToFront(true);
            // Dereferences local_; this is reached only after ScanAddFolder got past
            // EnsureLocalList.
            const bool built = BuildLeagueTree(treeAdd_, nullptr, progressBar_, false, false, true,
                                               &*local_, &addList_);
            ProgressToFront(false);
            if (built) {
                step(addRows_[3]).end(true);
                hideRows(addRows_);
                treeAdd_->setVisible(true);
                // Left false on any failure, so the next visit scans again even when the folder is
                // unchanged.
                addListComplete_ = true;
            } else {
                step(addRows_[3]).fail();
            }
        } else {
            step(addRows_[3]).fail();
        }
        // Read after the scan, which added a trailing backslash to the field, so an unchanged
        // field matches on the next visit.
        lastScannedFolder_ = addFolder_->text();
    }
    UpdateTreeNext(treeAdd_);
    QApplication::restoreOverrideCursor();
}

// The map is keyed by the addresses of addList_ records, so the two are cleared together.
// cancelled is a reference, so it sees a cancel made during processEvents in the loops below.
bool TFormWizardManageLeagues::ScanAddFolder() {
    addList_.clear();
    archivedLeagues_.clear();
    listedArchives_.clear();
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const bool& cancelled = leaguesLibrary().cancelRequested;
    // A failure here marks the search and read rows failed as well, so that no row is left looking
    // pending.
    if (!data.CanReadFiles() || !EnsureLocalList(addRows_[0])) {
        step(addRows_[1]).fail();
        step(addRows_[2]).fail();
        return false;
    }
    step(addRows_[1]).begin();
    searchCaption_ = addRows_[1].label->text();
    searchDots_ = 0;
    // An invalid timer lets the first AnimateSearchRow call through, so the dots show at once.
    searchAnimation_.invalidate();
    AnimateSearchRow();
    const QString extension = data.GetFileExtension();
    // Written back to the field, which makes the later comparison with lastScannedFolder_ match.
    const QString folder = dllfolders::WithTrailingBackslash(addFolder_->text());
    addFolder_->setText(folder);
    // The folder's league files and archives as the data folder's scan lists
    // league files, hidden ones too: counted and read from one listing each.
    const platform::FolderLeagueFiles leagueFiles =
        platform::leagueFileNames(folder, extension.toStdString());
    const platform::FolderLeagueFiles archives = platform::leagueFileNames(folder, ".zip");
    const QStringList names = NoteLeftOutFiles(folder, leagueFiles, archives);
    // The progress total is the installable folder files plus the leagues listed inside archives;
    // for example, 3 files plus archives listing 2 and 4 leagues gives a range of 0 to 9.
    int count = int(names.size());
    if (!cancelled)
        count += ListArchives(folder, archives.names, extension);
    // Puts back the caption without its dots.
    addRows_[1].label->setText(searchCaption_);
    if (cancelled) {
        step(addRows_[1]).fail();
        step(addRows_[2]).fail();
        return false;
    }
    step(addRows_[1]).end(true);
    step(addRows_[2]).begin();
    progressBar_->setRange(0, count);
    progressBar_->setValue(0);
    ProgressToFront(true);
    ReadFolderLeagues(folder, names);
    if (!cancelled)
        ReadArchiveLeagues();
    ProgressToFront(false);
    if (cancelled) {
        step(addRows_[2]).fail();
        return false;
    }
    // Sorting after archivedLeagues_ is filled is fine because the map holds record addresses from
    // get(), not positions in the list.
    SortLeagueInfoList(addList_);
    step(addRows_[2]).end(true);
    return true;
}

// Shows up to three kinds of message and returns only the league files whose names isInstallName
// accepts. Archives are only reported here; their names go on to ListArchives unchanged.
QStringList
TFormWizardManageLeagues::NoteLeftOutFiles(const QString& folder,
                                           const platform::FolderLeagueFiles& leagueFiles,
                                           const platform::FolderLeagueFiles& archives) {
    const auto listed = [this](int id, const QStringList& paths) {
        return ListedPaths(langMgr().GetString(id), paths, langMgr().GetString(moreText),
                           ListedNamesShown);
    };
    std::vector<QByteArray> notUtf8 = leagueFiles.notUtf8;
    notUtf8.insert(notUtf8.end(), archives.notUtf8.begin(), archives.notUtf8.end());
    // League files and archives are merged and sorted, so one box lists every name that is not
    // UTF-8, in order.
    std::sort(notUtf8.begin(), notUtf8.end());
    if (!notUtf8.empty())
        ShowMessageForm(langMgr(), listed(notUtf8Text, shownPaths(folder, notUtf8)), mtError,
                        MessageButton::OK, 0);
    const QDir source(folder);
    // Each link to something that is not a file gets its own box.
    for (const QString& link : leagueFiles.linksToOthers + archives.linksToOthers)
        ShowMessageForm(langMgr(), format(notRegularFileText, {source.filePath(link)}), mtError,
                        MessageButton::OK, 0);
    QStringList installable;
    std::vector<QByteArray> refused;
    for (const QString& name : leagueFiles.names) {
        if (platform::isInstallName(name))
            installable << name;
        else
            refused.push_back(QFile::encodeName(name));
    }
    if (!refused.empty())
        ShowMessageForm(langMgr(), listed(refusedNamesText, shownPaths(folder, refused)),
                        mtError, MessageButton::OK, 0);
    return installable;
}

int TFormWizardManageLeagues::ListArchives(const QString& folder, const QStringList& names,
                                           const QString& extension) {
    int count = 0;
    std::uint64_t scanned = 0;
    const QDir source(folder);
    for (const QString& name : names) {
        if (leaguesLibrary().cancelRequested)
            break;
        const QString path = source.filePath(name);
        bool notRegular = false;
        // Only a path that is not a regular file is reported; any other failure to open skips the
        // archive without a message.
        const zipentry::Archive zip = zipentry::openRegularArchive(path, &notRegular);
        if (!zip) {
            if (notRegular)
                ShowMessageForm(langMgr(), format(notRegularFileText, {path}), mtError,
                                MessageButton::OK, 0);
            continue;
        }
        auto listing = leaguearchive::ListLeagueFiles(zip.get(), extension,
                                                      leaguearchive::installLimits, scanned);
        // An archive that could not be listed is named and skipped, with none of its entries
        // counted.
        if (!listing) {
            ShowMessageForm(langMgr(), format(archiveSkippedText, {path}), mtError,
                            MessageButton::OK, 0);
        } else {
            if (!listing->refused.isEmpty()) {
                QStringList shown;
                for (const QString& entry : listing->refused)
                    shown << platform::shownFileName(entry.toStdString());
                ShowMessageForm(langMgr(), ListedEntries(refusedEntriesText, {shownPath(path)}, shown),
                                mtError, MessageButton::OK, 0);
            }
            if (!listing->tooLarge.isEmpty())
                ShowMessageForm(
                    langMgr(),
                    ListedEntries(tooLargeText,
                                  {path, QString::number(leaguearchive::installLimits.entrySize /
                                                         (1024 * 1024))},
                                  listing->tooLarge),
                    mtError, MessageButton::OK, 0);
            count += int(listing->leagues.size());
            // The listing is moved into listedArchives_, which ReadArchiveLeagues walks later in
            // the same order.
            listedArchives_.push_back({path, std::move(*listing)});
        }
        AnimateSearchRow();
        // Keeps the window responsive and lets a cancel request be set between archives.
        QCoreApplication::processEvents();
    }
    return count;
}

// Rate-limited by searchAnimation_, so calls made in quick succession leave the label as it is.
void TFormWizardManageLeagues::AnimateSearchRow() {
    constexpr int stepMilliseconds = 1000;
    if (searchAnimation_.isValid() && searchAnimation_.elapsed() < stepMilliseconds)
        return;
    searchAnimation_.start();
    // Cycles through 1, 2, 3: from 0 to 1, 1 to 2, 2 to 3, then 3 back to 1.
    searchDots_ = searchDots_ % 3 + 1;
    addRows_[1].label->setText(searchCaption_ + ' ' + QString(searchDots_, '.'));
}

bool TFormWizardManageLeagues::ReadFolderLeagues(const QString& folder, const QStringList& names) {
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const QDir source(folder);
    bool added = false;
    for (const QString& name : names) {
        if (leaguesLibrary().cancelRequested)
            break;
        const QString path = source.filePath(name);
        // Files that cannot be read add no record but still advance the progress bar below, which
        // keeps it in step with the total set in ScanAddFolder.
        if (const auto facts = data.ReadLeagueFile(path)) {
            // The record keeps the file's full path and its modification time; archived leagues
            // use the archive path and the entry date instead.
            addList_.push_back(CreateLeagueInfo(facts->firstYear, facts->secondYear, facts->country,
                                                facts->league, QFileInfo(path).lastModified(),
                                                facts->authorName, platform::toFileName(path),
                                                platform::toFileName(name), facts->lastDay));
            added = true;
        }
        progressBar_->setValue(progressBar_->value() + 1);
        QCoreApplication::processEvents();
    }
    return added;
}

// Each listed entry is inflated into the work folder, read from there and deleted at once, so the
// work folder holds no league files between steps. Failures are gathered per archive and shown in
// one box for each kind.
void TFormWizardManageLeagues::ReadArchiveLeagues() {
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const QDir work(workFolder_.path());
    for (const ListedArchive& archive : listedArchives_) {
        // Reopened here, since ListArchives did not keep the archive open; it may have changed or
        // gone since it was listed.
        const zipentry::Archive zip = zipentry::openRegularArchive(archive.path);
        // Entries that do not inflate to what the directory declares.
        QStringList unreadable;
        // Entries that could not be written into the work folder.
        QStringList unwritten;
        for (const leaguearchive::Entry& entry : archive.listing.leagues) {
            if (leaguesLibrary().cancelRequested)
                return;
            // An archive gone since its listing says nothing of its entries.
            if (zip) {
                const QString scratch = work.filePath(entry.name);
                // Without a valid work folder, no extraction is tried and the entry counts as
                // unwritable.
                switch (workFolder_.isValid()
                            ? leaguearchive::ExtractLeagueFile(zip.get(), entry, scratch)
                            : leaguearchive::Extraction::unwritable) {
                case leaguearchive::Extraction::extracted:
                    if (const auto facts = data.ReadLeagueFile(scratch)) {
                        addList_.push_back(CreateLeagueInfo(
                            facts->firstYear, facts->secondYear, facts->country, facts->league,
                            entry.date, facts->authorName, platform::toFileName(archive.path),
                            platform::toFileName(entry.name), facts->lastDay));
                        // Remembers which archive and entry the record came from, so InstallSource
                        // can inflate it again.
                        archivedLeagues_[addList_.back().get()] = {archive.path, entry};
                    }
                    break;
                case leaguearchive::Extraction::changed:
                case leaguearchive::Extraction::damaged:
                    unreadable << entry.name;
                    break;
                case leaguearchive::Extraction::unwritable:
                    unwritten << entry.name;
                    break;
                }
                // Without a work folder, the scratch name is no path at all.
                if (workFolder_.isValid())
                    QFile::remove(scratch);
            }
            // Advanced for every listed entry, even when the archive could not be reopened, so the
            // bar still reaches its total.
            progressBar_->setValue(progressBar_->value() + 1);
            QCoreApplication::processEvents();
        }
        if (!unreadable.isEmpty())
            ShowMessageForm(langMgr(), ListedEntries(unreadableText, {archive.path}, unreadable),
                            mtError, MessageButton::OK, 0);
        if (!unwritten.isEmpty())
            ShowMessageForm(langMgr(),
                            ListedEntries(unwrittenText,
                                          {shownPath(archive.path), shownPath(WorkFolderTried())},
                                          unwritten),
                            mtError, MessageButton::OK, 0);
    }
}

// Messages name the folder where the work folder could not be made when it does not exist.
QString TFormWizardManageLeagues::WorkFolderTried() const {
    return workFolder_.isValid() ? workFolder_.path()
                                 : dllfolders::WithoutTrailingBackslash(workBase_);
}

QString TFormWizardManageLeagues::InstallSource(const TRecordLeagueInfo& record,
                                                QStringList& notes) {
    // Records that are not in the map come from the folder itself and are installed from their own
    // path.
    const auto archived = archivedLeagues_.find(&record);
    if (archived == archivedLeagues_.end())
        return platform::fromFileName(record.PathName);
    const QString archive = shownPath(archived->second.archive);
    const leaguearchive::Entry& entry = archived->second.entry;
    const QString shownEntry = platform::shownFileName(entry.name.toStdString());
    const zipentry::Archive zip = zipentry::openRegularArchive(archived->second.archive);
    // The note is added and an empty source is returned, so the caller skips this league.
    if (!zip) {
        notes << format(archiveUnreadText, {archive, shownEntry});
        return QString();
    }
    // Inflated again under the entry name; the caller deletes it once InstallFile has run.
    const QString target = QDir(workFolder_.path()).filePath(entry.name);
    switch (workFolder_.isValid() ? leaguearchive::ExtractLeagueFile(zip.get(), entry, target)
                                  : leaguearchive::Extraction::unwritable) {
    case leaguearchive::Extraction::extracted:
        return target;
    case leaguearchive::Extraction::changed:
        notes << format(entryChangedText, {shownEntry, archive});
        break;
    case leaguearchive::Extraction::damaged:
        notes << format(entryDamagedText, {shownEntry, archive});
        break;
    case leaguearchive::Extraction::unwritable:
        notes << format(entryUnwritableText, {shownEntry, archive, shownPath(WorkFolderTried())});
        break;
    }
    return QString();
}

// Goes through the checked league nodes, asks before each replacement, installs from the folder or
// from a freshly inflated entry, and gathers notes for a single outcome text.
void TFormWizardManageLeagues::InstallLeagues() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int installed = 0;
    bool kept = false;
    QStringList notes;
    for (const QTreeWidgetItem* node : treeAdd_->LeagueNodes()) {
        const TRecordLeagueInfo* record = leaguetree::NodeRecord(node);
        // Nodes with no record carry no league; partly checked nodes are not unchecked, so they
        // still go ahead.
        if (!record || leaguetree::NodeState(node) == leaguetree::unchecked ||
            dataFolder_.isEmpty())
            continue;
        // Looked up by the exact BaseName, so a league of the same name in the data folder is
        // treated as the one being replaced.
        TRecordLeagueInfo* local =
            local_ ? FindLeagueInfoExact(*local_, record->BaseName) : nullptr;
        const QString fileName = platform::fromFileName(record->FileName);
        if (!ConfirmReplacement(local, *record))
            continue;
        const QString source = InstallSource(*record, notes);
        if (source.isEmpty())
            continue;
        const leaguereplacement::Installation installation =
            leaguereplacement::InstallFile(source, dataFolder_, fileName, record->Date);
        // The inflated copy is deleted whatever InstallFile returned, so refused installs leave
        // nothing in the work folder either.
        if (archivedLeagues_.count(record))
            QFile::remove(source);
        NoteRefusal(installation, notes);
        // A refused league is noted above but not counted, and the local list is not updated for
        // it.
        if (installation.refusal != leaguereplacement::Refusal::none)
            continue;
        ++installed;
        kept = kept || !installation.kept.isEmpty();
        // The local list then points at the file's new place in the data folder, not at its
        // source.
        RecordInstalled(local, *record, QDir(dataFolder_).filePath(fileName), record->LastDay);
    }
    addSuccess_->setText(OutcomeText(
        installed, {noneInstalledText, oneInstalledText, someInstalledText}, kept, notes));
    // Only a successful install marks the data as changed and rebuilds the local trees.
    if (installed > 0) {
        leaguesChanged_ = true;
        RebuildLocalTrees();
    }
    QApplication::restoreOverrideCursor();
}
