// Two players, or two referees, of one name (an import brings them): every
// row of the editors' lists acts on its own entry, whatever the action (a
// drag, a click, a mark, a popup command, Update, Delete), and a player or
// referee added takes an entry no game names. Each case compares every value
// of the saved file with the file before.
#include "EditorDriving.h"
#include "ExportFixture.h"
#include "FileValues.h"

#include <functional>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace datadialogstest;

namespace {

// Matchday 1 of PlayFirstMatchday (Lyon 2:1 Malaga, Bayern 0:0 Ajax, no
// event) with a namesake for two of Lyon's players: Player A, the goalkeeper
// of entry 1, and a forward of entry 15; Player L, a defender of entry 12,
// and a forward of entry 16. Sorted by position, each goalkeeper or defender
// comes before his forward namesake. Lyon's line-up is entries 1 to 11 in
// positions 1 to 11, each with the mark of his position; every other mark
// is none, as the editor saves it. The referees are Merk (1), Collina (2),
// who refereed game 1.2, and another Collina (3).
void Namesakes(data::TLeagueData& league) {
    PlayFirstMatchday(league);
    league.SetPlayerName(1, 15, 4, "Player A");
    league.SetPlayerName(1, 16, 4, "Player L");
    for (std::int16_t game = 1; game <= 2; ++game) {
        league.SetMarkMatch(1, game, 255);
        for (std::int16_t side = 1; side <= 2; ++side)
            for (std::int16_t slot = 1; slot <= 14; ++slot)
                league.SetMarkPlayerMatch(1, game, side, slot, -1);
    }
    for (std::int16_t position = 1; position <= 11; ++position) {
        league.SetFullPlayer(1, 1, 1, position, position);
        league.SetMarkPlayerMatch(1, 1, 1, position, position);
    }
    league.SetRefereeName(3, "Collina");
    league.SetRefereeMatch(1, 2, 2);
}

// Player A the forward plays instead of Player K: both Player A stand in the
// line-up.
void BothPlayerAPlay(data::TLeagueData& league) {
    league.SetFullPlayer(1, 1, 1, 11, 15);
}

// Malaga's entry 3 was deleted while a game still names it (a card of game
// 1.1), as an older file or another program leaves it.
void DeletedMalagaPlayerBooked(data::TLeagueData& league) {
    league.SetPlayerName(2, 3, 1, "PLAYERDELETED");
    league.SetCardName(1, 1, 2, 1, 3);
    league.SetCardMinute(1, 1, 2, 1, 50);
    league.SetCardType(1, 1, 2, 1, 1);
}

// Referee entry 4 was deleted while game 1.2 still names it.
void DeletedRefereeOfAGame(data::TLeagueData& league) {
    league.SetRefereeName(4, "REFEREEDELETED");
    league.SetRefereeMatch(1, 2, 4);
}

// The values of Lyon's side of game 1.1.
std::string Lyon(const std::string& what) {
    return "1.1 side 1 " + what;
}

// Every mark of Lyon's line-up given `step` from the mark popup.
ValueChanges AllMarks(int step) {
    ValueChanges changes;
    for (int position = 1; position <= 11; ++position) {
        if (position != step)
            changes[Lyon("player mark " + std::to_string(position))] = {std::to_string(position),
                                                                        std::to_string(step)};
    }
    return changes;
}

enum class Editor { Matchday, League };

struct NamesakeCase {
    const char* name;
    std::function<void(data::TLeagueData&)> shape;
    Editor editor;
    // Drives the editor; Save follows.
    std::function<void(QWidget* editor)> act;
    ValueChanges expected;
};

// The referee row of that name whose Delete is enabled: the one no game names.
void ChooseUnusedReferee(QWidget* editor, const QString& name) {
    auto* referees = control<QListWidget>(editor, "ListBoxReferees");
    for (int nth = 0; nth < referees->findItems(name, Qt::MatchExactly).size(); ++nth) {
        Choose(editor, "ListBoxReferees", name, nth);
        if (control<QAbstractButton>(editor, "ButtonRefereeDelete")->isEnabled())
            return;
    }
    ADD_FAILURE() << "no row of the unused " << name.toStdString();
}

const NamesakeCase cases[] = {
    {"MarksGivenToTwoNamesakesOfALineUp",
     BothPlayerAPlay,
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Marks"));
         Choose(editor, "ListBoxMarkPlayerPlayers", LyonPlayer(1), 0);
         ChooseRow(editor, "ListBoxMarkPlayerMarks", 3 + 1);
         Choose(editor, "ListBoxMarkPlayerPlayers", LyonPlayer(1), 1);
         ChooseRow(editor, "ListBoxMarkPlayerMarks", 17 + 1);
     },
     {{Lyon("player mark 1"), {"1", "3"}}, {Lyon("player mark 11"), {"11", "17"}}}},
    {"AMarkGivenToEveryPlayerReachesBothNamesakes", BothPlayerAPlay, Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Marks"));
         Popup(editor, "MarkPopup", QStringLiteral("2.00"));
     },
     AllMarks(4)},
    {"TheUnusedNamesakeDraggedIntoTheLineUp",
     {},
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Full players"));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularSelected", "ListBoxTitularPlayers", LyonPlayer(11)));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", LyonPlayer(1)));
     },
     {{Lyon("line-up 11"), {"11", "15"}}, {Lyon("player mark 11"), {"11", "-1"}}}},
    {"ASubstitutionBetweenNamesakes",
     BothPlayerAPlay,
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Substitutes"));
         Choose(editor, "ListBoxSubstituteTitular", LyonPlayer(1), 1);
         Choose(editor, "ListBoxSubstituteSelected", LyonPlayer(12), 1);
         Choose(editor, "ListBoxSubstituteMinute", QStringLiteral("60"));
     },
     // The first substitution of the side gives the player who came in the
     // default mark, none for 30 minutes, which clears the mark of the
     // player he replaced.
     {{Lyon("in 1"), {"0", "16"}},
      {Lyon("out 1"), {"0", "15"}},
      {Lyon("substitution minute 1"), {"0", "60"}},
      {Lyon("player mark 11"), {"11", "-1"}}}},
    {"TheSubstitutionOfTheSecondNamesakeDeleted",
     [](data::TLeagueData& league) {
         BothPlayerAPlay(league);
         league.SetSubstitute(1, 1, 1, 1, 16, 15, 60);
         league.SetSubstitute(1, 1, 1, 2, 12, 1, 70);
         league.SetMarkPlayerMatch(1, 1, 1, 12, 5);
         league.SetMarkPlayerMatch(1, 1, 1, 13, 6);
     },
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Substitutes"));
         Choose(editor, "ListBoxSubstituteTitular", LyonPlayer(1), 1);
         click(editor, "ButtonSubstituteDelete");
     },
     {{Lyon("in 1"), {"16", "12"}},
      {Lyon("out 1"), {"15", "1"}},
      {Lyon("substitution minute 1"), {"60", "70"}},
      {Lyon("in 2"), {"12", "0"}},
      {Lyon("out 2"), {"1", "0"}},
      {Lyon("substitution minute 2"), {"70", "0"}},
      {Lyon("player mark 12"), {"5", "6"}},
      {Lyon("player mark 13"), {"6", "-1"}}}},
    // Goal 1 given to the second Player A; goal 2, the second Player L's,
    // shown and saved again as it stands.
    {"ScorersAmongNamesakes",
     [](data::TLeagueData& league) {
         league.SetScorerName(1, 1, 1, 2, 16);
         league.SetScorerMinute(1, 1, 1, 2, 70);
         league.SetScorerType(1, 1, 1, 2, 1);
     },
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Scorers"));
         Choose(editor, "ListBoxScorerName", LyonPlayer(1), 1);
         Choose(editor, "ListBoxScorerMinute", QStringLiteral("20"));
         ChooseRow(editor, "ListBoxScorerType", 2);
         click(editor, "ButtonScorerSave");
         auto* goals = control<QComboBox>(editor, "ComboBoxScorerGoal");
         goals->setCurrentIndex(1);
         emit goals->activated(1);
         click(editor, "ButtonScorerSave");
     },
     {{Lyon("scorer 1"), {"0", "15"}},
      {Lyon("goal minute 1"), {"0", "20"}},
      {Lyon("goal kind 1"), {"0", "255"}}}},
    {"ACardOfTheSecondNamesake",
     {},
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Cards"));
         Choose(editor, "ListBoxCardPlayers", LyonPlayer(1), 1);
         Choose(editor, "ListBoxCardMinute", QStringLiteral("30"));
         ChooseRow(editor, "ListBoxCardType", 0);
         click(editor, "ButtonCardSave");
     },
     {{Lyon("card 1"), {"0", "15"}},
      {Lyon("card minute 1"), {"0", "30"}},
      {Lyon("card colour 1"), {"0", "1"}}}},
    {"AMissedPenaltyOfTheSecondNamesake",
     {},
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Missed penalties"));
         Choose(editor, "ListBoxMissedPenaltiesName", LyonPlayer(1), 1);
         Choose(editor, "ListBoxMissedPenaltiesMinute", QStringLiteral("40"));
         click(editor, "ButtonMissedPenaltiesAdd");
     },
     {{Lyon("missed penalty 1"), {"0", "15"}}, {Lyon("missed minute 1"), {"0", "40"}}}},
    {"APassOfTheSecondNamesake",
     {},
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Passes"));
         EXPECT_TRUE(Drag(editor, "ListBoxPassesPlayers", "ListBoxPassesPasses", LyonPlayer(1), 1));
     },
     {{Lyon("pass 1"), {"0", "15"}}}},
    {"TheSecondNamesakeAbsent",
     {},
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Players who didn't played"));
         EXPECT_TRUE(Drag(editor, "ListBoxPlayerNoPlayPlayers", "ListBoxPlayerNoPlayNone",
                          LyonPlayer(12), 1));
     },
     {{Lyon("absent 1"), {"0", "16"}}}},
    // The first Player A scored goal 1; "Edit a player" on the second edits
    // the second.
    {"EditAPlayerOnTheSecondNamesake",
     [](data::TLeagueData& league) {
         league.SetScorerName(1, 1, 1, 1, 1);
         league.SetScorerMinute(1, 1, 1, 1, 23);
         league.SetScorerType(1, 1, 1, 1, 255);
     },
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Scorers"));
         Choose(editor, "ListBoxScorerName", LyonPlayer(1), 1);
         ModalDriver edit(
             [](QWidget* dialog) {
                 control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("Player O"));
                 control<QListWidget>(dialog, "ListBoxPlayersJob")->setCurrentRow(2);
                 click(dialog, "ButtonAdd");
             },
             QStringLiteral("FormPlayerMgt"));
         Popup(editor, "GamePopup", QStringLiteral("Edit a player"));
     },
     {{"team 1 player 15 name", {"Player A", "Player O"}},
      {"team 1 player 15 position", {"4", "3"}}}},
    {"TheSecondNamesakeTransferredToAnEntryNoGameNames",
     DeletedMalagaPlayerBooked,
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Scorers"));
         ChooseRow(editor, "ListBoxScorerTeam", 1);
         Choose(editor, "ListBoxScorerName", QStringLiteral("Raul"));
         ModalDriver transfer(
             [](QWidget* dialog) {
                 auto* teams = control<QComboBox>(dialog, "ComboBoxTeamPlayersTeams");
                 teams->setCurrentIndex(teams->findText(QStringLiteral("Lyon")));
                 Choose(dialog, "ListBoxTeamPlayersPlayers", LyonPlayer(1), 1);
                 click(dialog, "ButtonPlayersMove");
             },
             QStringLiteral("FormPlayerMove"));
         Popup(editor, "GamePopup", QStringLiteral("Transfer"));
     },
     {{"team 2 player 4 name", {"", "Player A"}}, {"team 2 player 4 position", {"0", "4"}}}},
    {"APlayerAddedFromThePopupTakesAnEntryNoGameNames",
     DeletedMalagaPlayerBooked,
     Editor::Matchday,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Scorers"));
         ChooseRow(editor, "ListBoxScorerTeam", 1);
         ModalDriver add(
             [](QWidget* dialog) {
                 control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("Salgado"));
                 click(dialog, "ButtonAdd");
             },
             QStringLiteral("FormPlayerMgt"));
         Popup(editor, "GamePopup", QStringLiteral("Add a player"));
     },
     {{"team 2 player 4 name", {"", "Salgado"}}, {"team 2 player 4 position", {"0", "1"}}}},
    // The referee list: Unknown, Collina (2), Collina (3), Merk. Game 1.1
    // gets the second Collina; game 1.2, his, is shown and saved as it stands.
    {"RefereesOfOneNameInTheResultsPage",
     [](data::TLeagueData& league) { league.SetRefereeMatch(1, 2, 3); },
     Editor::Matchday,
     [](QWidget* editor) {
         control<QComboBox>(editor, "ComboBoxFixtureRefereeName")->setCurrentIndex(2);
         click(editor, "ButtonGameNext");
     },
     {{"1.1 referee", {"0", "3"}}}},
    {"ARefereeAddedFromThePopupTakesAnEntryNoGameNames",
     DeletedRefereeOfAGame,
     Editor::Matchday,
     [](QWidget* editor) {
         ModalDriver add(
             [](QWidget* dialog) {
                 control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("Frisk"));
                 click(dialog, "ButtonAdd");
             },
             QStringLiteral("FormRefereeMgr"));
         Popup(editor, "RefereePopup", QStringLiteral("Add a referee"));
     },
     {{"referee 5", {"", "Frisk"}}}},
    {"TheUnusedOfTwoRefereesOfOneNameRenamed",
     {},
     Editor::League,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Referees"));
         ChooseUnusedReferee(editor, QStringLiteral("Collina"));
         control<QLineEdit>(editor, "EditRefereeName")->setText(QStringLiteral("Collina B"));
         click(editor, "ButtonRefereeUpdate");
     },
     {{"referee 3", {"Collina", "Collina B"}}}},
    {"TheUnusedOfTwoRefereesOfOneNameDeleted",
     {},
     Editor::League,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Referees"));
         ChooseUnusedReferee(editor, QStringLiteral("Collina"));
         click(editor, "ButtonRefereeDelete");
     },
     {{"referee 3", {"Collina", "REFEREEDELETED"}}}},
    {"ARefereeAddedInTheLeagueEditorTakesAnEntryNoGameNames",
     DeletedRefereeOfAGame,
     Editor::League,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Referees"));
         control<QLineEdit>(editor, "EditRefereeName")->setText(QStringLiteral("Frisk"));
         click(editor, "ButtonRefereeAdd");
     },
     {{"referee 5", {"", "Frisk"}}}},
    {"APlayerAddedInTheLeagueEditorTakesAnEntryNoGameNames",
     [](data::TLeagueData& league) {
         league.SetPlayerName(1, 17, 1, "PLAYERDELETED");
         league.SetPlayerNoPlay(1, 1, 1, 1, 17);
     },
     Editor::League,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Players"));
         control<QLineEdit>(editor, "EditPlayerName")->setText(QStringLiteral("Player Q"));
         ChooseRow(editor, "ListBoxPositions", 1);
         click(editor, "ButtonPlayerAdd");
     },
     {{"team 1 player 18 name", {"", "Player Q"}}, {"team 1 player 18 position", {"0", "2"}}}},
    {"APlayerCopiedToAnotherTeamTakesAnEntryNoGameNames",
     DeletedMalagaPlayerBooked,
     Editor::League,
     [](QWidget* editor) {
         ShowPage(editor, QStringLiteral("Players"));
         Choose(editor, "ListBoxPlayers", LyonPlayer(14));
         ModalDriver pick(
             [](QWidget* dialog) {
                 Choose(dialog, "ListBoxTeams", QStringLiteral("Malaga"));
                 click(dialog, "ButtonSelect");
             },
             QStringLiteral("FormTeamList"));
         click(editor, "ButtonPlayerMove");
     },
     {{"team 2 player 4 name", {"", "Player N"}}, {"team 2 player 4 position", {"0", "4"}}}},
};

void PrintTo(const NamesakeCase& namesakeCase, std::ostream* out) {
    *out << namesakeCase.name;
}

class NamesakeRowsTest : public ExportFixture,
                         public ::testing::WithParamInterface<NamesakeCase> {};

TEST_P(NamesakeRowsTest, EachRowActsOnItsOwnEntry) {
    const NamesakeCase& c = GetParam();
    const QString file = WriteLeague(folder_.path(), 4, [&c](data::TLeagueData& league) {
        Namesakes(league);
        if (c.shape)
            c.shape(league);
    });
    const Values before = ReadValues(file);
    const std::uint32_t league = Open(file);
    MessageAnswer unasked("");
    const auto actAndSave = [&c](QWidget* editor) {
        c.act(editor);
        EXPECT_TRUE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled());
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    };
    const std::uint16_t result =
        c.editor == Editor::League ? EditLeague(actAndSave) : EditDay(league, 1, [&](QWidget* e) {
            // Players sorted by position: each goalkeeper or defender before
            // his forward namesake.
            Popup(e, "GamePopup", QStringLiteral("Position"));
            actAndSave(e);
        });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(unasked.messages.isEmpty()) << unasked.messages.join('\n').toStdString();
    EXPECT_EQ(Changes(before, ReadValues(file)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesakeRowsTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<NamesakeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
