/*
 * Tests the exported picker functions by looking each one up by name through host().fn and calling
 * it through a matching function pointer type, while a ModalDriver lambda drives the modal dialog
 * it opens. The lambda reads list rows, moves the selection and clicks a button, and the test then
 * checks the result flag and the text written into GuardedBuffer references. Select is expected to
 * give 1 and Cancel 0, leaving the buffers as they were. Every call takes as its first argument
 * the league handle that the fixture gets by writing and opening a small four-team league.
 */
#include "ExportFixture.h"

#include <QAbstractButton>
#include <QListWidget>

using namespace datadialogstest;

namespace {

using TeamPicker = void (*)(std::uint32_t, char**, std::uint16_t*);
using PlayerPicker = void (*)(std::uint32_t, char**, char**, std::uint16_t*);
using GamePicker2 = void (*)(std::uint32_t, std::uint16_t, char**, char**, std::uint16_t*);
using GamePicker = void (*)(std::uint32_t, char**, char**, std::uint16_t*);

// Gathers the item texts of a QListWidget and of a QComboBox with the given object name, in that
// order; the result is empty when neither is found.
QStringList Rows(QWidget* dialog, const char* list) {
    QStringList rows;
    if (auto* box = dialog->findChild<QListWidget*>(QLatin1String(list)))
        for (int row = 0; row < box->count(); ++row)
            rows << box->item(row)->text();
    if (auto* box = dialog->findChild<QComboBox*>(QLatin1String(list)))
        for (int row = 0; row < box->count(); ++row)
            rows << box->itemText(row);
    return rows;
}

class PickerExportsTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        // The expectations below take team 3 (the loved team) as Bayern and team 2 as Malaga.
        // Entries named PLAYERDELETED are expected to be left out of player lists. The withdrawal
        // on team 4 is expected to keep it out of DlgSelectGame but not out of DlgSelectGame2.
        league_ = Open(WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
            league.SetLovedTeam(3);
            league.SetPlayerName(2, 1, 1, "Casillas");
            league.SetPlayerName(2, 2, 4, "PLAYERDELETED");
            league.SetPlayerName(2, 3, 3, "Baraja");
            league.SetWithdrawal(4, 254, 0, 1, 1);
            // Sorted lists ignore letter case.
            league.SetTeamName(4, "ajax");
            league.SetPlayerName(2, 4, 4, "Zidane");
            league.SetPlayerName(2, 5, 4, "van Nistelrooy");
        }));
    }
    std::uint32_t league_ = 0;
};

TEST_F(PickerExportsTest, TheTeamPickerOpensOnTheFavouriteAndAnswersTheChosenName) {
    GuardedBuffer team("before");
    // Starts at 9 so that a call which never writes the flag fails both the 1 and the 0 checks.
    std::uint16_t result = 9;
    QString preselected;
    QStringList rows;
    ModalDriver choose([&](QWidget* dialog) {
        auto* list = control<QListWidget>(dialog, "ListBoxTeams");
        preselected = list->currentItem()->text();
        rows = Rows(dialog, "ListBoxTeams");
        // The row is looked up in the collected texts because the list is sorted, so Malaga's
        // index depends on the other names.
        list->setCurrentRow(rows.indexOf("Malaga"));
        click(dialog, "ButtonSelect");
    });
    host().fn<TeamPicker>("DlgSelectTeam")(league_, team.reference(), &result);
    EXPECT_EQ(preselected, QStringLiteral("Bayern"));
    // The lowercase "ajax" comes first, so the sort ignores letter case.
    EXPECT_EQ(rows, (QStringList{"ajax", "Bayern", "Lyon", "Malaga"}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(team.text(), "Malaga");
    EXPECT_TRUE(team.intact());

    // The buffer still holds "Malaga" from the first call, so a cancel that wrote anything would
    // show.
    ModalDriver cancel([](QWidget* dialog) { click(dialog, "ButtonCancel"); });
    host().fn<TeamPicker>("DlgSelectTeam")(league_, team.reference(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(team.text(), "Malaga");

    // A handle 1000 past the opened league is expected to match no league and to answer 0.
    host().fn<TeamPicker>("DlgSelectTeam")(league_ + 1000, team.reference(), &result);
    EXPECT_EQ(result, 0);
}

TEST_F(PickerExportsTest, ThePlayerPickerListsTheLivingPlayersOfTheChosenTeam) {
    GuardedBuffer team("Lyon");
    GuardedBuffer player("Nobody");
    std::uint16_t result = 9;
    QStringList players;
    bool emptyTeamSelectable = true;
    ModalDriver choose([&](QWidget* dialog) {
        auto* teams = control<QListWidget>(dialog, "ListBoxTeams");
        teams->setCurrentRow(Rows(dialog, "ListBoxTeams").indexOf("Lyon"));
        // Lyon has no players in this league, so Select must be disabled while it is chosen.
        emptyTeamSelectable = control<QAbstractButton>(dialog, "ButtonSelect")->isEnabled();
        teams->setCurrentRow(Rows(dialog, "ListBoxTeams").indexOf("Malaga"));
        // Expected to exclude the PLAYERDELETED entry and to sort without regard to case, so "van
        // Nistelrooy" comes before "Zidane".
        players = Rows(dialog, "ListBoxPlayers");
        // Row 1 of the sorted list ["Baraja", "Casillas", ...] is Casillas, the name checked
        // below.
        control<QListWidget>(dialog, "ListBoxPlayers")->setCurrentRow(1);
        click(dialog, "ButtonSelect");
    });
    host().fn<PlayerPicker>("DlgSelectPlayer")(league_, team.reference(), player.reference(),
                                               &result);
    EXPECT_FALSE(emptyTeamSelectable);
    EXPECT_EQ(players, (QStringList{"Baraja", "Casillas", "van Nistelrooy", "Zidane"}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(team.text(), "Malaga");
    EXPECT_EQ(player.text(), "Casillas");

    // Fresh buffers keep the cancel check independent of what the first call wrote.
    GuardedBuffer keptTeam("Lyon");
    GuardedBuffer keptPlayer("Nobody");
    ModalDriver cancel([](QWidget* dialog) { click(dialog, "ButtonCancel"); });
    host().fn<PlayerPicker>("DlgSelectPlayer")(league_, keptTeam.reference(),
                                               keptPlayer.reference(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(keptTeam.text(), "Lyon");
    EXPECT_EQ(keptPlayer.text(), "Nobody");
}

TEST_F(PickerExportsTest, TheGamePickerNeedsTwoTeamsAndLeavesExcludedOnesOutUnlessAsked) {
    struct Case {
        bool secondVariant;
        QStringList teams;
    };
    // DlgSelectGame is expected to leave out the withdrawn team "ajax", while DlgSelectGame2
    // called with 1 lists it.
    for (const Case& c : {Case{false, {"Bayern", "Lyon", "Malaga"}},
                          Case{true, {"ajax", "Bayern", "Lyon", "Malaga"}}}) {
        GuardedBuffer home;
        GuardedBuffer away;
        std::uint16_t result = 9;
        QStringList rows;
        bool sameTeamSelectable = true;
        ModalDriver choose([&](QWidget* dialog) {
            rows = Rows(dialog, "ComboBoxHome");
            auto* homeBox = control<QComboBox>(dialog, "ComboBoxHome");
            auto* awayBox = control<QComboBox>(dialog, "ComboBoxAway");
            // Copying the home index makes both boxes name the same team, which must disable
            // Select.
            awayBox->setCurrentIndex(homeBox->currentIndex());
            sameTeamSelectable = control<QAbstractButton>(dialog, "ButtonSelect")->isEnabled();
            homeBox->setCurrentIndex(rows.indexOf("Lyon"));
            awayBox->setCurrentIndex(rows.indexOf("Bayern"));
            click(dialog, "ButtonSelect");
        });
        if (c.secondVariant)
            host().fn<GamePicker2>("DlgSelectGame2")(league_, 1, home.reference(), away.reference(),
                                                     &result);
        else
            host().fn<GamePicker>("DlgSelectGame")(league_, home.reference(), away.reference(),
                                                   &result);
        EXPECT_EQ(rows, c.teams);
        EXPECT_FALSE(sameTeamSelectable);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(home.text(), "Lyon");
        EXPECT_EQ(away.text(), "Bayern");
    }
    // Cancel is checked only through DlgSelectGame; "H" must survive unchanged.
    GuardedBuffer home("H");
    GuardedBuffer away("A");
    std::uint16_t result = 9;
    ModalDriver cancel([](QWidget* dialog) { click(dialog, "ButtonCancel"); });
    host().fn<GamePicker>("DlgSelectGame")(league_, home.reference(), away.reference(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(home.text(), "H");
}

} // namespace
