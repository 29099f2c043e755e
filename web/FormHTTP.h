#pragma once

#include <cstdint>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

// The download window: the title of the current download with its progress.
// Display mode 0 keeps it hidden, 1 shows it from the next download on and
// leaves it shown, 2 shows it for each download only.
class TFormHTTP : public QWidget {
public:
    TFormHTTP();

    void setDisplayMode(std::uint16_t mode);
    void beginDownload(const QString& title);
    // `length` is -1 when the server did not announce it.
    void showProgress(std::int64_t received, std::int64_t length);
    void showFailure(const QString& text);
    void endDownload();

private:
    std::uint16_t displayMode_ = 0;
    bool shownSinceMode1_ = false;
    QString title_;
    QLabel* LabelTitle;
    QProgressBar* ProgressBar1;
};
