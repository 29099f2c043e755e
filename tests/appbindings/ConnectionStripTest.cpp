/*
 * Loads the web library's connection strip, checks that it splits into one column per state and
 * three rows, then has the status-bar manager show each state in a 16x16 label. Each shown symbol
 * must be 16x16 with a transparent corner and an opaque centre, and must differ from every state
 * shown before it. The language, texts, main menu and settings exist only to build the menu
 * context the status bar needs.
 */
#include "AppTestSupport.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "LangMgr.h"
#include "menus/HMIMainMenu.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/statusbar/StatusBarMgr.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QWidget>

namespace {

// The strip's height must divide into this many rows of symbols.
constexpr int connectionRows = 3;
// Width and height of the box the status bar is asked to fill.
constexpr int symbolSize = 16;

} // namespace

// The web library's own "CONNECTION" strip, through the main program's web
// binding, drives the status-bar connection symbol of every state.
TEST(ConnectionStrip, TheWebLibraryStripShowsEachConnectionStateApart) {
    ensureApplication();
    // Held for the whole test so settings go to a private home.
    const apptest::SettingsHome home;
    // Set before CWeb is built so the web library is found in the program folder; cleared at the
    // end.
    platform::setProgramFolder(testsupport::programDir());
    CWeb web("Jo", "");
    ASSERT_TRUE(web.IsValid());

    QImage strip;
    ASSERT_TRUE(web.LoadBitmapResource("CONNECTION", strip));
    ASSERT_FALSE(strip.isNull());
    // The strip holds one column per connection state, so its width must divide by the state
    // count.
    EXPECT_EQ(strip.width() % TStatusBarMgr::ConnectionStates, 0) << strip.width();
    EXPECT_EQ(strip.height() % connectionRows, 0) << strip.height();

    const TGestLibrairies libraries;
    const TLanguage language(libraries);
    const TLangMgr texts;
    QWidget window;
    THMIMainMenu menu(&window, nullptr, texts, home.config() + QStringLiteral("/key.ini"));
    TPrmSoftware settings("Brezolant\\ConnectionFormer", "Brezolant\\Connection",
                          QStringList{QStringLiteral("brezol")});
    TMenuContext context{.mainMenu = menu,
                         .settings = settings,
                         .language = language,
                         .texts = texts,
                         .web = &web,
                         .helpFile = {},
                         .tipsFile = {}};
    QWidget statusArea;
    // The label is parented to statusArea under the name below; each symbol the bar sets is read
    // back from its pixmap.
    auto* box = new QLabel(&statusArea);
    box->setObjectName(QStringLiteral("PaintBoxSymbolConnection"));
    TStatusBarMgr bar(context, statusArea);
    // Must come before SetConnectionState, which draws from the symbols loaded here.
    bar.LoadConnectionSymbol(symbolSize, symbolSize);

    std::vector<QImage> shown;
    // States are numbered from 1 to ConnectionStates.
    for (int state = 1; state <= TStatusBarMgr::ConnectionStates; ++state) {
        ASSERT_TRUE(bar.SetConnectionState(state, false)) << state;
        const QImage symbol = box->pixmap().toImage();
        EXPECT_EQ(symbol.size(), QSize(symbolSize, symbolSize)) << state;
        EXPECT_EQ(symbol.pixelColor(0, 0).alpha(), 0)
            << "the key colour is transparent, state " << state;
        EXPECT_NE(symbol.pixelColor(symbolSize / 2, symbolSize / 2).alpha(), 0)
            << "the state's picture shows, state " << state;
        // Every earlier state's image is compared, so any two states drawn alike fail with both
        // numbers.
        for (std::size_t other = 0; other < shown.size(); ++other)
            EXPECT_NE(symbol, shown[other]) << "states " << other + 1 << " and " << state;
        shown.push_back(symbol);
    }
    // One past the last state is refused.
    EXPECT_FALSE(bar.SetConnectionState(TStatusBarMgr::ConnectionStates + 1, false));
    // Stopped before the program folder is cleared, the reverse of the set-up order.
    web.Stop();
    platform::setProgramFolder(QString());
}
