// The delete and archive branches of the league management wizard.
#include "FrmWizardManageLeagues.h"

#include "DllFolders.h"
#include "FileName.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "SafeFileName.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <zip.h>

namespace {

// These numbers are only ids passed to text() and format() for the wizard's messages. The "Some"
// ones among them are formatted with a count.
constexpr int removeOneText = 57600;
constexpr int removeSomeText = 57601;
constexpr int removedOneText = 57604;
constexpr int removedSomeText = 57605;
constexpr int noneRemovedText = 57606;
constexpr int oneFailedText = 57607;
constexpr int someFailedText = 57608;
constexpr int archiveCreatedText = 57619;
constexpr int archiveFailedText = 57620;
constexpr int archiveUpdatedText = 57631;

// The checked league nodes' records, in tree order.
std::vector<TRecordLeagueInfo*> checkedRecords(const TLeagueTreeWidget* tree) {
    // Any state other than unchecked counts as checked. Checked nodes that carry no record are
    // skipped.
    std::vector<TRecordLeagueInfo*> records;
    for (const QTreeWidgetItem* node : tree->LeagueNodes())
        if (leaguetree::NodeState(node) != leaguetree::unchecked)
            if (TRecordLeagueInfo* record = leaguetree::NodeRecord(node))
                records.push_back(record);
    return records;
}

} // namespace

// The two rows are progress steps: the first makes sure the local list is loaded, the second
// builds the tree from it. The tree stays hidden until the build succeeds. local_ is dereferenced
// only on the branch where EnsureLocalList returned true.
void TFormWizardManageLeagues::ShowLocalTreeStep(TLeagueTreeWidget* tree, const Rows<2>& rows) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    buttonNext_->setEnabled(false);
    tree->setVisible(false);
    resetRows(rows);
    if (!EnsureLocalList(rows[0])) {
        step(rows[1]).fail();
    } else {
        step(rows[1]).begin();
        ProgressToFront(true);
        const bool built =
            BuildLeagueTree(tree, nullptr, progressBar_, false, false, false, nullptr, &*local_);
        ProgressToFront(false);
        if (built) {
            hideRows(rows);
            tree->setVisible(true);
            UpdateTreeNext(tree);
        } else {
            step(rows[1]).fail();
        }
    }
    QApplication::restoreOverrideCursor();
}

// No is preselected and Next disabled each time the step is shown, so an answer given on an
// earlier visit does not carry over.
void TFormWizardManageLeagues::ShowDeleteConfirmStep() {
    deleteCount_ = treeDelete_->CheckedLeagueCount();
    deleteConfirmation_->setText(deleteCount_ == 1
                                     ? text(removeOneText)
                                     : format(removeSomeText, {QString::number(deleteCount_)}));
    deleteNo_->setChecked(true);
    buttonNext_->setEnabled(false);
}

void TFormWizardManageLeagues::DeleteLeagues() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int deleted = 0;
    int failed = 0;
    if (local_) {
        const std::vector<TRecordLeagueInfo*> records = checkedRecords(treeDelete_);
        // The range is the number of checked leagues. The value below counts removed and failed
        // files together, so the bar reaches its end even when some removals fail.
        progressBar_->setRange(0, int(records.size()));
        ProgressToFront(true);
        for (TRecordLeagueInfo* record : records) {
            if (QFile::remove(platform::fromFileName(record->PathName))) {
                ++deleted;
                // The record is dropped from the local list only after its file is gone and its
                // path has been used. The records are held through pointers compared by get(), so
                // erasing one leaves the others in `records` pointing where they did.
                std::erase_if(*local_, [record](const auto& kept) { return kept.get() == record; });
            } else {
                ++failed;
            }
            progressBar_->setValue(deleted + failed);
            // Lets the progress bar repaint between files.
            QCoreApplication::processEvents();
        }
        ProgressToFront(false);
    }
    // Example: three removed and one failed gives the "some removed" text with "3", followed by
    // the one-failure text.
    deleteSuccess_->setText(deleted == 0   ? text(noneRemovedText)
                            : deleted == 1 ? text(removedOneText)
                                           : format(removedSomeText, {QString::number(deleted)}));
    // Failures are told also when nothing at all could be deleted.
    deleteError_->setText(failed == 0   ? QString()
                          : failed == 1 ? text(oneFailedText)
                                        : format(someFailedText, {QString::number(failed)}));
    // The trees are rebuilt only when the local list actually lost a league.
    if (deleted > 0) {
        leaguesChanged_ = true;
        RebuildLocalTrees();
    }
    QApplication::restoreOverrideCursor();
}

void TFormWizardManageLeagues::UpdateArchiveNext() {
    const QString name = archiveFile_->text();
    buttonNext_->setEnabled(UsableFolder(archiveFolder_->text()) && !name.isEmpty() &&
                            platform::isSafeFileName(name));
}

void TFormWizardManageLeagues::ArchiveLeagues() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    buttonNext_->setEnabled(false);
    const QString path =
        dllfolders::WithTrailingBackslash(archiveFolder_->text()) + archiveFile_->text();
    const bool existed = QFileInfo::exists(path);
    bool written = false;
    int error = 0;
    // ZIP_CREATE opens an existing archive or starts a new one. `existed`, taken before the open,
    // picks the "updated" or "created" text.
    if (zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, &error)) {
        bool added = true;
        for (const TRecordLeagueInfo* record : checkedRecords(treeArchive_)) {
            // Each league is stored under its plain file name. ZIP_FL_OVERWRITE replaces an entry
            // of that name already in the archive.
            zip_source_t* file = zip_source_file(zip, record->PathName.c_str(), 0, -1);
            if (!file || zip_file_add(zip, record->FileName.c_str(), file,
                                      ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                // libzip takes ownership of a source only when zip_file_add succeeds, so a source
                // whose add failed is freed here.
                if (file)
                    zip_source_free(file);
                added = false;
                break;
            }
        }
        // Nothing is written to disk until zip_close succeeds. zip_discard drops every addition,
        // so an archive that already existed is left as it was.
        if (added)
            written = zip_close(zip) == 0;
        else
            zip_discard(zip);
    }
    archiveSuccess_->setText(!written  ? text(archiveFailedText)
                             : existed ? text(archiveUpdatedText)
                                       : text(archiveCreatedText));
    QApplication::restoreOverrideCursor();
}
