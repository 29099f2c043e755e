#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CApplication;
class QWidget;
class TLanguage;
class TSplashForm;

// Accompanies the splash for the length of the start-up. Its thread only
// sleeps; the splash itself lives on the user-interface thread. Freeing the
// object frees the splash and clears the global splash reference.
class TThrSplash : public QThread {
public:
    TThrSplash(); // starts running
    ~TThrSplash() override;

    // Creates and shows the splash, waiting for its fade-in; on any failure
    // the start-up goes on without a splash.
    void ShowSplash(QWidget* mainWindow, const CApplication& application,
                    const TLanguage& language);

protected:
    void run() override;

private:
    TSplashForm* form_ = nullptr;
    // Ends a sleep at once when the start-up is over.
    QMutex sleepLock_;
    QWaitCondition wakeUp_;
    bool ending_ = false;
};

// The splash while it is shown; null before and after.
TSplashForm* splashWindow();
