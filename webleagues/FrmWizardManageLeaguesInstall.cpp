// The install branch of the league management wizard: league files of a
// folder and of its zip archives, copied into the data folder.
#include "FrmWizardManageLeagues.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "DataBinding.h"
#include "DllFolders.h"
#include "LangMgr.h"
#include "LeagueArchive.h"
#include "LeaguesLibrary.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "MessageForm.h"
#include "SafeFileName.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <zip.h>

namespace {

constexpr int noneInstalledText = 57609;
constexpr int oneInstalledText = 57610;
constexpr int someInstalledText = 57611;
constexpr int replaceNewerText = 57630;
constexpr int archiveSkippedText = 57632;

} // namespace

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
            const bool built = BuildLeagueTree(treeAdd_, nullptr, progressBar_, false, false, true,
                                               &*local_, &addList_);
            ProgressToFront(false);
            if (built) {
                step(addRows_[3]).end(true);
                hideRows(addRows_);
                treeAdd_->setVisible(true);
                addListComplete_ = true;
            } else {
                step(addRows_[3]).fail();
            }
        } else {
            step(addRows_[3]).fail();
        }
        lastScannedFolder_ = addFolder_->text();
    }
    UpdateTreeNext(treeAdd_);
    QApplication::restoreOverrideCursor();
}

bool TFormWizardManageLeagues::ScanAddFolder() {
    addList_.clear();
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const bool& cancelled = leaguesLibrary().cancelRequested;
    if (!data.CanReadFiles() || !EnsureLocalList(addRows_[0])) {
        step(addRows_[1]).fail();
        step(addRows_[2]).fail();
        return false;
    }
    step(addRows_[1]).begin();
    searchCaption_ = addRows_[1].label->text();
    searchDots_ = 0;
    searchAnimation_.invalidate();
    AnimateSearchRow();
    const QString extension = data.GetFileExtension();
    const QString folder = dllfolders::WithTrailingBackslash(addFolder_->text());
    addFolder_->setText(folder);
    int count = int(QDir(folder).entryList({QLatin1Char('*') + extension}, QDir::Files).size());
    if (!cancelled)
        count += ExtractArchives(folder, extension);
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
    ReadFolderLeagues(folder, extension);
    if (!cancelled)
        ReadFolderLeagues(dllfolders::WithTrailingBackslash(workFolder_.path()), extension);
    ProgressToFront(false);
    if (cancelled) {
        step(addRows_[2]).fail();
        return false;
    }
    SortLeagueInfoList(addList_);
    step(addRows_[2]).end(true);
    return true;
}

int TFormWizardManageLeagues::ExtractArchives(const QString& folder, const QString& extension) {
    if (!workFolder_.isValid())
        return 0;
    const QDir work(workFolder_.path());
    for (const QString& old : work.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(work.filePath(old));
    int count = 0;
    const QDir source(folder);
    for (const QString& name : source.entryList({QStringLiteral("*.zip")}, QDir::Files)) {
        if (leaguesLibrary().cancelRequested)
            break;
        int error = 0;
        const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(
            zip_open(QFile::encodeName(source.filePath(name)).constData(), ZIP_RDONLY, &error),
            zip_discard);
        if (!zip)
            continue;
        const int extracted = leaguearchive::ExtractLeagueFiles(zip.get(), extension, work,
                                                                leaguearchive::installLimits);
        if (extracted < 0)
            ShowMessageForm(langMgr(), format(archiveSkippedText, {source.filePath(name)}),
                            mtError, MessageButton::OK, 0);
        else
            count += extracted;
        AnimateSearchRow();
        QCoreApplication::processEvents();
    }
    return count;
}

void TFormWizardManageLeagues::AnimateSearchRow() {
    constexpr int stepMilliseconds = 1000;
    if (searchAnimation_.isValid() && searchAnimation_.elapsed() < stepMilliseconds)
        return;
    searchAnimation_.start();
    searchDots_ = searchDots_ % 3 + 1;
    addRows_[1].label->setText(searchCaption_ + ' ' + QString(searchDots_, '.'));
}

bool TFormWizardManageLeagues::ReadFolderLeagues(const QString& folder, const QString& extension) {
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const QDir source(folder);
    bool added = false;
    for (const QString& name : source.entryList({QLatin1Char('*') + extension}, QDir::Files)) {
        if (leaguesLibrary().cancelRequested)
            break;
        const QString path = source.filePath(name);
        if (const auto facts = data.ReadLeagueFile(path)) {
            addList_.push_back(CreateLeagueInfo(facts->firstYear, facts->secondYear, facts->country,
                                                facts->league, QFileInfo(path).lastModified(),
                                                facts->authorName, platform::toAnsi(path),
                                                platform::toAnsi(name), facts->lastDay));
            added = true;
        }
        progressBar_->setValue(progressBar_->value() + 1);
        QCoreApplication::processEvents();
    }
    return added;
}

void TFormWizardManageLeagues::InstallLeagues() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int installed = 0;
    for (const QTreeWidgetItem* node : treeAdd_->LeagueNodes()) {
        const TRecordLeagueInfo* record = leaguetree::NodeRecord(node);
        if (!record || leaguetree::NodeState(node) == leaguetree::unchecked ||
            dataFolder_.isEmpty())
            continue;
        TRecordLeagueInfo* local =
            local_ ? FindLeagueInfoExact(*local_, record->BaseName) : nullptr;
        if (local && local->Date > record->Date) {
            QApplication::restoreOverrideCursor();
            const int answer =
                ShowMessageForm(langMgr(), format(replaceNewerText, {DescribeLeague(*record)}),
                                mtConfirmation, MessageButton::Yes | MessageButton::No, 0);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (answer != ModalResult::Yes)
                continue;
        }
        QFile source(platform::fromAnsi(record->PathName));
        const QString target = QDir(dataFolder_).filePath(platform::fromAnsi(record->FileName));
        if (!platform::isSafeFileName(platform::fromAnsi(record->FileName)) ||
            !source.open(QIODevice::ReadOnly) ||
            !platform::saveFileAtomically(target, source.readAll()))
            continue;
        ++installed;
        if (local) {
            local->Date = record->Date;
            local->LastDay = record->LastDay;
        } else if (local_) {
            local_->push_back(CreateLeagueInfo(record->YearBegin, record->YearEnd, record->Country,
                                               record->League, record->Date, record->AuthorName,
                                               platform::toAnsi(target), record->FileName, -1));
        }
    }
    addSuccess_->setText(installed == 0 ? text(noneInstalledText)
                         : installed == 1
                             ? text(oneInstalledText)
                             : format(someInstalledText, {QString::number(installed)}));
    if (installed > 0) {
        leaguesChanged_ = true;
        RebuildLocalTrees();
    }
    QApplication::restoreOverrideCursor();
}
