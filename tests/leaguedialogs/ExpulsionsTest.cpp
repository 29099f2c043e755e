/*
 * Checks the expulsions dialog, which shows the teams taking part and the excluded ones in two
 * lists and moves a team between them by drag and drop. Each test builds a league file, optionally
 * with given team states, and opens it with Open. It then reads back both lists, the Save button
 * and, after Save, the states stored in the file through Stored. Moves stay in the dialog until
 * Save writes them. Closing with unsaved moves asks first, and a failed save leaves file and
 * league as they were.
 */
#include "windows/leaguedialogs/Expulsions.h"

#include "FileSizeLimit.h"
#include "MessageForm.h" // ModalResult; the box is a plain QDialog to the closer
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/table/LeagueDataExpanded.h"
#include "WithdrawalLeague.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::WithdrawalLeague;
using Values = WithdrawalLeague::Values;

// The four stored values of a team with no withdrawal or exclusion.
constexpr Values none{255, 255, 255, 255};
constexpr Values ajax{10, 0, 0, 5}; // the sample's withdrawal
// Bayern excluded, with the values of an earlier withdrawal.
const TTeamState bayernExcluded{254, 1, 2, 3};

class Expulsions : public WithdrawalLeague {
protected:
    struct Open {
        // league is declared before dialog, so it is built first and the dialog's context can
        // refer to it.
        Open(Expulsions& test, const std::string& file)
            : league(file), dialog(nullptr, {*test.environment_.language, league, file}) {}
        QListWidget& teams() { return List(dialog, "ListBoxEquipes"); }
        QListWidget& excluded() { return List(dialog, "ListBoxExpulses"); }
        QPushButton& button(const char* name) {
            return *dialog.findChild<QPushButton*>(QLatin1String(name));
        }
        // Drags the team from one list and drops it on the other.
        void drag(QListWidget& from, const char* team, QListWidget& to) {
            // The team must be in the source list; the exact match takes the row with that text
            // and makes it current, and ListDragDrop then moves it.
            from.setCurrentItem(from.findItems(QString::fromUtf8(team), Qt::MatchExactly)[0]);
            dialog.ListDragDrop(from, to);
        }
        TLeagueDataExpanded league;
        TExpulsions dialog;
    };
};

TEST_F(Expulsions, ListsTheTeamsTakingPartAndTheExcludedOnesSorted) {
    // Team 3, Bayern, starts excluded, so it is missing from the teams list.
    const std::string file = League({{3, bayernExcluded}});
    Open open(*this, file);
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("Expulsions"));
    EXPECT_EQ(Rows(open.teams()),
              QStringList({"Ajax", QString::fromUtf8("Málaga"), "Olympique Lyon"}));
    EXPECT_EQ(Rows(open.excluded()), QStringList("Bayern"));
    EXPECT_FALSE(open.button("ButtonSave").isEnabled());
}

TEST_F(Expulsions, SavingExcludesKeepsTheOtherValuesAndResetsATeamTakenBack) {
    const std::string file = League({{3, bayernExcluded}});
    {
        Open open(*this, file);
        open.drag(open.teams(), "Ajax", open.excluded());
        open.drag(open.excluded(), "Bayern", open.teams());
        EXPECT_EQ(Rows(open.excluded()), QStringList("Ajax"));
        EXPECT_EQ(Rows(open.teams()),
                  QStringList({"Bayern", QString::fromUtf8("Málaga"), "Olympique Lyon"}));
        EXPECT_TRUE(open.button("ButtonSave").isEnabled());
        open.button("ButtonSave").click();
        EXPECT_FALSE(open.button("ButtonSave").isEnabled());
        EXPECT_TRUE(open.league.IsTeamExcluded(4));
        EXPECT_TRUE(open.league.GetTeamState(4).IsExcluded()); // the engine's copy too
    }
    const std::vector<Values> stored = Stored(file);
    EXPECT_EQ(stored[0], none);
    EXPECT_EQ(stored[1], none);
    EXPECT_EQ(stored[2], none); // the earlier withdrawal is gone
    // Ajax keeps its withdrawal values with the first one set to 254; Bayern, taken back, is reset
    // to all 255.
    EXPECT_EQ(stored[3], (Values{254, ajax[1], ajax[2], ajax[3]}));
}

TEST_F(Expulsions, ADropThatMovesNothingStillEnablesSave) {
    for (const bool sameList : {true, false}) {
        const std::string file = League({{3, bayernExcluded}});
        Open open(*this, file);
        if (sameList) {
            open.drag(open.teams(), "Ajax", open.teams());
        } else {
            // With the selection cleared, the drop finds no team to move.
            open.excluded().clearSelection();
            open.dialog.ListDragDrop(open.excluded(), open.teams());
        }
        EXPECT_EQ(Rows(open.teams()),
                  QStringList({"Ajax", QString::fromUtf8("Málaga"), "Olympique Lyon"}))
            << sameList;
        EXPECT_EQ(Rows(open.excluded()), QStringList("Bayern")) << sameList;
        // Any drop enables Save, even one that moved nothing.
        EXPECT_TRUE(open.button("ButtonSave").isEnabled()) << sameList;
    }
}

// Enter answers No.
TEST_F(Expulsions, CloseAsksWhileMovesAreUnsavedAndDropsThemOnYesOnly) {
    const struct {
        int answer;
        bool staysOpen;
    } cases[] = {{ModalResult::No, true},
                 {ModalResult::Cancel, true},
                 {commandstest::byEnter, true},
                 {ModalResult::Yes, false}};
    for (const auto& c : cases) {
        const std::string file = League();
        const QByteArray before = Bytes(file);
        {
            Open open(*this, file);
            open.dialog.show();
            open.drag(open.teams(), "Bayern", open.excluded());
            commandstest::ModalCloser closer(c.answer);
            // Closing with unsaved moves shows one question; every answer but Yes keeps the dialog
            // open.
            open.button("ButtonClose").click();
            EXPECT_EQ(closer.closed, QStringList("QDialog")) << c.answer;
            EXPECT_EQ(open.dialog.isVisible(), c.staysOpen) << c.answer;
            // The list keeps Bayern whatever the answer, and the file keeps its bytes in every
            // case.
            EXPECT_EQ(Rows(open.excluded()), QStringList("Bayern")) << c.answer;
        }
        EXPECT_EQ(Bytes(file), before) << c.answer;
    }
}

TEST_F(Expulsions, AFailedSaveIsToldAndKeepsSaveEnabled) {
    const std::string file = League();
    const QByteArray before = Bytes(file);
    {
        Open open(*this, file);
        open.drag(open.teams(), "Bayern", open.excluded());
        {
            // A size limit of half the file makes the write fail; the closer answers the error
            // message with OK.
            testsupport::FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
            commandstest::ModalCloser closer(ModalResult::OK);
            open.button("ButtonSave").click();
            EXPECT_EQ(closer.closed, QStringList("QDialog"));
        }
        EXPECT_TRUE(open.button("ButtonSave").isEnabled());
        EXPECT_EQ(Bytes(file), before);
        // The league in memory keeps to its file: no later save carries
        // the refused exclusion.
        EXPECT_FALSE(open.league.IsTeamExcluded(3));
    }
    // Bayern's stored values stay those of a team neither withdrawn nor excluded.
    EXPECT_EQ(Stored(file)[2], none);
}

} // namespace
