#pragma once

#include <functional>
#include <QPointer>
#include <QString>
#include <QTimer>

class QFileDialog;

// Answers the next file dialog once it is up, as a user does: `prepare` may
// choose a filter, the path, when there is one, is typed in the name edit and
// the dialog is accepted. A dialog that refuses the answer and stays up is cancelled after
// two seconds, so that a test cannot hang on it.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(QString path = {}, std::function<void(QFileDialog*)> prepare = {});
    bool answered() const { return answered_; }

private:
    void poll();

    QString path_;
    std::function<void(QFileDialog*)> prepare_;
    QPointer<QFileDialog> dialog_;
    QTimer timer_;
    int polls_ = 0;
    bool answered_ = false;
};
