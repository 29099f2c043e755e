#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The download window, centred on the screen: the title of the current
// download with its progress, on a line as wide as it needs within the
// screen.
// Display mode 0 keeps it hidden, 1 shows it from the next download on and
// leaves it shown, 2 shows it for each download only; while held it is shown
// whatever the mode. Its Cancel button cancels the download.
class TFormHTTP : public QWidget {
public:
    explicit TFormHTTP(std::function<void()> onCancel);

    void setDisplayMode(std::uint16_t mode);
    // Held, the window shows, and keeps the last failure between downloads.
    void hold(bool held);
    void beginDownload(const QString& title, const QString& cancelCaption);
    // `length` is -1 when the server did not announce it.
    void showProgress(std::int64_t received, std::int64_t length);
    // The download's failure line (none when empty) and, below it, the cause.
    void showFailure(const QString& failure, const QString& cause);
    // A download refused before it began: its title without progress, the
    // window left hidden or shown as it stands.
    void refuseDownload(const QString& title);
    void endDownload();

private:
    void showLine(const QString& text);
    void centre();

    std::uint16_t displayMode_ = 0;
    bool shownSinceMode1_ = false;
    bool held_ = false;
    QString title_;
    // Of the line last fitted, in pixels; -1 when the window is to fit anew.
    int lineWidth_ = -1;
    QLabel* LabelTitle;
    QProgressBar* ProgressBar1;
    QPushButton* ButtonCancel;
};
