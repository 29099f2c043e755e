/*
 * Tests TFormFindPlayer on the sample league rewritten through the data library's exported
 * functions. SetDataFile opens the file, SetPlayerName writes the given entries, SaveFile and
 * FreeFile store and release it, and only then is the file loaded as TLeagueDataExpanded for the
 * dialog. FillPlayerNames fills the name list and sends progress messages to the window it is
 * given, a plain QObject whose events ProgressMessages records through an event filter. The tests
 * then pick names, call ButtonFindClick, and run exec with a click queued through QTimer, checking
 * the lists, the enabled controls and the TResult the dialog fills in.
 */
#include "windows/leaguedialogs/FormFindPlayer.h"

#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "WindowMessage.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Handle = std::uint32_t;

// One SetPlayerName call on a slot of a team. An empty name leaves no player listed there, as the
// test without players shows.
struct PlayerEntry {
    std::int16_t team;
    std::int16_t player;
    const char* name; // Windows-1252
};

// The progress messages 1030 a window was sent, in order.
class ProgressMessages : public QObject {
public:
    // Each message's wParam and lParam, appended in the order they arrive.
    std::vector<std::pair<std::intptr_t, std::intptr_t>> received;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only platform::WindowMessage events are cast; any other event passes through untouched.
        if (event->type() == platform::WindowMessage::eventType) {
            const auto* message = static_cast<const platform::WindowMessage*>(event);
            if (message->message() == 1030)
                received.emplace_back(message->wParam(), message->lParam());
        }
        // Returns false so that every event still reaches the window.
        return false;
    }
};

class FindPlayer : public appbinding::DataLibraryTest {
protected:
    // The sample league (team 1: Juninho, then a deleted player; teams
    // "Olympique Lyon", "Malaga" with an a-acute, "Bayern", "Ajax") with
    // these player entries written over it.
    void Open(const std::vector<PlayerEntry>& players) {
        const std::string file = WriteSampleLeague();
        Handle handle = 0;
        std::uint16_t opened = 0;
        exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file.c_str(),
                                                                                &handle, &opened);
        // SetDataFile reports the handle through its pointer argument, and the test stops if the
        // handle stays 0.
        ASSERT_NE(handle, 0u);
        const auto setPlayer =
            exportOf<void (*)(Handle, std::int16_t, std::int16_t, const char*, std::uint8_t)>(
                "SetPlayerName");
        for (const PlayerEntry& entry : players)
            setPlayer(handle, entry.team, entry.player, entry.name, 1);
        // The entries reach the file only through SaveFile, and the handle is freed before
        // TLeagueDataExpanded reads the same file.
        exportOf<std::uint8_t (*)(Handle)>("SaveFile")(handle);
        exportOf<void (*)(Handle)>("FreeFile")(handle);
        // Held on the heap so that each test can build them after writing its entries. They are
        // declared in this order, so the dialog is destroyed first.
        league_ = std::make_unique<TLeagueDataExpanded>(file);
        context_ = std::make_unique<TLeagueDialogContext>(
            TLeagueDialogContext{*environment_.language, *league_, file});
        dialog_ = std::make_unique<TFormFindPlayer>(nullptr, *context_);
        // The filter must be in place before FillPlayerNames runs, since the progress goes to
        // window_.
        window_.installEventFilter(&progress_);
        dialog_->FillPlayerNames(&window_);
    }

    // Finds a child by object name; a missing control fails the test and returns null.
    template <typename Control> Control* Find(const char* name) const {
        auto* control = dialog_->findChild<Control*>(name);
        EXPECT_TRUE(control) << name;
        return control;
    }
    QStringList Names() const {
        QStringList names;
        const auto* combo = Find<QComboBox>("ComboBoxPlayerName");
        for (int i = 0; i < combo->count(); ++i)
            names.append(combo->itemText(i));
        return names;
    }
    QStringList Teams() const {
        QStringList teams;
        const auto* list = Find<QListWidget>("ListBoxTeams");
        for (int i = 0; i < list->count(); ++i)
            teams.append(list->item(i)->text());
        return teams;
    }
    bool Enabled(const char* name) const { return Find<QWidget>(name)->isEnabled(); }
    void SelectName(const QString& name) {
        auto* combo = Find<QComboBox>("ComboBoxPlayerName");
        // findText returns -1 for an unknown name, which leaves no name selected.
        combo->setCurrentIndex(combo->findText(name));
    }

    commandstest::ProgramEnvironment environment_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::unique_ptr<TLeagueDialogContext> context_;
    std::unique_ptr<TFormFindPlayer> dialog_;
    QObject window_;
    ProgressMessages progress_;
};

const QString malaga = QStringLiteral("M\u00e1laga");

// Team 1: Juninho, deleted, Zidane; team 2: Juninho, Ben Arfa; team 3: Andre
// with an e-acute; team 4 none.
const std::vector<PlayerEntry> squads = {
    {1, 3, "Zidane"}, {2, 1, "Juninho"}, {2, 2, "Ben Arfa"}, {3, 1, "Andr\xE9"}};

// Five players give four names: Juninho appears twice and the deleted player is skipped. André
// sorts first and is searched when the dialog opens, which finds only Bayern.
TEST_F(FindPlayer, ListsEachNameOnceSortedWithoutDeletedPlayersAndSearchesTheFirst) {
    Open(squads);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Find a player"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Andr\u00e9"), QStringLiteral("Ben Arfa"),
                                    QStringLiteral("Juninho"), QStringLiteral("Zidane")}));
    EXPECT_EQ(Find<QComboBox>("ComboBoxPlayerName")->currentIndex(), 0);
    EXPECT_EQ(Teams(), QStringList(QStringLiteral("Bayern")));
    EXPECT_EQ(Find<QListWidget>("ListBoxTeams")->currentRow(), 0);
    EXPECT_TRUE(Enabled("ButtonFind"));
    EXPECT_TRUE(Enabled("ButtonView"));
}

TEST_F(FindPlayer, ReportsEachTeamThenEachPlayerThenZeroes) {
    Open(squads);
    // Team 1 counts its deleted player: 3 + 2 + 1 + 0 entries.
    const std::vector<std::pair<std::intptr_t, std::intptr_t>> expected = {
        {1, 4}, {2, 4}, {3, 4}, {4, 4}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {0, 0}};
    // Four messages count teams 1 to 4 of 4, six count entries 1 to 6 of 6, and 0, 0 ends the
    // sequence.
    EXPECT_EQ(progress_.received, expected);
}

// Juninho plays for team 1 (Olympique Lyon) and team 2 (Málaga). Selecting a new name disables
// View until Find runs.
TEST_F(FindPlayer, ANameInTwoTeamsListsBothAndViewHandsBackTheChosenOne) {
    Open(squads);
    SelectName(QStringLiteral("Juninho"));
    EXPECT_FALSE(Enabled("ButtonView"));
    dialog_->ButtonFindClick();
    EXPECT_EQ(Teams(), QStringList({malaga, QStringLiteral("Olympique Lyon")}));
    EXPECT_TRUE(Enabled("ButtonView"));

    TFormFindPlayer::TResult result;
    dialog_->SetResult(&result);
    // exec runs its own event loop, so the click is queued to fire once the dialog is running.
    QTimer::singleShot(0, dialog_.get(), [this] { Find<QPushButton>("ButtonView")->click(); });
    // View ends the dialog with 1 and fills in the chosen name and team, the team in the bytes the
    // league holds.
    EXPECT_EQ(dialog_->exec(), 1);
    EXPECT_EQ(result.player, "Juninho");
    EXPECT_EQ(result.team, "M\xE1laga");
}

TEST_F(FindPlayer, AnotherNameDisablesViewUntilTheNextSearch) {
    Open(squads);
    SelectName(QStringLiteral("Zidane"));
    EXPECT_FALSE(Enabled("ButtonView"));
    EXPECT_EQ(Teams(), QStringList(QStringLiteral("Bayern"))) << "the former search stays";
    dialog_->ButtonFindClick();
    EXPECT_EQ(Teams(), QStringList(QStringLiteral("Olympique Lyon")));
    EXPECT_TRUE(Enabled("ButtonView"));
}

TEST_F(FindPlayer, ATeamWithTwoPlayersOfTheNameIsListedOnce) {
    // Slot 3 of team 1 is overwritten with Juninho, so team 1 holds him twice, yet Olympique Lyon
    // is listed once.
    Open({{1, 3, "Juninho"}});
    EXPECT_EQ(Names(), QStringList(QStringLiteral("Juninho")));
    EXPECT_EQ(Teams(), QStringList(QStringLiteral("Olympique Lyon")));
}

TEST_F(FindPlayer, ALeagueWithoutPlayersDisablesTheListFindAndView) {
    // Blanking Juninho leaves team 1 only its deleted player, so no name remains anywhere.
    Open({{1, 1, ""}});
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(Teams().isEmpty());
    EXPECT_FALSE(Enabled("ComboBoxPlayerName"));
    EXPECT_FALSE(Enabled("ButtonFind"));
    EXPECT_FALSE(Enabled("ButtonView"));
    // Teams are still counted, but no player message comes before the closing 0, 0.
    const std::vector<std::pair<std::intptr_t, std::intptr_t>> expected = {
        {1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 0}};
    EXPECT_EQ(progress_.received, expected);
}

TEST_F(FindPlayer, CloseEmptiesTheResultAndTheCloseBoxLeavesIt) {
    Open(squads);
    TFormFindPlayer::TResult result{"Someone", "Somewhere"};
    dialog_->SetResult(&result);
    // reject sets the result to 2 without touching the result's fields.
    dialog_->reject();
    EXPECT_EQ(dialog_->result(), 2);
    EXPECT_EQ(result.player, "Someone");
    EXPECT_EQ(result.team, "Somewhere");

    QTimer::singleShot(0, dialog_.get(), [this] { Find<QPushButton>("ButtonClose")->click(); });
    // Clicking ButtonClose ends exec with 2 and empties both fields.
    EXPECT_EQ(dialog_->exec(), 2);
    EXPECT_TRUE(result.player.empty());
    EXPECT_TRUE(result.team.empty());
}

} // namespace
