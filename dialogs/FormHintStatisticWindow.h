#pragma once

#include "HintForm.h"

// The statistics-window hint: how to turn the pages of a statistics window.
class TFormHintStatisticWindow : public THintForm {
public:
    TFormHintStatisticWindow(QWidget* owner, const TLangMgr& langMgr, bool dontShowAgain);
};
