#include "AccessKeys.h"
#include "FileName.h"
#include "LangMgr.h"
#include "menus/ButtonBarXML.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "menus/MainMenuXML.h"
#include "SampleWindows.h"
#include "shell/factory/WindowKinds.h"
#include "ShownMdiTitle.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "WindowFixture.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/leaguedialogs/PaintBox.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The action type of the definitions' items that open a statistics window.
constexpr std::uint16_t windowAction = 2;

// An item of the main menu or the toolbar that opens a window: its kind
// followed by the window's integers.
struct WindowItem {
    std::string origin;
    std::vector<std::int32_t> parameters;
};

void collectMenuItems(const THMIMainMenu& menu, const QList<QAction*>& actions,
                      std::vector<WindowItem>& items) {
    for (QAction* action : actions) {
        if (const THMIMainMenu::Item* item = menu.FindItem(menu.ItemId(action));
            item && item->actionType == windowAction)
            items.push_back({"menu item " + std::to_string(item->id), item->parameters});
        if (action->menu())
            collectMenuItems(menu, action->menu()->actions(), items);
    }
}

// Every window item of the program's mainmenu.xml and buttonbar.xml, read by
// the program's own readers.
std::vector<WindowItem> definitionWindowItems() {
    std::vector<WindowItem> items;
    QMainWindow owner;
    TLangMgr texts;
    testsupport::TempFolder folder;
    THMIMainMenu menu(&owner, owner.menuBar(), texts, folder.filePath("key.ini"));
    menu.BeginBuild();
    {
        TMainMenuXML reader(menu, platform::toFileName(testsupport::programDir() + "/mainmenu.xml"),
                            nullptr, nullptr);
    }
    menu.EndBuild();
    collectMenuItems(menu, owner.menuBar()->actions(), items);

    QToolBar* toolbar = owner.addToolBar("tools");
    THMIButtonBar bar(toolbar, texts, [](std::int32_t) { return QImage(); });
    TButtonBarXML reader(bar, &owner, texts,
                         platform::toFileName(testsupport::programDir() + "/buttonbar.xml"),
                         nullptr, nullptr);
    for (const QToolButton* button : toolbar->findChildren<QToolButton*>())
        if (const THMIButtonBar::Button* record = bar.FindButton(bar.ButtonId(button));
            record && record->actionType == windowAction)
            items.push_back({"button " + std::to_string(record->id), record->parameters});
    for (int n = 1; n <= bar.PopupCount(); ++n)
        for (int i = 0; i < bar.PopupAt(n)->Count(); ++i)
            if (const THMIPopupMenu::Item* item = bar.PopupAt(n)->ItemAt(i);
                item->actionType == windowAction)
                items.push_back(
                    {"toolbar popup item " + std::to_string(item->id), item->parameters});
    return items;
}

class MenuWindows : public frameworktest::SampleWindows {
protected:
    TFormMDITmpl* Open(const WindowItem& item) {
        return SampleWindows::Open(
            item.parameters.front(),
            std::vector<std::int32_t>(item.parameters.begin() + 1, item.parameters.end()));
    }

    // The page as the screen paints it holds something besides the white.
    static bool PaintsContent(TFormMDITmpl& window) {
        window.LayoutPendingFlag = true;
        window.ZonePaintPaint();
        const QImage page = window.ZonePaint().grab().toImage();
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }
};

// Each window the menus open names its subject before the league's suffix,
// and paints a page on the season played out or on the season under way.
TEST_F(MenuWindows, EveryWindowOfTheDefinitionsOpensWithATitleAndContent) {
    const std::vector<WindowItem> items = definitionWindowItems();
    ASSERT_GT(items.size(), 50u);
    std::map<std::string, int> painted;
    for (const char* league : {"es-2025-26.chp", "es-2026-27.chp"}) {
        OpenLeague(league);
        for (const WindowItem& item : items) {
            TFormMDITmpl* window = Open(item);
            ASSERT_NE(window, nullptr) << item.origin << " on " << league;
            const QString title = window->Titre_Fenetre();
            QString subject = title;
            subject.remove(window->LeagueSuffix());
            EXPECT_FALSE(subject.trimmed().isEmpty())
                << item.origin << " on " << league << ": \"" << title.toStdString() << "\"";
            painted[item.origin] += PaintsContent(*window) ? 1 : 0;
            delete window->parentWidget();
        }
    }
    for (const WindowItem& item : items)
        EXPECT_GT(painted[item.origin], 0) << item.origin << " (kind " << item.parameters.front()
                                           << ") paints nothing on either season";
}

// The window kinds of the definitions' items, then those that other windows
// and dialogs open, with no parameter.
std::vector<WindowItem> everyWindowItem() {
    std::vector<WindowItem> items = definitionWindowItems();
    std::set<std::int32_t> kinds;
    for (const WindowItem& item : items)
        kinds.insert(item.parameters.front());
    for (std::int32_t kind = CWindowKinds::FirstKind; kind <= CWindowKinds::LastKind; ++kind)
        if (CWindowKinds::Program().Creator(kind) && !kinds.count(kind))
            items.push_back({"kind " + std::to_string(kind), {kind}});
    return items;
}

// No two items of a window's popup menu, nor of its sub-menus, answer the
// same access key, in any language.
TEST_F(MenuWindows, EveryWindowsPopupHasKeysOfItsOwnInEveryLanguage) {
    const std::vector<WindowItem> items = everyWindowItem();
    OpenLeague("es-2026-27.chp");
    QStringList clashes;
    for (const char* language : {"brezolen", "brezolesp", "BrezolPort", "brezolfr", "brezolde",
                                 "brezolgr", "brezolgren"}) {
        frameworktest::selectLanguage(*environment_->language, language);
        for (const WindowItem& item : items) {
            TFormMDITmpl* window = Open(item);
            ASSERT_NE(window, nullptr) << item.origin;
            if (const THMIPopupMenu* popup = window->PopupMenu())
                clashes << testsupport::menuAccessKeyClashes(
                    popup->PopupMenu()->actions(),
                    QStringLiteral("%1 %2").arg(language, QString::fromStdString(item.origin)));
            delete window->parentWidget();
        }
    }
    clashes.removeDuplicates();
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

// The frame of every window shows the whole title, unless the workspace
// stops it: opened in French, German and Greek, and after the language
// changes under it as the main window changes it.
TEST_F(MenuWindows, EveryWindowShowsItsWholeTitleInEveryLanguage) {
    const std::vector<WindowItem> items = everyWindowItem();
    // The season under way: titles with a matchday part.
    OpenLeague("es-2026-27.chp");
    const auto expectWholeTitle = [this](QMdiSubWindow& frame, const std::string& where) {
        if (frame.geometry().right() < area_->viewport()->rect().right())
            EXPECT_EQ(testsupport::ShownMdiTitle(frame).toStdString(),
                      frame.windowTitle().toStdString())
                << where;
    };
    const char* const languages[] = {"brezolfr", "brezolde", "brezolgr"};
    for (std::size_t n = 0; n < std::size(languages); ++n) {
        const char* changed = languages[(n + 1) % std::size(languages)];
        for (const WindowItem& item : items) {
            frameworktest::selectLanguage(*environment_->language, languages[n]);
            TFormMDITmpl* window = Open(item);
            ASSERT_NE(window, nullptr) << item.origin;
            auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            ASSERT_NE(frame, nullptr);
            expectWholeTitle(*frame, item.origin + " in " + languages[n]);
            frameworktest::selectLanguage(*environment_->language, changed);
            window->ApplyLanguageToWindow();
            window->RefreshCaption();
            window->Relayout();
            window->ZonePaintPaint();
            expectWholeTitle(*frame, item.origin + " changed to " + changed);
            delete frame;
        }
    }
}

} // namespace
