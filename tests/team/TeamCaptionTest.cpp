/*
 * Prints pages 8 and 9 of the team statistics window for the sample season onto a recorder of
 * drawn text. For each page it finds the caption's title and its first entry in the recorder, and
 * requires the entry to start at or below the bottom of the title.
 */
#include "Canvas.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "TextRecorder.h"
#include "windows/team/StatistiquesEquipe.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace tabletest {
namespace {

using testsupport::TextRecorder;

using TeamCaptionTest = TableWindowTest;

// The caption of the attack and defence ranking progressions: the first
// entry under the title of the caption leaves its letters whole.
TEST_F(TeamCaptionTest, TheFirstEntryOfTheGoalsCaptionStaysClearOfItsTitle) {
    auto league = OpenFile(testsupport::programDir() + "/sample/es-2025-26.chp");
    ASSERT_TRUE(league);
    for (const int page : {8, 9}) {
        auto& window = static_cast<TStatistiquesEquipe&>(
            MakeWindow(CreateTeamStatisticsWindow, *league, {page, 1, 0, 1, 0, 1}));
        TextRecorder recorder;
        {
            QPainter painter(&recorder);
            platform::TCanvas canvas(painter);
            window.PrintCanvas(canvas);
        }
        const QString title = window.Language().GetString(page == 8 ? 30804 : 30805);
        const QString first = window.Language().GetString(30806);
        const std::vector<TextRecorder::Text>& texts = recorder.Texts();
        // Only the first recorded text equal to the string is taken; a later repeat of it is not
        // checked.
        const auto find = [&](const QString& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const TextRecorder::Text& t) { return t.text == text; });
        };
        const auto caption = find(title);
        const auto entry = find(first);
        ASSERT_NE(caption, texts.end()) << page;
        ASSERT_NE(entry, texts.end()) << page;
        EXPECT_GE(entry->top, caption->bottom) << page;
    }
}

} // namespace
} // namespace tabletest
