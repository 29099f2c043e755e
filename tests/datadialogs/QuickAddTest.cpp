/*
 * Tests the small add, edit and transfer dialogs of the matchday editor against an in-memory
 * league of four teams. Each test shows its dialog through Run while a ModalDriver lambda types,
 * selects and clicks, then reads the league to see which entry changed. The tests also check when
 * the Add button is enabled, check through MessageAnswer that a full table is refused with one
 * message, and check that texts are not clipped in any language library. SetUp starts TDataLibrary
 * and loads the English language library before any dialog is built, and TearDown stops it again.
 */
#include "ClippedTexts.h"
#include "DataLibrary.h"
#include "DataSettings.h"
#include "EditDayLeague.h"
#include "FrmPlayerMgt.h"
#include "FrmPlayerMove.h"
#include "FrmRefereeMgr.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace datadialogstest;

namespace {

// The data library's frame started over the English language library, with
// a league of four teams in memory that the dialogs change.
class QuickAddTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
        TDataLibrary::instance().Start(nullptr, {}, 0);
        TDataLibrary::instance().langMgr()->LoadLanguageLibrary("brezolen.dll");
        data::DataSettings::current().setDataFolder(folder_.path());
        QString fileName = QStringLiteral("liga.chp");
        // Every test relies on teams 1 to 4, so the test stops here if the file cannot be created.
        ASSERT_TRUE(league_.CreateFile("Land", "Liga", 2003, 2004, 4, 6, fileName));
        for (const auto& [team, name] :
             {std::pair{1, "Lyon"}, {2, "Malaga"}, {3, "Bayern"}, {4, "Ajax"}})
            league_.SetTeamName(static_cast<std::int16_t>(team), name);
    }
    void TearDown() override { TDataLibrary::instance().Stop(); }

    // Shows the dialog while the action drives it; answers its result.
    static int Run(TDlgForm& dialog, const std::function<void(QWidget*)>& action) {
        // The driver is constructed before runModal so that it is in place when the modal loop
        // starts; it lives until the dialog returns.
        ModalDriver driver(action);
        return dialog.runModal();
    }
    static void Type(QWidget* dialog, const QString& name) {
        dialog->findChild<QLineEdit*>(QStringLiteral("EditName"))->setText(name);
    }
    // The name and position of a player entry.
    std::pair<std::string, int> Player(int team, int number) {
        std::uint8_t position = 0;
        std::string name;
        league_.GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(number),
                              position, name);
        return {name, position};
    }
    static bool Enabled(QWidget* dialog, const char* button) {
        return dialog->findChild<QPushButton*>(QLatin1String(button))->isEnabled();
    }

    testsupport::TempFolder folder_;
    data::TLeagueData league_;
};

TEST_F(QuickAddTest, ARefereeIsAddedUnlessTheNameIsTakenInAnyCase) {
    // REFEREEDELETED marks entry 2 as a free slot between two taken ones.
    league_.SetRefereeName(1, "Collina");
    league_.SetRefereeName(2, "REFEREEDELETED");
    league_.SetRefereeName(3, "Merk");
    TFormRefereeMgr dialog(nullptr);
    dialog.SetLeague(&league_);
    bool emptyAllowed = true;
    bool takenAllowed = true;
    const int result = Run(dialog, [&](QWidget* form) {
        emptyAllowed = Enabled(form, "ButtonAdd");
        // The name is taken by "Collina" in a different case, so Add must be disabled.
        Type(form, "COLLINA");
        takenAllowed = Enabled(form, "ButtonAdd");
        Type(form, "Frisk");
        click(form, "ButtonAdd");
    });
    EXPECT_FALSE(emptyAllowed);
    EXPECT_FALSE(takenAllowed);
    EXPECT_EQ(result, QDialog::Accepted);
    // The new name goes into the deleted slot 2, not after Merk in slot 4.
    EXPECT_EQ(league_.GetRefereeName(2), "Frisk") << "the deleted entry is reused";
}

TEST_F(QuickAddTest, AFullRefereeTableIsRefusedWithAnError) {
    const int limit =
        static_cast<int>(league_.GetLimit(data::TLeagueDataTemplate::RefereesPerLeague));
    // Fills every entry from 1 to the league's referee limit, so no free slot is left.
    for (int referee = 1; referee <= limit; ++referee)
        league_.SetRefereeName(static_cast<std::int16_t>(referee),
                               "Referee " + std::to_string(referee));
    // Answers each message box shown by pressing "Button3" and records its text in messages.
    MessageAnswer answer("Button3");
    TFormRefereeMgr dialog(nullptr);
    dialog.SetLeague(&league_);
    const int result = Run(dialog, [](QWidget* form) {
        Type(form, "Frisk");
        click(form, "ButtonAdd");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(answer.messages.size(), 1);
    EXPECT_TRUE(answer.messages[0].contains(QStringLiteral("full")))
        << answer.messages[0].toStdString();
    // None of the entries may have been overwritten by the refused name.
    for (int referee = 1; referee <= limit; ++referee)
        EXPECT_NE(league_.GetRefereeName(static_cast<std::int16_t>(referee)), "Frisk");
}

TEST_F(QuickAddTest, APlayerTakesTheFirstFreeEntryAndAFullTeamIsRefused) {
    league_.SetPlayerName(2, 1, 1, "Casillas");
    league_.SetPlayerName(2, 2, 2, "PLAYERDELETED");
    league_.SetPlayerName(2, 3, 3, "Baraja");
    TFormPlayerMgt add(nullptr);
    add.SetLeague(&league_, 2);
    bool takenAllowed = true;
    const int result = Run(add, [&](QWidget* form) {
        Type(form, "casillas");
        takenAllowed = Enabled(form, "ButtonAdd");
        Type(form, "Raul");
        // Row 3 of the position list is stored as position 4, as checked below.
        form->findChild<QListWidget*>(QStringLiteral("ListBoxPlayersJob"))->setCurrentRow(3);
        click(form, "ButtonAdd");
    });
    EXPECT_FALSE(takenAllowed);
    EXPECT_EQ(result, QDialog::Accepted);
    // Entry 2 was the deleted slot, so it is the first free entry and takes the new player.
    EXPECT_EQ(Player(2, 2), std::make_pair(std::string("Raul"), 4));

    const int limit = static_cast<int>(league_.GetLimit(data::TLeagueDataTemplate::PlayersPerTeam));
    // Fills team 3 up to the per-team limit so that a further add must be refused.
    for (int player = 1; player <= limit; ++player)
        league_.SetPlayerName(3, static_cast<std::int16_t>(player), 2,
                              "Player " + std::to_string(player));
    MessageAnswer answer("Button3");
    TFormPlayerMgt full(nullptr);
    full.SetLeague(&league_, 3);
    EXPECT_EQ(Run(full,
                  [](QWidget* form) {
                      Type(form, "Kahn");
                      click(form, "ButtonAdd");
                  }),
              QDialog::Rejected);
    EXPECT_EQ(answer.messages.size(), 1);
    EXPECT_FALSE(league_.CanAddPlayer(3));
}

// A player name holds no more characters than a league file keeps of it, so
// that the player added is the player saved.
TEST_F(QuickAddTest, APlayerNameHoldsWhatTheFileKeeps) {
    // 29 characters, the most a player name may hold.
    const std::string longest = "Jose Antonio Reyes Calderon 1";
    ASSERT_EQ(longest.size(), 29u);
    TFormPlayerMgt add(nullptr);
    add.SetLeague(&league_, 1);
    std::string typed;
    const int result = Run(add, [&](QWidget* form) {
        // One character too many is typed, and the edit is expected to refuse the 30th.
        Type(form, QString::fromStdString(longest + 'X'));
        typed = form->findChild<QLineEdit*>(QStringLiteral("EditName"))->text().toStdString();
        click(form, "ButtonAdd");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(typed, longest) << "the 30th character is refused";
    EXPECT_EQ(Player(1, 1).first, longest);
}

TEST_F(QuickAddTest, EditingAPlayerNeedsAChangeOfNameOrPosition) {
    league_.SetPlayerName(1, 1, 3, "Juninho");
    TFormPlayerMgt edit(nullptr);
    edit.SetLeague(&league_, 1);
    // Switches the dialog to editing entry 1 of team 1 instead of adding.
    edit.SetPlayer(1);
    bool unchangedAllowed = true;
    bool positionAllowed = false;
    bool emptyNameAllowed = true;
    const int result = Run(edit, [&](QWidget* form) {
        unchangedAllowed = Enabled(form, "ButtonAdd");
        form->findChild<QListWidget*>(QStringLiteral("ListBoxPlayersJob"))->setCurrentRow(3);
        positionAllowed = Enabled(form, "ButtonAdd");
        Type(form, QString());
        emptyNameAllowed = Enabled(form, "ButtonAdd");
        // Restoring the unchanged name keeps Add enabled because the position has changed from 3
        // to 4.
        Type(form, QStringLiteral("Juninho"));
        click(form, "ButtonAdd");
    });
    EXPECT_FALSE(unchangedAllowed);
    EXPECT_TRUE(positionAllowed);
    EXPECT_FALSE(emptyNameAllowed) << "an empty name would hide the players after it";
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Player(1, 1), std::make_pair(std::string("Juninho"), 4));
}

// Team 1 is the target, so its own name is left out of the team box, and Ajax's Juninho is left
// out because team 1 already has a Juninho.
TEST_F(QuickAddTest, ATransferOffersOtherTeamsAndPlayersTheTargetLacks) {
    league_.SetPlayerName(1, 1, 3, "Juninho");
    league_.SetPlayerName(4, 1, 1, "Van der Sar");
    league_.SetPlayerName(4, 2, 3, "Juninho");
    league_.SetPlayerName(4, 3, 4, "PLAYERDELETED");
    league_.SetPlayerName(4, 4, 4, "Ibrahimovic");
    TFormPlayerMove move(nullptr);
    move.SetLeague(&league_, 1);
    QStringList teams;
    QStringList players;
    const int result = Run(move, [&](QWidget* form) {
        auto* box = form->findChild<QComboBox*>(QStringLiteral("ComboBoxTeamPlayersTeams"));
        for (int row = 0; row < box->count(); ++row)
            teams << box->itemText(row);
        box->setCurrentIndex(teams.indexOf("Ajax"));
        auto* list = form->findChild<QListWidget*>(QStringLiteral("ListBoxTeamPlayersPlayers"));
        for (int row = 0; row < list->count(); ++row)
            players << list->item(row)->text();
        list->setCurrentRow(players.indexOf("Van der Sar"));
        click(form, "ButtonPlayersMove");
    });
    EXPECT_EQ(teams, (QStringList{"Ajax", "Bayern", "Malaga"}));
    // The deleted entry and the duplicate Juninho are left out, and the rest are sorted by name.
    EXPECT_EQ(players, (QStringList{"Ibrahimovic", "Van der Sar"}));
    EXPECT_EQ(result, QDialog::Accepted);
    // Entry 1 of team 1 is taken by Juninho, so the moved player lands in entry 2 and keeps
    // position 1.
    EXPECT_EQ(Player(1, 2), std::make_pair(std::string("Van der Sar"), 1));
    EXPECT_EQ(Player(4, 1).first, "Van der Sar") << "the source team keeps its player";
}

// The three small dialogs of the matchday editor show their texts whole in
// every language.
TEST_F(QuickAddTest, TheDialogsShowTheirTextsWholeInEveryLanguage) {
    league_.SetPlayerName(1, 1, 3, "Juninho");
    QStringList clipped;
    // Shows the dialog, adds each clipped text under the given label, and then rejects it so that
    // Run returns.
    const auto check = [&](TDlgForm& dialog, const QString& name) {
        Run(dialog, [&](QWidget* form) {
            for (const QString& text : testsupport::ClippedTexts(*form))
                clipped << name + ": " + text;
            static_cast<QDialog*>(form)->reject();
        });
    };
    for (const char* language : {"brezolen.dll", "brezolfr.dll", "brezolde.dll", "brezolesp.dll",
                                 "BrezolPort.dll", "brezolgr.dll", "brezolgren.dll"}) {
        // Each language library is loaded before the dialogs are built, so every dialog takes its
        // texts from that language.
        TDataLibrary::instance().langMgr()->LoadLanguageLibrary(language);
        const QString prefix = QLatin1String(language) + " / ";
        TFormRefereeMgr referee(nullptr);
        referee.SetLeague(&league_);
        check(referee, prefix + "referee");
        TFormPlayerMgt player(nullptr);
        player.SetLeague(&league_, 2);
        check(player, prefix + "player");
        TFormPlayerMove move(nullptr);
        move.SetLeague(&league_, 2);
        check(move, prefix + "player move");
    }
    // Every clipped text from every language is printed at once, so one run reports all of them.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

} // namespace
