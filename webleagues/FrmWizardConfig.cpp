/*
 * A three-page first-run wizard. Page 1 scans the data folder and asks yes or no, page 2 picks a
 * frequency from a list, and page 3 shows the league tree. page_ runs from 1 to pageCount, and
 * UpdatePage derives the button states, the header texts and the shown page from page_, the Yes
 * radio and the list row; it is called after every change. The scan is queued by the first show.
 * ButtonTerminateClick saves the choices when the library gives a configuration, then accepts in
 * either case.
 */
#include "FrmWizardConfig.h"

#include "CfgUpdate.h"
#include "LeaguesLibrary.h"
#include "LeagueTreeWidget.h"
#include "ResourcePicture.h"
#include "StepRows.h"
#include "WizardTop.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int captionText = 57251;
constexpr int leaguesText = 57253;
constexpr int frequencyText = 57252;
constexpr int firstStepText = 57272;
constexpr int yesText = 57270;
constexpr int noText = 57271;
constexpr int previousText = 17059;
constexpr int nextText = 17058;
constexpr int terminateText = 17060;
constexpr int cancelText = 63;
constexpr int helpContext = 1002;
constexpr int pagePicture = 87;
// page_ stays in 1..pageCount; the stacked widget holds exactly this many pages, at indexes 0..2.
constexpr int pageCount = 3;

} // namespace

TFormWizardConfig::TFormWizardConfig(QWidget* owner, const TLangMgr& langMgr,
                                     const std::string& helpFile)
    : TDlgForm(owner, langMgr, "FormWizardConfig"), pictures_(TStepPictures::load()),
      followed_(nullptr) {
    // Mirrors ready_ and turns true only at the end of FirstPaint.
    setProperty("ready", false);
    setWindowTitle(text(captionText));
    auto* layout = new QVBoxLayout(this);
    top_ = new TWizardTop(this, loadTransparentResourceBitmap(pagePicture));
    layout->addWidget(top_);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("NotebookPages"));
    // As wide as the management wizard, whatever page is shown first.
    pages_->setMinimumSize(460, 260);
    layout->addWidget(pages_, 1);

    auto* first = new QWidget(pages_);
    auto* firstLayout = new QVBoxLayout(first);
    labelLeagues_ = new QLabel(first);
    labelLeagues_->setObjectName(QStringLiteral("LabelLeagues"));
    firstLayout->addWidget(labelLeagues_);
    for (int i = 0; i < 2; ++i) {
        auto [row, image, label] = makeStepRow(first, i + 1, text(firstStepText + i));
        imageSteps_[i] = image;
        labelSteps_[i] = label;
        firstLayout->addLayout(row);
    }
    progressBar_ = new QProgressBar(first);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    firstLayout->addWidget(progressBar_);
    // Yes starts checked, so Next leads on from page 1 unless No is chosen.
    radioYes_ = new QRadioButton(text(yesText), first);
    radioYes_->setObjectName(QStringLiteral("RadioButtonSetConfigYes"));
    radioYes_->setChecked(true);
    radioNo_ = new QRadioButton(text(noText), first);
    radioNo_->setObjectName(QStringLiteral("RadioButtonSetConfigNo"));
    firstLayout->addWidget(radioYes_);
    firstLayout->addWidget(radioNo_);
    firstLayout->addStretch();
    pages_->addWidget(first);

    auto* second = new QWidget(pages_);
    auto* secondLayout = new QVBoxLayout(second);
    auto* frequencyLabel = new QLabel(text(frequencyText), second);
    frequencyLabel->setObjectName(QStringLiteral("LabelFrequency"));
    secondLayout->addWidget(frequencyLabel);
    listFrequency_ = makeFrequencyList<QListWidget>(second, langMgr, "ListBoxFrequency");
    secondLayout->addWidget(listFrequency_);
    pages_->addWidget(second);

    auto* third = new QWidget(pages_);
    auto* thirdLayout = new QVBoxLayout(third);
    tree_ = new TLeagueTreeWidget(third);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setMinimumSize(400, 220);
    tree_->setVisible(false);
    thirdLayout->addWidget(tree_);
    pages_->addWidget(third);
    // followed_ starts from a null tree and is rebuilt here now that the tree exists.
    followed_ = TFollowedLeaguesTree(tree_);

    auto* buttons = new QHBoxLayout;
    buttonPrevious_ = makeButton("ButtonPrevious", previousText);
    buttonNext_ = makeButton("ButtonNext", nextText);
    buttonTerminate_ = makeButton("ButtonTerminate", terminateText);
    // Disabled only until UpdatePage runs at the end of the constructor and sets both Next and
    // Terminate.
    buttonTerminate_->setEnabled(false);
    QPushButton* cancel = makeButton("ButtonCancel", cancelText);
    buttons->addStretch();
    for (QPushButton* button : {buttonPrevious_, buttonNext_, buttonTerminate_, cancel})
        buttons->addWidget(button);
    buttons->addWidget(makeHelpButton(helpFile, helpContext));
    layout->addLayout(buttons);
    connect(buttonPrevious_, &QPushButton::clicked, this, [this] { ButtonPreviousClick(); });
    connect(buttonNext_, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(buttonTerminate_, &QPushButton::clicked, this, [this] { ButtonTerminateClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The radios stay hidden until the scan ends; a click on either recomputes which of Next and
    // Terminate is enabled.
    for (QRadioButton* radio : {radioYes_, radioNo_}) {
        connect(radio, &QRadioButton::clicked, this, [this] { UpdatePage(); });
        radio->setVisible(false);
    }
    // Changing the frequency row re-evaluates page 2's Next button.
    connect(listFrequency_, &QListWidget::currentRowChanged, this, [this] { UpdatePage(); });
    UpdatePage();
}

void TFormWizardConfig::showEvent(QShowEvent* event) {
    TDlgForm::showEvent(event);
    if (!firstPaint_)
        return;
    firstPaint_ = false;
    QTimer::singleShot(0, this, [this] { FirstPaint(); });
}

void TFormWizardConfig::FirstPaint() {
    labelLeagues_->setText(text(leaguesText));
    const TProgressStep scan(imageSteps_[0], labelSteps_[0], pictures_);
    const TProgressStep build(imageSteps_[1], labelSteps_[1], pictures_);
    const TFollowedLeaguesTree::Fill fill = followed_.FillTree(progressBar_, scan, build);
    // On failure the step rows stay visible, but the tree and the radios are shown and the form is
    // marked ready in every case.
    if (fill != TFollowedLeaguesTree::Fill::failed)
        for (int i = 0; i < 2; ++i) {
            imageSteps_[i]->setVisible(false);
            labelSteps_[i]->setVisible(false);
        }
    progressBar_->setVisible(false);
    tree_->setVisible(true);
    radioYes_->setVisible(true);
    radioNo_->setVisible(true);
    ready_ = true;
    setProperty("ready", true);
    // Runs again now that the radios are visible, so the buttons match the finished page 1.
    UpdatePage();
}

void TFormWizardConfig::UpdatePage() {
    buttonPrevious_->setEnabled(page_ != 1);
    // Next is enabled on page 1 when Yes is checked, and on page 2 when a row other than "never"
    // is chosen; it is never enabled on page 3. Terminate is its opposite, so choosing No on page
    // 1 lets the wizard end there without a frequency.
    const bool next = (page_ == 1 && radioYes_->isChecked()) ||
                      (page_ == 2 && listFrequency_->currentRow() != TCfgUpdate::never);
    buttonNext_->setEnabled(next);
    buttonTerminate_->setEnabled(!next);
    // Enter presses the button that leads on, drawn as the default.
    buttonNext_->setDefault(next);
    buttonTerminate_->setDefault(!next);
    // The header ids step by two per page: page 1 uses 57254 and 57255, page 2 uses 57256 and
    // 57257, and page 3 uses 57258 and 57259.
    top_->setTexts(text(57252 + 2 * page_), text(57253 + 2 * page_));
    // Stacked pages are indexed from 0, while page_ starts at 1.
    pages_->setCurrentIndex(page_ - 1);
}

void TFormWizardConfig::ButtonNextClick() {
    // The check on isEnabled lets a direct call follow the same rule as a click; on the last page,
    // page_ stays as it is.
    if (page_ < pageCount && buttonNext_->isEnabled())
        ++page_;
    UpdatePage();
}

void TFormWizardConfig::ButtonPreviousClick() {
    // Page 1 is the floor, so Previous from there only refreshes the page.
    if (page_ > 1)
        --page_;
    UpdatePage();
}

void TFormWizardConfig::ButtonTerminateClick() {
    if (TCfgUpdate* cfg = leaguesLibrary().cfgUpdate()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool yes = radioYes_->isChecked();
        // With No checked, the frequency is saved as "never" whatever row the list shows. A null
        // progress bar means no progress is shown while saving.
        followed_.Save(*cfg, yes ? listFrequency_->currentRow() : int(TCfgUpdate::never), yes,
                       nullptr);
        QApplication::restoreOverrideCursor();
    }
    // Accepts even when there was no configuration to save to.
    accept();
}
