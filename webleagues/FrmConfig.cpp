/*
 * The update configuration dialog: the constructor lays out a frequency box, a hidden league tree,
 * two numbered step rows and a progress bar, and the first show queues FirstPaint, which scans the
 * data folder into the tree and then swaps the rows and bar for it. OK stays disabled until ready_
 * is set and the frequency or a check in the tree changes. ButtonOKClick writes the frequency and
 * the checked leagues into the library's update configuration, or rejects when there is none.
 */
#include "FrmConfig.h"

#include "CfgUpdate.h"
#include "LangMgr.h"
#include "LeaguesLibrary.h"
#include "LeagueTreeWidget.h"
#include "StepRows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int captionText = 57250;
constexpr int titleText = 57251;
constexpr int frequencyText = 57252;
constexpr int leaguesText = 57253;
constexpr int firstStepText = 57272;
constexpr int okText = 62;
constexpr int cancelText = 63;
constexpr int helpContext = 1002;

} // namespace

TFormConfig::TFormConfig(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile)
    : TDlgForm(owner, langMgr, "FormConfig"), pictures_(TStepPictures::load()), followed_(nullptr) {
    // Stays false until FirstPaint ends, in step with ready_, so code outside the form can wait on
    // it.
    setProperty("ready", false);
    setWindowTitle(text(captionText));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTitlePanel(this, text(titleText)));
    auto* frequencyLabel = new QLabel(text(frequencyText), this);
    frequencyLabel->setObjectName(QStringLiteral("LabelFrequency"));
    comboBoxFrequency_ = makeFrequencyList<QComboBox>(this, langMgr, "ComboBoxFrequency");
    auto* frequencyRow = new QHBoxLayout;
    frequencyRow->addWidget(frequencyLabel);
    frequencyRow->addWidget(comboBoxFrequency_, 1);
    layout->addLayout(frequencyRow);
    auto* leaguesLabel = new QLabel(text(leaguesText), this);
    leaguesLabel->setObjectName(QStringLiteral("LabelLeagues"));
    layout->addWidget(leaguesLabel);

    tree_ = new TLeagueTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setMinimumSize(340, 150);
    tree_->setVisible(false);
    // followed_ starts from a null tree in the initializer list and is replaced here once the tree
    // widget exists.
    followed_ = TFollowedLeaguesTree(tree_);
    layout->addWidget(tree_);
    // Rows are numbered 1 and 2 and take consecutive text ids; FirstPaint uses row 0 for the scan
    // step and row 1 for the build step.
    for (int i = 0; i < 2; ++i) {
        auto [row, image, label] = makeStepRow(this, i + 1, text(firstStepText + i));
        imageSteps_[i] = image;
        labelSteps_[i] = label;
        layout->addLayout(row);
    }
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    layout->addWidget(progressBar_);
    layout->addStretch();

    QHBoxLayout* buttons = makeOkCancelRow(okText, cancelText);
    buttons->addWidget(makeHelpButton(helpFile, helpContext));
    layout->addLayout(buttons);
    // The button is found by the object name it is given in makeOkCancelRow; removing its
    // connections to this form leaves ButtonOKClick as its only handler here, so a click saves
    // before it accepts.
    buttonOK_ = findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    buttonOK_->setEnabled(false);
    disconnect(buttonOK_, nullptr, this, nullptr);
    connect(buttonOK_, &QPushButton::clicked, this, [this] { ButtonOKClick(); });

    // The tree is disabled while "never" is chosen. OK is enabled only once ready_ is set, so the
    // direct call below and any change made during the scan leave it disabled.
    const auto frequencyChanged = [this] {
        tree_->setEnabled(comboBoxFrequency_->currentIndex() != TCfgUpdate::never);
        if (ready_)
            buttonOK_->setEnabled(true);
    };
    frequencyChanged();
    connect(comboBoxFrequency_, &QComboBox::currentIndexChanged, this, frequencyChanged);
    tree_->setOnToggle([this] { buttonOK_->setEnabled(true); });
}

void TFormConfig::showEvent(QShowEvent* event) {
    TDlgForm::showEvent(event);
    if (!firstPaint_)
        return;
    firstPaint_ = false;
    QTimer::singleShot(0, this, [this] { FirstPaint(); });
}

void TFormConfig::FirstPaint() {
    const TProgressStep scan(imageSteps_[0], labelSteps_[0], pictures_);
    const TProgressStep build(imageSteps_[1], labelSteps_[1], pictures_);
    const TFollowedLeaguesTree::Fill fill = followed_.FillTree(progressBar_, scan, build);
    // On failure only the bar is hidden: the step rows stay on screen and the tree stays hidden.
    if (fill == TFollowedLeaguesTree::Fill::failed) {
        progressBar_->setVisible(false);
    } else {
        // With no league to follow, the frequency is forced to "never" and every control is
        // disabled, so nothing can be saved.
        if (fill == TFollowedLeaguesTree::Fill::empty) {
            comboBoxFrequency_->setCurrentIndex(TCfgUpdate::never);
            comboBoxFrequency_->setEnabled(false);
            tree_->setEnabled(false);
            buttonOK_->setEnabled(false);
        }
        for (int i = 0; i < 2; ++i) {
            imageSteps_[i]->setVisible(false);
            labelSteps_[i]->setVisible(false);
        }
        progressBar_->setVisible(false);
        tree_->setVisible(true);
    }
    // Set in every outcome, failure included, so a later change of frequency can still enable OK.
    ready_ = true;
    setProperty("ready", true);
}

void TFormConfig::ButtonOKClick() {
    TCfgUpdate* cfg = leaguesLibrary().cfgUpdate();
    // With no configuration object nothing is saved and the dialog closes as cancelled.
    if (!cfg) {
        reject();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bar takes the tree's place while Save runs, and the tree comes back afterwards.
    progressBar_->setVisible(true);
    tree_->setVisible(false);
    followed_.Save(*cfg, comboBoxFrequency_->currentIndex(), true, progressBar_);
    progressBar_->setVisible(false);
    tree_->setVisible(true);
    QApplication::restoreOverrideCursor();
    accept();
}
