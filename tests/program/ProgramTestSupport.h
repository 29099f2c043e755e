#pragma once

#include "TempFolder.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

// A user of their own for one program run: home, settings and runtime folders
// in a temporary folder, with the sample leagues in the data folder, and a
// program folder of links to the built program, so that what the program run
// in the test writes beside itself (its log) stays in the temporary folder. A
// program started through one of the links is the built program: its
// libraries and its log are those of the build's program folder.
class ProgramUser {
public:
    ProgramUser();
    ~ProgramUser();
    QString DataFolder() const { return home_.path() + QStringLiteral("/Documents/Brezolant"); }
    QString ProgramFolder() const { return home_.path() + QStringLiteral("/program"); }
    void AddSampleLeagues() const;
    // The language the program starts in, by its name; a run starts without
    // the tip of the day.
    void SetLanguage(const QString& name) const;
    // Whether a run starts with the tip of the day.
    void SetTipAtStart(bool on) const;
    // The sample leagues, the language and this user's program folder: ready
    // for a run of the program.
    void PrepareRun(const QString& language) const;

private:
    testsupport::TempFolder home_;
    QByteArray oldHome_, oldConfig_, oldRuntime_;
};

// The test program's application, made once and never destroyed: Qt's own
// globals (the input device list among them) are gone before a static
// application's destructor would run.
void programApplication();

// The start-up steps the splash was asked to show, in order, while it is
// installed as the application's event filter.
class SplashSteps : public QObject {
public:
    std::vector<int> steps;
    // The splash's copyright line, as the first step found it.
    QString copyright;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

// Calls the check every few milliseconds while the event loop runs, until it
// answers true; a minute without, the test fails and the event loop ends.
void pollUntil(const std::function<bool()>& check);

// Closes the main window once its start-up is over.
void closeOnceStarted();

// Closes every modal box as it appears with the given result and counts them;
// keeps the texts of those that are message boxes (Qt's, and the program's
// own with their "Message" label).
class ModalBoxCloser {
public:
    explicit ModalBoxCloser(int result);
    int Count() const { return count_; }
    const QStringList& Texts() const { return texts_; }

private:
    QTimer timer_;
    int count_ = 0;
    QStringList texts_;
};
