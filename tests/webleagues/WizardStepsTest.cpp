/*
 * Tests the manage-leagues wizard without showing it. The static NextStep and PreviousStep follow
 * each branch chosen on the action step, and the result steps lead nowhere. DefaultArchiveName
 * pads the month and day. A step row built by makeStepRow keeps its picture centred on its label
 * as the label's font grows.
 */
#include "FrmWizardManageLeagues.h"
#include "StepRows.h"
#include "TestApplication.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QVBoxLayout>

namespace {

using W = TFormWizardManageLeagues;

TEST(WizardStepsTest, NextAndPreviousFollowTheBranch) {
    // Each entry is (from, action, to); the action picks one of four branches on the action step
    // and is 0 on every other step.
    const std::tuple<int, int, int> next[] = {
        {W::actionStep, 0, W::addFolderStep},
        {W::actionStep, 1, W::internetListStep},
        {W::actionStep, 2, W::deleteListStep},
        {W::actionStep, 3, W::archiveFolderStep},
        {W::addFolderStep, 0, W::addListStep},
        {W::internetListStep, 0, W::internetResultStep},
        {W::deleteListStep, 0, W::deleteConfirmStep},
        {W::archiveFolderStep, 0, W::archiveListStep},
        {W::deleteConfirmStep, 0, W::deleteResultStep},
        {W::addListStep, 0, W::addResultStep},
        {W::archiveListStep, 0, W::archiveResultStep},
    };
    for (const auto& [from, action, to] : next)
        EXPECT_EQ(W::NextStep(from, action), to) << from << " " << action;
    // A result step's next step is itself.
    for (int end :
         {W::deleteResultStep, W::addResultStep, W::archiveResultStep, W::internetResultStep})
        EXPECT_EQ(W::NextStep(end, 0), end);
    // PreviousStep on steps 2 to 12 as numbers: steps 2 to 5 lead back to 1, and so on down each
    // branch.
    const std::pair<int, int> previous[] = {
        {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 4}, {7, 4}, {8, 2}, {9, 8}, {10, 5}, {11, 10}, {12, 3},
    };
    for (const auto& [from, to] : previous)
        EXPECT_EQ(W::PreviousStep(from), to) << from;
}

TEST(WizardStepsTest, DefaultArchiveNameHasTwoDigitMonthAndDay) {
    // Month 3 and day 5 become "03" and "05".
    EXPECT_EQ(W::DefaultArchiveName(QDate(2006, 3, 5)), QStringLiteral("Brezolant_20060305.zip"));
}

// The state picture of a step sits level with its label, also beside a
// label taller than the picture.
TEST(WizardStepsTest, AStepPictureIsCentredOnItsLabel) {
    testsupport::ensureGuiApplication();
    // At 20 points the label is taller than the picture; at 8 points it is not.
    for (const int pointSize : {8, 20}) {
        SCOPED_TRACE(pointSize);
        QWidget page;
        auto* rows = new QVBoxLayout(&page);
        auto [row, image, label] = makeStepRow(&page, 1, QStringLiteral("Searching leagues"), "X");
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
        rows->addLayout(row);
        rows->addStretch();
        image->setVisible(true);
        page.resize(300, 200);
        page.show();
        // The layout is made to place its items now, so the geometries compared are final; a
        // difference of 1 pixel is allowed for rounding.
        rows->activate();
        EXPECT_LE(std::abs(image->geometry().center().y() - label->geometry().center().y()), 1);
    }
}

} // namespace
