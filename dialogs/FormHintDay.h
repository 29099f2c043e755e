#pragma once

#include "HintForm.h"

#include <QRandomGenerator>
#include <QStringList>

class QLabel;
class QPushButton;

// The tip of the day: a tip at random from the tips file, then the next ones
// in turn, the first after the last.
class TFormHintDay : public THintForm {
public:
    TFormHintDay(QWidget* owner, const TLangMgr& langMgr, const QString& tipsFile,
                 bool showAtStart);

private:
    void showTip(qsizetype index);

    QStringList tips_;
    qsizetype current_ = 0;
    QLabel* labelHint_;
    QPushButton* buttonNextTip_;
};
