#include "ProgramTestSupport.h"

#include "TestPaths.h"

#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/startup/SplashForm.h"
#include "WindowMessage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr int pollMs = 20;
// A check still false past this fails the test and ends the run, so that a
// program that never comes to what a test waits for cannot hang the suite.
constexpr int pollLimitMs = 60 * 1000;

} // namespace

ProgramUser::ProgramUser()
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
      oldRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
    QDir(home_.path()).mkpath(QStringLiteral("config"));
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home_.path() + QStringLiteral("/runtime")).toLocal8Bit());
    const QDir built(testsupport::programDir());
    QDir().mkpath(ProgramFolder());
    // A trace log left in the build's folder by a run of the program is not
    // linked: the run's own log starts empty in the private folder.
    for (const QString& name : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (!name.endsWith(QLatin1String(".log")))
            QFile::link(built.filePath(name), ProgramFolder() + QLatin1Char('/') + name);
}

ProgramUser::~ProgramUser() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    // Qt's settings where they were before the run, not in this user's home.
    platform::keepQtSettingsInConfigFolder();
}

void ProgramUser::AddSampleLeagues() const {
    QDir().mkpath(DataFolder());
    const QDir samples(testsupport::programDir() + QStringLiteral("/sample"));
    for (const QString& name : samples.entryList({QStringLiteral("*.chp")}, QDir::Files))
        QFile::copy(samples.filePath(name), DataFolder() + QLatin1Char('/') + name);
}

void ProgramUser::SetLanguage(const QString& name) const {
    platform::IniFile key = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    key.writeString(QStringLiteral("Divers"), QStringLiteral("Langue"), name);
    // The first-run web set-up made, so that a run starts without its wizard.
    key.writeInteger(QStringLiteral("UpdateLeague"), QStringLiteral("Set"), 1);
    // Nor the tip of the day: the tests that meet it turn it back on.
    SetTipAtStart(false);
}

void ProgramUser::SetTipAtStart(bool on) const {
    platform::IniFile key = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    key.writeBool(QStringLiteral("Divers"), QString::fromUtf8("Astuce au d\u00e9marrage"), on);
}

void ProgramUser::PrepareRun(const QString& language) const {
    AddSampleLeagues();
    SetLanguage(language);
    platform::setProgramFolder(ProgramFolder());
}

void programApplication() {
    static int argc = 1;
    static char name[] = "program_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

bool SplashSteps::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == platform::WindowMessage::eventType &&
        qobject_cast<TSplashForm*>(receiver)) {
        const auto* message = static_cast<const platform::WindowMessage*>(event);
        if (message->message() == 2025 && message->wParam() != 0)
            steps.push_back(static_cast<int>(message->wParam()));
        if (const auto* label = receiver->findChild<QLabel*>(QStringLiteral("LabelCopyright"));
            label && copyright.isEmpty())
            copyright = label->text();
    }
    return false;
}

void pollUntil(const std::function<bool()>& check) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, check, limit = QDeadlineTimer(pollLimitMs)] {
        if (check()) {
            timer->deleteLater();
        } else if (limit.hasExpired()) {
            ADD_FAILURE() << "the program did not come to what the test waits for";
            timer->deleteLater();
            // Closed as a user would, the program frees what it holds; the
            // event loop ends even if it does not close.
            if (TFenetrePrincipale* window = mainWindow())
                window->close();
            QApplication::exit(EXIT_FAILURE);
        }
    });
    timer->start(pollMs);
}

void closeOnceStarted() {
    pollUntil([] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        window->close();
        return true;
    });
}

ModalBoxCloser::ModalBoxCloser(int result) {
    QObject::connect(&timer_, &QTimer::timeout, [this, result] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++count_;
            if (const auto* message = qobject_cast<QMessageBox*>(box))
                texts_ << message->text();
            else if (const auto* form = box->findChild<QLabel*>(QStringLiteral("Message")))
                texts_ << form->text();
            box->done(result);
        }
    });
    timer_.start(pollMs);
}
