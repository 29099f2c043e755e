/*
 * Drives the general withdrawal dialog TForfaitsGeneraux over a league written by the
 * WithdrawalLeague fixture, picking rows in its named list widgets as a user would and then
 * checking the widgets, the open league's team states and the four values stored for each team.
 * Each test writes a fresh league file with League() and opens it through Open, and most read the
 * result back with Stored or Bytes after the Open scope has ended and the dialog is gone. Score
 * lists carry two fixed rows ahead of the scores, so scoreRow turns a score into its row. Boxes
 * raised by Close and by a failed save are answered through ModalCloser, which records which boxes
 * it closed.
 */
#include "windows/leaguedialogs/ForfaitsGeneraux.h"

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

// Stored values of a team without withdrawal; Málaga, never edited, still holds them after a save.
constexpr Values none{255, 255, 255, 255};
// The first two values are the scores shown in ListBoxScoreEquipeForfaitaire and
// ListBoxScoreEquipeAdverse, and the last two are the forfeit and application matchdays.
constexpr Values ajax{10, 0, 0, 5}; // the sample's withdrawal
// Bayern excluded, with the values of an earlier withdrawal.
const TTeamState bayernExcluded{254, 1, 2, 3};

// Rows of the score lists: "No withdrawal", "No score", then score r - 2.
constexpr int noWithdrawalRow = 0;
// Picking this row stores 253 in both score values, where the no withdrawal row stores 255, as the
// score-list cases below check.
constexpr int noScoreRow = 1;
// Skips the two fixed rows: score 0 is row 2 and score 10 is row 12.
int scoreRow(int score) {
    return score + 2;
}

class GeneralForfeits : public WithdrawalLeague {
protected:
    // The dialog on the open league, driven as the user does.
    struct Open {
        // Loads the league from the file, then builds the dialog on the fixture's language, that
        // league and the file name.
        Open(GeneralForfeits& test, const std::string& file)
            : league(file), dialog(nullptr, {*test.environment_.language, league, file}) {}
        QListWidget& list(const char* name) { return List(dialog, name); }
        QPushButton& button(const char* name) {
            return *dialog.findChild<QPushButton*>(QLatin1String(name));
        }
        // Selects the row whose text is exactly the UTF-8 name. Indexing [0] needs the team to be
        // listed, so an excluded team cannot be picked here.
        void pickTeam(const char* name) {
            QListWidget& teams = list("ListBoxEquipes");
            teams.setCurrentItem(teams.findItems(QString::fromUtf8(name), Qt::MatchExactly)[0]);
        }
        // Changing the current row emits the same signals as a click, so the dialog reacts as it
        // would to the user, for example by moving the other score list.
        void pick(const char* name, int row) { list(name).setCurrentRow(row); }
        // Declared before the dialog so that it is built first and outlives the dialog, which is
        // given it at construction.
        TLeagueDataExpanded league;
        TForfaitsGeneraux dialog;
    };
};

// Bayern, team 3, is excluded and so left out of the team list; the first listed team is selected
// when the dialog opens.
TEST_F(GeneralForfeits, ListsTheTeamsNotExcludedAndShowsEachOnesWithdrawal) {
    const std::string file = League({{3, bayernExcluded}});
    Open open(*this, file);
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("General withdrawal"));
    EXPECT_EQ(Rows(open.list("ListBoxEquipes")),
              QStringList({"Olympique Lyon", QString::fromUtf8("Málaga"), "Ajax"}));
    for (const char* name : {"ListBoxScoreEquipeAdverse", "ListBoxScoreEquipeForfaitaire"}) {
        const QStringList rows = Rows(open.list(name));
        ASSERT_EQ(rows.size(), 2 + 21) << name; // scores 0 to the soccer library's 20
        EXPECT_EQ(rows.mid(0, 3), QStringList({"No withdrawal", "No score", "0"}));
        EXPECT_EQ(rows.last(), QStringLiteral("20"));
    }
    EXPECT_EQ(Rows(open.list("ListBoxJourneeForfait")),
              QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_FALSE(open.button("ButtonSave").isEnabled());

    // Olympique Lyon first: no withdrawal, so no matchday to pick.
    EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), noWithdrawalRow);
    EXPECT_EQ(open.list("ListBoxScoreEquipeAdverse").currentRow(), noWithdrawalRow);
    EXPECT_FALSE(open.list("ListBoxJourneeApplication").isEnabled());

    open.pickTeam("Ajax");
    // Ajax's stored 10 and 0 land on rows 12 and 2, and its application matchday 5 lands on row 4,
    // since matchday rows begin at matchday 1.
    EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), scoreRow(10));
    EXPECT_EQ(open.list("ListBoxScoreEquipeAdverse").currentRow(), scoreRow(0));
    EXPECT_EQ(open.list("ListBoxJourneeForfait").currentRow(), -1); // matchday 0
    EXPECT_EQ(open.list("ListBoxJourneeApplication").currentRow(), 4);
    EXPECT_TRUE(open.list("ListBoxJourneeApplication").isEnabled());
    EXPECT_FALSE(open.button("ButtonSave").isEnabled()); // looking changes nothing
}

// Olympique Lyon gets scores 3 and 0, forfeit row 1 and application row 3, which are stored as 3,
// 0, 2, 4 because each matchday row is stored as the row plus one.
TEST_F(GeneralForfeits, SavesTheEditedWithdrawalsOfEveryTeamAndKeepsTheExcludedOnesValues) {
    const std::string file = League({{3, bayernExcluded}});
    {
        Open open(*this, file);
        open.pick("ListBoxScoreEquipeForfaitaire", scoreRow(3));
        // The other score list follows a first score...
        EXPECT_EQ(open.list("ListBoxScoreEquipeAdverse").currentRow(), scoreRow(3));
        // Picking the second score leaves the first one where it was.
        open.pick("ListBoxScoreEquipeAdverse", scoreRow(0));
        EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), scoreRow(3));
        // A score other than no withdrawal opens the forfeit matchday list.
        EXPECT_TRUE(open.list("ListBoxJourneeForfait").isEnabled());
        open.pick("ListBoxJourneeForfait", 1);
        open.pick("ListBoxJourneeApplication", 3);
        EXPECT_TRUE(open.button("ButtonSave").isEnabled());
        // ...and leaving the team keeps its edit in the working copy.
        open.pickTeam("Ajax");
        open.pickTeam("Olympique Lyon");
        EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), scoreRow(3));
        EXPECT_EQ(open.list("ListBoxJourneeApplication").currentRow(), 3);
        open.button("ButtonSave").click();
        EXPECT_FALSE(open.button("ButtonSave").isEnabled());
        // The open league reads its new team states at once.
        EXPECT_TRUE(open.league.GetTeamState(1).ForfeitsAt(4));
        // Application row 3 is matchday 4, so the forfeits begin there and not on the matchday
        // before.
        EXPECT_FALSE(open.league.GetTeamState(1).ForfeitsAt(3));
    }
    const std::vector<Values> stored = Stored(file);
    EXPECT_EQ(stored[0], (Values{3, 0, 2, 4}));
    EXPECT_EQ(stored[1], none);
    // Bayern was never listed, so the save passes its excluded values through unchanged.
    EXPECT_EQ(stored[2], (Values{254, 1, 2, 3}));
    // Ajax was only looked at, so its values are stored unchanged.
    EXPECT_EQ(stored[3], ajax);
}

// Whichever score list gets a special row, the other list takes it too. Both score values are then
// stored as 255 or 253, while Ajax's matchdays 0 and 5 are kept.
TEST_F(GeneralForfeits, NoWithdrawalAndNoScoreAreTakenByBothScoreLists) {
    const struct {
        const char* list;
        int row;
        Values saved;
    } cases[] = {
        {"ListBoxScoreEquipeAdverse", noWithdrawalRow, {255, 255, 0, 5}},
        {"ListBoxScoreEquipeForfaitaire", noWithdrawalRow, {255, 255, 0, 5}},
        {"ListBoxScoreEquipeAdverse", noScoreRow, {253, 253, 0, 5}},
        {"ListBoxScoreEquipeForfaitaire", noScoreRow, {253, 253, 0, 5}},
    };
    for (const auto& c : cases) {
        // Each case writes its own league, so a change saved in one case does not reach the next.
        const std::string file = League();
        {
            Open open(*this, file);
            open.pickTeam("Ajax");
            open.pick(c.list, c.row);
            EXPECT_EQ(open.list("ListBoxScoreEquipeAdverse").currentRow(), c.row) << c.list;
            EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), c.row) << c.list;
            open.button("ButtonSave").click();
        }
        EXPECT_EQ(Stored(file)[3], c.saved) << c.list << " row " << c.row;
    }
}

// Olympique Lyon starts without a withdrawal. Picking no score enables both matchday lists,
// application row 2 is stored as 3, and the untouched forfeit matchday is stored as 1.
TEST_F(GeneralForfeits, NoScoreOpensTheMatchdaysOfATeamWithoutWithdrawal) {
    const std::string file = League();
    {
        Open open(*this, file);
        open.pick("ListBoxScoreEquipeAdverse", noScoreRow);
        EXPECT_TRUE(open.list("ListBoxJourneeForfait").isEnabled());
        EXPECT_TRUE(open.list("ListBoxJourneeApplication").isEnabled());
        open.pick("ListBoxJourneeApplication", 2);
        open.button("ButtonSave").click();
    }
    EXPECT_EQ(Stored(file)[0], (Values{253, 253, 1, 3}));
}

// Enter answers No.
TEST_F(GeneralForfeits, CloseAsksWhileChangesAreUnsavedAndDropsThemOnYesOnly) {
    // Only Yes lets the dialog hide, and none of the answers writes the file.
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
            open.pickTeam("Ajax");
            open.pick("ListBoxScoreEquipeForfaitaire", scoreRow(2));
            // Answers the next modal box with the case's answer and records the class of each box
            // it closes.
            commandstest::ModalCloser closer(c.answer);
            open.button("ButtonClose").click();
            EXPECT_EQ(closer.closed, QStringList("QDialog")) << c.answer;
            EXPECT_EQ(open.dialog.isVisible(), c.staysOpen) << c.answer;
            // The working copy is still there to save.
            EXPECT_EQ(open.list("ListBoxScoreEquipeForfaitaire").currentRow(), scoreRow(2));
        }
        // Close never saves: even after Yes, the file keeps its bytes.
        EXPECT_EQ(Bytes(file), before) << c.answer;
    }
}

TEST_F(GeneralForfeits, CloseWithoutChangesClosesAtOnce) {
    const std::string file = League();
    Open open(*this, file);
    open.dialog.show();
    // Picking a team alone is no change, so no box is raised and the dialog hides at once.
    open.pickTeam("Ajax");
    commandstest::ModalCloser closer(ModalResult::No);
    open.button("ButtonClose").click();
    EXPECT_TRUE(closer.closed.isEmpty());
    EXPECT_FALSE(open.dialog.isVisible());
}

TEST_F(GeneralForfeits, AFailedSaveIsToldAndLeavesTheChangesToSaveAgain) {
    const std::string file = League();
    const QByteArray before = Bytes(file);
    {
        Open open(*this, file);
        open.pickTeam("Ajax");
        open.pick("ListBoxScoreEquipeForfaitaire", noScoreRow);
        {
            // A size limit of half the file makes the save fail. It holds only inside this scope,
            // so the second save below can write the whole file.
            testsupport::FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
            commandstest::ModalCloser closer(ModalResult::OK);
            open.button("ButtonSave").click();
            EXPECT_EQ(closer.closed, QStringList("QDialog"));
        }
        // The failed save leaves the earlier file whole.
        EXPECT_EQ(Bytes(file), before);
        EXPECT_TRUE(open.button("ButtonSave").isEnabled());
        open.button("ButtonSave").click();
        EXPECT_FALSE(open.button("ButtonSave").isEnabled());
    }
    // The retried save stores no score for both score values, with Ajax's matchdays 0 and 5.
    EXPECT_EQ(Stored(file)[3], (Values{253, 253, 0, 5}));
}

TEST_F(GeneralForfeits, WithEveryTeamExcludedThereIsNothingToEdit) {
    const std::string file = League(
        {{1, bayernExcluded}, {2, bayernExcluded}, {3, bayernExcluded}, {4, bayernExcluded}});
    Open open(*this, file);
    EXPECT_EQ(open.list("ListBoxEquipes").count(), 0);
    // With no team to select, the score and matchday lists have nothing to show and stay disabled.
    EXPECT_FALSE(open.list("ListBoxScoreEquipeAdverse").isEnabled());
    EXPECT_FALSE(open.list("ListBoxScoreEquipeForfaitaire").isEnabled());
    EXPECT_FALSE(open.list("ListBoxJourneeForfait").isEnabled());
    EXPECT_FALSE(open.button("ButtonSave").isEnabled());
}

} // namespace
