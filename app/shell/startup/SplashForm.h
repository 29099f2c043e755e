#pragma once

#include <QTimer>
#include <QWidget>

class CApplication;
class QLabel;
class QProgressBar;
class TLanguage;

// The window shown while the main window starts: the program's name and
// version, the copyright line, the current start-up step (message 2025) and
// the progress of scans and downloads (messages 1124 and 2024). Where the
// platform can make windows translucent it fades in.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    TSplashForm(QWidget* owner, const CApplication& application, const TLanguage& language);

    // True when the window will fade in; false when it shows at once, opaque.
    bool InitFadeIn();
    bool FadeInDone() const { return fadeInDone_; }

    // The step label and the progress bar, for whoever shows the splash.
    const QLabel* StepLabel() const { return stepLabel_; }
    const QProgressBar* ProgressBar() const { return progressBar_; }

protected:
    // Grown to the texts of the current language before it shows.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FadeInTimer();
    void ShowProgress(int position, int maximum);

    const TLanguage& language_;
    QLabel* stepLabel_;
    QProgressBar* progressBar_;
    QTimer fadeInTimer_;
    int step_ = 0;
    bool canFade_ = false;
    bool firstPaint_ = true;
    bool fadeInDone_ = false;
};
