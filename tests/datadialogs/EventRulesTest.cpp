/*
 * Drives the matchday editor through the export on a league whose first matchday is already
 * played, with Merk refereeing its first game, and checks one rule of the event pages in each
 * test. Inside each EditDay callback the test records what it sees into locals, then presses OK
 * and Cancel. Its assertions come after EditDay returns, against those locals and against a fresh
 * TLeagueData opened on file_. OK writes the file without closing the editor, so a test can save
 * more than once and close with Cancel.
 */
#include "EditorDriving.h"
#include "ExportFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

using namespace datadialogstest;

namespace {

// The league of PlayFirstMatchday, Merk refereeing Lyon - Malaga.
class EventRulesTest : public ExportFixture {
protected:
    void SetUp() override {
        // The base SetUp starts the data library over folder_, so it must run before the league is
        // written into that folder or opened.
        ExportFixture::SetUp();
        file_ = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
            PlayFirstMatchday(league);
            league.SetRefereeMatch(1, 1, 1);
        });
        // Open records the handle in opened_, which is where the base TearDown frees it.
        league_ = Open(file_);
    }
    static bool Enabled(QWidget* editor, const char* name) {
        return control<QWidget>(editor, name)->isEnabled();
    }

    QString file_;
    std::uint32_t league_ = 0;
};

// Lyon player 3 is dragged twice and both drops are accepted, so one player may give several
// passes. The third drop is expected to be refused, which caps the side's passes as the test name
// says.
TEST_F(EventRulesTest, PassesFollowTheGoalsOfTheSide) {
    bool thirdRefused = false;
    std::pair<int, int> firstSave;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Passes"));
        EXPECT_TRUE(Drag(editor, "ListBoxPassesPlayers", "ListBoxPassesPasses", LyonPlayer(3)));
        EXPECT_TRUE(Drag(editor, "ListBoxPassesPlayers", "ListBoxPassesPasses", LyonPlayer(3)));
        thirdRefused = !Drag(editor, "ListBoxPassesPlayers", "ListBoxPassesPasses", LyonPlayer(4));
        click(editor, "ButtonOK");
        data::TLeagueData saved;
        // The file is read while the editor is still open, right after the first OK, to capture
        // what that first save wrote.
        EXPECT_TRUE(saved.OpenFile(file_, true));
        // Passes 1 and 2 of side 1 in game 1 of matchday 1.
        firstSave = {saved.GetPasseName(1, 1, 1, 1), saved.GetPasseName(1, 1, 1, 2)};
        // A pass dropped back on the players is one pass less.
        EXPECT_TRUE(Drag(editor, "ListBoxPassesPasses", "ListBoxPassesPlayers", LyonPlayer(3)));
        // The second save must drop pass 2 (read as 0) and keep pass 1 as player 3.
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(thirdRefused);
    EXPECT_EQ(firstSave, std::make_pair(3, 3));
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(saved.GetPasseName(1, 1, 1, 1), 3);
    EXPECT_EQ(saved.GetPasseName(1, 1, 1, 2), 0);
}

// Starters are dragged one at a time. With five of eleven chosen, the editor must refuse to leave
// the page: Next game, the page tree and OK must all be disabled.
TEST_F(EventRulesTest, ALineUpHoldsTheEditorUntilCompleteAndMarksFollowPlayingTime) {
    bool lockedWhileIncomplete = false;
    bool askedWhileLocked = false;
    bool freedWhenComplete = false;
    QString total;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Full players"));
        for (int n = 1; n <= 11; ++n) {
            EXPECT_TRUE(
                Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", LyonPlayer(n)));
            if (n != 5)
                continue;
            lockedWhileIncomplete = !Enabled(editor, "ButtonGameNext") &&
                                    !Enabled(editor, "TreeViewPage") &&
                                    !Enabled(editor, "ButtonOK");
            // Closing still asks about the line-up being put together.
            MessageAnswer stay("Button2");
            // stay answers the close question with Button2. The check wants exactly one message
            // and an editor still visible, so that answer keeps the editor open.
            click(editor, "ButtonCancel");
            askedWhileLocked = stay.messages.size() == 1 && editor->isVisible();
        }
        // Checked after all eleven are in, when the navigation controls must be enabled again.
        freedWhenComplete = Enabled(editor, "ButtonGameNext") && Enabled(editor, "TreeViewPage");
        // Player L comes in for Player A at 60': too late for a mark, and A
        // loses his.
        ShowPage(editor, QStringLiteral("Substitutes"));
        Choose(editor, "ListBoxSubstituteTitular", LyonPlayer(1));
        Choose(editor, "ListBoxSubstituteSelected", LyonPlayer(12));
        Choose(editor, "ListBoxSubstituteMinute", QStringLiteral("60"));
        ShowPage(editor, QStringLiteral("Marks"));
        total = control<QLabel>(editor, "LabelMarkPlayerCount")->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(lockedWhileIncomplete);
    EXPECT_TRUE(askedWhileLocked);
    EXPECT_TRUE(freedWhenComplete);
    // The page total covers the ten starters who keep a mark, since player 1 loses his to the
    // substitution.
    EXPECT_EQ(total, QStringLiteral("Total: 60.00")) << "ten players at 6.00";
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    std::vector<int> marks;
    // Slots 1 to 11 are the starters and 12 to 14 the substitutes. A slot whose starter is player
    // 1 gets the marker -100, so that slot can be found below without relying on line-up order.
    for (std::int16_t slot = 1; slot <= 14; ++slot) {
        const int player = slot <= 11 ? saved.GetFullPlayer(1, 1, 1, slot) : 0;
        marks.push_back(player == 1 ? -100 : saved.GetMarkPlayerMatch(1, 1, 1, slot));
    }
    const auto playerA = std::find(marks.begin(), marks.end(), -100);
    ASSERT_NE(playerA, marks.end());
    // Every other starter slot must hold the same stored value, 12.
    EXPECT_EQ(std::count(marks.begin(), marks.begin() + 11, 12), 10);
    std::int16_t in = 0;
    std::int16_t out = 0;
    std::int16_t minute = 0;
    saved.GetSubstitute(1, 1, 1, 1, in, out, minute);
    EXPECT_EQ(std::make_tuple(in, out, minute), std::make_tuple(12, 1, 60));
    // Slots are 1-based, hence the +1 on the iterator offset.
    const auto slotOfA = static_cast<std::int16_t>(playerA - marks.begin() + 1);
    EXPECT_EQ(saved.GetMarkPlayerMatch(1, 1, 1, slotOfA), -1) << "A was replaced";
    // Mark slot 12 belongs to the first substitute, here player 12. A -1 there shows a
    // substitution at 60' is too late to earn a mark.
    EXPECT_EQ(saved.GetMarkPlayerMatch(1, 1, 1, 12), -1) << "L came in too late";
}

// Four misses at minutes 10, 20, 30 and 40 fill the list, so a fifth must leave Add disabled.
TEST_F(EventRulesTest, MissedPenaltiesStopAtTheLimitAndCloseUpWhenOneGoes) {
    bool fifthAllowed = true;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Missed penalties"));
        for (int n = 1; n <= 4; ++n) {
            Choose(editor, "ListBoxMissedPenaltiesName", LyonPlayer(n));
            Choose(editor, "ListBoxMissedPenaltiesMinute", QString::number(10 * n));
            click(editor, "ButtonMissedPenaltiesAdd");
        }
        Choose(editor, "ListBoxMissedPenaltiesName", LyonPlayer(5));
        Choose(editor, "ListBoxMissedPenaltiesMinute", QStringLiteral("55"));
        fifthAllowed = Enabled(editor, "ButtonMissedPenaltiesAdd");
        auto* entries = control<QComboBox>(editor, "ComboBoxMissedPenaltiesGoal");
        // Index 1 picks the second entry, player 2 at 20'. setCurrentIndex does not emit
        // activated, so the signal is sent by hand as a user pick would.
        entries->setCurrentIndex(1);
        emit entries->activated(1);
        click(editor, "ButtonMissedPenaltiesDelete");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_FALSE(fifthAllowed);
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    std::vector<std::pair<int, int>> entries;
    for (std::int16_t n = 1; n <= 4; ++n)
        entries.emplace_back(saved.GetMissedPenaltyName(1, 1, 1, n),
                             saved.GetMissedPenaltyMinute(1, 1, 1, n));
    // Deleting entry 2 moves 3 and 4 up one slot and leaves slot 4 empty as {0, 0}.
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{1, 10}, {3, 30}, {4, 40}, {0, 0}}));
}

TEST_F(EventRulesTest, PopupMenusChooseTheGameOfAPageAndAddAReferee) {
    QString cardsHeader;
    QString fixturesHome;
    QStringList referees;
    QString shownReferee;
    bool crowdsShown = true;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Cards"));
        auto* games = control<QMenu>(editor, "GamePopup");
        // The second entry of the game menu switches the Cards page to Bayern - Ajax. EditDay
        // passes followGame 0, so the Results page must still show Lyon.
        games->actions().at(1)->trigger();
        cardsHeader = control<QLabel>(editor, "LCDLabelCards")->text();
        fixturesHome = HomeTeam(editor);
        ShowPage(editor, QStringLiteral("Results"));
        auto* list = control<QComboBox>(editor, "ComboBoxFixtureRefereeName");
        // The driver fills in and confirms the add-referee dialog that the popup's first action
        // opens.
        ModalDriver add([](QWidget* dialog) {
            control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("de Bleeckere"));
            click(dialog, "ButtonAdd");
        });
        control<QMenu>(editor, "RefereePopup")->actions().at(0)->trigger();
        for (int row = 0; row < list->count(); ++row)
            referees << list->itemText(row);
        shownReferee = list->currentText();
        crowdsShown = !control<QWidget>(editor, "EditFixtureCrowds")->isHidden();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(cardsHeader, QStringLiteral("Bayern - Ajax"));
    EXPECT_EQ(fixturesHome, QStringLiteral("Lyon")) << "without following, one page moves";
    // The new name lands between Collina and Merk. The game's chosen referee stays Merk, and the
    // file stores the new name as referee 3.
    EXPECT_EQ(referees, (QStringList{"Unknown", "Collina", "de Bleeckere", "Merk"}));
    EXPECT_EQ(shownReferee, QStringLiteral("Merk"));
    EXPECT_FALSE(crowdsShown) << "the crowds box of the game stays cleared";
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(saved.GetRefereeName(3), "de Bleeckere");
}

// The player commands of the game popup belong to the event pages; what
// their dialogs write into the working copy is a change Save then writes.
TEST_F(EventRulesTest, PlayerCommandsShowOnEventPagesAndTheirChangesWaitForSave) {
    bool commandsOnResults = true;
    bool commandsOnScorers = false;
    bool saveAfterAdding = false;
    bool saveAfterTransfer = false;
    EditDay(league_, 1, [&](QWidget* editor) {
        auto* games = control<QMenu>(editor, "GamePopup");
        // Finds a game-menu entry by its caption. A missing caption records a failure and falls
        // back to the first entry, so the caller never dereferences null.
        const auto command = [games](const char* caption) {
            for (QAction* item : games->actions()) {
                if (item->text() == QLatin1String(caption))
                    return item;
            }
            ADD_FAILURE() << caption;
            return games->actions().first();
        };
        // The test expects the editor to open on Results, where the player commands are hidden.
        commandsOnResults = command("Add a player")->isVisible();
        ShowPage(editor, QStringLiteral("Scorers"));
        commandsOnScorers = command("Add a player")->isVisible();
        {
            ModalDriver add([](QWidget* dialog) {
                control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("Benzema"));
                click(dialog, "ButtonAdd");
            });
            command("Add a player")->trigger();
        }
        // An enabled OK after the add dialog shows the new player counts as a pending change of
        // the editor.
        saveAfterAdding = Enabled(editor, "ButtonOK");
        click(editor, "ButtonOK");
        Choose(editor, "ListBoxScorerName", LyonPlayer(1));
        {
            ModalDriver transfer([](QWidget* dialog) {
                auto* teams = control<QComboBox>(dialog, "ComboBoxTeamPlayersTeams");
                teams->setCurrentIndex(teams->findText(QStringLiteral("Malaga")));
                auto* players = control<QListWidget>(dialog, "ListBoxTeamPlayersPlayers");
                players->setCurrentItem(
                    players->findItems(QStringLiteral("Raul"), Qt::MatchExactly).first());
                click(dialog, "ButtonPlayersMove");
            });
            // The transfer dialog moves Raul from Malaga. After the save he must appear in Lyon's
            // squad right after Benzema.
            command("Transfer")->trigger();
        }
        saveAfterTransfer = Enabled(editor, "ButtonOK");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_FALSE(commandsOnResults);
    EXPECT_TRUE(commandsOnScorers);
    EXPECT_TRUE(saveAfterAdding);
    EXPECT_TRUE(saveAfterTransfer);
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    const auto lyonPlayer = [&saved](int number) {
        std::uint8_t position = 0;
        std::string name;
        saved.GetPlayerName(1, static_cast<std::int16_t>(number), position, name);
        return name;
    };
    // Lyon's squad holds players 1 to 14, so the added player becomes 15 and the transferred one
    // 16.
    EXPECT_EQ(lyonPlayer(15), "Benzema");
    EXPECT_EQ(lyonPlayer(16), "Raul");
}

TEST_F(EventRulesTest, AbsentPlayersAreThoseWhoDidNotPlayAndNoneClearsEveryMark) {
    QStringList candidates;
    QString total;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Full players"));
        for (int n = 1; n <= 11; ++n)
            EXPECT_TRUE(
                Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", LyonPlayer(n)));
        ShowPage(editor, QStringLiteral("Players who didn't played"));
        auto* list = control<QListWidget>(editor, "ListBoxPlayerNoPlayPlayers");
        for (int row = 0; row < list->count(); ++row)
            candidates << list->item(row)->text();
        EXPECT_TRUE(
            Drag(editor, "ListBoxPlayerNoPlayPlayers", "ListBoxPlayerNoPlayNone", LyonPlayer(12)));
        EXPECT_TRUE(
            Drag(editor, "ListBoxPlayerNoPlayPlayers", "ListBoxPlayerNoPlayNone", LyonPlayer(13)));
        ShowPage(editor, QStringLiteral("Marks"));
        // The first entry of the marks menu clears every mark. The label then reads None, and each
        // starter slot saves as -1.
        control<QMenu>(editor, "MarkPopup")->actions().at(0)->trigger();
        total = control<QLabel>(editor, "LabelMarkPlayerCount")->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    // With players 1 to 11 in the line-up, only players 12 to 14 may be offered as absent.
    EXPECT_EQ(candidates, (QStringList{LyonPlayer(12), LyonPlayer(13), LyonPlayer(14)}));
    EXPECT_EQ(total, QStringLiteral("Total: None"));
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(saved.GetPlayerNoPlay(1, 1, 1, 1), 12);
    EXPECT_EQ(saved.GetPlayerNoPlay(1, 1, 1, 2), 13);
    // Only two players were marked absent, so slot 3 stays 0.
    EXPECT_EQ(saved.GetPlayerNoPlay(1, 1, 1, 3), 0);
    for (std::int16_t slot = 1; slot <= 11; ++slot)
        EXPECT_EQ(saved.GetMarkPlayerMatch(1, 1, 1, slot), -1) << slot;
}

TEST_F(EventRulesTest, ThePositionOrderIsKeptForTheNextEditor) {
    QString secondBefore;
    QString secondAfter;
    QString secondNextTime;
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Full players"));
        auto* players = control<QListWidget>(editor, "ListBoxTitularPlayers");
        secondBefore = players->item(1)->text();
        // The last game-menu entry reorders the squad by position. The second row changes from
        // player 2 to player 3.
        control<QMenu>(editor, "GamePopup")->actions().last()->trigger();
        secondAfter = players->item(1)->text();
        click(editor, "ButtonCancel");
    });
    // A second editor opened after Cancel must still show the position order.
    EditDay(league_, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Full players"));
        secondNextTime = control<QListWidget>(editor, "ListBoxTitularPlayers")->item(1)->text();
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(secondBefore, LyonPlayer(2));
    EXPECT_EQ(secondAfter, LyonPlayer(3)) << "the goalkeeper, then the first defender";
    EXPECT_EQ(secondNextTime, LyonPlayer(3));
}

} // namespace
