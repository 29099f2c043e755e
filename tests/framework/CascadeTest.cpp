#include "SampleWindows.h"
#include "shell/commands/CommandDispatcher.h"
#include "shell/factory/WindowCascade.h"
#include "ShownMdiTitle.h"
#include "WindowFixture.h"
#include "windows/framework/FormMDITmpl.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

constexpr std::int32_t cascadeCommand = 501;

// Each keeps its size cut to the room from its place; the places go one
// step at a time and start again at the top left before the steps take more
// than two thirds of the workspace (here 6 places).
TEST(CascadePlaces, StepDownAndRightKeepingEachSizeWithinTheWorkspace) {
    const QRect workspace(0, 0, 300, 150);
    const std::vector<QSize> sizes = {{100, 80},  {400, 100}, {50, 300}, {10, 10},
                                      {250, 190}, {120, 60},  {30, 40}};
    const std::vector<QRect> expected = {{0, 0, 100, 80},  {20, 20, 280, 100}, {40, 40, 50, 110},
                                         {60, 60, 10, 10}, {80, 80, 220, 70},  {100, 100, 120, 50},
                                         {0, 0, 30, 40}};
    EXPECT_EQ(CascadePlaces(sizes, 20, workspace), expected);
    EXPECT_EQ(CascadePlaces({{30, 30}}, 20, workspace.translated(5, 7)),
              std::vector<QRect>{QRect(5, 7, 30, 30)});
}

class Cascade : public frameworktest::SampleWindows {};

// A dozen windows of the sample season in German, opened where the factory
// puts them, then cascaded by the Window menu: each keeps the size it had
// (as far as the workspace lets it from its new place), so its page and
// whole title still show; each lies one step down and right of the one
// behind it. A minimised window stays as it was, a maximised one comes back
// to its normal size.
TEST_F(Cascade, TheWindowsKeepTheirSizeAndStepDownAndRight) {
    frameworktest::selectLanguage(*environment_->language, "brezolde");
    OpenLeague("es-2025-26.chp");
    const std::vector<std::vector<std::int32_t>> windows = {{4, 0, 1},    {17, 1, 1, 0, 1, 1, 1},
                                                            {16},         {8, 1, 1},
                                                            {5, 0, 1, 1}, {6, 1, 1},
                                                            {7, 1},       {15, 1},
                                                            {12, 1, 1},   {17, 2, 1, 0, 1, 1, 5},
                                                            {28},         {36},
                                                            {35}};
    std::vector<QMdiSubWindow*> frames;
    for (const std::vector<std::int32_t>& window : windows) {
        TFormMDITmpl* opened =
            Open(window.front(), std::vector<std::int32_t>(window.begin() + 1, window.end()));
        ASSERT_NE(opened, nullptr) << "kind " << window.front();
        frames.push_back(qobject_cast<QMdiSubWindow*>(opened->parentWidget()));
    }
    QMdiSubWindow* minimised = frames.front();
    minimised->showMinimized();
    const QRect icon = minimised->geometry();
    std::map<QMdiSubWindow*, QSize> before;
    for (QMdiSubWindow* frame : frames)
        before[frame] = frame->size();
    QMdiSubWindow* maximised = frames.back();
    maximised->showMaximized();

    TCommandDispatcher dispatcher({.mainWindow = main_,
                                   .windows = *area_,
                                   .settings = *environment_->settings,
                                   .language = *environment_->language});
    const std::vector<std::int32_t> command = {cascadeCommand};
    dispatcher.DispatchCommand(nullptr, &command, TCommandDispatcher::CommandAction, 1);

    EXPECT_TRUE(minimised->isMinimized());
    EXPECT_EQ(minimised->geometry(), icon);
    EXPECT_FALSE(maximised->isMaximized());
    const QRect workspace = area_->viewport()->rect();
    const int step = CascadeStep(*frames[1]);
    const QMdiSubWindow* previous = nullptr;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::StackingOrder)) {
        if (frame == minimised)
            continue;
        const std::string name = frame->windowTitle().toStdString();
        const QRect place = frame->geometry();
        EXPECT_TRUE(workspace.contains(place)) << name;
        const QSize room(workspace.right() + 1 - place.x(), workspace.bottom() + 1 - place.y());
        EXPECT_EQ(frame->size(), before[frame].boundedTo(room)) << name;
        if (place.right() < workspace.right())
            EXPECT_EQ(testsupport::ShownMdiTitle(*frame).toStdString(), name);
        if (!previous)
            EXPECT_EQ(place.topLeft(), workspace.topLeft()) << name;
        else if (place.topLeft() != workspace.topLeft())
            EXPECT_EQ(place.topLeft() - previous->pos(), QPoint(step, step)) << name;
        previous = frame;
    }
    EXPECT_EQ(previous->pos(), workspace.topLeft() + QPoint(11 * step, 11 * step))
        << "the twelve windows shown take twelve steps in one run";
}

} // namespace
