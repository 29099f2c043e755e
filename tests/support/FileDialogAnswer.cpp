/*
 * A timer polls every 10 ms for a visible modal file dialog. On the first one found, it runs
 * prepare, types the path and queues accept, then keeps polling until the dialog is gone. If the
 * dialog is still up after 200 more polls (about two seconds), it is rejected.
 */
#include "FileDialogAnswer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

namespace {

constexpr int pollMilliseconds = 10;
constexpr int pollsBeforeCancel = 200;

} // namespace

FileDialogAnswer::FileDialogAnswer(QString path, std::function<void(QFileDialog*)> prepare)
    : path_(std::move(path)), prepare_(std::move(prepare)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(pollMilliseconds);
}

void FileDialogAnswer::poll() {
    if (answered_) {
        if (!dialog_ || !dialog_->isVisible())
            timer_.stop();
        else if (++polls_ > pollsBeforeCancel)
            dialog_->reject();
        return;
    }
    // Only the active modal widget counts, so a box open on top of the dialog is not taken for it.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    dialog_ = dialog;
    answered_ = true;
    if (prepare_)
        prepare_(dialog);
    // A file selected while the name edit has the focus would not show there.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name && !path_.isEmpty())
        name->setText(path_);
    // Queued, so accept runs once the event loop turns, after poll has returned.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}
