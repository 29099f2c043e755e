/*
 * Runs the program once on a data folder where every sample league file also has a copy, so each
 * league has a twin with the same name, country and years. A PluginUser timer answers every modal
 * window the export and import raise. Once the main window is idle, a pollUntil check finds the
 * LigaManager items, opens the later twin, exports it, copies the export under a new name and
 * imports that copy, then closes the program. Results are gathered in locals during the run and
 * checked only after RunProgram returns.
 */
#include "ProgramTestSupport.h"
#include "QtPrinters.h"
#include "TestPaths.h"

#include "binding/GestLeague.h"
#include "menus/HMIMainMenu.h"
#include "MessageForm.h"
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Answers the windows of an import or export as a user would: the file
// dialog picks `file`, the league-name dialog creates, boxes are confirmed
// and their texts kept.
class PluginUser {
public:
    PluginUser() {
        // Every 10 ms the timer looks at the active modal window; one not yet visible is left for
        // a later tick.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (quitting) {
                // Once quitting is set, whatever modal window shows is taken to be the close
                // question and answered Yes.
                qobject_cast<QDialog*>(modal)->done(ModalResult::Yes);
                return;
            }
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The path is typed into the dialog's own name field and accepted, as a user
                // typing it would.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                QMetaObject::invokeMethod(dialog, "accept");
            } else if (auto* box = dynamic_cast<TMessageForm*>(modal)) {
                // The program's message boxes are tested before the generic OK-button case, so
                // their text is kept rather than recorded as a plain dialog.
                texts << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
                box->done(ModalResult::OK);
            } else if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("ButtonOK"))) {
                // Dialogs with an OK button, such as the league-name one, are recorded only as
                // "dialog", which fixes their place among the message texts.
                texts << QStringLiteral("dialog");
                ok->click();
            }
        });
        timer_.start(10);
    }
    QString file;
    QStringList texts;
    // Then the close question is answered Yes.
    bool quitting = false;

private:
    QTimer timer_;
};

// The file of the open league, without its folder.
QString openLeagueFile() {
    std::string file;
    openLeague().league->GetDataFileName(file);
    return QFileInfo(QString::fromStdString(file)).fileName();
}

// The league exported is one of two files of one league, the one the
// catalogue does not list first; the import adds a third, and the league
// open before it is the one open after it.
TEST(PluginMenus, ExportAndImportALeagueThroughLigaManager) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    // Each .chp file gets a "copy-" twin, so each league appears under two files.
    for (const QString& name : QDir(user.DataFolder()).entryList({QStringLiteral("*.chp")}))
        QFile::copy(user.DataFolder() + u'/' + name,
                    user.DataFolder() + QStringLiteral("/copy-") + name);
    PluginUser answers;

    QString importItem, exportItem, exported, openBefore, openAfter;
    bool twinOpened = false;
    int leaguesBefore = 0, leaguesAfter = 0;
    // The check returns false while the window is missing or busy; true ends the polling.
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        // Import items 1001 and on, then the export items, by plug-in name.
        const THMIMainMenu& menu = *window->MainMenu();
        const auto item = [&menu](std::int32_t parent) {
            // Plug-in items are searched for among ids 1001 to 1020, under parent 820 for import
            // and 821 for export.
            for (std::int32_t id = 1001; id <= 1020; ++id) {
                const THMIMainMenu::Item* found = menu.FindItem(id);
                if (found && found->parentId == parent &&
                    found->menuItem->text() == QStringLiteral("LigaManager '98 Free"))
                    return found->menuItem;
            }
            return static_cast<QAction*>(nullptr);
        };
        QAction* importAction = item(820);
        QAction* exportAction = item(821);
        // If either item is missing the program closes at once, and the expectations on the item
        // texts then fail.
        if (!importAction || !exportAction) {
            answers.quitting = true;
            window->close();
            return true;
        }
        importItem = importAction->text();
        exportItem = exportAction->text();
        const TGestLeague& catalogue = *window->Catalogue();
        const int current = catalogue.GetCurrentIndex();
        // Two entries match only if both years, the country and the name are all equal.
        const auto key = [&catalogue](int i) {
            std::string name;
            catalogue.GetEntryLeagueName(i, name);
            QString country;
            catalogue.GetEntryCountry(i, false, country);
            return QStringLiteral("%1 %2 %3 %4")
                .arg(catalogue.GetEntryYear(i, true))
                .arg(catalogue.GetEntryYear(i, false))
                .arg(country, QString::fromStdString(name));
        };
        for (int i = 1; i <= catalogue.GetLeagueCount(); ++i)
            if (i != current && key(i) == key(current)) {
                // League menu ids are 2600 plus the entry; with current 3 and twin 7, item 2607 is
                // triggered and twinOpened needs index 7 afterwards.
                menu.FindItem(2600 + std::max(i, current))->menuItem->trigger();
                twinOpened = catalogue.GetCurrentIndex() == std::max(i, current);
                break;
            }
        openBefore = openLeagueFile();
        std::string league;
        openLeague().league->GetDataFileName(league);
        // The export is expected beside the league's data file under its base name, e.g.
        // /data/copy-x.chp gives /data/copy-x.l98.
        exported = QFileInfo(QString::fromStdString(league)).path() + u'/' +
                   QFileInfo(QString::fromStdString(league)).completeBaseName() +
                   QStringLiteral(".l98");
        // The locals read next assume the trigger returns only after its modal windows, answered
        // by the timer in their own event loops, are closed.
        exportAction->trigger();

        // The export again under a new name, imported as a new league.
        answers.file = user.DataFolder() + QStringLiteral("/imported.l98");
        // The path is set before the import, so the file dialog picks this copy.
        QFile::copy(exported, answers.file);
        leaguesBefore = window->Catalogue()->GetLeagueCount();
        importAction->trigger();
        leaguesAfter = window->Catalogue()->GetLeagueCount();
        openAfter = openLeagueFile();
        answers.quitting = true;
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);

    EXPECT_EQ(importItem, QStringLiteral("LigaManager '98 Free"));
    EXPECT_EQ(exportItem, QStringLiteral("LigaManager '98 Free"));
    EXPECT_TRUE(QFileInfo::exists(exported)) << exported.toStdString();
    // Order matters: export message, then the league-name dialog, then the creation message.
    EXPECT_EQ(
        answers.texts,
        QStringList({QStringLiteral("League successfully exported\nFile: %1\nFolder: %2")
                         .arg(QFileInfo(exported).fileName(), QFileInfo(exported).path()),
                     QStringLiteral("dialog"), QStringLiteral("League successfully created")}));
    EXPECT_TRUE(QFileInfo::exists(user.DataFolder() + QStringLiteral("/imported.chp")));
    EXPECT_EQ(leaguesAfter, leaguesBefore + 1);
    EXPECT_TRUE(twinOpened);
    EXPECT_EQ(openAfter, openBefore);
}

} // namespace
