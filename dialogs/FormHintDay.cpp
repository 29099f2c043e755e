/*
 * Builds the tip-of-the-day dialog on THintForm: it reads the tips file, puts a bold title and a
 * word-wrapped hint label in the text column, and adds OK and Next tip buttons. When the file is
 * refused as too large, the label shows that refusal instead. Otherwise the label is sized for the
 * tallest tip and a random tip is shown. showTip keeps current_ and wraps past the last tip. Next
 * tip is enabled only in the branch that loaded tips.
 */
#include "FormHintDay.h"

#include "FormatText.h"
#include "RefusalTexts.h"
#include "TipsFile.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int32_t captionText = 57000;
constexpr int32_t showTipsText = 57001;
constexpr int32_t titleText = 57002;
constexpr int32_t nextTipText = 57003;
constexpr int32_t okText = 62;

} // namespace

TFormHintDay::TFormHintDay(QWidget* owner, const TLangMgr& langMgr, const QString& tipsFile,
                           bool showAtStart)
    : THintForm(owner, langMgr, "TFormHintDay", showAtStart) {
    platform::ReadFailure failure;
    tips_ = readTipsFile(tipsFile, &failure);
    setWindowTitle(text(captionText));
    auto* title = new QLabel(text(titleText), this);
    title->setObjectName(QStringLiteral("LabelTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    textColumn()->addWidget(title);
    labelHint_ = makeHintLabel();
    checkBoxShow()->setText(text(showTipsText));

    QPushButton* ok = makeButton("ButtonOK", okText);
    ok->setDefault(true);
    buttonNextTip_ = makeButton("ButtonNextTip", nextTipText);
    buttonNextTip_->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonNextTip_, &QPushButton::clicked, this, [this] { showTip(current_ + 1); });
    addButton(ok);
    addButton(buttonNextTip_);

    // The limit is in bytes and is shown in whole mebibytes by integer division, so 3145728 gives
    // 3.
    if (failure.refusal == platform::ReadRefusal::TooLarge) {
        // In place of a tip, the refusal naming the file.
        labelHint_->setText(FormatText(text(tooLargeFileText),
                                       {tipsFile, QString::number(tipsFileLimit / (1024 * 1024))}));
    } else if (!tips_.isEmpty()) {
        // As high as the longest tip needs: the box keeps its size from tip to tip.
        int tallest = 0;
        // Each tip is set and measured at the label's fixed width, since makeHintLabel fixes it
        // and maximumWidth equals it. The loop leaves the last tip in the label until showTip
        // replaces it.
        for (const QString& tip : tips_) {
            labelHint_->setText(tip);
            tallest = std::max(tallest, labelHint_->heightForWidth(labelHint_->maximumWidth()));
        }
        labelHint_->setMinimumHeight(tallest);
        // A different first tip at each opening.
        QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
        showTip(random.bounded(tips_.size()));
        buttonNextTip_->setEnabled(true);
    }
}

void TFormHintDay::showTip(qsizetype index) {
    // Wraps to the first tip: with 5 tips, Next at index 4 asks for 5 and shows index 0.
    current_ = index % tips_.size();
    labelHint_->setText(tips_[current_]);
}
