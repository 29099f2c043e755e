#pragma once

#include "DlgForm.h"
#include "FollowedLeaguesTree.h"
#include "ProgressStep.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TLeagueTreeWidget;
class TWizardTop;

// The first-run wizard of the update configuration: whether the followed
// leagues are updated, how often, and which ones.
class TFormWizardConfig : public TDlgForm {
public:
    TFormWizardConfig(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile);

    // Also the property "ready" of the form.
    bool ready() const { return ready_; }
    int page() const { return page_; }
    void ButtonNextClick();
    void ButtonPreviousClick();
    void ButtonTerminateClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FirstPaint();
    void UpdatePage();

    TStepPictures pictures_;
    TWizardTop* top_;
    QStackedWidget* pages_;
    QLabel* labelLeagues_;
    QLabel* imageSteps_[2];
    QLabel* labelSteps_[2];
    QProgressBar* progressBar_;
    QRadioButton* radioYes_;
    QRadioButton* radioNo_;
    QListWidget* listFrequency_;
    TLeagueTreeWidget* tree_;
    QPushButton* buttonPrevious_;
    QPushButton* buttonNext_;
    QPushButton* buttonTerminate_;
    TFollowedLeaguesTree followed_;
    int page_ = 1;
    bool firstPaint_ = true;
    bool ready_ = false;
};
