// The web branch of the league management wizard: the server's league list
// in a tree against the leagues here, the checked ones downloaded.
#include "FrmWizardManageLeagues.h"

#include "CfgUpdate.h"
#include "CodePage.h"
#include "DataBinding.h"
#include "DllFolders.h"
#include "FileName.h"
#include "LangMgr.h"
#include "LeagueFetch.h"
#include "LeaguesLibrary.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "MessageForm.h"
#include "WebBinding.h"
#include "WebLeagueList.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int downloadingText = 57625;
constexpr int noneDownloadedText = 57626;
constexpr int oneDownloadedText = 57627;
constexpr int someDownloadedText = 57628;
constexpr int damagedListText = 57219;
constexpr int invalidLeagueText = 63551;
constexpr std::uint16_t notRun = 1000;
constexpr const char* logName = "brezolleague";

} // namespace

// The list is fetched only when none is held or the one held is empty; otherwise the tree from an
// earlier visit is shown as it is. failedFrom holds the 1-based number of the first of the four
// rows that failed, and 0 when all passed.
void TFormWizardManageLeagues::ShowInternetListStep() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!webList_ || webList_->empty()) {
        int failedFrom = 0;
        treeInternet_->setVisible(false);
        internetFailure_->setVisible(false);
        resetRows(internetRows_);
        webList_.reset();
        // A range of 0 to 0 turns the progress bar into a busy indicator.
        progressBar_->setRange(0, 0);
        if (!EnsureLocalList(internetRows_[0])) {
            failedFrom = 1;
        } else {
            step(internetRows_[1]).begin();
            QCoreApplication::processEvents();
            web_->SetWndHandle(this);
            StartLogView();
            QString listFile = dllfolders::GetDownloadFolder();
            // The exports are asked for only when the web library is bound.
            const std::uint16_t code =
                web_->IsBoundForWizard() ? web_->GetLeaguesList(listFile) : notRun;
            web_->SetWndHandle(nullptr);
            // A cancel request counts as a failure even when the call returned 0. The failure
            // label shows only when the library gave a text.
            if (code != 0 || leaguesLibrary().cancelRequested) {
                failedFrom = 2;
                internetFailure_->setText(langMgr().LibraryTextToWide(web_->GetFailureText()));
                internetFailure_->setVisible(!internetFailure_->text().isEmpty());
            } else {
                step(internetRows_[1]).end(true);
                step(internetRows_[2]).begin();
                TLeagueInfoList list;
                QDateTime generated;
                ProgressToFront(true);
                const TWebListRead read =
                    ReadWebLeagueList(progressBar_, list, listFile, generated);
                if (read == TWebListRead::read) {
                    step(internetRows_[2]).end(true);
                    step(internetRows_[3]).begin();
                    SortLeagueInfoList(list);
                    webList_ = std::move(list);
                    if (BuildLeagueTree(treeInternet_, nullptr, progressBar_, false, false, true,
                                        &*local_, &*webList_)) {
                        const TCfgUpdate* cfg = leaguesLibrary().cfgUpdate();
                        if (cfg && cfg->GetFrequency() == TCfgUpdate::userAsk)
                            MarkFollowedLeagues(true, progressBar_, treeInternet_, *webList_, *cfg);
                        hideRows(internetRows_);
                        treeInternet_->setVisible(true);
                    } else {
                        // Dropping the list makes the next visit fetch it again instead of reusing
                        // a list whose tree could not be built.
                        webList_.reset();
                        treeInternet_->clear();
                        failedFrom = 4;
                    }
                } else {
                    failedFrom = 3;
                    // Only a damaged list gets a message box; any other result that is not `read`
                    // fails through the rows alone.
                    if (read == TWebListRead::damaged)
                        ShowMessageForm(langMgr(), text(damagedListText), mtError,
                                        MessageButton::OK, 0);
                }
                // The downloaded list file is removed once reading was tried, whatever the read
                // gave.
                QFile::remove(listFile);
            }
        }
        EndLogView(failedFrom == 0);
        ProgressToFront(false);
        // Every row from the failed one through the fourth is ended as failed. For example,
        // failedFrom 2 ends indices 1 to 3 with false, and failedFrom 0 skips the loop.
        for (int row = std::max(failedFrom, 1); failedFrom != 0 && row <= 4; ++row)
            step(internetRows_[row - 1]).end(false);
    }
    UpdateTreeNext(treeInternet_);
    QApplication::restoreOverrideCursor();
}

void TFormWizardManageLeagues::StartLogView() {
    constexpr int refreshMilliseconds = 500;
    // LogLevel 0 opens no log. A handle of 0 from SetLogFile likewise leaves the list hidden and
    // the timer stopped, and EndLogView relies on that.
    const int level = ManageSetting("LogLevel", 0);
    logList_->setVisible(false);
    log_ = level != 0 ? web_->SetLogFile(logName, std::uint16_t(level)) : 0;
    if (log_ == 0)
        return;
    logList_->clear();
    logTimer_.start(refreshMilliseconds);
    logList_->setVisible(true);
}

void TFormWizardManageLeagues::EndLogView(bool listed) {
    // An inactive timer means StartLogView opened no log, so there is nothing to close.
    if (!logTimer_.isActive())
        return;
    logTimer_.stop();
    // A last refresh runs before the log is removed, so entries written since the last tick still
    // appear.
    RefreshLogView();
    web_->RemoveLogFile(log_);
    log_ = 0;
    // After a failure the log stays visible for reading. After success it shows only when LogView
    // is 1.
    if (listed)
        logList_->setVisible(ManageSetting("LogView", 0) == 1);
}

void TFormWizardManageLeagues::RefreshLogView() {
    const int count = web_->GetLogCount(log_);
    // Only entries beyond those already listed are read. This holds because each entry adds
    // exactly one item and StartLogView clears the list.
    for (int index = logList_->count(); index < count; ++index) {
        const TWebBinding::LogEntry entry = web_->GetLogEntry(log_, index);
        QString line = platform::fromAnsi(entry.text);
        const QDateTime time = TCfgUpdate::DecodeStamp(QString::fromLatin1(entry.time));
        // With a valid stamp the line is prefixed with the date, the time and " - "; otherwise it
        // is the text alone.
        if (time.isValid())
            line = langMgr().StringDate(std::uint8_t(time.date().day()),
                                        std::uint8_t(time.date().month()), time.date().year(),
                                        false, true) +
                   ' ' + time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") + line;
        // Levels 1, 2, 4 and 8 pick pictures 0 to 3 of logPictures_. Any other level gets no
        // picture.
        const int picture = entry.level == 1   ? 0
                            : entry.level == 2 ? 1
                            : entry.level == 4 ? 2
                            : entry.level == 8 ? 3
                                               : -1;
        // Inserting at row 0 keeps the newest entry on top.
        logList_->insertItem(0, picture < 0 ? new QListWidgetItem(line)
                                            : new QListWidgetItem(logPictures_[picture], line));
    }
}

void TFormWizardManageLeagues::DownloadLeagues() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    buttonNext_->setEnabled(false);
    std::vector<const TRecordLeagueInfo*> checked;
    for (const QTreeWidgetItem* node : treeInternet_->LeagueNodes())
        if (leaguetree::NodeState(node) != leaguetree::unchecked)
            if (const TRecordLeagueInfo* record = leaguetree::NodeRecord(node))
                checked.push_back(record);
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const TLeagueFetch fetch(*web_, data, dataFolder_);
    int downloaded = 0;
    bool updated = false;
    bool kept = false;
    QStringList notes;
    // The league of this computer a fetched file replaces is the one of the
    // file name the server gave, known once it is fetched.
    const auto localOf = [this](const QString& fileName) {
        // completeBaseName drops only the last suffix, so "a.b.chp" looks up "a.b". Without a
        // local list nothing is found.
        return local_ ? FindLeagueInfoExact(
                            *local_, platform::toFileName(QFileInfo(fileName).completeBaseName()))
                      : nullptr;
    };
    const int count = int(checked.size());
    // A cancel request stops the loop before the next league; leagues already downloaded stay
    // installed.
    for (int i = 0; i < count && !leaguesLibrary().cancelRequested; ++i) {
        const TRecordLeagueInfo& record = *checked[i];
        internetDownload_->setText(
            format(downloadingText,
                   {QString::number(i + 1), QString::number(count), DescribeLeague(record)}));
        QCoreApplication::processEvents();
        // Fetch calls this only before landing over an existing file. The question compares the
        // local league of that file name with the league asked for.
        const auto confirm = [this, &record, &localOf](const QString& fileName) {
            return ConfirmReplacement(localOf(fileName), record);
        };
        web_->SetWndHandle(this);
        TLeagueFetch::Landing landing;
        const TLeagueFetch::Outcome outcome = fetch.Fetch(record, false, landing, confirm);
        web_->SetWndHandle(nullptr);
        ProgressToFront(false);
        if (outcome == TLeagueFetch::Outcome::invalid)
            notes << format(invalidLeagueText, {DescribeLeagueTranslated(record)});
        NoteRefusal(landing.installation, notes);
        // One line for a cause that several downloads share.
        if (const QString cause = langMgr().LibraryTextToWide(landing.downloadFailure);
            !cause.isEmpty() && !notes.contains(cause))
            notes << cause;
        // Only leagues that landed are counted. Failed, refused, invalid and declined ones leave
        // just their notes.
        if (outcome != TLeagueFetch::Outcome::written && outcome != TLeagueFetch::Outcome::replaced)
            continue;
        const QString& written = landing.written;
        TRecordLeagueInfo* local = localOf(written);
        // Once any download replaced a file, the outcome text also names the folder where replaced
        // files are kept.
        kept = kept || outcome == TLeagueFetch::Outcome::replaced;
        ++downloaded;
        leaguesChanged_ = true;
        // `local` is looked up before RecordInstalled, so it tells whether a known league was
        // overwritten. In that case the internet tree is rebuilt below to match the updated local
        // list.
        updated = updated || local;
        RecordInstalled(local, record, written, -1);
    }
    internetDownload_->setText(OutcomeText(
        downloaded, {noneDownloadedText, oneDownloadedText, someDownloadedText}, kept, notes));
    if (downloaded > 0) {
        RebuildLocalTrees();
        if (updated && webList_)
            BuildLeagueTree(treeInternet_, nullptr, nullptr, false, false, true, &*local_,
                            &*webList_);
    }
    QApplication::restoreOverrideCursor();
}
