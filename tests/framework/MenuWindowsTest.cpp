#include "AccessKeys.h"
#include "menus/HMIPopupMenu.h"
#include "SampleWindows.h"
#include "ShownMdiTitle.h"
#include "WindowFixture.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/leaguedialogs/PaintBox.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using frameworktest::WindowItem;

class MenuWindows : public frameworktest::SampleWindows {
protected:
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
    const std::vector<WindowItem> items = frameworktest::definitionWindowItems();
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

// No two items of a window's popup menu, nor of its sub-menus, answer the
// same access key, in any language.
TEST_F(MenuWindows, EveryWindowsPopupHasKeysOfItsOwnInEveryLanguage) {
    const std::vector<WindowItem> items = frameworktest::everyWindowItem();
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
    const std::vector<WindowItem> items = frameworktest::everyWindowItem();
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
