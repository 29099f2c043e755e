/*
 * Drives the league editor dialog of the loaded library through gtest cases built on
 * ExportFixture. Each case writes a league into the fixture's temporary folder, often opens it
 * through the host, and runs EditLeague with a callback that types and clicks in the modal editor.
 * A fresh TLeagueData then reads the saved file back to check what reached it. MessageAnswer
 * objects answer each message box with a named button and record its text, FileDialogAnswer
 * objects answer file dialogs, and TakeShownBoxes collects the boxes shown beside fields. The
 * cases cover the general, table, marks, teams, players, referees and schedule pages, the length
 * and script limits of names, XML export and import of league documents, and blazons read, changed
 * and saved through a separately loaded BlazonLibrary; the cases that restart the XML folders call
 * host().stop() at their end.
 */
#include "BlazonLibrary.h"

#include "ClippedTexts.h"
#include "DeepFolder.h"
#include "EditorDriving.h"
#include "ExportFixture.h"
#include "FileDialogAnswer.h"
#include "FileName.h"
#include "FileSizeLimit.h"
#include "GifFixture.h"
#include "ModalTimeLimit.h"
#include "NonRegularFiles.h"
#include "ShownBoxes.h"
#include "TestPaths.h"
#include "WatchedFifo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

using namespace datadialogstest;

namespace {

// Helpers shared by the cases: they call exports of the host by name, write league documents as
// XML text, and read saved files back, so that each case only drives the editor and checks its
// results.
class EditLeagueTest : public ExportFixture {
protected:
    // The data folder's list of league files, as the program builds it.
    void DetectFiles() {
        // DetectFiles takes a widget pointer; a local widget that is never shown is passed, and it
        // lives only for this call.
        QWidget progress;
        // host().fn looks the export up by name, casts it to the given signature and calls it;
        // after it the data folder's list names the league files written so far, which EditLeague
        // and DlgEditLeagueFile search by league name.
        host().fn<void (*)(void*)>("DetectFiles")(&progress);
    }
    // Starts the library again with the test's folder for XML documents,
    // the DTDs of `dtdFolder` and the program's style sheets.
    void StartXmlFolders(const QString& dtdFolder) {
        // Every folder goes through platform::toFileName first, because the exported Start takes
        // byte strings, not QStrings.
        const std::string programFolder = platform::toFileName(testsupport::programDir());
        const std::string dtds = platform::toFileName(dtdFolder);
        const std::string xmlFolder = platform::toFileName(folder_.path());
        // Only the XML folder, the DTD folder and the program folder are given; the other strings
        // are empty, the first argument is nullptr and the last is 0.
        host()
            .fn<void (*)(void*, const char*, const char*, const char*, const char*, const char*,
                         const char*, const char*, const char*, const char*, std::uint16_t)>(
                "Start")(nullptr, "", "", "", "", "", "", xmlFolder.c_str(), dtds.c_str(),
                         programFolder.c_str(), 0);
    }
    // A league document of the folder, teams "X1", "X2"... (the first one
    // `firstTeam` when given), game 1 of matchday 1 the third team against
    // team `away`, or the games `games` when given; soccer.dtd must be
    // beside it.
    QString WriteLeagueDocument(const QString& name, int teams, const QString& firstTeam = {},
                                int away = 4, const QString& games = {}) {
        // The DOCTYPE names soccer.dtd by a relative system identifier, so the reading code looks
        // for it beside the document; that is why the import cases copy it into the folder first.
        // The season, the league name and the country here all differ from what WriteLeague stores
        // (Land, Liga, 2003), which lets a case see which of the two a load kept.
        QString text = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\n"
            "<Soccer><Competition Season=\"2010-2011\"><Name>Other</Name>"
            "<Country xml:lang=\"EN\">Elsewhere</Country>"
            "<QualificationsStanding Type=\"Other\"><QualificationStanding Type=\"UpperLeague\" "
            "Value=\"2\" /></QualificationsStanding><RulesPoint><RulePoint Place=\"Home\" "
            "Fixture=\"Win\" Type=\"Normal\" Value=\"3\" /></RulesPoint></Competition>");
        // Team uIDs run t1 to tN and the names X1 to XN, with the first name replaced by firstTeam
        // when that is not empty; teams 4 with firstTeam "Спартак" gives Спартак, X2, X3, X4.
        for (int team = 1; team <= teams; ++team)
            text += QStringLiteral("<Team uID=\"t%1\"><Name>%2</Name></Team>")
                        .arg(QString::number(team), team == 1 && !firstTeam.isEmpty()
                                                        ? firstTeam
                                                        : QStringLiteral("X%1").arg(team));
        // Without games the document holds one scheduled game, g1_1 on day 1, t3 at home against
        // t`away`; away 3 makes t3 play against itself, the game the refusal case needs, while the
        // default 4 gives a valid pairing.
        text += games.isEmpty() ? QStringLiteral("<MatchBoxScore uID=\"g1_1\" Day=\"1\">"
                                                 "<Date>20030814T000000+0000</Date>"
                                                 "<MatchTeam Side=\"Home\" TeamRef=\"t3\" />"
                                                 "<MatchTeam Side=\"Away\" TeamRef=\"t%1\" />"
                                                 "</MatchBoxScore>")
                                      .arg(away)
                                : games;
        // The root is closed last, after the teams and the games, so the element order is
        // Competition, Team..., games.
        text += QStringLiteral("</Soccer>");
        // EXPECT rather than ASSERT lets a failed open be reported while the function still
        // returns the path, as a helper returning a value cannot use ASSERT.
        QFile out(folder_.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        // fileName() returns the full path built by filePath, which the file dialog answers and
        // the messages checked later name.
        return out.fileName();
    }
    // A played game of a league document, teams by their numbers.
    static QString PlayedGame(int day, int game, int home, int away, int homeGoals, int awayGoals) {
        // The placeholders fill in order: %1 the day, twice (in the uID and in Day), %2 the game,
        // %3 and %4 the team numbers, %5 and %6 the goals. PlayedGame(1, 2, 3, 4, 1, 1) gives uID
        // g1_2 on day 1, t3 at home scoring 1 against t4 scoring 1; a team number past the
        // league's teams, as 8 or 9, names no team of the document.
        return QStringLiteral("<MatchData uID=\"g%1_%2\" Day=\"%1\"><MatchInfo "
                              "Period=\"FullTime\"><Date>20030814</Date></MatchInfo>"
                              "<TeamData Side=\"Home\" TeamRef=\"t%3\" Score=\"%5\"></TeamData>"
                              "<TeamData Side=\"Away\" TeamRef=\"t%4\" Score=\"%6\"></TeamData>"
                              "</MatchData>")
            .arg(day)
            .arg(game)
            .arg(home)
            .arg(away)
            .arg(homeGoals)
            .arg(awayGoals);
    }
    // Type replaces the whole text of the named QLineEdit in one call; the cases that need
    // key-by-key entry use insert or TypeKeys instead.
    static void Type(QWidget* editor, const char* edit, const QString& text) {
        auto* line = control<QLineEdit>(editor, edit);
        line->setText(text);
    }
    // Buttons are found by object name through control<QAbstractButton>, so check boxes and push
    // buttons both answer here.
    static bool Enabled(QWidget* editor, const char* button) {
        return control<QAbstractButton>(editor, button)->isEnabled();
    }
    // Opens the picture as the first team's blazon in the editor, which must
    // refuse it: the team without a blazon, nothing to save. Answers the
    // messages shown.
    QStringList RefusalOfOpenedBlazon(const QString& picture) {
        // The MessageAnswer lives for the whole EditLeague call, so every box shown while the
        // editor is open is answered with Button3 and its text recorded for the return value.
        MessageAnswer answer("Button3");
        EditLeague([&](QWidget* editor) {
            // Rows count from 0, so row 1 is the second team, one that WriteLeagueWithBlazon gave
            // no blazon; a refused picture must leave its image hidden.
            ChooseRow(editor, "ListBoxTeams", 1);
            {
                // The braces end the dialog answer right after the click, before the checks and
                // the Cancel that follow.
                FileDialogAnswer chosen(picture);
                click(editor, "ButtonBlazonOpen");
            }
            // A hidden image and a disabled Save are the two signs that the refused picture
            // changed nothing in the working copy.
            EXPECT_TRUE(control<QLabel>(editor, "ImageBlazon")->isHidden());
            EXPECT_FALSE(Enabled(editor, "ButtonOK"));
            click(editor, "ButtonCancel");
        });
        return answer.messages;
    }
    // Format_RGB32 filled with Qt::red gives an opaque picture of one colour, so any pixel of a
    // saved copy can be compared with pure red.
    static QImage RedPicture(const QSize& size) {
        QImage red(size, QImage::Format_RGB32);
        red.fill(Qt::red);
        return red;
    }
    // The league of four teams whose first team has the picture, saved as
    // "red.bmp", as its blazon; empty when the blazon library is missing.
    QString WriteLeagueWithBlazon(BlazonLibrary& blazons, const QImage& blazon) {
        // The picture is saved as BMP under the fixed name red.bmp; later cases open that same
        // file again as a blazon.
        const QString picture = folder_.filePath(QStringLiteral("red.bmp"));
        // An empty return covers both a blazon library that failed to load and a failed image
        // save, so each caller needs only one ASSERT_FALSE on the result.
        if (!blazons.loaded() || !blazon.save(picture, "BMP"))
            return {};
        const QString file = WriteLeague(folder_.path(), 4);
        // The country, league name and year given match what WriteLeague stores, so the blazon
        // file belongs to the league just written; team 1 gets the picture.
        const std::uint32_t handle = blazons.Open(file, 4, "Land", "Liga", 2003);
        blazons.SetBlazon(handle, 1, picture);
        const bool saved = blazons.Save(handle);
        // The handle is freed whether or not the save worked, before the result is checked.
        blazons.Free(handle);
        return saved ? file : QString();
    }
    // A fresh TLeagueData reads the file as it is on disk now, independent of the working copy the
    // editor holds; EXPECT keeps the case going when the read fails.
    std::unique_ptr<data::TLeagueData> ReadBack(const QString& file) {
        auto league = std::make_unique<data::TLeagueData>();
        EXPECT_TRUE(league->OpenFile(file, true));
        return league;
    }
};

// The league is written but never opened: the editor must find it through the list DetectFiles
// builds.
TEST_F(EditLeagueTest, ALeagueNotOpenIsFoundInTheDataFolderAndAnUnknownOneShowsNothing) {
    // WriteLeague stores country Land, league Liga and year 2003, which the caption below shows as
    // 2003/2004.
    const QString file = WriteLeague(folder_.path(), 4);
    DetectFiles();
    QString caption;
    // Cancel with nothing changed returns 0, and Save stays disabled while nothing differs from
    // the file.
    const std::uint16_t closed = EditLeague([&](QWidget* editor) {
        caption = editor->windowTitle();
        EXPECT_FALSE(Enabled(editor, "ButtonOK"));
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(caption, QStringLiteral("Edit league Land - Liga - 2003/2004"));
    // "Liga 2" is a name the data folder's list does not hold, so EditLeague returns 100 and the
    // callback never gets an editor to act on.
    EXPECT_EQ(EditLeague([](QWidget* editor) { click(editor, "ButtonCancel"); }, "Liga 2"), 100);
    // The file opened for the dialog was released: opening it now is a
    // first opening, whose release frees it.
    const std::uint32_t league = host().open(platform::toFileName(file));
    // A zero handle means the open failed; a nonzero one proves the editor left no hold on the
    // file that would turn this open into a second one.
    ASSERT_NE(league, 0u);
    host().free(league);
}

// Two files of one league, aaa.chp of four teams and zzz.chp of six: the
// editor asked for one file shows that file, whichever of them is open and
// whichever the data folder's list names first.
TEST_F(EditLeagueTest, TheFileAskedForIsEditedBesideAnotherFileOfItsLeague) {
    // WriteLeague writes its own file name, so each call is renamed at once; the second call can
    // then write again without meeting the first file.
    const auto writeAs = [&](const char* name, int teams) {
        const QString file = folder_.filePath(QLatin1String(name));
        EXPECT_TRUE(QFile::rename(WriteLeague(folder_.path(), teams), file));
        return file;
    };
    // After the two renames the folder holds two files of one league, one of four teams and one of
    // six, so the count of team rows tells which file the editor shows.
    const QString aaa = writeAs("aaa.chp", 4);
    const QString zzz = writeAs("zzz.chp", 6);
    DetectFiles();
    struct Case {
        QString open;
        QString edited;
        int teams;
    };
    // The first two cases open the other file than the one edited; the third opens none.
    const Case cases[] = {{aaa, zzz, 6}, {zzz, aaa, 4}, {{}, zzz, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edited.toStdString());
        // Zero stands for no file opened by this case, and the EXPECT checks that an open asked
        // for succeeded.
        const std::uint32_t open = c.open.isEmpty() ? 0 : host().open(platform::toFileName(c.open));
        EXPECT_EQ(open == 0, c.open.isEmpty());
        int shown = -1;
        // DlgEditLeagueFile is called directly rather than through EditLeague, so a ModalDriver
        // acts on the editor when it shows, and acted() later proves the callback ran.
        ModalDriver driver([&](QWidget* editor) {
            shown = control<QListWidget>(editor, "ListBoxTeams")->count();
            click(editor, "ButtonCancel");
        });
        // The result starts at 77 so that the check for 0 proves the export wrote it.
        std::uint16_t result = 77;
        // ASSERT stops the case before fn looks up an export the library does not have.
        ASSERT_TRUE(host().has("DlgEditLeagueFile"));
        host().fn<void (*)(const char*, std::uint16_t, std::uint16_t*)>("DlgEditLeagueFile")(
            platform::toFileName(c.edited).c_str(), 0, &result);
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(result, 0);
        EXPECT_EQ(shown, c.teams);
        // Only the handle this case opened is freed, so each case starts with no file open.
        if (open != 0)
            host().free(open);
    }
}

// A league named as a format would read it is named as typed in the caption.
TEST_F(EditLeagueTest, TheCaptionNamesALeagueAsTyped) {
    // The league name holds sequences that printf-style formats or QString::arg would treat as
    // placeholders; the caption must show them unchanged.
    WriteLeague(folder_.path(), 4,
                [](data::TLeagueData& league) { league.SetLeagueName("Liga %1 %d %s %%"); });
    DetectFiles();
    QString caption;
    // The second argument of EditLeague names the league to edit, here the name with the
    // placeholders.
    EditLeague(
        [&](QWidget* editor) {
            caption = editor->windowTitle();
            click(editor, "ButtonCancel");
        },
        "Liga %1 %d %s %%");
    EXPECT_EQ(caption, QStringLiteral("Edit league Land - Liga %1 %d %s %% - 2003/2004"));
}

TEST_F(EditLeagueTest, GeneralTableAndMarksPagesReachTheFileAtSave) {
    // The file starts as a first division with three table rules in the order 2, 9, 7 and known
    // ordinary and withdrawal points, so each edit below shows as a change in the file.
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        league.SetFirstLeague(1);
        league.SetNumberRulesTable(3);
        league.SetRuleTable(0, 2); // points
        league.SetRuleTable(1, 9); // score gap overall
        league.SetRuleTable(2, 7); // goals scored
        league.SetPoints(1, 2, 3);
        league.SetPointsForfait(1, 2, 3);
    });
    Open(file);
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        // Begin 2007 and end 2009 are typed, but the file reads 2007 and 2008: the saved end year
        // follows the begin year, whatever is typed as end.
        Type(editor, "EditYearBegin", QStringLiteral("2007"));
        Type(editor, "EditYearEnd", QStringLiteral("2009"));
        Type(editor, "EditLeague", QStringLiteral("Liga Norte"));
        control<QCheckBox>(editor, "CheckBoxExpandedTime")->setChecked(true);
        EXPECT_TRUE(Enabled(editor, "ButtonOK"));
        ShowPage(editor, QStringLiteral("League table"));
        // The 2 goes into the ordinary points set; after the radio button the field shows that
        // set's stored 3 from SetPointsForfait, and the 5 typed then lands there, so the file
        // reads ordinary 2 and withdrawal 5.
        Type(editor, "EditPoints1", QStringLiteral("2"));
        // The withdrawal set takes the edits once chosen; the ordinary
        // points keep the 2 typed before.
        control<QRadioButton>(editor, "RadioButtonPointsForfait")->click();
        EXPECT_EQ(control<QLineEdit>(editor, "EditPoints1")->text(), QStringLiteral("3"));
        Type(editor, "EditPoints1", QStringLiteral("5"));
        // Leaving the first division writes the other panel's defaults.
        control<QCheckBox>(editor, "CheckBoxFirstLeague")->click();
        // Score gap overall out, then "Points" out and back: it goes last.
        EXPECT_TRUE(Drag(editor, "ListBoxSpecialRules", "ListBoxGeneralRules",
                         QStringLiteral("Score gap overall")));
        // Starting from 2, 9, 7: out goes 9, leaving 2, 7; out goes 2, leaving 7; back comes 2 at
        // the end, giving 7, 2, the two rules read back.
        EXPECT_TRUE(
            Drag(editor, "ListBoxSpecialRules", "ListBoxGeneralRules", QStringLiteral("Points")));
        EXPECT_TRUE(
            Drag(editor, "ListBoxGeneralRules", "ListBoxSpecialRules", QStringLiteral("Points")));
        // The marks page checks run before Save, on what the defaults combo offers: 21 entries,
        // the last reading 20.00.
        ShowPage(editor, QStringLiteral("Marks"));
        click(editor, "CheckBoxNoMark");
        auto* defaults = control<QComboBox>(editor, "ComboBoxMarkDefault");
        EXPECT_EQ(defaults->count(), 21);
        EXPECT_EQ(defaults->itemText(20), QStringLiteral("20.00"));
        // Save disables itself when it succeeds, since nothing is left that differs from the file.
        click(editor, "ButtonOK");
        EXPECT_FALSE(Enabled(editor, "ButtonOK"));
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    // The league is read from disk after the editor closed, so each value checked is the one Save
    // wrote.
    const auto league = ReadBack(file);
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    league->GetYear(first, second);
    EXPECT_EQ(first, 2007);
    EXPECT_EQ(second, 2008);
    EXPECT_EQ(league->GetLeagueName(), "Liga Norte");
    EXPECT_EQ(league->GetCountryName(), "Land");
    EXPECT_EQ(league->GetExpandedTime(), 1);
    EXPECT_EQ(league->GetPoints(1, 2), 2);
    EXPECT_EQ(league->GetPointsForfait(1, 2), 5);
    // Leaving the first division stores 0 here, and the qualification and barrage values read next
    // are the defaults the other panel wrote.
    EXPECT_EQ(league->IsFirstLeague(), 0);
    EXPECT_EQ(league->GetNumberTeamsQualification(4), 2);
    EXPECT_EQ(league->GetNumberTeamsBarrage(1), 0);
    EXPECT_EQ(league->GetNumberTeamsQualification(5), 2);
    ASSERT_EQ(league->GetNumberRulesTable(), 2);
    EXPECT_EQ(league->GetRuleTable(0), 7);
    EXPECT_EQ(league->GetRuleTable(1), 2);
    EXPECT_EQ(league->GetMarkGame(2), 21);
    EXPECT_EQ(league->GetMarkGame(1), 20);
}

// Values the league cannot keep are refused before anything is written.
TEST_F(EditLeagueTest, ValuesOf256AndTenRulesAreRefusedAndLeaveTheFileAlone) {
    // A first division with a single table rule, so that moving every general rule to the special
    // list leaves the editor with the full set of special rules.
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        league.SetFirstLeague(1);
        league.SetNumberRulesTable(1);
        league.SetRuleTable(0, 2);
    });
    Open(file);
    // The bytes are taken once, before all three cases, and compared after each, so every refusal
    // must leave the file exactly as written.
    const QByteArray before = FileBytes(file);
    struct Case {
        const char* edit;
        bool allRules;
    };
    // Each case changes the league name too, so that Save has an edit it would otherwise write; a
    // refusal must stop that edit as well.
    for (const Case& c :
         {Case{"EditPoints4", false}, Case{"EditFirstLeague1", false}, Case{nullptr, true}}) {
        MessageAnswer answer("Button3");
        const std::uint16_t result = EditLeague([&](QWidget* editor) {
            Type(editor, "EditLeague", QStringLiteral("Changed"));
            if (c.edit)
                Type(editor, c.edit, QStringLiteral("256"));
            // Dragging item 0 until the general list is empty moves every rule to the special
            // list.
            if (c.allRules)
                while (control<QListWidget>(editor, "ListBoxGeneralRules")->count() > 0)
                    Drag(editor, "ListBoxGeneralRules", "ListBoxSpecialRules",
                         control<QListWidget>(editor, "ListBoxGeneralRules")->item(0)->text());
            // After the refused Save the button must stay enabled, as the edits are still unsaved.
            click(editor, "ButtonOK");
            EXPECT_TRUE(Enabled(editor, "ButtonOK"));
            // The editor is closed with the edits unsaved; a result of 0 means no save happened.
            closeDialog(editor, true);
        });
        EXPECT_EQ(result, 0) << (c.edit ? c.edit : "rules");
        // One box per case: the refusal, and no further question on closing.
        ASSERT_EQ(answer.messages.size(), 1) << (c.edit ? c.edit : "rules");
        EXPECT_TRUE(answer.messages[0].contains(c.allRules ? QStringLiteral("nine")
                                                           : QStringLiteral("256")));
        EXPECT_EQ(FileBytes(file), before);
    }
}

TEST_F(EditLeagueTest, TeamsPlayersAndRefereesReachTheFile) {
    // Team 1 has two entries and team 2 one entry with the first of team 1's names; game 1 of
    // matchday 1 ends 1:0 with team 1's first entry scoring at minute 23, so only that entry is
    // named by a game.
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        league.SetPlayerName(1, 1, 4, "Juninho");
        league.SetPlayerName(1, 2, 2, "Cris");
        league.SetPlayerName(2, 1, 1, "Juninho");
        league.SetRefereeName(1, "Collina");
        league.SetRefereeName(2, "Merk");
        league.SetFixtures(1, 1, 1, 0);
        league.SetScorerName(1, 1, 1, 1, 1);
        league.SetScorerMinute(1, 1, 1, 1, 23);
    });
    Open(file);
    MessageAnswer answer("Button3");
    QStringList refereeOrder;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        // Opening the teams page selects its Description node first.
        ShowPage(editor, QStringLiteral("Teams"));
        EXPECT_EQ(control<QTreeWidget>(editor, "TreeViewPage")->currentItem()->text(0),
                  QStringLiteral("Description"));
        // Lyon becomes Olympique; the name of another team is refused.
        Type(editor, "EditTeamName", QStringLiteral("Malaga"));
        // While the typed name equals another team's name, the team list and Save are both
        // disabled, so the refused name can neither be left behind nor saved.
        EXPECT_FALSE(control<QListWidget>(editor, "ListBoxTeams")->isEnabled());
        EXPECT_FALSE(Enabled(editor, "ButtonOK"));
        Type(editor, "EditTeamName", QStringLiteral("Olympique"));
        Type(editor, "EditStadium", QStringLiteral("Gerland"));
        control<QCheckBox>(editor, "CheckBoxFavorite")->setChecked(true);

        // The team combo already shows the new name typed on the teams page, before any Save.
        ShowPage(editor, QStringLiteral("Players"));
        auto* teams = control<QComboBox>(editor, "ComboBoxTeams");
        EXPECT_EQ(teams->itemText(0), QStringLiteral("Olympique"));
        auto* players = control<QListWidget>(editor, "ListBoxPlayers");
        // The players list is sorted by name, so row 1 is the scorer and row 0 the entry no game
        // names.
        ASSERT_EQ(players->count(), 2);
        ChooseRow(editor, "ListBoxPlayers", 1);
        EXPECT_EQ(players->currentItem()->text(), QStringLiteral("Juninho"));
        // The list's tooltip names the other teams that have a player of the chosen name.
        EXPECT_EQ(players->toolTip(), QStringLiteral("Teams: Malaga"));
        EXPECT_FALSE(Enabled(editor, "ButtonPlayerDelete")) << "he scored";
        ChooseRow(editor, "ListBoxPlayers", 0);
        EXPECT_TRUE(Enabled(editor, "ButtonPlayerDelete"));
        click(editor, "ButtonPlayerDelete");
        // Add is judged against the names listed without regard to letter case, so the lowercase
        // form of a listed name is refused.
        Type(editor, "EditPlayerName", QStringLiteral("juninho"));
        EXPECT_FALSE(Enabled(editor, "ButtonPlayerAdd")) << "listed, letter case aside";
        Type(editor, "EditPlayerName", QStringLiteral("Govou"));
        // Row 3 of the positions list is read back as position 4, one more than the row counted
        // from 0.
        ChooseRow(editor, "ListBoxPositions", 3);
        click(editor, "ButtonPlayerAdd");
        // The count stays 2: one entry deleted, one added; the file shows the new name takes entry
        // 2, the freed one.
        EXPECT_EQ(players->count(), 2);

        ShowPage(editor, QStringLiteral("Referees"));
        auto* referees = control<QListWidget>(editor, "ListBoxReferees");
        // Both referees of the file are listed before any change.
        ASSERT_EQ(referees->count(), 2);
        Choose(editor, "ListBoxReferees", QStringLiteral("Merk"));
        // A referee's name in other capitals counts as that referee's name, so Update stays
        // disabled.
        Type(editor, "EditRefereeName", QStringLiteral("COLLINA"));
        EXPECT_FALSE(Enabled(editor, "ButtonRefereeUpdate")) << "another referee's name";
        Type(editor, "EditRefereeName", QStringLiteral("Frisk"));
        // The second referee is renamed in place and keeps entry 2; the referees added next take
        // entries 3 and 4.
        click(editor, "ButtonRefereeUpdate");
        Type(editor, "EditRefereeName", QStringLiteral("Frisk"));
        EXPECT_FALSE(Enabled(editor, "ButtonRefereeAdd"));
        Type(editor, "EditRefereeName", QStringLiteral("Busacca"));
        click(editor, "ButtonRefereeAdd");
        Type(editor, "EditRefereeName", QStringLiteral("de Bleeckere"));
        click(editor, "ButtonRefereeAdd");
        // The order is read before Save; it is sorted with letter case ignored, so a name with a
        // lowercase first letter falls between the others.
        for (int row = 0; row < referees->count(); ++row)
            refereeOrder << referees->item(row)->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    // A result of 1 means at least one Save happened while the editor was open.
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(answer.messages.isEmpty()) << answer.messages.join('\n').toStdString();
    const auto league = ReadBack(file);
    EXPECT_EQ(league->GetTeamName(1), "Olympique");
    EXPECT_EQ(league->GetStadiumName(1), "Gerland");
    EXPECT_EQ(league->GetLovedTeam(), 1);
    std::uint8_t position = 0;
    std::string name;
    league->GetPlayerName(1, 2, position, name);
    EXPECT_EQ(name, "Govou") << "the deleted entry is taken again";
    EXPECT_EQ(position, 4);
    league->GetPlayerName(1, 1, position, name);
    EXPECT_EQ(name, "Juninho");
    EXPECT_EQ(league->GetRefereeName(1), "Collina");
    EXPECT_EQ(league->GetRefereeName(2), "Frisk");
    EXPECT_EQ(league->GetRefereeName(3), "Busacca");
    EXPECT_EQ(refereeOrder, QStringList({"Busacca", "Collina", "de Bleeckere", "Frisk"}))
        << "letter case aside";
}

// A player name holds no more characters than a league file keeps of it, so
// that the name added is the name saved, whole.
TEST_F(EditLeagueTest, APlayerNameHoldsWhatTheFileKeepsAndIsSavedWhole) {
    // A league without players: the name added below takes entry 1 of team 1.
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    MessageAnswer answer("Button3");
    const QString longest = QStringLiteral("Jose Antonio Reyes Calderon 1");
    // The ASSERT pins the length the test relies on: 29 characters fit, the 30th typed after them
    // does not.
    ASSERT_EQ(longest.size(), 29);
    QString typed;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Players"));
        // The name is set at once with one character too many; the field keeps only the first 29.
        Type(editor, "EditPlayerName", longest + u'X');
        typed = control<QLineEdit>(editor, "EditPlayerName")->text();
        // Row 3 of the positions list is saved as position 4.
        ChooseRow(editor, "ListBoxPositions", 3);
        click(editor, "ButtonPlayerAdd");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(typed.toStdString(), longest.toStdString()) << "the 30th character is refused";
    std::uint8_t position = 0;
    std::string name;
    ReadBack(file)->GetPlayerName(1, 1, position, name);
    EXPECT_EQ(name, longest.toStdString());
    EXPECT_EQ(position, 4);
}

// A league or team name longer than a league file keeps is cut in its
// field, so that the name the editor shows is the name saved.
TEST_F(EditLeagueTest, LeagueAndTeamNamesAreCutInTheirFieldsToWhatTheFileKeeps) {
    // Both fields are set at once with names longer than a league file keeps, and both names are
    // read back from their fields before Save.
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    MessageAnswer answer("Button3");
    QString league;
    QString team;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        Type(editor, "EditLeague", QStringLiteral("Championnat National 1"));
        league = control<QLineEdit>(editor, "EditLeague")->text();
        ShowPage(editor, QStringLiteral("Teams"));
        Type(editor, "EditTeamName", QStringLiteral("Olympique de Marseille"));
        team = control<QLineEdit>(editor, "EditTeamName")->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    // "Championnat National 1" cut to its first 18 characters gives "Championnat Nation": 11
    // letters, a blank and 6 letters.
    EXPECT_EQ(league.toStdString(), "Championnat Nation");
    // The team name keeps 19 characters: "Olympique de Marsei" is 9 letters, a blank, 2 letters, a
    // blank and 6 letters.
    EXPECT_EQ(team.toStdString(), "Olympique de Marsei");
    const auto saved = ReadBack(file);
    EXPECT_EQ(saved->GetLeagueName(), league.toStdString());
    EXPECT_EQ(saved->GetTeamName(1), team.toStdString());
}

// The names lose the blanks around them at Save; a league name of blanks
// alone is refused beside its field, and nothing is written.
TEST_F(EditLeagueTest, NamesAreSavedWithoutTheBlanksAroundThem) {
    // The saved name must lose its outer blanks but keep the two blanks inside it.
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    QStringList boxes;
    std::string savedAtBlanks;
    QString shown;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        // A no-break space counts as a blank too, so a name of ordinary and no-break spaces alone
        // is refused.
        Type(editor, "EditLeague", QStringLiteral(" \u00a0 "));
        click(editor, "ButtonOK");
        // The refusal shows as a box beside the field, taken here rather than answered through
        // MessageAnswer.
        boxes = testsupport::TakeShownBoxes();
        // The file is read while the editor is still open, proving the refused Save wrote nothing:
        // the league name is still Liga.
        savedAtBlanks = ReadBack(file)->GetLeagueName();
        Type(editor, "EditLeague", QStringLiteral("  Super  League "));
        Type(editor, "EditCountry", QStringLiteral(" Hellas"));
        click(editor, "ButtonOK");
        // After Save the field itself shows the name without its outer blanks, so the field and
        // the file agree.
        shown = control<QLineEdit>(editor, "EditLeague")->text();
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes, QStringList(QStringLiteral("In the field \"League\":\nA name cannot be left "
                                                "empty or made of blanks alone: type the name.")));
    EXPECT_EQ(savedAtBlanks, "Liga");
    EXPECT_EQ(shown.toStdString(), "Super  League");
    const auto saved = ReadBack(file);
    EXPECT_EQ(saved->GetLeagueName(), "Super  League");
    EXPECT_EQ(saved->GetCountryName(), "Hellas");
}

// Closing with unsaved edits asks first; No, and Enter, which answers it,
// keep the editor open with the edits, which Save then writes; Yes drops them.
TEST_F(EditLeagueTest, ClosingWithUnsavedEditsAsksAndEnterKeepsThem) {
    // The three cases answer the question on closing with Button2, with Enter and with Button1;
    // the first two keep the editor open.
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    struct Case {
        const char* answer;
        bool closes;
    };
    for (const Case& c : {Case{"Button2", false}, Case{pressEnter, false}, Case{"Button1", true}}) {
        // The answer's name goes into the typed league name, so each case writes a name no earlier
        // case wrote; "Liga Button2" is the first.
        const QString typed = QStringLiteral("Liga %1").arg(QLatin1String(c.answer));
        MessageAnswer answer(c.answer);
        bool stillOpen = false;
        QString shown;
        EditLeague([&](QWidget* editor) {
            Type(editor, "EditLeague", typed);
            // Cancel with unsaved edits asks the question; whether the editor is still visible
            // afterwards shows which way it was answered.
            click(editor, "ButtonCancel");
            stillOpen = editor->isVisible();
            shown = control<QLineEdit>(editor, "EditLeague")->text();
            // Only when the editor stayed open are the edits saved and the editor closed again.
            if (stillOpen) {
                click(editor, "ButtonOK");
                click(editor, "ButtonCancel");
            }
        });
        ASSERT_EQ(answer.messages.size(), 1) << c.answer;
        EXPECT_TRUE(answer.messages[0].startsWith(QStringLiteral("This file has been modified.")));
        EXPECT_EQ(stillOpen, !c.closes) << c.answer;
        EXPECT_EQ(shown, typed) << c.answer;
        // The file holds the typed name exactly when the editor stayed open and saved it; Yes
        // closes without writing.
        EXPECT_EQ(ReadBack(file)->GetLeagueName() == typed.toStdString(), !c.closes) << c.answer;
    }
}

// A Latin country name on its way to a known one, longer than a league file
// keeps, is cut at Save, which the box tells, and nothing is written; the
// next Save writes the name as cut.
TEST_F(EditLeagueTest, ACountryCutToWhatTheFileKeepsIsTold) {
    // Makes "Land" a known country whose full name, "The Republic of Land overseas", is longer
    // than a league file keeps, so a name typed towards it passes the field's check.
    UseCountryNamed("Land", "The Republic of Land overseas");
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    QString cutName;
    QStringList told;
    std::string savedAtCut;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        auto* country = control<QLineEdit>(editor, "EditCountry");
        country->clear();
        // Inserting one character at a time runs the field's check on each key; 23 characters are
        // accepted because they can still become the known name.
        for (const QChar key : QStringLiteral("The Republic of Land ov"))
            country->insert(key);
        // This Save cuts the name to 18 characters, shows the box and writes nothing; the file
        // read next still holds Land.
        click(editor, "ButtonOK");
        cutName = country->text();
        told = testsupport::TakeShownBoxes();
        savedAtCut = ReadBack(file)->GetCountryName();
        // The second Save writes the cut name, "The Republic of La": 3 letters, a blank, 8, a
        // blank, 2, a blank and 2.
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cutName.toStdString(), "The Republic of La");
    EXPECT_EQ(told, QStringList(QStringLiteral(
                        "In the field \"Country\":\nA league file holds no more than the first "
                        "18 characters of a country's name: the name was cut to them. Check it in "
                        "the field, then go on.")));
    EXPECT_EQ(savedAtCut, "Land");
    EXPECT_EQ(ReadBack(file)->GetCountryName(), "The Republic of La");
}

// A country that can become no known one is held to what a league file
// keeps of it, and each refusal is told: keys past it, and a paste, which is
// refused whole.
TEST_F(EditLeagueTest, ACountryTypedPastWhatTheFileKeepsIsTold) {
    // The same 20-character name reaches the field once pasted whole and once key by key; no
    // dictionary entry makes it a known country.
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    const QString tooLong = QStringLiteral(
        "A league file holds no more than the first 18 characters of a country's name: what was "
        "typed past them was refused.");
    const QString name = QStringLiteral("Zentralafrikanischer");
    struct Case {
        bool keys;
        QString shown;
        QStringList told;
    };
    // A paste is refused whole and the field keeps Land; keys are taken up to 18 characters and
    // the rest refused with a single box.
    const Case cases[] = {
        {false,
         QStringLiteral("Land"),
         {QStringLiteral("In the field \"Country\":\nThe whole text pasted, \"%1\", was refused: "
                         "the field keeps what it held.\n")
              .arg(name) +
          tooLong}},
        {true,
         QStringLiteral("Zentralafrikanisch"),
         {QStringLiteral("In the field \"Country\":\n") + tooLong}},
    };
    for (const Case& c : cases) {
        QString shown;
        QStringList told;
        EditLeague([&](QWidget* editor) {
            auto* country = control<QLineEdit>(editor, "EditCountry");
            // clear() then one insert per character is key entry; selectAll() then one insert of
            // the whole name is a paste that replaces the text.
            if (c.keys) {
                country->clear();
                for (const QChar key : name)
                    country->insert(key);
            } else {
                country->selectAll();
                country->insert(name);
            }
            shown = country->text();
            told = testsupport::TakeShownBoxes();
            // Only the key case saves, so the file holds the 18 characters; the paste case closes
            // with nothing changed and the file keeps Land.
            if (c.keys)
                click(editor, "ButtonOK");
            click(editor, "ButtonCancel");
        });
        EXPECT_EQ(shown, c.shown) << c.keys;
        EXPECT_EQ(told, c.told) << c.keys;
        EXPECT_EQ(ReadBack(file)->GetCountryName(), c.shown.toStdString()) << c.keys;
    }
}

// The country field refuses a character past what a league file keeps, so
// that the country typed is the country saved; a country the dictionary knows
// shows its longer translation whole.
TEST_F(EditLeagueTest, TheCountryFieldRefusesWhatALeagueFileCannotKeep) {
    // The dictionary file pairs the stored name Land with a longer translation, one entry per
    // CRLF-ended line.
    const QString dictionary = folder_.filePath(QStringLiteral("country.dic"));
    QFile out(dictionary);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Land\r\nThe Republic of Land overseas\r\n");
    out.close();
    // SetCountryDict takes the dictionary's path; an empty path is given after the editor closes,
    // so later cases run with no dictionary.
    const auto setDictionary = [](const QString& file) {
        host().fn<void (*)(const char*)>("SetCountryDict")(platform::toFileName(file).c_str());
    };
    setDictionary(dictionary);
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    QString shown;
    QString typed;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        auto* country = control<QLineEdit>(editor, "EditCountry");
        // At opening the field shows the 29-character translation whole, more than the 18 a typed
        // country may hold.
        shown = country->text();
        country->selectAll();
        // The selected translation is replaced key by key; the field keeps "Saint-Vincent-et-l",
        // 18 characters, and refuses the rest.
        for (const QChar key : QStringLiteral("Saint-Vincent-et-les-Grenadines"))
            country->insert(key);
        typed = country->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    setDictionary({});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown.toStdString(), "The Republic of Land overseas");
    EXPECT_EQ(typed.toStdString(), "Saint-Vincent-et-l");
    EXPECT_EQ(ReadBack(file)->GetCountryName(), typed.toStdString());
}

// The country typed as the user's language names it is saved under the
// name league files store; its first letters left so are told at Save,
// beside the field on its page, saying what to type, and nothing is written.
TEST_F(EditLeagueTest, ACountryInTheUsersLanguageIsSavedUnderItsStoredName) {
    // Switches the program to the Greek country names and texts, so the boxes come in Greek and
    // Greek names map to stored ones.
    UseGreekCountries();
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    QString typed;
    std::string savedFirst;
    QStringList boxes;
    int pageAfterSave = -1;
    bool saveLeftEnabled = false;
    // Yes: the league changed after the last Save is closed unsaved.
    MessageAnswer answer("Button1");
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        auto* country = control<QLineEdit>(editor, "EditCountry");
        country->selectAll();
        // TypeKeys enters the Greek name as keys; the field keeps it, and the file gets the name
        // league files store in their single-byte code page.
        TypeKeys(country, QStringLiteral("Ελλάδα"));
        typed = country->text();
        boxes << testsupport::TakeShownBoxes();
        click(editor, "ButtonOK");
        // The file is read between the two Saves, so the first value checked is what the first
        // Save wrote.
        savedFirst = ReadBack(file)->GetCountryName();
        country->selectAll();
        // Only the first letters of a Greek name are typed, which match no country and have no
        // form a league file can hold.
        TypeKeys(country, QStringLiteral("Ελλ"));
        auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
        // Another page is shown before Save so that Save must bring the field's page, item 0 of
        // the tree, back into view with the box.
        tree->setCurrentItem(tree->topLevelItem(1));
        click(editor, "ButtonOK");
        pageAfterSave = tree->indexOfTopLevelItem(tree->currentItem());
        // The refused Save stays enabled, as the typed country is still unsaved; the Yes answer
        // then lets Cancel close without writing.
        saveLeftEnabled = Enabled(editor, "ButtonOK");
        boxes << testsupport::TakeShownBoxes();
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(typed, QStringLiteral("Ελλάδα"));
    EXPECT_EQ(savedFirst, "Gr\350ce");
    EXPECT_EQ(ReadBack(file)->GetCountryName(), "Gr\350ce");
    EXPECT_EQ(pageAfterSave, 0);
    EXPECT_TRUE(saveLeftEnabled);
    EXPECT_EQ(boxes, QStringList(QStringLiteral(
                         "Στο πεδίο «Χώρα»:\nΈνα αρχείο πρωταθλήματος δεν μπορεί να περιέχει τους "
                         "χαρακτήρες Ε λ, και καμία χώρα δεν ονομάζεται έτσι σε αυτή τη γλώσσα: "
                         "πληκτρολογήστε τη χώρα όπως την ονομάζει αυτή η γλώσσα ή το όνομά της με "
                         "λατινικούς χαρακτήρες.")));
}

// A name typed in a script a league file cannot hold is refused in its field,
// and a box names the characters, so that no "?" can reach the file.
TEST_F(EditLeagueTest, EveryNameFieldRefusesCharactersALeagueFileCannotHold) {
    // The editor opens on a league of four teams, with one players list and one referees list for
    // the fields on those pages.
    Open(WriteLeague(folder_.path(), 4));
    // Yes: a league changed after all is closed unsaved.
    MessageAnswer answer("Button1");
    // The fields by page, with their labels; the general page shows first.
    const struct {
        const char* page;
        const char* edit;
        const char* label;
    } fields[] = {{nullptr, "EditCountry", "Country"},    {nullptr, "EditLeague", "League"},
                  {nullptr, "EditUserName", "User name"}, {nullptr, "EditEmail", "Email"},
                  {"Teams", "EditTeamName", "Team name"}, {"Teams", "EditStadium", "Stadium"},
                  {"Teams", "EditCity", "City"},          {"Players", "EditPlayerName", "Surname"},
                  {"Referees", "EditRefereeName", "Name"}};
    QStringList changed;
    QStringList refusals;
    EditLeague([&](QWidget* editor) {
        for (const auto& field : fields) {
            if (field.page)
                ShowPage(editor, QLatin1String(field.page));
            auto* line = control<QLineEdit>(editor, field.edit);
            const QString shown = line->text();
            // end(false) puts the cursor after the text without selecting it, so the insert
            // appends to what the field holds instead of replacing it.
            line->end(false);
            line->insert(QStringLiteral("Σούπερ"));
            refusals << testsupport::TakeShownBoxes();
            // Any field whose text differs after the insert is listed; the expected list is empty,
            // as every field refuses the whole insert.
            if (line->text() != shown)
                changed << QLatin1String(field.edit);
        }
        // Nothing changed, nothing to save.
        EXPECT_FALSE(Enabled(editor, "ButtonOK"));
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(changed, QStringList());
    QStringList named;
    // The expected boxes follow the table's order: the same text for every field but its label and
    // its last sentence, where the country field tells what to type.
    for (const auto& field : fields)
        named << QStringLiteral("In the field \"%1\":\nThe whole text pasted, \"Σούπερ\", was "
                                "refused: the field keeps what it held.\nA league file cannot "
                                "hold the characters Σ ο ύ π ε ρ%2")
                     .arg(QLatin1String(field.label),
                          // The country field says what to type instead.
                          field.edit == std::string_view("EditCountry")
                              ? QStringLiteral(
                                    ", and no country has that name in this language: type "
                                    "the country as this language names it, or its "
                                    "name in Latin letters.")
                              : QStringLiteral(": its texts are written in the Western European "
                                               "code page (Windows-1252). Type the text in other "
                                               "characters."));
    // Every refusal is a box beside its field, and none is a message box: answer.messages stays
    // empty.
    EXPECT_EQ(refusals, named);
    EXPECT_EQ(answer.messages, QStringList());
}

TEST_F(EditLeagueTest, TheDatePickerLiesOverTheDateOfTheChosenFixture) {
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        // Matchday 1's two games are dated 3 and 4 October 2003, so the picker's date tells which
        // row it follows.
        league.SetMatchDay(1, 1, 3, 10, 2003);
        league.SetMatchDay(1, 2, 4, 10, 2003);
    });
    Open(file);
    EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Schedule"));
        auto* fixtures = control<QListWidget>(editor, "ListBoxFixtures");
        auto* picker = control<QDateEdit>(editor, "DateTimePicker");
        // The list's viewport in global coordinates, the area the picker must stay within.
        const QRect list(fixtures->viewport()->mapToGlobal(QPoint(0, 0)),
                         fixtures->viewport()->size());
        // Row 1 first, then row 0, so the picker must move up again to the row chosen later.
        for (const int row : {1, 0}) {
            ChooseRow(editor, "ListBoxFixtures", row);
            ASSERT_TRUE(picker->isVisibleTo(editor)) << row;
            // Row 0 carries 3 October and row 1 carries 4 October, so the expected day is 3 plus
            // the row.
            EXPECT_EQ(picker->date(), QDate(2003, 10, 3 + row)) << row;
            QRect shown = fixtures->visualItemRect(fixtures->item(row));
            shown.moveTopLeft(fixtures->viewport()->mapToGlobal(shown.topLeft()));
            const QRect placed(picker->mapToGlobal(QPoint(0, 0)), picker->size());
            // Over the row, as high as it, right of both team names, covering
            // the written date.
            EXPECT_TRUE(list.contains(placed)) << row;
            EXPECT_EQ(placed.top(), shown.top()) << row;
            EXPECT_EQ(placed.height(), shown.height()) << row;
            // The row text separates the teams from the date by four blanks; section 1 is the date
            // the picker must cover.
            const QString date = fixtures->item(row)->text().section(QStringLiteral("    "), 1);
            EXPECT_GE(placed.width(), fixtures->fontMetrics().horizontalAdvance(date)) << row;
            // The picker starts right of twice the width of a long team name, so it leaves both
            // team names of the row visible.
            EXPECT_GT(placed.left(), shown.left() + 2 * fixtures->fontMetrics().horizontalAdvance(
                                                            QStringLiteral("Malaga")))
                << row;
        }
        click(editor, "ButtonCancel");
    });
}

TEST_F(EditLeagueTest, FixturesAreBuiltByClicksAndAFirstHalfMatchdayIsPlayedBack) {
    // Matchdays 4 and 5 of the double round emptied: the return games of
    // matchdays 1 and 2.
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        // Matchdays 4 and 5 lose both their fixtures, so those days offer outward matchdays to
        // play back and accept clicks.
        for (std::int16_t day : {4, 5})
            for (std::int16_t game : {1, 2})
                league.SetCalendarMatch(day, game, 0, 0);
        // Matchdays 1 and 3 get dates a week apart; the date check at the end counts from matchday
        // 3's.
        for (std::int16_t game : {1, 2}) {
            league.SetMatchDay(1, game, 3, 10, 2003);
            league.SetMatchDay(3, game, 10, 10, 2003);
        }
    });
    Open(file);
    // Keeps only the part of each row before the four blanks, the teams, without the date.
    const auto rows = [](QWidget* editor) {
        QStringList texts;
        auto* fixtures = control<QListWidget>(editor, "ListBoxFixtures");
        for (int row = 0; row < fixtures->count(); ++row)
            texts << fixtures->item(row)->text().section(QStringLiteral("    "), 0, 0);
        return texts;
    };
    const auto offered = [](QWidget* editor) {
        QStringList texts;
        auto* outward = control<QComboBox>(editor, "ComboBoxOutwardDays");
        for (int item = 0; item < outward->count(); ++item)
            texts << outward->itemText(item);
        return texts;
    };
    // Setting the index alone does not switch the page's matchday; the activated signal, as a
    // user's choice emits it, does.
    const auto showDay = [](QWidget* editor, int day) {
        auto* days = control<QComboBox>(editor, "ComboBoxDays");
        days->setCurrentIndex(day - 1);
        emit days->activated(day - 1);
    };
    QStringList offeredOn4;
    QStringList offeredOn5;
    QStringList afterClicks;
    QStringList afterDelete;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Schedule"));
        showDay(editor, 4);
        offeredOn4 = offered(editor);
        // Index 0 picks the first matchday offered; once it is played back on matchday 4 the
        // button hides.
        control<QComboBox>(editor, "ComboBoxOutwardDays")->setCurrentIndex(0);
        click(editor, "ButtonOutwardDay");
        EXPECT_TRUE(control<QAbstractButton>(editor, "ButtonOutwardDay")->isHidden());

        showDay(editor, 5);
        // Matchday 1 now has its return games on matchday 4, so matchday 5 offers only matchday 2.
        offeredOn5 = offered(editor);
        // Each pair of clicks makes one fixture, the first team at home: the clicks give two
        // fixtures.
        for (const char* team : {"Ajax", "Lyon", "Bayern", "Malaga"})
            Choose(editor, "ListBoxCalendarTeams", QLatin1String(team));
        afterClicks = rows(editor);
        // Deleting removes the last team clicked, leaving the second fixture with its home team
        // alone; the next click completes it again.
        click(editor, "ButtonFixtureDelete");
        afterDelete = rows(editor);
        Choose(editor, "ListBoxCalendarTeams", QStringLiteral("Malaga"));
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    // Matchday 3 is played back on matchday 6 already.
    EXPECT_EQ(offeredOn4, (QStringList{"1st matchday", "2nd matchday"}));
    EXPECT_EQ(offeredOn5, (QStringList{"2nd matchday"}));
    EXPECT_EQ(afterClicks, (QStringList{"Ajax - Lyon", "Bayern - Malaga"}));
    EXPECT_EQ(afterDelete, (QStringList{"Ajax - Lyon", "Bayern"}));
    const auto league = ReadBack(file);
    const auto fixture = [&](int day, int game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league->GetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                 home, away);
        return std::make_pair(static_cast<int>(home), static_cast<int>(away));
    };
    // Matchday 4 holds matchday 1's games with home and away swapped, each as a pair of team
    // numbers.
    EXPECT_EQ(fixture(4, 1), std::make_pair(2, 1));
    EXPECT_EQ(fixture(4, 2), std::make_pair(4, 3));
    // The clicked names come back as team numbers: the first fixture 4 against 1, the second 3
    // against 2.
    EXPECT_EQ(fixture(5, 1), std::make_pair(4, 1));
    EXPECT_EQ(fixture(5, 2), std::make_pair(3, 2));
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    league->GetMatchDay(4, 2, day, month, year);
    // Matchday 3 is on 10 October, so its week-later date, 17 October, is what the played-back day
    // gets.
    EXPECT_EQ(QDate(year, month, day), QDate(2003, 10, 17)) << "a week after matchday 3";
}

// The proposed name puts the later year first; a full disk is told.
TEST_F(EditLeagueTest, AFailedXmlSaveIsReported) {
    // Starts the library again with the program folder for the DTDs and the test's folder for
    // documents, so the dialog proposes a name in that folder.
    StartXmlFolders(testsupport::programDir());
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    MessageAnswer answer("Button3");
    // Limits the size of files written while it lives, small enough that the document cannot be
    // written whole.
    testsupport::FileSizeLimit full(16);
    EditLeague([&](QWidget* editor) {
        // The file dialog is accepted with its proposed name.
        FileDialogAnswer accept;
        click(editor, "ButtonSaveXML");
        click(editor, "ButtonCancel");
    });
    ASSERT_EQ(answer.messages.size(), 1);
    // The proposed name puts 2004 before 2003 and then the country and the league, and the failure
    // message names it in full.
    EXPECT_TRUE(
        answer.messages[0].contains(folder_.filePath(QStringLiteral("20042003_Land_Liga.xml"))))
        << answer.messages[0].toStdString();
    EXPECT_TRUE(answer.messages[0].contains(QStringLiteral("could not be written")));
    // Stopping the library ends the started session, so the next case starts it again from
    // nothing.
    host().stop();
}

// The name typed is the user's own file in the folder the dialog shows, a
// leading ":" too; a name past 255 bytes is refused with a box naming it,
// nothing written.
TEST_F(EditLeagueTest, AnXmlSaveTakesTheNameAsTypedAndRefusesOnePastTheLimits) {
    StartXmlFolders(testsupport::programDir());
    Open(WriteLeague(folder_.path(), 4));
    // A name the save must refuse as too long for a path on this system; the other name starts
    // with a colon and must be taken as typed.
    const QString tooLong = testsupport::greekName(252) + QStringLiteral(".xml");
    for (const QString& name : {QStringLiteral(":colon.xml"), tooLong}) {
        MessageAnswer answer("Button3");
        EditLeague([&](QWidget* editor) {
            FileDialogAnswer typed(name);
            click(editor, "ButtonSaveXML");
            click(editor, "ButtonCancel");
        });
        // The file dialog shows the test's folder, so each name typed is expected there.
        const QString path = folder_.path() + u'/' + name;
        if (name == tooLong) {
            EXPECT_EQ(answer.messages,
                      QStringList{QStringLiteral("The name ") + path +
                                  QStringLiteral(" is too long for this system: a path may take "
                                                 "at most 4095 bytes, and each folder or file "
                                                 "name in it at most 255 (a letter outside ASCII "
                                                 "takes two to four). Nothing was written. "
                                                 "Choose a shorter name or a folder with a "
                                                 "shorter path.")});
        } else {
            EXPECT_TRUE(answer.messages.isEmpty()) << answer.messages.join(u'|').toStdString();
            // The colon name must be written as typed in that folder, and its content must be a
            // league document.
            EXPECT_TRUE(testsupport::readFile(path).contains("<Soccer")) << path.toStdString();
        }
    }
    host().stop();
}

// A DTD to copy beside the document that is not a regular file is not
// named by the document, and the save says so once, naming it.
TEST_F(EditLeagueTest, AnXmlSaveTellsOfADtdItCouldNotCopy) {
    // The DTD folder is a separate temporary folder whose soccer.dtd is a FIFO watched for
    // readers.
    const testsupport::TempFolder dtds;
    const testsupport::WatchedFifo dtd(dtds.filePath(QStringLiteral("soccer.dtd")));
    StartXmlFolders(dtds.path());
    Open(WriteLeague(folder_.path(), 4));
    // Yes: a league changed after all is closed unsaved.
    MessageAnswer answer("Button1");
    // The document names its DTD and its style sheet.
    const std::uint16_t doctypeAndStylesheet = 1 | 4;
    EditLeague(
        [&](QWidget* editor) {
            FileDialogAnswer accept;
            click(editor, "ButtonSaveXML");
            click(editor, "ButtonCancel");
        },
        "Liga", doctypeAndStylesheet);
    // One box only, naming the FIFO, for the DTD that was not copied.
    ASSERT_EQ(answer.messages.size(), 1);
    EXPECT_TRUE(answer.messages[0].contains(dtds.filePath(QStringLiteral("soccer.dtd")) +
                                            QStringLiteral(" is not a regular file")))
        << answer.messages[0].toStdString();
    const QByteArray written =
        testsupport::readFile(folder_.filePath(QStringLiteral("20042003_Land_Liga.xml")));
    EXPECT_TRUE(written.contains("<!DOCTYPE Soccer"));
    // The document keeps its DOCTYPE but names no DTD by SYSTEM, since none was copied beside it;
    // its style sheet reference stays.
    EXPECT_FALSE(written.contains("SYSTEM"));
    EXPECT_TRUE(written.contains("xml-stylesheet"));
    // The FIFO had no reader waiting on it: the save refused it without opening it.
    EXPECT_FALSE(dtd.waitedOn());
    host().stop();
}

} // namespace

namespace {

// Every page of the editor shows its texts whole in every language, with
// long team names and long dates: the calendar's among them.
TEST_F(EditLeagueTest, EveryPageShowsItsTextsWholeInEveryLanguage) {
    // UseLongTexts fills the league with long team names and dates, the worst case for text width
    // on every page.
    const QString file = WriteLeague(folder_.path(), 4, UseLongTexts);
    Open(file);
    for (const char* language : {"brezolen.dll", "brezolfr.dll", "brezolde.dll", "brezolesp.dll",
                                 "BrezolPort.dll", "brezolgr.dll", "brezolgren.dll"}) {
        // Each language is set through the library's SetLanguage export before a new editor opens,
        // so each editor is built in that language.
        host().fn<void (*)(const char*)>("SetLanguage")(language);
        QStringList clipped;
        EditLeague([&](QWidget* editor) {
            auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
            QList<QTreeWidgetItem*> nodes;
            // The iterator walks every node of the page tree, nested ones too, so every page is
            // shown in turn.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                nodes << *it;
            for (int n = 0; n < nodes.size(); ++n) {
                tree->setCurrentItem(nodes[n]);
                // Processing events lets the page switch and its layout finish before the texts
                // are measured.
                QApplication::processEvents();
                // A text clipped on several pages is listed once.
                for (const QString& text : testsupport::ClippedTexts(*editor))
                    if (!clipped.contains(text))
                        clipped << text;
            }
            click(editor, "ButtonCancel");
        });
        EXPECT_TRUE(clipped.isEmpty()) << language << ": " << clipped.join('\n').toStdString();
    }
}

} // namespace

namespace {

// A league's blazon shows on its team's page; a change of its transparency
// reaches the blazon file at Save, and deleting the only blazon deletes the
// file.
TEST_F(EditLeagueTest, BlazonsAreReadChangedAndDeletingTheLastOneDeletesTheFile) {
    // A 16 by 16 red picture, saved as team 1's blazon in the league's blazon file before the
    // editor opens.
    const QImage red = RedPicture(QSize(16, 16));
    BlazonLibrary blazons;
    const QString file = WriteLeagueWithBlazon(blazons, red);
    ASSERT_FALSE(file.isEmpty());
    // Blazon files are found by their .ecu extension in the test's folder; exactly one exists
    // before the editor runs.
    const auto blazonFiles = [&] {
        return QDir(folder_.path()).entryList({QStringLiteral("*.ecu")}, QDir::Files);
    };
    ASSERT_EQ(blazonFiles().size(), 1);
    Open(file);

    bool shownAtOpen = false;
    bool secondTeamHasNone = false;
    EditLeague([&](QWidget* editor) {
        // The editor opens on the first team, whose blazon must be shown at once.
        shownAtOpen = !control<QLabel>(editor, "ImageBlazon")->isHidden();
        // Transparency is changed and saved before switching teams, so the second editor can read
        // back the saved state.
        click(editor, "CheckBoxTransparent");
        click(editor, "ButtonOK");
        ChooseRow(editor, "ListBoxTeams", 1);
        // The second team has no blazon: its image stays hidden and it offers nothing to delete.
        secondTeamHasNone = control<QLabel>(editor, "ImageBlazon")->isHidden() &&
                            !Enabled(editor, "ButtonBlazonDelete");
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(shownAtOpen);
    EXPECT_TRUE(secondTeamHasNone);
    bool transparentAtOpen = false;
    EditLeague([&](QWidget* editor) {
        // A new editor reads the blazon file afresh, so a checked box shows that the first Save
        // wrote the transparency.
        transparentAtOpen = control<QCheckBox>(editor, "CheckBoxTransparent")->isChecked();
        // Deleting the only blazon and saving leaves the league with none, and the blazon file
        // goes with it.
        click(editor, "ButtonBlazonDelete");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(transparentAtOpen) << "the transparency was saved";
    EXPECT_TRUE(blazonFiles().isEmpty());
}

// A league document replaces the working copy's content but its country,
// name and season; one of another size, or whose games break the rules every
// league keeps, is refused and changes nothing.
TEST_F(EditLeagueTest, ALoadedLeagueDocumentReachesTheFileAtSave) {
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    // The documents name soccer.dtd beside them, so a copy from the program folder goes into the
    // test's folder.
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/soccer.dtd"),
                            folder_.filePath(QStringLiteral("soccer.dtd"))));
    // Three documents: one of three teams, one whose only game sets team 3 against itself, and a
    // valid one of four teams.
    const QString wrong = WriteLeagueDocument(QStringLiteral("three.xml"), 3);
    const QString itself = WriteLeagueDocument(QStringLiteral("itself.xml"), 4, {}, 3);
    const QString right = WriteLeagueDocument(QStringLiteral("four.xml"), 4);
    const QByteArray before = FileBytes(file);

    MessageAnswer answer("Button3");
    bool savableAfterRefusal = true;
    QString firstTeamAfterRefusal;
    QString firstTeamAfterLoad;
    bool savableAfterLoad = false;
    EditLeague([&](QWidget* editor) {
        const auto load = [&](const QString& path) {
            FileDialogAnswer answer(path);
            click(editor, "ButtonLoadXML");
        };
        auto* teams = control<QListWidget>(editor, "ListBoxTeams");
        load(wrong);
        // After the two refusals the working copy is unchanged: Save disabled and the first team
        // still the league's own.
        load(itself);
        savableAfterRefusal = Enabled(editor, "ButtonOK");
        firstTeamAfterRefusal = teams->item(0)->text();
        // The valid document replaces the teams, so the first row reads X1 and Save becomes
        // enabled.
        load(right);
        savableAfterLoad = Enabled(editor, "ButtonOK");
        firstTeamAfterLoad = teams->item(0)->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(answer.messages,
              QStringList({QStringLiteral("Wrong number of teams"),
                           QStringLiteral("The file %1 was not imported: its league breaks the "
                                          "rules every league keeps:\nMatchday 1, game 1 of the "
                                          "file %1: X3 plays against itself.")
                               .arg(itself)}));
    EXPECT_FALSE(savableAfterRefusal);
    EXPECT_EQ(firstTeamAfterRefusal, QStringLiteral("Lyon"));
    EXPECT_TRUE(savableAfterLoad);
    EXPECT_EQ(firstTeamAfterLoad, QStringLiteral("X1"));

    // Save must have written something, or the checks below would read the original file.
    ASSERT_NE(FileBytes(file), before);
    auto league = ReadBack(file);
    // The document's country, name and season differ from the league's, yet the league keeps Land,
    // Liga and 2003.
    EXPECT_EQ(league->GetCountryName(), "Land");
    EXPECT_EQ(league->GetLeagueName(), "Liga");
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    league->GetYear(first, second);
    EXPECT_EQ(first, 2003);
    EXPECT_EQ(league->GetTeamName(4), "X4");
    std::int16_t home = 0;
    std::int16_t away = 0;
    league->GetCalendarMatch(1, 1, home, away);
    EXPECT_EQ(home, 3);
    EXPECT_EQ(away, 4);
    // The document holds a single game, on matchday 1, so matchday 2 game 1 comes back with 0 as
    // home team.
    league->GetCalendarMatch(2, 1, home, away);
    EXPECT_EQ(home, 0) << "the document's calendar replaces the league's";
}

// A league document of which a game left out (neither side names a team)
// would leave its matchday incomplete, so that the results after it would
// not show, is read only when the user says so: No leaves the working copy
// as it was.
TEST_F(EditLeagueTest, ALeagueDocumentThatWouldHideResultsIsReadOnlyOnYes) {
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/soccer.dtd"),
                            folder_.filePath(QStringLiteral("soccer.dtd"))));
    // Matchday 2's second game names teams 8 and 9, which the document does not have, so that game
    // is left out and matchday 2 is incomplete.
    const QString document =
        WriteLeagueDocument(QStringLiteral("hiding.xml"), 4, {}, 4,
                            PlayedGame(1, 1, 1, 2, 2, 0) + PlayedGame(1, 2, 3, 4, 1, 1) +
                                PlayedGame(2, 1, 1, 3, 0, 1) + PlayedGame(2, 2, 8, 9, 3, 3) +
                                PlayedGame(3, 1, 1, 4, 1, 0) + PlayedGame(3, 2, 2, 3, 2, 2));
    const QString question =
        QStringLiteral(
            "Matchday 2 of the file %1 would be incomplete, as these games of that matchday are "
            "left out:\ngame 2: no game of two teams of the league read there\nResults "
            "read that the league would then not show (matchdays 2 to 3): 3. Import the "
            "league all the same?")
            .arg(document);
    const QByteArray before = FileBytes(file);
    // No first, then Yes: the case checks that No leaves everything as it was before Yes loads and
    // saves the document.
    for (const char* button : {"Button2", "Button1"}) {
        SCOPED_TRACE(button);
        MessageAnswer answer(button);
        QString firstTeam;
        bool savable = false;
        EditLeague([&](QWidget* editor) {
            FileDialogAnswer chosen(document);
            click(editor, "ButtonLoadXML");
            firstTeam = control<QListWidget>(editor, "ListBoxTeams")->item(0)->text();
            savable = Enabled(editor, "ButtonOK");
            // Save is only clicked when the load made the working copy differ; after No it is
            // disabled.
            if (savable)
                click(editor, "ButtonOK");
            click(editor, "ButtonCancel");
        });
        ASSERT_FALSE(answer.messages.isEmpty());
        // The question is the first box either way; after Yes no further box is compared.
        EXPECT_EQ(answer.messages.front().toStdString(), question.toStdString());
        const bool yes = qstrcmp(button, "Button1") == 0;
        EXPECT_EQ(firstTeam, yes ? QStringLiteral("X1") : QStringLiteral("Lyon"));
        EXPECT_EQ(savable, yes);
        // The file's bytes change only in the Yes case, where the loaded document is saved.
        EXPECT_EQ(FileBytes(file) == before, !yes);
    }
    // After both cases the file holds the document's teams, which only the Yes case could have
    // written.
    EXPECT_EQ(ReadBack(file)->GetTeamName(1), "X1");
}

// The calendar page carries each played game with its pairing from the
// games as the editor last read them: after a league document, the
// document's games, not the file's.
TEST_F(EditLeagueTest, ALoadedLeagueDocumentsGamesFollowTheirPairingsOnTheCalendar) {
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        // The file's own results are 2:1 and 0:0, so scores taken from the file and from the
        // document can be told apart.
        league.SetFixtures(1, 1, 2, 1);
        league.SetFixtures(1, 2, 0, 0);
    });
    Open(file);
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/soccer.dtd"),
                            folder_.filePath(QStringLiteral("soccer.dtd"))));
    // The document's results on matchday 1 are 3:0 for game 1 and 1:1 for game 2.
    const QString document =
        WriteLeagueDocument(QStringLiteral("played.xml"), 4, {}, 4,
                            PlayedGame(1, 1, 1, 2, 3, 0) + PlayedGame(1, 2, 3, 4, 1, 1));
    MessageAnswer answer("Button3");
    EditLeague([&](QWidget* editor) {
        {
            FileDialogAnswer chosen(document);
            click(editor, "ButtonLoadXML");
        }
        ShowPage(editor, QStringLiteral("Schedule"));
        click(editor, "ButtonFixtureDeleteAll");
        // After deleting all fixtures the clicks rebuild matchday 1 with the document's games in
        // swapped slots: 3 against 4 first, then 1 against 2.
        for (const char* team : {"X3", "X4", "X1", "X2"})
            Choose(editor, "ListBoxCalendarTeams", QLatin1String(team));
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(answer.messages.isEmpty()) << answer.messages.join('\n').toStdString();
    auto league = ReadBack(file);
    const auto game = [&league](std::int16_t slot) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league->GetCalendarMatch(1, slot, home, away);
        std::int16_t homeGoals = 0;
        std::int16_t awayGoals = 0;
        league->GetFixtures(1, slot, homeGoals, awayGoals);
        return std::vector<int>{home, away, homeGoals, awayGoals};
    };
    // Slot 1 now pairs teams 3 and 4 and carries their 1:1, and slot 2 pairs teams 1 and 2 with
    // their 3:0, the document's scores, not the file's 2:1.
    EXPECT_EQ(game(1), (std::vector<int>{3, 4, 1, 1}));
    EXPECT_EQ(game(2), (std::vector<int>{1, 2, 3, 0}));
}

// Both XML reads of the editor name the texts they kept in part, each read
// in its box; a refused document is told by its refusal alone.
TEST_F(EditLeagueTest, TheXmlReadsNameTheTextsKeptInPartAndARefusalAlone) {
    const QString file = WriteLeague(folder_.path(), 4);
    Open(file);
    // Both DTDs named by the documents below are copied beside them from the program folder.
    for (const QString& dtd :
         {QStringLiteral("soccer.dtd"), QStringLiteral("SoccerTeamPlayers.dtd")})
        ASSERT_TRUE(QFile::copy(testsupport::programDir() + u'/' + dtd, folder_.filePath(dtd)));
    const auto write = [&](const QString& name, const QString& text) {
        QFile out(folder_.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        return out.fileName();
    };
    // Writes a players document with one goalkeeper of the given surname, the only text of that
    // document.
    const auto players = [&](const QString& name, const QString& last) {
        return write(name, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<!DOCTYPE SoccerTeamPlayers SYSTEM "
                                          "\"SoccerTeamPlayers.dtd\">\n"
                                          "<SoccerTeamPlayers><Player uID=\"p1\" "
                                          "Position=\"Goalkeeper\"><PersonName><Last>") +
                               last +
                               QStringLiteral("</Last></PersonName></Player>"
                                              "</SoccerTeamPlayers>"));
    };
    // The first surname has a letter with a Latin form; the second consists of a single character
    // with no Latin form and no letter a league file can hold.
    const QString heldPlayers = players(QStringLiteral("held.xml"), QStringLiteral("Łukasz"));
    const QString refusedPlayers = players(QStringLiteral("refused.xml"), QStringLiteral("⚽"));
    // A league document whose first team is named in Cyrillic letters that all have Latin forms.
    const QString heldLeague =
        WriteLeagueDocument(QStringLiteral("league.xml"), 4, QStringLiteral("Спартак"));

    MessageAnswer answer("Button3");
    QStringList playerNames;
    QString firstTeam;
    EditLeague([&](QWidget* editor) {
        const auto load = [&](const char* button, const QString& path) {
            FileDialogAnswer chosen(path);
            click(editor, button);
        };
        // The players page is shown first, as the players import button sits there.
        ShowPage(editor, QStringLiteral("Players"));
        load("ButtonPlayersLoadXML", heldPlayers);
        load("ButtonPlayersLoadXML", refusedPlayers);
        auto* list = control<QListWidget>(editor, "ListBoxPlayers");
        for (int row = 0; row < list->count(); ++row)
            playerNames << list->item(row)->text();
        // The league document is loaded after both player reads, so its box comes third.
        load("ButtonLoadXML", heldLeague);
        firstTeam = control<QListWidget>(editor, "ListBoxTeams")->item(0)->text();
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    const QString changed = QStringLiteral(
        "These texts hold characters a league file cannot hold, as its texts are written in the "
        "Western European code page (Windows-1252): each was stored as shown, those characters "
        "replaced by their Latin forms or, where they have none, left out.\n");
    // Three boxes in order: the kept surname with Ł turned into L, the refused document alone, and
    // the team name with each Cyrillic letter replaced.
    EXPECT_EQ(answer.messages,
              QStringList({changed + QStringLiteral("Player 1: \"Łukasz\" stored as \"Lukasz\" "
                                                    "(replaced: Ł)"),
                           QStringLiteral("The league was not imported and nothing was written: "
                                          "these texts hold no letter a league file can hold, as "
                                          "its texts are written in the Western European code "
                                          "page (Windows-1252).\n"
                                          "Player 1: \"⚽\" (characters: ⚽)"),
                           changed + QStringLiteral("Team 1: \"Спартак\" stored as \"Spartak\" "
                                                    "(replaced: С п а р т к)")}));
    EXPECT_TRUE(playerNames.contains(QStringLiteral("Lukasz")))
        << playerNames.join(u',').toStdString();
    // The first team's name as stored, in Latin letters, is what the team list shows.
    EXPECT_EQ(firstTeam, QStringLiteral("Spartak"));
}

// A picture file past the picture file limit is refused when it is opened,
// the message naming the file and the limit; the team stays without a blazon.
TEST_F(EditLeagueTest, APictureFileTooLargeForABlazonIsRefusedWhenOpened) {
    BlazonLibrary blazons;
    // The league gets a blazon first, so that a refusal is seen as a change that never happened.
    const QString file = WriteLeagueWithBlazon(blazons, RedPicture(QSize(16, 16)));
    ASSERT_FALSE(file.isEmpty());
    // writePaddedGif writes a GIF padded to 30 000 000 bytes, past the limit the message names.
    const QString large = writePaddedGif(folder_.filePath(QStringLiteral("large.gif")), 30'000'000);
    ASSERT_FALSE(large.isEmpty());
    Open(file);
    // RefusalOfOpenedBlazon opens the picture for a team without a blazon and returns the boxes;
    // exactly one box is expected.
    EXPECT_EQ(RefusalOfOpenedBlazon(large),
              QStringList{"The picture " + large +
                          " is larger than 25 MB, more than any blazon needs: it is not read."});
}

// The blazon picker offers the pictures the blazon library reads; a file it
// cannot read as a blazon is refused, the message naming it, and the team
// keeps its blazon, nothing to save.
TEST_F(EditLeagueTest, ThePickerOffersBlazonPicturesAndRefusesOthersByName) {
    BlazonLibrary blazons;
    const QString file = WriteLeagueWithBlazon(blazons, RedPicture(QSize(16, 16)));
    ASSERT_FALSE(file.isEmpty());
    // A PNG with a .png name, a format the blazon library does not read.
    const QString png = folder_.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(RedPicture(QSize(16, 16)).save(png, "PNG"));
    const QString damaged = folder_.filePath(QStringLiteral("damaged.bmp"));
    QFile bitmap(damaged);
    ASSERT_TRUE(bitmap.open(QIODevice::WriteOnly));
    // The file starts with the two bytes of a bitmap's signature but holds no picture after them.
    bitmap.write("BM no picture follows");
    bitmap.close();
    const QStringList blazonFiles =
        QDir(folder_.path()).entryList({QStringLiteral("*.ecu")}, QDir::Files);
    ASSERT_EQ(blazonFiles.size(), 1);
    const QString blazonFile = folder_.filePath(blazonFiles.front());
    // The blazon file's bytes are kept to prove that neither refused picture reached it.
    const QByteArray before = testsupport::readFile(blazonFile);
    Open(file);
    // Limits how long a modal dialog may stay open while the editor runs.
    const ModalTimeLimit limit(20);
    MessageAnswer answer("Button3");
    QStringList filters;
    bool kept = false;
    EditLeague([&](QWidget* editor) {
        for (const QString& picture : {png, damaged}) {
            // The hook captures the dialog's name filters at each open; the last capture is the
            // one checked.
            FileDialogAnswer chosen(picture,
                                    [&](QFileDialog* dialog) { filters = dialog->nameFilters(); });
            click(editor, "ButtonBlazonOpen");
        }
        // The first team keeps its blazon shown and deletable, and Save stays disabled, as both
        // pictures were refused.
        kept = !control<QLabel>(editor, "ImageBlazon")->isHidden() &&
               Enabled(editor, "ButtonBlazonDelete") && !Enabled(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    // The picker offers bitmaps and GIFs only, the formats the refusal message names.
    EXPECT_EQ(filters, (QStringList{"Bitmap (*.bmp)", "GIF (*.gif)"}));
    const QString refused =
        QStringLiteral("The file %1 is not a BMP or GIF picture that can be read: the blazon is "
                       "not changed.");
    EXPECT_EQ(answer.messages, (QStringList{refused.arg(png), refused.arg(damaged)}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(testsupport::readFile(blazonFile), before);
}

// A picture that is a device or a FIFO is refused when it is opened, unread
// and without waiting, the message naming it; the team stays without a blazon.
TEST_F(EditLeagueTest, APictureThatIsNotARegularFileIsRefusedWhenOpenedAsABlazon) {
    BlazonLibrary blazons;
    const QString file = WriteLeagueWithBlazon(blazons, RedPicture(QSize(16, 16)));
    ASSERT_FALSE(file.isEmpty());
    const testsupport::NonRegularFiles outside(folder_.path(), QStringLiteral("blazon.bmp"));
    Open(file);
    for (const auto& [kind, path] : outside.cases())
        EXPECT_EQ(RefusalOfOpenedBlazon(path),
                  QStringList{"The file " + path +
                              " is not a regular file but a device, a pipe, a socket or a "
                              "folder: it is not read."})
            << kind;
    EXPECT_FALSE(outside.fifoOpened());
}

// The blazon shown is written in the chosen format under the name chosen,
// whatever its letters, its extension added when the name lacks it; a file
// that cannot be written is told, and so is one in a folder whose name is no
// UTF-8, named as the disk holds it. A bitmap opened for a team without one
// becomes its blazon.
TEST_F(EditLeagueTest, ABlazonIsSavedAsAPictureInTheChosenFormat) {
    // 16 by 12 pixels, not square, so a saved copy of the wrong size shows.
    const QImage red = RedPicture(QSize(16, 12));
    BlazonLibrary blazons;
    const QString file = WriteLeagueWithBlazon(blazons, red);
    ASSERT_FALSE(file.isEmpty());
    const QString picture = folder_.filePath(QStringLiteral("red.bmp"));
    // A subfolder whose name is the bytes E9, t, E9, which are not valid UTF-8; the dialog lists
    // it with replacement characters.
    ASSERT_EQ(::mkdir((platform::toFileName(folder_.path()) + "/\xE9t\xE9").c_str(), 0700), 0);
    Open(file);

    struct Case {
        // The filter index picks the dialog's name filter in the order bmp, png, jpeg, gif.
        int filter; // from 0: bmp, png, jpeg, gif
        const char* name;
        const char* saved;
        const char* format;
    };
    // A name without an extension gets the filter's one; "kept.BMP" keeps its own; "bmp-named"
    // gets .gif, since its "bmp" is no extension; a Greek name is saved as typed.
    const Case cases[] = {{1, "plain", "plain.png", "png"},
                          {0, "kept.BMP", "kept.BMP", "bmp"},
                          {2, "photo", "photo.jpg", "jpeg"},
                          {3, "bmp-named", "bmp-named.gif", "gif"},
                          {1, "Ολυμπιακός", "Ολυμπιακός.png", "png"}};
    MessageAnswer answer("Button3");
    bool secondTeamSavable = true;
    bool openedShown = false;
    EditLeague([&](QWidget* editor) {
        // Each save answers the file dialog with the full path and selects the case's filter
        // before the dialog closes.
        const auto saveAs = [&](int filter, const QString& name) {
            FileDialogAnswer answer(folder_.filePath(name), [filter](QFileDialog* dialog) {
                dialog->selectNameFilter(dialog->nameFilters().value(filter));
            });
            click(editor, "ButtonBlazonSaveAs");
        };
        for (const Case& c : cases)
            saveAs(c.filter, QString::fromUtf8(c.name));
        {
            // Within these braces written files are held to a small size, so the bitmap cannot be
            // written and a box tells it.
            testsupport::FileSizeLimit full(16);
            saveAs(0, QStringLiteral("full.bmp"));
        }
        // Typed as the dialog lists that folder.
        saveAs(1, QStringLiteral("\uFFFDt\uFFFD/blue"));
        // The second team has no blazon, so Save As is disabled for it.
        ChooseRow(editor, "ListBoxTeams", 1);
        secondTeamSavable = Enabled(editor, "ButtonBlazonSaveAs");
        {
            // The bitmap saved by WriteLeagueWithBlazon is opened for the second team and becomes
            // its blazon.
            FileDialogAnswer answer(picture);
            click(editor, "ButtonBlazonOpen");
        }
        openedShown = !control<QLabel>(editor, "ImageBlazon")->isHidden() &&
                      Enabled(editor, "ButtonBlazonSaveAs") && Enabled(editor, "ButtonOK");
        // Save writes the newly opened blazon, which the last editor checks.
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // QImageReader detects the format from the file's content, so an extension alone cannot
        // pass the check.
        QImageReader reader(folder_.filePath(QString::fromUtf8(c.saved)));
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage saved = reader.read();
        EXPECT_EQ(saved.size(), red.size());
        // The sum of the red channel's distance from 255 and the green value must stay below 8, so
        // a small colour shift, as JPEG gives, still passes.
        EXPECT_LT(qAbs(qRed(saved.pixel(5, 5)) - 255) + qGreen(saved.pixel(5, 5)), 8);
    }
    // Two boxes: the write that hit the size limit, and the folder whose name is not UTF-8.
    ASSERT_EQ(answer.messages.size(), 2);
    EXPECT_TRUE(answer.messages[0].contains(QStringLiteral("full.bmp")));
    // The box names the folder as the disk holds it, each byte outside UTF-8 written as \xE9.
    EXPECT_EQ(answer.messages[1], folder_.path() + QStringLiteral("/\\xE9t\\xE9/blue cannot be "
                                                                  "opened: its name is not in "
                                                                  "UTF-8."));
    // No folder named with the replacement characters was made instead.
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("\uFFFDt\uFFFD"))));
    EXPECT_FALSE(secondTeamSavable);
    EXPECT_TRUE(openedShown);
    bool secondTeamHasOne = false;
    // A new editor reads the blazons from the file, so the second team's shown image proves the
    // Save wrote it.
    EditLeague([&](QWidget* editor) {
        ChooseRow(editor, "ListBoxTeams", 1);
        secondTeamHasOne = !control<QLabel>(editor, "ImageBlazon")->isHidden();
        click(editor, "ButtonCancel");
    });
    EXPECT_TRUE(secondTeamHasOne) << "the opened blazon was saved";
}

} // namespace
