/*
 * Runs the automatic league update in a dialog of four step rows. Execute needs a bound web
 * library, then RunAutoDownload scans the local leagues of the data folder (row 0), downloads the
 * league list (row 1), reads it (row 2), then selects the followed leagues that are missing or
 * newer than the local copy and downloads each of them into a report (row 3). The Cancel button
 * sets the shared leaguesLibrary().cancelRequested flag, which is checked between steps and
 * leagues. The web library's progress arrives as WindowMessage events handled in event().
 */
#include "FrmAutoDownload.h"

#include "AsTyped.h"
#include "CfgUpdate.h"
#include "DataBinding.h"
#include "DllFolders.h"
#include "LangMgr.h"
#include "LeagueFetch.h"
#include "LeaguesLibrary.h"
#include "LocalLeagues.h"
#include "MessageForm.h"
#include "ProgramFolder.h"
#include "StepRows.h"
#include "UpdateReport.h"
#include "WebBinding.h"
#include "WebLeagueList.h"
#include "WindowMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int titleText = 57212;
constexpr int firstStepText = 57213;
constexpr int updatingLeagueText = 57217;
constexpr int damagedListText = 57219;
constexpr int cancelText = 63;
constexpr std::uint32_t progressMessage = 1124;
constexpr int clientWidth = 479;
constexpr int clientHeight = 190;
constexpr int labelWidth = 445;

// Called between steps so that labels and the progress bar repaint and a Cancel click is seen.
void pump() {
    QCoreApplication::processEvents();
}

bool samePath(const QString& a, const QString& b) {
    // Canonical paths resolve links and "..". A path that does not exist gives an empty text, so
    // it never matches.
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

} // namespace

TFormAutoDownload::TFormAutoDownload(QWidget* owner, const TLangMgr& langMgr)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint),
      langMgr_(langMgr), pictures_(TStepPictures::load()) {
    // Cleared here so that a Cancel from an earlier run does not stop this one.
    leaguesLibrary().cancelRequested = false;
    setObjectName(QStringLiteral("FormAutoDownload"));
    setWindowTitle(text(titleText));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(makeTitlePanel(this, text(titleText)));
    for (int i = 0; i < int(rows_.size()); ++i) {
        // Row texts use consecutive ids starting at firstStepText.
        auto [row, image, label] = makeStepRow(this, i + 1, text(firstStepText + i));
        label->setFixedWidth(labelWidth);
        if (i == 3)
            label->setMinimumHeight(2 * label->fontMetrics().height());
        rows_[i] = {image, label};
        layout->addLayout(row);
    }

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setTextVisible(false);
    QSizePolicy kept = progressBar_->sizePolicy();
    // The bar keeps its space while hidden, so the dialog does not change size when it appears.
    kept.setRetainSizeWhenHidden(true);
    progressBar_->setSizePolicy(kept);
    progressBar_->setVisible(false);
    layout->addWidget(progressBar_);

    buttonCancel_ = new QPushButton(text(cancelText), this);
    buttonCancel_->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    layout->addWidget(buttonCancel_, 0, Qt::AlignHCenter);
    // At least the client size, larger when the contents ask for more.
    setFixedSize(std::max(clientWidth, sizeHint().width()),
                 std::max(clientHeight, sizeHint().height()));
}

QString TFormAutoDownload::text(int id) const {
    return langMgr_.GetString(id);
}

TProgressStep TFormAutoDownload::step(int row) const {
    return TProgressStep(rows_[row].image, rows_[row].label, pictures_);
}

void TFormAutoDownload::ButtonCancelClick() {
    leaguesLibrary().cancelRequested = true;
}

bool TFormAutoDownload::event(QEvent* event) {
    if (event->type() != platform::WindowMessage::eventType)
        return QDialog::event(event);
    const auto* message = static_cast<const platform::WindowMessage*>(event);
    if (message->message() == progressMessage) {
        progressBar_->setVisible(true);
        // lParam carries the maximum and wParam the current value.
        progressBar_->setMaximum(int(message->lParam()));
        progressBar_->setValue(int(message->wParam()));
    }
    return true;
}

bool TFormAutoDownload::Execute(QString& reportFile) {
    const TWebBinding web;
    if (!web.IsBound()) {
        // Without a bound web library nothing runs: the dialog is rejected and no report is given.
        setResult(QDialog::Rejected);
        return false;
    }
    QString report;
    const bool fetched = RunAutoDownload(web, report);
    web.SetWndHandle(nullptr);
    reportFile = report;
    return fetched;
}

QString TFormAutoDownload::GetDataFolder() const {
    const QString folder = TDataBinding(leaguesLibrary().dataLibraryName()).GetDataFolder();
    // Never where the program loads its libraries from.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() ||
        samePath(folder, platform::programFolder()))
        return {};
    return folder;
}

std::vector<TFormAutoDownload::Selected>
TFormAutoDownload::SelectLeagues(const TLeagueInfoList& web, const TLeagueInfoList& local) const {
    std::vector<Selected> selected;
    const TCfgUpdate* cfg = leaguesLibrary().cfgUpdate();
    progressBar_->setRange(0, int(web.size()));
    progressBar_->setValue(0);
    int done = 0;
    for (const auto& league : web) {
        if (leaguesLibrary().cancelRequested)
            break;
        // With no update settings nothing is selected.
        if (cfg && cfg->FindLeague({league->YearBegin, league->YearEnd, league->Country,
                                    league->League, league->AuthorName})) {
            const TRecordLeagueInfo* here = FindLeagueInfoByBaseName(league->BaseName, local);
            // Selected when there is no local copy or the web copy is dated later; equal dates are
            // skipped.
            if (!here || league->Date > here->Date)
                selected.push_back({league.get(), here});
        }
        progressBar_->setValue(++done);
        pump();
    }
    return selected;
}

bool TFormAutoDownload::DownloadLeagues(const TWebBinding& web, const QString& dataFolder,
                                        const std::vector<Selected>& selected, QString& report) {
    web.SetWndHandle(this);
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    const TLeagueFetch fetch(web, data, dataFolder);
    TUpdateReport updates(dllfolders::GetDownloadFolder());
    const int count = int(selected.size());
    for (int i = 0; i < count && !leaguesLibrary().cancelRequested; ++i) {
        progressBar_->setValue(0);
        // Hidden until the web library posts progress for this download.
        progressBar_->setVisible(false);
        const TRecordLeagueInfo& league = *selected[i].league;
        astyped::setLabel(
            rows_[3].label,
            FormatText(text(updatingLeagueText),
                       {QString::number(i + 1), QString::number(count), DescribeLeague(league)}));
        pump();
        // Checked again after the label repaint, so a Cancel clicked during it stops before the
        // download.
        if (leaguesLibrary().cancelRequested)
            break;
        TLeagueFetch::Landing landing;
        switch (fetch.Fetch(league, true, landing)) {
        case TLeagueFetch::Outcome::written:
            updates.Add(league);
            break;
        case TLeagueFetch::Outcome::replaced:
            // A file here that held another league leaves the Leagues menu:
            // the report says where it is kept.
            updates.Add(league, leaguereplacement::Classify(selected[i].here, league) ==
                                        leaguereplacement::Kind::other
                                    ? landing.installation.kept
                                    : QString());
            break;
        case TLeagueFetch::Outcome::refused:
            updates.AddRefused(league, landing.installation);
            break;
        case TLeagueFetch::Outcome::invalid:
            updates.AddInvalid(league);
            break;
        case TLeagueFetch::Outcome::failed:
        // These outcomes leave no entry in the report.
        case TLeagueFetch::Outcome::declined:
            break;
        }
    }
    web.SetWndHandle(nullptr);
    // An empty report is deleted and nothing is returned in `report`.
    if (updates.count() == 0) {
        QFile::remove(updates.fileName());
        return false;
    }
    report = updates.fileName();
    // A report that holds only refused or invalid leagues is still returned, but only downloaded
    // leagues make the result true.
    return updates.fetched() > 0;
}

bool TFormAutoDownload::RunAutoDownload(const TWebBinding& web, QString& reportFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pump();
    const QString dataFolder = GetDataFolder();
    std::optional<TLeagueInfoList> local;
    bool fetched = false;
    // With no usable data folder or a failed scan, every row is marked failed.
    if (dataFolder.isEmpty() || !ScanLocalLeagues(local, nullptr, progressBar_, step(0))) {
        step(0).fail();
        for (int row = 1; row < int(rows_.size()); ++row)
            step(row).fail();
    } else {
        step(1).begin();
        pump();
        web.SetWndHandle(this);
        QString listFile = dllfolders::GetDownloadFolder();
        // A nonzero code from GetLeaguesList, or 1000 when there is no download folder, skips the
        // reading and the downloads.
        const std::uint16_t code = listFile.isEmpty() ? 1000 : web.GetLeaguesList(listFile);
        web.SetWndHandle(nullptr);
        if (code == 0) {
            step(1).end(true);
            step(2).begin();
            pump();
            TLeagueInfoList list;
            QDateTime generated;
            const TWebListRead read = ReadWebLeagueList(progressBar_, list, listFile, generated);
            if (read != TWebListRead::read) {
                step(2).end(false);
                step(3).fail();
                if (read == TWebListRead::damaged)
                    ShowMessageForm(langMgr_, text(damagedListText), mtError, MessageButton::OK, 0);
            } else {
                step(2).end(true);
                step(3).begin();
                const auto selected = SelectLeagues(list, *local);
                if (!leaguesLibrary().cancelRequested && !selected.empty())
                    fetched = DownloadLeagues(web, dataFolder, selected, reportFile);
            }
            // The list file is removed whether or not it could be read.
            QFile::remove(listFile);
        }
    }
    pump();
    QApplication::restoreOverrideCursor();
    // The dialog closes on every path, and the result says whether any league was downloaded.
    close();
    return fetched;
}
