#pragma once

#include "DlgForm.h"
#include "FollowedLeaguesTree.h"
#include "ProgressStep.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TLeagueTreeWidget;

// The update configuration dialog: how often the followed leagues are
// updated and which leagues of the data folder are followed.
class TFormConfig : public TDlgForm {
public:
    TFormConfig(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile);

    // Set once the first paint has scanned the data folder.
    // Also the property "ready" of the form.
    bool ready() const { return ready_; }
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FirstPaint();

    TStepPictures pictures_;
    QComboBox* comboBoxFrequency_;
    TLeagueTreeWidget* tree_;
    QLabel* imageSteps_[2];
    QLabel* labelSteps_[2];
    QProgressBar* progressBar_;
    QPushButton* buttonOK_;
    TFollowedLeaguesTree followed_;
    bool firstPaint_ = true;
    bool ready_ = false;
};
