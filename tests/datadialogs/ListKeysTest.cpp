/*
 * Drives each list of the matchday editor, the league editor and the creation wizard by keys
 * alone, then checks the file the dialog saved. A KeyCase shows a page and makes the other choices
 * by clicks in `before`, presses its keys in one list, and lets `after` use the page's buttons.
 * `stored` then reads the values it looks at from the file reopened from disk, and they are
 * compared with `expected`. Runs turns the cases into test parameters, and the fixture writes the
 * same league before every run. For a list that acts, the test also checks that neither the moves
 * nor the act saves the file, and that the act leaves the dialog open.
 */
#include "EditorDriving.h"
#include "ExportFixture.h"
#include "ModalTimeLimit.h"

#include <optional>
#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtTest/QTest>

using namespace datadialogstest;

namespace {

// The keys in each list of the editors, read back from the file the dialog
// saved through its own buttons.
enum class Dialog { Matchday, League, Wizard };

// What a click in the list does: it chooses (a player, a minute: what a later
// button uses, or the record the page shows), and a key that moves the current
// row chooses too; or it acts (places a team, records an event), and then the
// keys that move only select, Enter or Space acting as the click.
enum class Kind { Chooses, Acts };

// One row of the table in Cases: where the list stands, which keys it gets, and which value of the
// saved file shows whether the keys chose or acted as a click would.
struct KeyCase {
    const char* name;
    Kind kind;
    // Picks which driver opens the dialog in the test's switch, and for the wizard, which file
    // SavedFile reads.
    Dialog dialog;
    // The page, and the choices of the other lists made by clicks.
    std::function<void(QWidget*)> before;
    // Object name of the QListWidget that gets the keys; `control` must find it, or the test stops
    // at its ASSERT_NE.
    const char* list;
    // Sent one by one with QTest::keyClick, in this order, before any act or `after`.
    std::vector<Qt::Key> keys;
    // What the page's own buttons then do with the choice.
    std::function<void(QWidget*)> after;
    // Gets a league freshly opened from the saved file, so it sees only what reached the disk, not
    // what the dialog still holds in memory.
    std::function<std::string(data::TLeagueData&)> stored;
    // What the file then holds: for a list that acts, after the moves and one
    // act on the row they reached.
    std::string expected;
};

// A list that acts is driven twice, once acting with Enter and once with
// Space.
struct KeyRun {
    // Points into the static vector of Cases, which lives for the whole program, so the pointer
    // stays valid while gtest keeps the parameter.
    const KeyCase* row;
    // Key_unknown for a list that chooses; Key_Return or Key_Space for a list that acts.
    Qt::Key act;
};

// Lets gtest print a run by its case name instead of dumping the struct's bytes.
void PrintTo(const KeyRun& run, std::ostream* out) {
    *out << run.row->name;
}

// The player's position is read as well but dropped; only the name is compared.
std::string StoredPlayerName(data::TLeagueData& league, int team, int player) {
    std::uint8_t position = 0;
    std::string name;
    league.GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(player),
                         position, name);
    return name;
}

// Joins with "/" and no leading separator, e.g. {14, 23, 1} gives "14/23/1"; an empty list gives
// "".
std::string Joined(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : "/") + std::to_string(value);
    return text;
}

// Keeps the raw pointer, so `page` must be a string literal that outlives the returned function.
std::function<void(QWidget*)> Page(const char* page) {
    return [page](QWidget* dialog) { ShowPage(dialog, QLatin1String(page)); };
}

// Renames the player last chosen on the page to "Zidane" through the game
// popup's "Edit a player", which a page offers only for a chosen player.
void RenameChosenPlayer(QWidget* editor) {
    // Set up before the menu action is triggered, because that action opens the player dialog
    // modally and the driver must already be waiting for it.
    ModalDriver rename([](QWidget* dialog) {
        control<QLineEdit>(dialog, "EditName")->setText(QStringLiteral("Zidane"));
        click(dialog, "ButtonAdd");
    });
    // Every action with that text is triggered; if none has it, nothing is renamed and the case
    // fails on the stored name.
    for (QAction* item : control<QMenu>(editor, "GamePopup")->actions()) {
        if (item->text() == QLatin1String("Edit a player"))
            item->trigger();
    }
}

// A player of Lyon chosen on a page of the matchday editor, renamed.
KeyCase Renamed(const char* page, const char* list, std::vector<Qt::Key> keys, int player) {
    // The list's name doubles as the case name, so two Renamed cases on one list would give two
    // runs the same gtest name.
    return {list,
            Kind::Chooses,
            Dialog::Matchday,
            Page(page),
            list,
            std::move(keys),
            RenameChosenPlayer,
            [player](data::TLeagueData& league) { return StoredPlayerName(league, 1, player); },
            "Zidane"};
}

// Goal 1 of Lyon's side in game 1.1 as scorer/minute/kind.
std::string Scorer(data::TLeagueData& league) {
    return Joined({league.GetScorerName(1, 1, 1, 1), league.GetScorerMinute(1, 1, 1, 1),
                   league.GetScorerType(1, 1, 1, 1)});
}

// The first missed penalty of game 1.1 on the given side, as player/minute.
std::string MissedPenalty(data::TLeagueData& league, std::int16_t side) {
    return Joined(
        {league.GetMissedPenaltyName(1, 1, side, 1), league.GetMissedPenaltyMinute(1, 1, side, 1)});
}

void ShowMatchday(QWidget* editor, int day) {
    auto* days = control<QComboBox>(editor, "ComboBoxDays");
    // The combo is 0-based, so matchday 6 is index 5.
    days->setCurrentIndex(day - 1);
    // setCurrentIndex alone does not emit `activated`, which Qt sends only for user choices; it is
    // emitted here so the page loads that matchday as if the user had picked it.
    emit days->activated(day - 1);
}

// The creation wizard without a template, up to its teams: four of them,
// T01 to T04.
void FourTeamsOfANewLeague(QWidget* wizard) {
    const auto title = [wizard] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
    click(wizard, "ButtonNext");
    control<QComboBox>(wizard, "ComboBoxCountryName")->setCurrentText(QStringLiteral("Land"));
    click(wizard, "ButtonNext");
    control<QComboBox>(wizard, "ComboBoxLeagueName")->setCurrentText(QStringLiteral("Neue Liga"));
    click(wizard, "ButtonNext");
    control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(3);
    // The guard stops after 20 clicks, so a wizard that never reaches "Teams" fails on the stored
    // names instead of looping for ever.
    for (int guard = 0; guard < 20 && title() != QLatin1String("Teams"); ++guard)
        click(wizard, "ButtonNext");
    for (const char* team : {"T01", "T02", "T03", "T04"}) {
        control<QComboBox>(wizard, "ComboBoxTeamName")->setCurrentText(QLatin1String(team));
        click(wizard, "ButtonTeamNameAdd");
    }
}

// The chosen team gives way to "Zeta", up to the last step.
void ReplaceChosenTeam(QWidget* wizard) {
    // With the keys Down then End, the chosen team is the last one, T04, so the saved names read
    // "T01,T02,T03,Zeta".
    click(wizard, "ButtonTeamNameDelete");
    control<QComboBox>(wizard, "ComboBoxTeamName")->setCurrentText(QStringLiteral("Zeta"));
    click(wizard, "ButtonTeamNameAdd");
    for (int guard = 0;
         guard < 20 && control<QLabel>(wizard, "LabelTopTitle")->text() != "Create league"; ++guard)
        click(wizard, "ButtonNext");
}

// Team names from entry 1 up to GetNumberTeams, joined by commas.
std::string TeamNames(data::TLeagueData& league) {
    std::string names;
    for (std::int16_t team = 1; team <= league.GetNumberTeams(); ++team)
        names += (names.empty() ? "" : ",") + league.GetTeamName(team);
    return names;
}

// The league of the cases: PlayFirstMatchday's, where Lyon's players are
// listed by name, in the order of their numbers; A to K are on the pitch,
// L comes in for A at 60', C gives a pass, M is absent and everyone is marked
// 6.00. Matchday 6 has no fixture yet.
const std::vector<KeyCase>& Cases() {
    // Built once on first call; Runs and every test parameter point into this vector.
    static const std::vector<KeyCase> cases{
        {"SubstitutionMinute",
         Kind::Acts,
         Dialog::Matchday,
         Page("Substitutes"),
         "ListBoxSubstituteMinute",
         {Qt::Key_Down, Qt::Key_Down},
         {},
         [](data::TLeagueData& league) {
             std::int16_t in = 0;
             std::int16_t out = 0;
             std::int16_t minute = 0;
             league.GetSubstitute(1, 1, 1, 1, in, out, minute);
             // The setup stores 12 in for 1 at 60, so the untouched file reads "12/1/60"; two
             // Downs then an act store minute 62.
             return Joined({in, out, minute});
         },
         "12/1/62"},
        {"ScorerName",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Scorers"));
             Choose(editor, "ListBoxScorerMinute", QStringLiteral("23"));
             ChooseRow(editor, "ListBoxScorerType", 0);
         },
         "ListBoxScorerName",
         {Qt::Key_Down, Qt::Key_End},
         [](QWidget* editor) { click(editor, "ButtonScorerSave"); },
         Scorer,
         "14/23/1"},
        {"ScorerMinute",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Scorers"));
             Choose(editor, "ListBoxScorerName", LyonPlayer(3));
             ChooseRow(editor, "ListBoxScorerType", 0);
         },
         "ListBoxScorerMinute",
         {Qt::Key_7},
         [](QWidget* editor) { click(editor, "ButtonScorerSave"); },
         Scorer,
         "3/7/1"},
        {"ScorerKind",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Scorers"));
             Choose(editor, "ListBoxScorerName", LyonPlayer(3));
             Choose(editor, "ListBoxScorerMinute", QStringLiteral("23"));
         },
         "ListBoxScorerType",
         {Qt::Key_Down, Qt::Key_Down},
         [](QWidget* editor) { click(editor, "ButtonScorerSave"); },
         Scorer,
         "3/23/2"},
        {"MissedPenaltyName",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Missed penalties"));
             Choose(editor, "ListBoxMissedPenaltiesMinute", QStringLiteral("10"));
         },
         "ListBoxMissedPenaltiesName",
         {Qt::Key_Home},
         [](QWidget* editor) { click(editor, "ButtonMissedPenaltiesAdd"); },
         [](data::TLeagueData& league) { return MissedPenalty(league, 1); },
         "1/10"},
        {"MissedPenaltyMinute",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Missed penalties"));
             Choose(editor, "ListBoxMissedPenaltiesName", LyonPlayer(2));
         },
         "ListBoxMissedPenaltiesMinute",
         {Qt::Key_Down, Qt::Key_End},
         [](QWidget* editor) { click(editor, "ButtonMissedPenaltiesAdd"); },
         [](data::TLeagueData& league) { return MissedPenalty(league, 1); },
         "2/100"},
        {"SideOfAGame",
         Kind::Chooses,
         Dialog::Matchday,
         Page("Missed penalties"),
         "ListBoxMissedPenaltiesTeam",
         {Qt::Key_Down},
         [](QWidget* editor) {
             Choose(editor, "ListBoxMissedPenaltiesName", QStringLiteral("Raul"));
             Choose(editor, "ListBoxMissedPenaltiesMinute", QStringLiteral("20"));
             click(editor, "ButtonMissedPenaltiesAdd");
         },
         [](data::TLeagueData& league) { return MissedPenalty(league, 2); },
         "2/20"},
        Renamed("Cards", "ListBoxCardPlayers", {Qt::Key_Down, Qt::Key_End}, 14),
        Renamed("Full players", "ListBoxTitularPlayers", {Qt::Key_Down, Qt::Key_End}, 14),
        Renamed("Full players", "ListBoxTitularSelected", {Qt::Key_Home}, 1),
        Renamed("Passes", "ListBoxPassesPlayers", {Qt::Key_Down, Qt::Key_End}, 14),
        Renamed("Passes", "ListBoxPassesPasses", {Qt::Key_Home}, 3),
        Renamed("Players who didn't played", "ListBoxPlayerNoPlayPlayers", {Qt::Key_End}, 14),
        Renamed("Players who didn't played", "ListBoxPlayerNoPlayNone", {Qt::Key_Home}, 13),
        Renamed("Substitutes", "ListBoxSubstituteSelected", {Qt::Key_End}, 14),
        Renamed("Substitutes", "ListBoxSubstituteTitular", {Qt::Key_Down}, 2),
        {"MarkOfAPlayer",
         Kind::Chooses,
         Dialog::Matchday,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Marks"));
             Choose(editor, "ListBoxMarkPlayerPlayers", LyonPlayer(2));
         },
         "ListBoxMarkPlayerMarks",
         {Qt::Key_End},
         {},
         [](data::TLeagueData& league) {
             return Joined(
                 {league.GetMarkPlayerMatch(1, 1, 1, 1), league.GetMarkPlayerMatch(1, 1, 1, 2)});
         },
         "12/20"},
        {"MarkedPlayer",
         Kind::Chooses,
         Dialog::Matchday,
         Page("Marks"),
         "ListBoxMarkPlayerPlayers",
         {Qt::Key_Down},
         [](QWidget* editor) { Choose(editor, "ListBoxMarkPlayerMarks", QStringLiteral("10.00")); },
         [](data::TLeagueData& league) {
             return Joined(
                 {league.GetMarkPlayerMatch(1, 1, 1, 1), league.GetMarkPlayerMatch(1, 1, 1, 2)});
         },
         "12/20"},
        {"Team",
         Kind::Chooses,
         Dialog::League,
         Page("Teams"),
         "ListBoxTeams",
         {Qt::Key_Down},
         [](QWidget* editor) {
             control<QLineEdit>(editor, "EditTeamName")->setText(QStringLiteral("Olympique"));
         },
         [](data::TLeagueData& league) {
             return league.GetTeamName(1) + "," + league.GetTeamName(2);
         },
         "Lyon,Olympique"},
        {"Player",
         Kind::Chooses,
         Dialog::League,
         Page("Players"),
         "ListBoxPlayers",
         {Qt::Key_End},
         [](QWidget* editor) {
             control<QLineEdit>(editor, "EditPlayerName")->setText(QStringLiteral("Zidane"));
             click(editor, "ButtonPlayerModify");
         },
         [](data::TLeagueData& league) {
             std::uint8_t position = 0;
             std::string name;
             league.GetPlayerName(1, 14, position, name);
             return name + "/" + std::to_string(position);
         },
         "Zidane/4"},
        {"Position",
         Kind::Chooses,
         Dialog::League,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Players"));
             Choose(editor, "ListBoxPlayers", LyonPlayer(3));
         },
         "ListBoxPositions",
         {Qt::Key_End},
         [](QWidget* editor) { click(editor, "ButtonPlayerModify"); },
         [](data::TLeagueData& league) {
             std::uint8_t position = 0;
             std::string name;
             league.GetPlayerName(1, 3, position, name);
             return name + "/" + std::to_string(position);
         },
         "Player C/4"},
        {"KindOfMarks",
         Kind::Chooses,
         Dialog::League,
         Page("Marks"),
         "ListBoxMarkType",
         {Qt::Key_Down},
         [](QWidget* editor) { click(editor, "CheckBoxNoMark"); },
         [](data::TLeagueData& league) {
             return Joined({league.GetMarkGame(2), league.GetMarkPlayer(2)});
         },
         "11/0"},
        {"Referee",
         Kind::Chooses,
         Dialog::League,
         Page("Referees"),
         "ListBoxReferees",
         {Qt::Key_Down, Qt::Key_End},
         [](QWidget* editor) { click(editor, "ButtonRefereeDelete"); },
         [](data::TLeagueData& league) {
             return league.GetRefereeName(1) + "," + league.GetRefereeName(2);
         },
         "REFEREEDELETED,Collina"},
        {"CalendarTeam",
         Kind::Acts,
         Dialog::League,
         [](QWidget* editor) {
             ShowPage(editor, QStringLiteral("Schedule"));
             ShowMatchday(editor, 6);
         },
         "ListBoxCalendarTeams",
         {Qt::Key_B, Qt::Key_Down},
         {},
         [](data::TLeagueData& league) {
             std::int16_t home = 0;
             std::int16_t away = 0;
             league.GetCalendarMatch(6, 1, home, away);
             return Joined({home, away});
         },
         "1/0"},
        {"FixtureDate",
         Kind::Chooses,
         Dialog::League,
         Page("Schedule"),
         "ListBoxFixtures",
         {Qt::Key_End},
         [](QWidget* editor) {
             control<QDateEdit>(editor, "DateTimePicker")->setDate(QDate(2003, 10, 20));
         },
         [](data::TLeagueData& league) {
             std::int16_t first = 0;
             std::int16_t second = 0;
             std::int16_t month = 0;
             std::uint16_t year = 0;
             league.GetMatchDay(1, 1, first, month, year);
             league.GetMatchDay(1, 2, second, month, year);
             return Joined({first, second, month, year});
         },
         "3/20/10/2003"},
        {"TeamOfANewLeague",
         Kind::Chooses,
         Dialog::Wizard,
         FourTeamsOfANewLeague,
         "ListBoxTeamName",
         {Qt::Key_Down, Qt::Key_End},
         ReplaceChosenTeam,
         TeamNames,
         "T01,T02,T03,Zeta"},
    };
    // 26 cases: two act (SubstitutionMinute, CalendarTeam) and the rest choose.
    return cases;
}

// Each list once, and a list that acts once for each key that acts.
std::vector<KeyRun> Runs() {
    // Gives 28 runs: one per case that chooses, and two for each of the two that act.
    std::vector<KeyRun> runs;
    for (const KeyCase& row : Cases()) {
        if (row.kind == Kind::Chooses)
            runs.push_back({&row, Qt::Key_unknown});
        else
            for (const Qt::Key act : {Qt::Key_Return, Qt::Key_Space})
                runs.push_back({&row, act});
    }
    return runs;
}

class ListKeysTest : public ExportFixture, public ::testing::WithParamInterface<KeyRun> {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        // Every run starts from this same freshly written league, so no run sees what another
        // saved.
        file_ = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
            PlayFirstMatchday(league);
            // Arguments are matchday, game, day, month, year, matching how FixtureDate reads them
            // back with GetMatchDay.
            league.SetMatchDay(1, 1, 3, 10, 2003);
            league.SetMatchDay(1, 2, 4, 10, 2003);
            for (std::int16_t n = 1; n <= 11; ++n) {
                league.SetFullPlayer(1, 1, 1, n, n);
                league.SetMarkPlayerMatch(1, 1, 1, n, 12);
            }
            // The substitution SubstitutionMinute moves; 12 is also the mark given to the line-up
            // just above.
            league.SetSubstitute(1, 1, 1, 1, 12, 1, 60);
            league.SetMarkPlayerMatch(1, 1, 1, 12, -1);
            league.SetPasseName(1, 1, 1, 1, 3);
            league.SetPlayerNoPlay(1, 1, 1, 1, 13);
            league.SetMarkGame(1, 10);
            league.SetMarkGame(2, 11);
            // Leaves matchday 6 without teams for CalendarTeam to place.
            for (std::int16_t game = 1; game <= 2; ++game)
                league.SetCalendarMatch(6, game, 0, 0);
        });
        // The handle EditDay needs; EditLeague and Wizard do not take it.
        league_ = Open(file_);
    }
    const KeyCase& Row() const { return *GetParam().row; }
    // The file the dialog saved: the league's, or the one the wizard created.
    QString SavedFile() const {
        // Every dialog but the wizard saves into the league written in SetUp.
        if (Row().dialog != Dialog::Wizard)
            return file_;
        // The wizard's league is the first .chp in the folder that is not the setup's; if none
        // exists, the empty name makes OpenFile fail in Stored.
        for (const QString& name : QDir(folder_.path()).entryList({QStringLiteral("*.chp")})) {
            if (folder_.filePath(name) != file_)
                return folder_.filePath(name);
        }
        return {};
    }
    // What that file holds now, of what the row looks at.
    std::string Stored() const {
        data::TLeagueData saved;
        // A failed open is reported, but the row's reader still runs on the empty league.
        EXPECT_TRUE(saved.OpenFile(SavedFile(), true));
        return Row().stored(saved);
    }

    QString file_;
    std::uint32_t league_ = 0;
};

TEST_P(ListKeysTest, TheKeysDoWhatAClickInTheListDoes) {
    const KeyCase& row = Row();
    const bool acts = row.kind == Kind::Acts;
    // The league as written, before any dialog.
    const std::string untouched = acts ? Stored() : std::string();
    if (acts)
        ASSERT_NE(untouched, row.expected);
    bool savableAfterMoves = true;
    std::string acted;
    bool shownAfterAct = false;
    // Checked with `struck` after the dialog returns, so a dialog left open for too long fails the
    // test instead of hanging it.
    const ModalTimeLimit limit(20);
    // Declared outside `drive` so the driver for the editor the wizard opens lives beyond the
    // click that opens it.
    std::optional<ModalDriver> editorOfNewLeague;
    const auto drive = [&](QWidget* dialog) {
        row.before(dialog);
        auto* list = control<QListWidget>(dialog, row.list);
        // ASSERT only leaves the lambda; the dialog is then never closed, and the time limit is
        // left to end it.
        ASSERT_NE(list, nullptr);
        for (const Qt::Key key : row.keys)
            QTest::keyClick(list, key);
        if (acts) {
            // The moves leave nothing to save. The key that acts neither
            // closes nor saves the dialog: its own button saves, and Escape
            // in the list still closes it.
            savableAfterMoves = control<QAbstractButton>(dialog, "ButtonOK")->isEnabled();
            // The act comes after OK's state is read, so the enabled check sees the effect of the
            // moves alone.
            QTest::keyClick(list, GetParam().act);
            shownAfterAct = dialog->isVisible();
            // Read while the dialog is still open: it must equal the untouched value.
            acted = Stored();
            click(dialog, "ButtonOK");
            // Escape in the list has to close the dialog, or the dialog call would not return.
            QTest::keyClick(list, Qt::Key_Escape);
            return;
        }
        if (row.after)
            row.after(dialog);
        if (row.dialog == Dialog::Wizard) {
            // The wizard then shows the league editor on the league it made.
            editorOfNewLeague.emplace([](QWidget* editor) { click(editor, "ButtonCancel"); });
            click(dialog, "ButtonTerminate");
        } else {
            // OK saves; Cancel then closes the dialog.
            click(dialog, "ButtonOK");
            click(dialog, "ButtonCancel");
        }
    };
    switch (row.dialog) {
    case Dialog::Matchday:
        EXPECT_EQ(EditDay(league_, 1, drive), 1);
        break;
    case Dialog::League:
        EXPECT_EQ(EditLeague(drive), 1);
        break;
    case Dialog::Wizard:
        EXPECT_EQ(Wizard(0, 0, "", "", drive), 1);
        break;
    }
    EXPECT_FALSE(limit.struck());
    if (acts) {
        EXPECT_FALSE(savableAfterMoves);
        EXPECT_TRUE(shownAfterAct);
        EXPECT_EQ(acted, untouched);
    }
    // The final check for every run: for a list that acts, the value OK saved after one act on the
    // row the moves reached.
    EXPECT_EQ(Stored(), row.expected);
}

// Test names are the case name plus "Enter" or "Space" for acting runs, so each run's name stays
// unique.
INSTANTIATE_TEST_SUITE_P(EditorLists, ListKeysTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<KeyRun>& info) {
                             const Qt::Key act = info.param.act;
                             return std::string(info.param.row->name) +
                                    (act == Qt::Key_Return  ? "Enter"
                                     : act == Qt::Key_Space ? "Space"
                                                            : "");
                         });

} // namespace
