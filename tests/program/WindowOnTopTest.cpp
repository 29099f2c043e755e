// The window menu's tick and the output commands follow the statistics window
// on top: after the options dialog, a window chosen in the window menu, a
// language switch and a window closed with Ctrl+F4; its entries follow the
// titles.
#include "ProgramTestSupport.h"

#include "binding/GestLeague.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "MessageForm.h"
#include "shell/FocusMarkStyle.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"
#include "windows/framework/FenetreMDI.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t scorersItem = 240;  // text and XML saves
constexpr std::int32_t resultsItem = 5010; // neither
constexpr std::int32_t optionsItem = 801;
constexpr std::int32_t windowMenu = 700;
constexpr std::int32_t saveAsTextItem = 712;
constexpr std::int32_t saveAsXmlItem = 714;
constexpr std::int32_t firstLanguageItem = 601;
constexpr std::int32_t lastLanguageItem = 607;
// The scorers window's popup item of its second ranking.
constexpr std::int32_t secondRankingItem = 101;

QList<QAction*> windowItems(const TFenetrePrincipale& window) {
    QList<QAction*> items;
    for (QAction* item : window.MainMenu()->FindItem(windowMenu)->menuItem->menu()->actions())
        if (item->isCheckable())
            items << item;
    return items;
}

// What the user sees of the windows at one moment: the window menu's entries
// with their ticks, the title of the window on top and its save commands.
struct Seen {
    std::vector<std::string> entries;
    std::string onTop;
    bool text = false;
    bool xml = false;
};

Seen seen(const TFenetrePrincipale& window) {
    Seen now;
    for (const QAction* item : windowItems(window))
        now.entries.push_back((item->isChecked() ? "[x] " : "[ ] ") +
                              item->text().section(u' ', 1).toStdString());
    if (const QMdiSubWindow* top = window.MdiArea()->activeSubWindow())
        now.onTop = top->windowTitle().toStdString();
    now.text = window.MainMenu()->IsEnabled(saveAsTextItem);
    now.xml = window.MainMenu()->IsEnabled(saveAsXmlItem);
    return now;
}

// The ticked entry is the window on top, and the commands are its own.
void expectFollowsTop(const Seen& now, bool text, bool xml, const char* when) {
    std::vector<std::string> ticked;
    for (const std::string& entry : now.entries)
        if (entry.starts_with("[x] "))
            ticked.push_back(entry.substr(4));
    EXPECT_EQ(ticked, std::vector<std::string>{now.onTop}) << when;
    EXPECT_EQ(now.text, text) << when;
    EXPECT_EQ(now.xml, xml) << when;
}

// A click on a window of the workspace, as a user gives one in the active
// program window: the page it shows takes the focus by the mouse.
void clickInWorkspace(QMdiSubWindow& frame) {
    frame.widget()->setFocus(Qt::MouseFocusReason);
}

} // namespace

TEST(WindowOnTop, TickAndCommandsFollowTheWindowOnTop) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    // The options are confirmed; the statistics-window hint and the question
    // on quitting are answered.
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->objectName() == QStringLiteral("FormCfgDlg"))
            box->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        else
            box->done(ModalResult::Yes);
    });
    answers.start(20);

    Seen chosen, afterOptions, chosenAgain, afterLanguage, afterPageChange, clicked, clickedBack,
        afterClose;
    std::vector<std::string> titles;
    int step = 0;
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        THMIMainMenu& menu = *window->MainMenu();
        switch (step++) {
        case 0:
            // A season with scorers; the results window opens last, on top.
            for (int entry = 1; entry <= window->Catalogue()->GetLeagueCount(); ++entry)
                if (window->Catalogue()->GetEntryYear(entry, true) == 2025)
                    menu.FindItem(2600 + entry)->menuItem->trigger();
            menu.FindItem(scorersItem)->menuItem->trigger();
            menu.FindItem(resultsItem)->menuItem->trigger();
            return false;
        case 1:
            windowItems(*window).value(0)->trigger();
            chosen = seen(*window);
            menu.FindItem(optionsItem)->menuItem->trigger();
            return false;
        case 2:
            afterOptions = seen(*window);
            // The window on top chosen again keeps its tick.
            windowItems(*window).value(0)->trigger();
            chosenAgain = seen(*window);
            for (std::int32_t id = firstLanguageItem; id <= lastLanguageItem; ++id)
                if (const THMIMainMenu::Item* item = menu.FindItem(id);
                    item && item->menuItem->text() == QStringLiteral("Deutsch"))
                    item->menuItem->trigger();
            return false;
        case 3:
            afterLanguage = seen(*window);
            dynamic_cast<TFenetreMDI&>(*window->MdiArea()->activeSubWindow()->widget())
                .PopupMenu()
                ->FindItem(secondRankingItem)
                ->menuItem->trigger();
            afterPageChange = seen(*window);
            for (const QMdiSubWindow* frame : window->MdiArea()->subWindowList())
                titles.push_back(frame->windowTitle().toStdString());
            // The results window clicked in the workspace, then the scorers.
            window->activateWindow();
            return false;
        case 4:
            clickInWorkspace(*window->MdiArea()->subWindowList().value(1));
            return false;
        case 5:
            clicked = seen(*window);
            clickInWorkspace(*window->MdiArea()->subWindowList().value(0));
            return false;
        case 6:
            clickedBack = seen(*window);
            // Closed from the keyboard, as the MDI convention has it, with the
            // focus in the workspace as a window opened from a menu leaves it.
            window->MdiArea()->setFocus();
            QTest::keyClick(window->MdiArea(), Qt::Key_F4, Qt::ControlModifier);
            return false;
        case 7:
            // The closed window's entry leaves the menu once its frame is
            // gone, which the event loop does after the close itself.
            if (window->MdiArea()->subWindowList().size() > 1 || windowItems(*window).size() > 1) {
                --step;
                return false;
            }
            afterClose = seen(*window);
            window->close();
            return true;
        default:
            return true;
        }
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    // Its buttons show where the keyboard acts.
    EXPECT_NE(dynamic_cast<const TFocusMarkStyle*>(QApplication::style()), nullptr);

    ASSERT_EQ(chosen.entries.size(), 2u);
    EXPECT_EQ(chosen.onTop, chosen.entries[0].substr(4));
    expectFollowsTop(chosen, true, true, "chosen in the window menu");
    expectFollowsTop(afterOptions, true, true, "after the options dialog");
    expectFollowsTop(chosenAgain, true, true, "chosen again");
    expectFollowsTop(afterLanguage, true, true, "after the language switch");
    std::vector<std::string> listed;
    for (const std::string& entry : afterPageChange.entries)
        listed.push_back(entry.substr(4));
    EXPECT_EQ(listed, titles);
    EXPECT_NE(afterPageChange.onTop, afterLanguage.onTop);
    EXPECT_EQ(clicked.onTop, titles.at(1));
    expectFollowsTop(clicked, false, false, "the results window clicked in the workspace");
    expectFollowsTop(clickedBack, true, true, "the scorers window clicked in the workspace");
    // The closed scorers window leaves the list; the results window is on top.
    ASSERT_EQ(afterClose.entries.size(), 1u);
    expectFollowsTop(afterClose, false, false, "after a window closed");
}
