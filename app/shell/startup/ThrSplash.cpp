/*
 * Keeps a thread alive for the start-up that only waits, in 150 ms sleeps, until the destructor
 * sets ending_. ShowSplash builds and shows the splash on the calling thread and then publishes it
 * through the file-level pointer that splashWindow returns.
 */
#include "ThrSplash.h"

#include "SplashForm.h"

#include <QCoreApplication>

namespace {

constexpr unsigned long sleepMs = 150;

// Set only after the splash has shown, and cleared when the object frees it.
TSplashForm* splash = nullptr;

// Waits for the fade-in timer's next step rather than spinning.
void waitForNextMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

TSplashForm* splashWindow() {
    return splash;
}

TThrSplash::TThrSplash() {
    start();
}

TThrSplash::~TThrSplash() {
    if (form_) {
        delete form_;
        splash = nullptr;
    }
    {
        // ending_ is set under the lock, so run cannot miss the wake-up between its check and its
        // wait.
        const QMutexLocker lock(&sleepLock_);
        ending_ = true;
        wakeUp_.wakeAll();
    }
    wait();
}

void TThrSplash::run() {
    const QMutexLocker lock(&sleepLock_);
    while (!ending_)
        wakeUp_.wait(&sleepLock_, sleepMs);
}

void TThrSplash::ShowSplash(QWidget* mainWindow, const CApplication& application,
                            const TLanguage& language) {
    try {
        form_ = new TSplashForm(mainWindow, application, language);
        if (form_->InitFadeIn()) {
            form_->show();
            form_->repaint();
            // Processes events until the fade timer has run to full opacity.
            while (!form_->FadeInDone())
                waitForNextMessages();
        } else {
            form_->show();
            form_->repaint();
        }
        splash = form_;
    } catch (...) {
        // On an exception the pointer stays null and no splash is published.
        delete form_;
        form_ = nullptr;
    }
}
