/*
 * Tests CLoadWindow, the window factory, with the example window registered as kind 3. The fixture
 * builds a main window around an MDI area and a toolbar holding the six output buttons, all
 * disabled. The factory's busy callback records each call, and its services provider adds the
 * toolbar to the fixture's services. The tests cover parameters and titles, unknown kinds, and
 * output buttons that follow the open windows. They also cover where new windows are placed and
 * re-measuring after a venue switch. The last group checks FillComparedProgressionDefaults against
 * the favourite, an excluded team and parameters already given.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "binding/PrmSoftware.h"
#include "LangMgr.h"
#include "menus/HMIButtonBar.h"
#include "shell/factory/ComparedProgressionDefaults.h"
#include "shell/factory/LoadWindow.h"
#include "ShownMdiTitle.h"
#include "TestApplication.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The ids of the output buttons, in the order in which Outputs reports their enabled state.
constexpr std::int32_t outputButtons[] = {15, 16, 17, 18, 19, 21};

// The factory of the main window over an MDI area, with a toolbar holding
// the output buttons and the example window as kind 3.
class Factory : public frameworktest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        kinds_.Add(TExampleWindow::Kind, CreateExampleWindow);
        // QMainWindow takes ownership of the central widget, so the area created with new below is
        // deleted with main_.
        main_.setCentralWidget(area_);
        bar_ = std::make_unique<THMIButtonBar>(main_.addToolBar("tools"), texts_,
                                               [](std::int32_t) { return QImage(); });
        for (std::int32_t button : outputButtons) {
            bar_->AddButton(button, 0, nullptr, nullptr, 0, 0);
            // Starting every button disabled means any enabled state a test sees came from the
            // factory or a window.
            bar_->SetEnabled(button, false);
        }
        main_.resize(800, 600);
        main_.show();
        factory_ = std::make_unique<CLoadWindow>(
            main_, *area_, [this](bool busy) { busyCalls_.push_back(busy); },
            [this] {
                // Called by the factory each time it needs services; each call returns a copy of
                // the fixture's services with the toolbar added.
                TWindowServices services = Services();
                services.buttonBar = bar_.get();
                return services;
            },
            kinds_);
    }
    void TearDown() override {
        // The sub-windows are deleted while the factory still exists, before it is reset.
        for (QMdiSubWindow* frame : area_->subWindowList())
            delete frame;
        factory_.reset();
        WindowFixture::TearDown();
    }
    TExampleWindow* Open(std::initializer_list<std::int32_t> values) {
        TParam parameters;
        // Fills values from the front, with count keeping track of how many were given.
        for (std::int32_t value : values)
            parameters.values[parameters.count++] = value;
        // The static_cast holds only because kind 3's creator builds a TExampleWindow.
        return static_cast<TExampleWindow*>(
            factory_->OpenWindow(TExampleWindow::Kind, true, parameters));
    }
    bool Enabled(std::int32_t button) const {
        return bar_->FindButton(button)->button->isEnabled();
    }
    std::vector<bool> Outputs() const {
        std::vector<bool> states;
        for (std::int32_t button : outputButtons)
            states.push_back(Enabled(button));
        return states;
    }

    // Widgets below need the application first.
    const bool gui_ = (testsupport::ensureGuiApplication(), true);
    CWindowKinds kinds_;
    QMainWindow main_;
    QMdiArea* area_ = new QMdiArea;
    TLangMgr texts_;
    std::unique_ptr<THMIButtonBar> bar_;
    std::unique_ptr<CLoadWindow> factory_;
    std::vector<bool> busyCalls_;
};

TEST_F(Factory, OpensTheKindsWindowSetUpWithItsParametersAndItsTitleSuffixes) {
    TExampleWindow* window = Open({2, 2, 2});
    ASSERT_NE(window, nullptr);
    // Exactly one busy-on call and one busy-off call bracket the opening.
    EXPECT_EQ(busyCalls_, (std::vector<bool>{true, false}));
    EXPECT_EQ(window->Page, 2);
    EXPECT_EQ(window->PlaceFilter, 2);
    // Matchday 1 is played with a game left without a score: the title names
    // the matchday; the venue comes first, the league last.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Teams at home on the 1st matchday - 2004/05 - France - Ligue 1"));
    EXPECT_EQ(window->parentWidget()->windowTitle(), window->windowTitle());
    // Page 2 lists the teams from team 4 down to team 1, and P1 = 2 repeats the list twice.
    EXPECT_EQ(window->Lines(),
              QStringList({"Ajax", "Bayern", QString::fromUtf8("M\u00e1laga"), "Olympique Lyon",
                           "Ajax", "Bayern", QString::fromUtf8("M\u00e1laga"), "Olympique Lyon"}));
    EXPECT_EQ(window->TeamCount, 4);
    EXPECT_EQ(window->FavoriteTeam, 3);
    // Ajax withdraws later with a score: it is not flagged.
    EXPECT_FALSE(window->IsTeamWithdrawn(4));
}

// A league or team named with "[*]", which a window title takes for the
// place of the modified mark, shows as typed in the title bar.
TEST_F(Factory, ANameHoldingTheModifiedMarkShowsAsTypedInTheTitleBar) {
    exportOf<void (*)(std::uint32_t, const char*)>("SetLeagueName")(league_->GetLeagueHandle(),
                                                                    "Ligue [*] 1 [*][*]");
    // The wider window gives the title room, so the title bar can show it whole.
    main_.resize(1600, 600);
    TExampleWindow* window = Open({2, 2, 2});
    ASSERT_NE(window, nullptr);
    const QString typed =
        QStringLiteral("Teams at home on the 1st matchday - 2004/05 - France - Ligue [*] 1 [*][*]");
    ASSERT_EQ(window->Titre_Fenetre(), typed);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->resize(1200, 300);
    EXPECT_EQ(testsupport::ShownMdiTitle(*frame), typed);
}

TEST_F(Factory, AKindWithoutAWindowOpensNothingAndLeavesTheCommandsAlone) {
    // None of these kinds has a creator registered, so each returns nullptr. The busy callback is
    // never called and no button changes.
    for (int kind : {0, 20, 39, 4}) {
        EXPECT_EQ(factory_->OpenWindow(kind, true, TParam{}), nullptr) << kind;
    }
    EXPECT_TRUE(busyCalls_.empty());
    EXPECT_EQ(Outputs(), std::vector<bool>(6, false));
}

TEST_F(Factory, CommandsFollowTheWindowsAsTheyOpenAndTheLastOneCloses) {
    TExampleWindow* first = Open({});
    // Text and XML offered; no style sheets, so no HTML.
    EXPECT_EQ(Outputs(), (std::vector<bool>{true, true, true, true, false, true}));
    TExampleWindow* second = Open({});
    EXPECT_EQ(TFenetreMDI::OpenWindowCount(), 2);
    first->parentWidget()->close();
    // processEvents lets the events queued by the close run before the windows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(TFenetreMDI::OpenWindowCount(), 1);
    // The buttons stay on while any window remains open.
    EXPECT_EQ(Outputs(), (std::vector<bool>{true, true, true, true, false, true}));
    second->parentWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(TFenetreMDI::OpenWindowCount(), 0);
    EXPECT_EQ(Outputs(), std::vector<bool>(6, false));
}

// A new window comes up in the normal state, also beside a maximised one.
TEST_F(Factory, ANewWindowOpensNormalBesideAMaximisedOne) {
    TExampleWindow* first = Open({});
    ASSERT_NE(first, nullptr);
    first->parentWidget()->showMaximized();
    TExampleWindow* second = Open({});
    ASSERT_NE(second, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(second->parentWidget()->isMaximized());
    EXPECT_FALSE(second->parentWidget()->isMinimized());
}

// Windows opened one after another step down and right from the one
// before, each wholly inside the workspace with its page unclipped, and
// start again at the top left when the next step would leave it.
TEST_F(Factory, NewWindowsCascadeInsideTheWorkspaceAndWrapToTheTopLeft) {
    const QRect workspace = area_->viewport()->rect();
    QPoint step;
    int wraps = 0;
    const QMdiSubWindow* previous = nullptr;
    for (int n = 0; n < 16; ++n) {
        // P1 = 6 repeats the four teams six times, giving 24 lines, so each window is tall.
        TExampleWindow* window = Open({6});
        ASSERT_NE(window, nullptr);
        // The paint lays out the page, so ContentHeight is known before the checks below.
        window->ZonePaintPaint(); // as its first screen paint does
        const auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        EXPECT_TRUE(workspace.contains(frame->geometry())) << n;
        EXPECT_GE(window->height(), window->ContentHeight()) << n;
        if (!previous) {
            EXPECT_EQ(frame->pos(), workspace.topLeft());
        } else if (frame->pos() == workspace.topLeft()) {
            ++wraps;
        } else {
            if (step.isNull())
                step = frame->pos() - previous->pos();
            EXPECT_EQ(frame->pos() - previous->pos(), step) << n;
        }
        previous = frame;
    }
    EXPECT_GT(step.y(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_GT(wraps, 0);
}

TEST_F(Factory, TheUpdatedLeaguesWindowHasNoDrawingCommands) {
    kinds_.Add(TFenetreMDI::UpdatedLeaguesKind,
               [](const TWindowServices& services, const TParam&) -> TFormMDITmpl* {
                   auto* window = new TExampleWindow(services, 1, TFenetreMDI::UpdatedLeaguesKind);
                   window->FinishCreate();
                   return window;
               });
    TParam parameters;
    ASSERT_NE(factory_->OpenWindow(TFenetreMDI::UpdatedLeaguesKind, true, parameters), nullptr);
    // For this kind only the fourth and sixth buttons are on.
    EXPECT_EQ(Outputs(), (std::vector<bool>{false, false, false, true, false, true}));
}

TEST_F(Factory, PageAndVenueSwitchesMeasureThePageAgain) {
    TExampleWindow* window = Open({1, 1, 1});
    window->ZonePaintPaint();
    // The paint clears the pending layout. The venue switch sets it again until the next paint.
    EXPECT_FALSE(window->LayoutPending());
    const int height = window->ContentHeight();
    EXPECT_GE(height, 4 * window->LineHeight());

    window->PlaceFilterClick(TFenetreMDI::PlaceAwayItem);
    EXPECT_TRUE(window->LayoutPending());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Teams away on the 1st")));
    EXPECT_TRUE(window->PopupMenu()->IsChecked(TFenetreMDI::PlaceAwayItem));
    EXPECT_FALSE(window->PopupMenu()->IsChecked(TFenetreMDI::PlaceAllItem));
    window->ZonePaintPaint();
    EXPECT_FALSE(window->LayoutPending());
    // The height is unchanged because Lines does not depend on the venue.
    EXPECT_EQ(window->ContentHeight(), height);
    EXPECT_GT(window->ContentWidth(), window->Margin());
}

} // namespace

namespace {

using ComparedDefaults = frameworktest::WindowFixture;

TEST_F(ComparedDefaults, CurvesStartAtTheFavouriteAndSkipExcludedTeamsAndTheFavourite) {
    TPrmSoftware& settings = *environment_->settings;
    settings.SetDefaultStatistic(6, 4);
    settings.SetDefaultStatistic(7, 2);
    // Bayern (3) is the favourite.
    TParam none;
    FillComparedProgressionDefaults(none, *league_, settings);
    // values[0] is the favourite, 3. The other teams follow in order without it, 1 then 2.
    // Positions 3 and 4 then take 4 and 2, the values given to SetDefaultStatistic above.
    EXPECT_EQ(std::vector<int>(none.values.begin(), none.values.begin() + 5),
              (std::vector<int>{3, 1, 2, 4, 2}));

    // Excluded, the favourite gives its first curve to the next team.
    exportOf<void (*)(LeagueHandle, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                      std::int16_t)>("SetWithdrawal")(league_->GetLeagueHandle(), 3, 254, 0, 1, 1);
    // Team states are reloaded so that IsTeamExcluded sees the withdrawal just written.
    league_->ReloadTeamStates();
    ASSERT_TRUE(league_->IsTeamExcluded(3));
    TParam excluded;
    FillComparedProgressionDefaults(excluded, *league_, settings);
    // With the favourite excluded, team 4 takes the first curve and teams 1 and 2 follow.
    EXPECT_EQ(excluded.values[0], 4);
    EXPECT_EQ(excluded.values[1], 1);
    EXPECT_EQ(excluded.values[2], 2);

    TParam given;
    // A count of 3 marks the first three values as given, so they stay even when 0. The 9s beyond
    // the count are replaced with the defaults 4 and 2.
    given.count = 3;
    given.values = {2, 0, 0, 9, 9, 0, 0};
    FillComparedProgressionDefaults(given, *league_, settings);
    EXPECT_EQ(std::vector<int>(given.values.begin(), given.values.begin() + 5),
              (std::vector<int>{2, 0, 0, 4, 2}))
        << "given parameters stay, even 0";
}

} // namespace
