/*
 * Builds a matchday list dialog: the caller's lines in a list, an optional first selection, and
 * OK/Cancel. selectedPosition reads the 1-based choice after the dialog closes.
 */
#include "FormNumDay.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t okText = 60004;
constexpr int32_t cancelText = 60005;

} // namespace

TFormNumDay::TFormNumDay(QWidget* owner, const TLangMgr& langMgr, int32_t titleTextId,
                         const QStringList& lines, int selected)
    : TDlgForm(owner, langMgr, "TFormNumDay"), listBoxDays_(new QListWidget(this)) {
    setWindowTitle(text(titleTextId));
    listBoxDays_->setObjectName(QStringLiteral("ListBoxDays"));
    listBoxDays_->addItems(lines);
    // Values out of range, including 0, leave no row current.
    if (selected >= 1 && selected <= lines.size()) {
        listBoxDays_->setCurrentRow(selected - 1);
        listBoxDays_->scrollToItem(listBoxDays_->currentItem());
    }
    // A double click accepts the dialog at once, just as OK does.
    connect(listBoxDays_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    QHBoxLayout* buttons = makeOkCancelRow(okText, cancelText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listBoxDays_);
    layout->addLayout(buttons);
}

int TFormNumDay::selectedPosition() const {
    const QList<QListWidgetItem*> selected = listBoxDays_->selectedItems();
    // Row 0 is position 1. An empty selection gives 0.
    return selected.isEmpty() ? 0 : listBoxDays_->row(selected.first()) + 1;
}
