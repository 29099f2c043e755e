/*
 * A wizard that adds leagues from a disk folder, downloads them from the internet, deletes them or
 * archives them. Each action is a chain of numbered steps: NextStep and PreviousStep move between
 * them, and step_ also picks the stacked page at index step_ - 1, so the Nth page BuildPages adds
 * is the page shown for step N. ShowStep runs after every move and sets the header, the page, the
 * step's own work and the buttons; result steps carry out their operation on entry. Long work
 * swaps the button bar for a progress panel fed by window messages through event. The chosen
 * folders and the archive name are read in the constructor and written back by the destructor.
 */
#include "FrmWizardManageLeagues.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DataBinding.h"
#include "DllFolders.h"
#include "FileName.h"
#include "HelpPage.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "LeaguesLibrary.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "LocalLeagues.h"
#include "ResourcePicture.h"
#include "StepRows.h"
#include "WebBinding.h"
#include "WindowMessage.h"
#include "WizardTop.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int firstActionText = 57500;
constexpr int previousText = 17059;
constexpr int nextText = 17058;
constexpr int terminateText = 17060;
constexpr int cancelText = 63;
constexpr int yesText = 57602;
constexpr int noText = 57603;
constexpr int topPicture = 86;
// Window message whose wParam is the progress position and whose lParam is the maximum.
constexpr std::uint32_t progressMessage = 1124;
// Connection status that PollConnection counts as online.
constexpr std::uint16_t connected = 4;
// The connection is checked once a second.
constexpr int pollMilliseconds = 1000;

// The help page of each step.
int helpContextOf(int step) {
    // Steps of the same action share one help page; the action step, and any step not listed, gets
    // the default page.
    switch (step) {
    case TFormWizardManageLeagues::addFolderStep:
    case TFormWizardManageLeagues::addListStep:
    case TFormWizardManageLeagues::addResultStep:
        return 1023;
    case TFormWizardManageLeagues::internetListStep:
    case TFormWizardManageLeagues::internetResultStep:
        return 1024;
    case TFormWizardManageLeagues::deleteListStep:
    case TFormWizardManageLeagues::deleteConfirmStep:
    case TFormWizardManageLeagues::deleteResultStep:
        return 1025;
    case TFormWizardManageLeagues::archiveFolderStep:
    case TFormWizardManageLeagues::archiveListStep:
    case TFormWizardManageLeagues::archiveResultStep:
        return 1026;
    default:
        return 1022;
    }
}

// Settings section and keys that keep the two folders and the archive file name between runs.
const QString section = QStringLiteral("ManageLeagues");
const QString folderAddKey = QStringLiteral("FolderAdd");
const QString folderArchiveKey = QStringLiteral("FolderArchive");
const QString fileArchiveKey = QStringLiteral("FileArchive");

platform::IniFile settings() {
    return platform::IniFile::settingsKey(leaguesLibrary().settingsKey());
}

} // namespace

// Fixed prefix, today's date as eight digits in year, month, day order with no separators, then
// ".zip".
QString TFormWizardManageLeagues::DefaultArchiveName(const QDate& today) {
    return QStringLiteral("Brezolant_") + today.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".zip");
}

// From the action step, action 0 to 3 picks the add, internet, delete or archive branch; clamp
// maps an out-of-range value to the nearest end, so -1 gives add and 7 gives archive. Result
// steps, and any other unlisted step, return themselves, so Next cannot move past them.
int TFormWizardManageLeagues::NextStep(int step, int action) {
    switch (step) {
    case actionStep:
        return std::array{addFolderStep, internetListStep, deleteListStep,
                          archiveFolderStep}[std::clamp(action, 0, 3)];
    case addFolderStep:
        return addListStep;
    case internetListStep:
        return internetResultStep;
    case deleteListStep:
        return deleteConfirmStep;
    case archiveFolderStep:
        return archiveListStep;
    case deleteConfirmStep:
        return deleteResultStep;
    case addListStep:
        return addResultStep;
    case archiveListStep:
        return archiveResultStep;
    default:
        return step;
    }
}

// Going back from the delete result goes to the league list and skips the confirmation, so a
// second delete must be confirmed again. The action step and unlisted steps return themselves.
int TFormWizardManageLeagues::PreviousStep(int step) {
    switch (step) {
    case addFolderStep:
    case internetListStep:
    case deleteListStep:
    case archiveFolderStep:
        return actionStep;
    case deleteConfirmStep:
    case deleteResultStep:
        return deleteListStep;
    case addListStep:
        return addFolderStep;
    case addResultStep:
        return addListStep;
    case archiveListStep:
        return archiveFolderStep;
    case archiveResultStep:
        return archiveListStep;
    case internetResultStep:
        return internetListStep;
    default:
        return step;
    }
}

TFormWizardManageLeagues::TFormWizardManageLeagues(QWidget* owner, const TLangMgr& langMgr,
                                                   const std::string& helpFile)
    : TDlgForm(owner, langMgr, "FormWizardManageLeagues"), pictures_(TStepPictures::load()),
      web_(std::make_unique<TWebBinding>()), workBase_(dllfolders::GetDownloadFolder()),
      workFolder_(workBase_ + QStringLiteral("install-XXXXXX")) {
    setProperty("ready", false);
    // Clears any cancel request left by earlier work before this wizard starts.
    leaguesLibrary().cancelRequested = false;
    // Kept so that UsableFolder can refuse the data folder itself as a source or a target.
    dataFolder_ = TDataBinding(leaguesLibrary().dataLibraryName()).GetDataFolder();
    BuildPages(helpFile);

    const platform::IniFile stored = settings();
    // A stored folder is restored only if it is still usable; otherwise the field starts empty.
    const auto remembered = [&](const QString& key) {
        const QString folder = stored.readFileName(section, key);
        return UsableFolder(folder) ? folder : QString();
    };
    addFolder_->setText(remembered(folderAddKey));
    archiveFolder_->setText(remembered(folderArchiveKey));
    // The archive name is restored without checks, and defaults to today's name when none is
    // stored.
    archiveFile_->setText(
        stored.readFileName(section, fileArchiveKey, DefaultArchiveName(QDate::currentDate())));

    // One icon per log level, loaded from resource ids in this order.
    constexpr int logLevelPictures[] = {278, 279, 277, 285};
    for (std::size_t i = 0; i < logPictures_.size(); ++i)
        logPictures_[i] = QIcon(loadTransparentResourceBitmap(logLevelPictures[i]));
    connect(&logTimer_, &QTimer::timeout, this, [this] { RefreshLogView(); });
    connect(&connectionPoll_, &QTimer::timeout, this, [this] { PollConnection(); });
    // Without a binding for the wizard the poll never starts, so the internet action stays
    // disabled.
    if (web_->IsBoundForWizard())
        connectionPoll_.start(pollMilliseconds);
}

// Stops the poll first so that it cannot fire during teardown. The fields are written between
// beginUpdate and endUpdate, so values typed in a cancelled wizard are kept as well.
TFormWizardManageLeagues::~TFormWizardManageLeagues() {
    connectionPoll_.stop();
    platform::IniFile stored = settings();
    stored.beginUpdate();
    stored.writeFileName(section, folderAddKey, addFolder_->text());
    stored.writeFileName(section, folderArchiveKey, archiveFolder_->text());
    stored.writeFileName(section, fileArchiveKey, archiveFile_->text());
    stored.endUpdate();
}

// Reads an integer from the same settings section that holds the folders.
int TFormWizardManageLeagues::ManageSetting(const char* key, int defaultValue) {
    return settings().readInteger(section, QString::fromLatin1(key), defaultValue);
}

QString TFormWizardManageLeagues::text(int id) const {
    return TDlgForm::text(id);
}

QString TFormWizardManageLeagues::format(int id, const QStringList& values) const {
    return FormatText(text(id), values);
}

// Each page gets a vertical layout; the helpers below rely on it when they cast page->layout() to
// QVBoxLayout.
QWidget* TFormWizardManageLeagues::addPage() {
    auto* page = new QWidget(pages_);
    new QVBoxLayout(page);
    pages_->addWidget(page);
    return page;
}

// Adds N step rows numbered from 1, with object names built from prefix, and returns their image
// and label so step() can drive them.
template <std::size_t N>
TFormWizardManageLeagues::Rows<N>
TFormWizardManageLeagues::addRows(QWidget* page, const char* prefix, std::array<int, N> texts) {
    Rows<N> rows{};
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    for (std::size_t i = 0; i < N; ++i) {
        auto [row, image, label] = makeStepRow(page, int(i) + 1, text(texts[i]), prefix);
        rows[i] = {image, label};
        layout->addLayout(row);
    }
    return rows;
}

TLeagueTreeWidget* TFormWizardManageLeagues::addTree(QWidget* page, const char* name,
                                                     bool hideUnderRows) {
    auto* tree = new TLeagueTreeWidget(page);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setMinimumSize(281, 200);
    // A tree meant to sit under step rows starts hidden.
    tree->setVisible(!hideUnderRows);
    page->layout()->addWidget(tree);
    // Checking or unchecking a league recomputes Next through UpdateTreeNext.
    tree->setOnToggle([this, tree] { UpdateTreeNext(tree); });
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, tree](QTreeWidgetItem* node) { ShowLeagueHint(tree, node); });
    return tree;
}

QLineEdit* TFormWizardManageLeagues::addFolderField(QWidget* page, const char* edit,
                                                    const char* browse) {
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit(page);
    field->setObjectName(QString::fromLatin1(edit));
    auto* button = new QPushButton(QStringLiteral("..."), page);
    button->setObjectName(QString::fromLatin1(browse));
    row->addWidget(field, 1);
    row->addWidget(button);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    // A cancelled dialog returns an empty string, which leaves the field as it was; a chosen
    // folder gets a trailing backslash.
    connect(button, &QPushButton::clicked, this, [this, field] {
        const QString chosen = QFileDialog::getExistingDirectory(this, QString(), field->text());
        if (!chosen.isEmpty())
            field->setText(dllfolders::WithTrailingBackslash(chosen));
    });
    return field;
}

void TFormWizardManageLeagues::BuildPages(const std::string& helpFile) {
    auto* layout = new QVBoxLayout(this);
    top_ = new TWizardTop(this, loadTransparentResourceBitmap(topPicture));
    layout->addWidget(top_);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("NotebookPages"));
    pages_->setMinimumSize(460, 260);
    layout->addWidget(pages_, 1);

    // Page numbers match step numbers, and ShowStep shows page step_ - 1 in the stack.
    QWidget* page = addPage(); // 1
    const char* actionNames[] = {"RadioButtonManageAddDisk", "RadioButtonManageAddInternet",
                                 "RadioButtonManageDelete", "RadioButtonManageArchive"};
    for (int i = 0; i < 4; ++i) {
        actions_[i] = new QRadioButton(text(firstActionText + i), page);
        actions_[i]->setObjectName(QString::fromLatin1(actionNames[i]));
        page->layout()->addWidget(actions_[i]);
    }
    actions_[0]->setChecked(true);
    // Enabled only once PollConnection finds the binding online.
    actions_[1]->setEnabled(false);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    page = addPage(); // 2
    addFolder_ = addFolderField(page, "EditAddDiskFolderName", "ButtonAddDiskFolder");
    // Next follows the folder's usability on every edit.
    connect(addFolder_, &QLineEdit::textChanged, this,
            [this] { buttonNext_->setEnabled(UsableFolder(addFolder_->text())); });
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    page = addPage(); // 3
    internetRows_ = addRows<4>(page, "PageInternetStep", {57621, 57622, 57623, 57624});
    internetFailure_ = new QLabel(page);
    internetFailure_->setObjectName(QStringLiteral("LabelPageInternetFailure"));
    internetFailure_->setWordWrap(true);
    internetFailure_->setVisible(false);
    page->layout()->addWidget(internetFailure_);
    treeInternet_ = addTree(page, "TreeViewInternet", true);
    logList_ = new QListWidget(page);
    logList_->setObjectName(QStringLiteral("ListBoxLogWEB"));
    logList_->setVisible(false);
    page->layout()->addWidget(logList_);

    page = addPage(); // 4
    deleteRows_ = addRows<2>(page, "PageDeleteStep", {57615, 57616});
    treeDelete_ = addTree(page, "TreeViewDelete", true);

    page = addPage(); // 5
    archiveFolder_ = addFolderField(page, "EditArchiveFolderName", "ButtonArchiveFolder");
    archiveFile_ = new QLineEdit(page);
    archiveFile_->setObjectName(QStringLiteral("EditArchiveFileName"));
    page->layout()->addWidget(archiveFile_);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
    for (QLineEdit* field : {archiveFolder_, archiveFile_})
        connect(field, &QLineEdit::textChanged, this, [this] { UpdateArchiveNext(); });

    page = addPage(); // 6
    deleteConfirmation_ = new QLabel(page);
    deleteConfirmation_->setObjectName(QStringLiteral("LabelDeleteConfirmation"));
    deleteYes_ = new QRadioButton(text(yesText), page);
    deleteYes_->setObjectName(QStringLiteral("RadioButtonDeleteConfirmationYes"));
    deleteNo_ = new QRadioButton(text(noText), page);
    deleteNo_->setObjectName(QStringLiteral("RadioButtonDeleteConfirmationNo"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{deleteConfirmation_, deleteYes_, deleteNo_})
        page->layout()->addWidget(widget);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
    // On the confirmation page Next is enabled only by choosing Yes.
    connect(deleteYes_, &QRadioButton::clicked, this, [this] { buttonNext_->setEnabled(true); });
    connect(deleteNo_, &QRadioButton::clicked, this, [this] { buttonNext_->setEnabled(false); });

    const auto resultLabel = [](QWidget* on, const char* name) {
        auto* label = new QLabel(on);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        on->layout()->addWidget(label);
        return label;
    };
    page = addPage(); // 7
    deleteSuccess_ = resultLabel(page, "LabelDeleteResultSuccess");
    deleteError_ = resultLabel(page, "LabelDeleteResultError");
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    page = addPage(); // 8
    addRows_ = addRows<4>(page, "PageAddStep", {57629, 57612, 57613, 57614});
    treeAdd_ = addTree(page, "TreeViewAdd", true);

    page = addPage(); // 9
    addSuccess_ = resultLabel(page, "LabelAddDiskSuccess");
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    page = addPage(); // 10
    archiveRows_ = addRows<2>(page, "PageArchiveStep", {57617, 57618});
    treeArchive_ = addTree(page, "TreeViewArchive", true);

    page = addPage(); // 11
    archiveSuccess_ = resultLabel(page, "LabelArchiveSuccess");
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    page = addPage(); // 12
    internetDownload_ = resultLabel(page, "LabelPageInternetDownload");
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    // Index 0 holds the buttons and index 1 the progress panel; ProgressToFront switches between
    // them.
    bottom_ = new QStackedWidget(this);
    auto* buttonPanel = new QWidget(bottom_);
    auto* buttons = new QHBoxLayout(buttonPanel);
    buttonPrevious_ = makeButton("ButtonPrevious", previousText);
    buttonNext_ = makeButton("ButtonNext", nextText);
    buttonTerminate_ = makeButton("ButtonTerminate", terminateText);
    QPushButton* cancel = makeButton("ButtonCancel", cancelText);
    buttons->addStretch();
    for (QPushButton* button : {buttonPrevious_, buttonNext_, buttonTerminate_, cancel})
        buttons->addWidget(button);
    // The help button's own handler is replaced so that the page is looked up from step_ at click
    // time, not from the action step it was built with.
    QPushButton* help = makeHelpButton(helpFile, helpContextOf(actionStep));
    disconnect(help, &QPushButton::clicked, nullptr, nullptr);
    connect(help, &QPushButton::clicked, this, [this, helpFile] {
        OpenHelpPage(langMgr(), platform::fromFileName(helpFile), helpContextOf(step_));
    });
    buttons->addWidget(help);
    auto* progressPanel = new QWidget(bottom_);
    progressPanel->setObjectName(QStringLiteral("PanelProgressBar"));
    auto* progress = new QHBoxLayout(progressPanel);
    progressBar_ = new QProgressBar(progressPanel);
    progressBar_->setObjectName(QStringLiteral("ProgressBarBottom"));
    progressBar_->setTextVisible(false);
    QPushButton* cancelProgress = makeButton("ButtonCancelProgress", cancelText);
    progress->addWidget(progressBar_, 1);
    progress->addWidget(cancelProgress);
    bottom_->addWidget(buttonPanel);
    bottom_->addWidget(progressPanel);
    layout->addWidget(bottom_);

    connect(buttonPrevious_, &QPushButton::clicked, this, [this] { ButtonPreviousClick(); });
    connect(buttonNext_, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(buttonTerminate_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only raises the library's cancel flag; ShowStep clears it again at the start of each step.
    connect(cancelProgress, &QPushButton::clicked, this,
            [] { leaguesLibrary().cancelRequested = true; });
}

void TFormWizardManageLeagues::ShowLeagueHint(QTreeWidget* tree, const QTreeWidgetItem* node) {
    // A tooltip is shown only for a node two levels below the root that carries a record; for any
    // other node, or none, it is cleared.
    const TRecordLeagueInfo* record = node ? leaguetree::NodeRecord(node) : nullptr;
    if (!record || !node->parent() || !node->parent()->parent()) {
        tree->setToolTip(QString());
        return;
    }
    QString hint = DescribeLeague(*record);
    if (!record->AuthorName.empty())
        hint += QStringLiteral(" (") + platform::fromAnsi(record->AuthorName) + ')';
    // A LastDay of -1 adds no ordinal.
    if (record->LastDay != -1)
        hint += QStringLiteral(" - ") + langMgr().OrdinalNumber(record->LastDay, true);
    tree->setToolTip(astyped::toolTip(hint));
}

void TFormWizardManageLeagues::SetStartStep(int step) {
    // The start step is where going back stops: Previous is disabled there and ButtonPreviousClick
    // refuses to move.
    startStep_ = step_ = step;
}

void TFormWizardManageLeagues::showEvent(QShowEvent* event) {
    TDlgForm::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    // Deferred until the window is up; the connection is polled first so that the action page
    // opens with the internet option already right.
    QTimer::singleShot(0, this, [this] {
        PollConnection();
        ShowStep();
    });
}

// Window messages are consumed whatever their message, and only the progress message moves the
// bar. The first one after a reset, while the maximum is 0, brings the progress panel to the
// front; for example wParam 3 and lParam 10 show 3 of 10.
bool TFormWizardManageLeagues::event(QEvent* event) {
    if (event->type() != platform::WindowMessage::eventType)
        return TDlgForm::event(event);
    const auto* message = static_cast<const platform::WindowMessage*>(event);
    if (message->message() == progressMessage) {
        if (progressBar_->maximum() == 0)
            ProgressToFront(true);
        progressBar_->setMaximum(int(message->lParam()));
        progressBar_->setValue(int(message->wParam()));
    }
    return true;
}

void TFormWizardManageLeagues::PollConnection() {
    // Online means bound and reporting the connected status. If the line drops while the internet
    // action is checked, the choice falls back to adding from disk.
    const bool online = web_->IsBoundForWizard() && web_->GetStatusConnection() == connected;
    actions_[1]->setEnabled(online);
    if (!online && actions_[1]->isChecked())
        actions_[0]->setChecked(true);
}

// Returns the index of the first checked action, or 0 when none is checked.
int TFormWizardManageLeagues::CheckedAction() const {
    for (int i = 0; i < int(actions_.size()); ++i)
        if (actions_[i]->isChecked())
            return i;
    return 0;
}

// The folder must be non-empty, must exist and must differ from the data folder. Both sides get a
// trailing backslash and are compared in upper case, so "C:\Data" and "c:\data\" count as the same
// folder and the first is refused.
bool TFormWizardManageLeagues::UsableFolder(const QString& folder) const {
    const QString path = dllfolders::WithTrailingBackslash(folder);
    return !path.isEmpty() && dllfolders::FolderExists(path) &&
           path.toUpper() != dllfolders::WithTrailingBackslash(dataFolder_).toUpper();
}

void TFormWizardManageLeagues::UpdateTreeNext(TLeagueTreeWidget* tree) {
    // Only the tree on the current page drives Next, so checks changed on hidden pages have no
    // effect.
    if (pages_->currentWidget() == tree->parentWidget())
        buttonNext_->setEnabled(tree->isVisible() && tree->CheckedLeagueCount() > 0);
}

void TFormWizardManageLeagues::ProgressToFront(bool front) {
    bottom_->setCurrentIndex(front ? 1 : 0);
    // Resetting the range to 0..0 lets event bring the panel back with the next progress message.
    if (!front)
        progressBar_->setRange(0, 0);
}

TProgressStep TFormWizardManageLeagues::step(const Row& row) const {
    return TProgressStep(row.image, row.label, pictures_);
}

bool TFormWizardManageLeagues::EnsureLocalList(const Row& row) {
    ProgressToFront(true);
    // The progress panel covers the buttons for the whole scan and the buttons come back after it,
    // whatever the result.
    const bool scanned = ScanLocalLeagues(local_, nullptr, progressBar_, step(row));
    ProgressToFront(false);
    return scanned;
}

void TFormWizardManageLeagues::RebuildLocalTrees() {
    // Nothing to rebuild until a local list has been scanned.
    if (!local_)
        return;
    SortLeagueInfoList(*local_);
    // The list is sorted once, and both the delete tree and the archive tree are rebuilt from it.
    for (TLeagueTreeWidget* tree : {treeDelete_, treeArchive_})
        BuildLeagueTree(tree, nullptr, nullptr, false, false, false, nullptr, &*local_);
}

void TFormWizardManageLeagues::ShowStep() {
    // "ready" is false while a step does its work; "step" exposes step_ to outside code.
    setProperty("ready", false);
    leaguesLibrary().cancelRequested = false;
    // The header ids step by two per step: step 1 uses 57510 and 57511, step 2 uses 57512 and
    // 57513.
    top_->setTexts(text(57508 + 2 * step_), text(57509 + 2 * step_));
    pages_->setCurrentIndex(step_ - 1);
    setProperty("step", step_);
    switch (step_) {
    case actionStep: {
        // Delete and archive need at least one league file; without one the choice falls back to
        // adding from disk.
        const bool leagues = GetLeagueFileCount() > 0;
        actions_[2]->setEnabled(leagues);
        actions_[3]->setEnabled(leagues);
        if (!leagues && (actions_[2]->isChecked() || actions_[3]->isChecked()))
            actions_[0]->setChecked(true);
        break;
    }
    case addFolderStep:
        // On entry Next needs only a non-empty folder text; each later edit applies UsableFolder
        // through textChanged.
        buttonNext_->setEnabled(!addFolder_->text().isEmpty());
        break;
    case internetListStep:
        ShowInternetListStep();
        break;
    case deleteListStep:
        ShowLocalTreeStep(treeDelete_, deleteRows_);
        break;
    case archiveFolderStep:
        UpdateArchiveNext();
        break;
    case deleteConfirmStep:
        ShowDeleteConfirmStep();
        break;
    // Each result step performs its operation as soon as it is shown.
    case deleteResultStep:
        DeleteLeagues();
        break;
    case addListStep:
        ShowAddListStep();
        break;
    case addResultStep:
        InstallLeagues();
        break;
    case archiveListStep:
        ShowLocalTreeStep(treeArchive_, archiveRows_);
        break;
    case archiveResultStep:
        ArchiveLeagues();
        break;
    case internetResultStep:
        DownloadLeagues();
        break;
    }
    // Previous is disabled only at the step the wizard started on.
    buttonPrevious_->setEnabled(step_ != startStep_);
    const bool result = step_ == deleteResultStep || step_ == addResultStep ||
                        step_ == archiveResultStep || step_ == internetResultStep;
    // The action step always allows Next and a result step never does; only result steps enable
    // Terminate. Every other step keeps the Next state its own show code set.
    if (step_ == actionStep)
        buttonNext_->setEnabled(true);
    else if (result)
        buttonNext_->setEnabled(false);
    buttonTerminate_->setEnabled(result);
    setProperty("ready", true);
}

void TFormWizardManageLeagues::ButtonNextClick() {
    // A direct call follows the same rule as a click.
    if (!buttonNext_->isEnabled())
        return;
    // The checked action matters only at the action step; NextStep ignores it everywhere else.
    step_ = NextStep(step_, CheckedAction());
    ShowStep();
}

void TFormWizardManageLeagues::ButtonPreviousClick() {
    // The wizard never goes back past the step it started on.
    if (step_ == startStep_)
        return;
    step_ = PreviousStep(step_);
    ShowStep();
}
