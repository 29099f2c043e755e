#pragma once

#include "DlgForm.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

// The edit-mode chooser: edit a league, or create one from a previous league,
// from an XML file or empty. Without expert mode only modes 1 and 3 show.
class TFormEditLeague : public TDlgForm {
public:
    // Modes 1 to 4; bit m - 1 of `enabledModes` enables mode m.
    TFormEditLeague(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile,
                    uint16_t enabledModes, bool expertMode, uint16_t choice);

    uint16_t choice() const;
    bool expertMode() const;

private:
    QRadioButton* modeButton(int mode) const { return modeButtons_[std::size_t(mode - 1)]; }
    void setExpertLayout(bool expert);

    std::array<QRadioButton*, 4> modeButtons_{};
    QCheckBox* checkBoxExpertMode_;
};
