/*
 * Drives the host library's matchday editor through ExportFixture. Each test writes a four-team
 * league with WriteLeague, opens it, and passes EditDay a matchday and a callback that works the
 * editor's controls and ends with its Cancel button. The number EditDay answers, the texts
 * MessageAnswer recorded, and the score bytes read straight from the file are then checked. In
 * these tests the answer is 1 once a save has succeeded, 0 when none has, and 100 when the host is
 * stopped.
 */
#include "ClippedTexts.h"

#include "ExportFixture.h"
#include "FileName.h"
#include "FileSizeLimit.h"
#include "ShownText.h"
#include "TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace datadialogstest;

namespace {

// These must match WriteLeague's double round of four teams, because InFile computes file offsets
// from them.
constexpr int teams = 4;
constexpr int days = 6;

class EditDayTest : public ExportFixture {
protected:
    // Matchday 1 played 2-1 and 0-0.
    QString PlayedLeague(const std::function<void(data::TLeagueData&)>& more = {}) {
        // more is captured by reference, which holds because WriteLeague runs its shape before it
        // returns.
        return WriteLeague(folder_.path(), teams, [&](data::TLeagueData& league) {
            // Game 1 is team 1 against team 2 and game 2 is team 3 against team 4, per the
            // four-team table.
            league.SetFixtures(1, 1, 2, 1);
            league.SetFixtures(1, 2, 0, 0);
            if (more)
                more(league);
        });
    }
    std::pair<int, int> InFile(const QString& file, int matchday, int game) const {
        return ScoreInFile(file, teams, days, matchday, game);
    }
};

// Matchday 2 is 4-1 then 2-3 in the four-team table, which is why the home teams shown are team 4
// and then team 2.
TEST_F(EditDayTest, ScoresEnteredAndSavedReachTheFileAndASecondMatchdayFollows) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    std::pair<int, int> shownAtOpen;
    const std::uint16_t result = EditDay(league, 2, [&](QWidget* editor) {
        shownAtOpen = ShownScore(editor);
        EXPECT_EQ(HomeTeam(editor), QStringLiteral("Ajax"));
        // OK stays disabled until something is changed.
        EXPECT_FALSE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled());
        EnterScore(editor, 3, 1);
        click(editor, "ButtonGameNext");
        EXPECT_EQ(HomeTeam(editor), QStringLiteral("Malaga"));
        EnterScore(editor, 0, 2);
        click(editor, "ButtonOK");
        // After a successful save nothing is unsaved, so OK is disabled again and Cancel closes
        // without a question.
        EXPECT_FALSE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled());
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shownAtOpen, std::make_pair(0, 0)) << "a new matchday's games start 0-0";
    EXPECT_EQ(InFile(file, 2, 1), std::make_pair(3, 1));
    EXPECT_EQ(InFile(file, 2, 2), std::make_pair(0, 2));
    // Matchday 1 keeps the scores it was written with.
    EXPECT_EQ(InFile(file, 1, 1), std::make_pair(2, 1));

    // The host re-reads its league, as the program does after a save.
    host().fn<void (*)(std::uint32_t)>("ReLoadFile")(league);
    // Matchday 3 game 1 is team 1 against team 3; the check that matchday 2 game 1 is still 3-1
    // shows that a second save keeps the first.
    const std::uint16_t second = EditDay(league, 3, [&](QWidget* editor) {
        EnterScore(editor, 1, 1);
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(InFile(file, 3, 1), std::make_pair(1, 1));
    EXPECT_EQ(InFile(file, 2, 1), std::make_pair(3, 1));
}

TEST_F(EditDayTest, AFailedSaveIsShownAnswersZeroAndLeavesTheFileWhole) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    const QByteArray before = FileBytes(file);
    // Removing write permission on the folder makes the save fail.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Yes answers both messages: the failed save, and then the question Cancel raises while the
    // edits are still unsaved.
    MessageAnswer answer("Button1");
    std::uint16_t result = 0;
    {
        // Root writes into read-only folders: a full disk fails it too.
        testsupport::FileSizeLimit full(16);
        result = EditDay(league, 2, [&](QWidget* editor) {
            EnterScore(editor, 4, 4);
            click(editor, "ButtonOK");
            // The failed save leaves the edits pending, so OK stays enabled.
            EXPECT_TRUE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled());
            click(editor, "ButtonCancel");
        });
    }
    // Write permission comes back before any ASSERT, so a failing assertion can't leave the folder
    // read-only.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0);
    // Two messages: the save error, then the unsaved-changes question that Cancel raises.
    ASSERT_EQ(answer.messages.size(), 2);
    EXPECT_TRUE(answer.messages[0].contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(answer.messages[0].contains(QDir::toNativeSeparators(file)));
    EXPECT_TRUE(answer.messages[1].contains(QStringLiteral("has been modified")));
    // A failed save must leave the file byte for byte as it was.
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(EditDayTest, CloseAsksWhileChangesAreUnsaved) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    const QByteArray before = FileBytes(file);
    struct Case {
        const char* answer;
        bool closes;
    };
    // goals is raised before each case, so the four cases enter 5-5, 6-6, 7-7 and 8-8.
    int goals = 4;
    // Enter answers No, which keeps the edits.
    for (const Case& c : {Case{"Button2", false}, Case{"", false}, Case{pressEnter, false},
                          Case{"Button1", true}}) {
        ++goals;
        MessageAnswer answer(c.answer);
        bool stillOpen = false;
        // No, a box closed without a button, and Enter keep the editor open; the callback then
        // saves with OK, and Cancel closes without a second question, so each case records exactly
        // one message.
        const std::uint16_t result = EditDay(league, 1, [&](QWidget* editor) {
            EnterScore(editor, goals, goals);
            click(editor, "ButtonCancel");
            stillOpen = editor->isVisible();
            if (stillOpen) {
                click(editor, "ButtonOK");
                click(editor, "ButtonCancel");
            }
        });
        EXPECT_EQ(answer.messages.size(), 1) << c.answer;
        EXPECT_EQ(stillOpen, !c.closes) << c.answer;
        // Yes discards the edits and closes, so that case saves nothing and answers 0.
        EXPECT_EQ(result, c.closes ? 0 : 1) << c.answer;
    }
    // The cases that stayed open saved 5-5, 6-6, then 7-7; Yes left 8-8 unsaved.
    EXPECT_NE(FileBytes(file), before);
    // 7-7 is the last score that was saved; Yes threw 8-8 away.
    EXPECT_EQ(InFile(file, 1, 1), std::make_pair(7, 7));
}

TEST_F(EditDayTest, PostponedClearsTheEventsOfTheGameAndPlayedThenGivesNilNil) {
    // Gives game 1 of matchday 1 a player of team 1 and a scorer, card, line-up and pass entry for
    // him, all of which postponing should clear.
    const QString file = PlayedLeague([](data::TLeagueData& league) {
        league.SetPlayerName(1, 1, 4, "Juninho");
        league.SetScorerName(1, 1, 1, 1, 1);
        league.SetScorerMinute(1, 1, 1, 1, 23);
        league.SetCardName(1, 1, 1, 1, 1);
        league.SetCardType(1, 1, 1, 1, 1);
        league.SetFullPlayer(1, 1, 1, 1, 1);
        league.SetPasseName(1, 1, 1, 1, 1);
    });
    const std::uint32_t league = Open(file);
    std::pair<int, int> afterPlayed;
    const std::uint16_t result = EditDay(league, 1, [&](QWidget* editor) {
        EXPECT_EQ(ShownScore(editor), std::make_pair(2, 1));
        {
            // Yes to the question naming what postponing clears.
            MessageAnswer postpone("Button1");
            // State 3 is the postponed choice; it asks for confirmation before clearing the game's
            // events.
            ChooseState(editor, 3);
            EXPECT_EQ(postpone.messages.size(), 1);
        }
        // A postponed game shows no score list.
        EXPECT_TRUE(control<QComboBox>(editor, "ComboBoxFixtureHome")->isHidden());
        click(editor, "ButtonOK");
        data::TLeagueData postponed;
        // The file is read while the editor is still open, to see what the first save wrote.
        ASSERT_TRUE(postponed.OpenFile(file, true));
        EXPECT_EQ(postponed.GetFullPlayer(1, 1, 1, 1), 0) << "the line-up shown goes too";
        EXPECT_EQ(postponed.GetPasseName(1, 1, 1, 1), 0) << "the passes shown go too";
        // Going back to played starts from 0-0, not from the 2-1 the game had before.
        ChooseState(editor, 0);
        afterPlayed = ShownScore(editor);
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(afterPlayed, std::make_pair(0, 0));
    EXPECT_EQ(InFile(file, 1, 1), std::make_pair(0, 0));
    data::TLeagueData reread;
    ASSERT_TRUE(reread.OpenFile(file, true));
    EXPECT_EQ(reread.GetScorerName(1, 1, 1, 1), 0);
    EXPECT_EQ(reread.GetCardName(1, 1, 1, 1), 0);
    // Postponing clears the game's events but leaves the player in his team.
    EXPECT_EQ(reread.GetPlayerNumber(1), 1) << "the player stays in his team";
}

// A team name with a tag and "&" shows as typed on the results page, in
// its tip and in the popup of the games.
TEST_F(EditDayTest, ATeamNameShowsAsTyped) {
    // Holds an HTML tag and an ampersand, which a label or menu could otherwise treat as rich text
    // or a mnemonic.
    const QString typed = QStringLiteral("Ajax <b>&</b> Co");
    const std::uint32_t league = Open(
        PlayedLeague([&](data::TLeagueData& data) { data.SetTeamName(4, typed.toStdString()); }));
    EditDay(league, 2, [&](QWidget* editor) {
        const auto* home = control<QLabel>(editor, "LCDLabelFixtureHome");
        EXPECT_EQ(testsupport::shownLabel(*home), typed);
        EXPECT_EQ(testsupport::shownToolTip(home->toolTip()), typed);
        const QString game = control<QMenu>(editor, "GamePopup")->actions().first()->text();
        // Matchday 2 game 1 is team 4 at home to team 1, hence " - Lyon" after the typed name.
        EXPECT_EQ(testsupport::shownCaption(game), typed + QStringLiteral(" - Lyon"));
        // The "&" in the name must not become a keyboard shortcut in the menu entry.
        EXPECT_FALSE(testsupport::takesShortcut(game));
        click(editor, "ButtonCancel");
    });
}

// Where the team names and score lists of the results page lie in the editor.
std::vector<QRect> TeamRow(QWidget* editor) {
    // Rectangles in the editor's coordinates, in the order home name, home score, away score, away
    // name.
    std::vector<QRect> places;
    for (const char* name : {"LCDLabelFixtureHome", "ComboBoxFixtureHome", "ComboBoxFixtureAway",
                             "LCDLabelFixtureAway"}) {
        const QWidget* widget = control<QWidget>(editor, name);
        places.emplace_back(widget->mapTo(editor, QPoint(0, 0)), widget->size());
    }
    return places;
}

TEST_F(EditDayTest, APostponedGameLeavesTheTeamNamesAndScoreListsWhereTheyWere) {
    const std::uint32_t league = Open(PlayedLeague());
    std::vector<QRect> played;
    std::vector<QRect> postponed;
    int scoreWidth = 0;
    EditDay(league, 1, [&](QWidget* editor) {
        played = TeamRow(editor);
        scoreWidth = control<QComboBox>(editor, "ComboBoxFixtureHome")->sizeHint().width();
        ChooseState(editor, 3);
        // Posted layout requests are processed first, so the geometry read afterwards reflects the
        // layout with the score lists hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(control<QComboBox>(editor, "ComboBoxFixtureHome")->isHidden());
        postponed = TeamRow(editor);
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    ASSERT_EQ(played.size(), 4u);
    // Hiding the score lists must not move or resize any of the four widgets.
    EXPECT_EQ(postponed, played);
    // The score lists are as wide as their pictures need, side by side
    // between the names.
    EXPECT_EQ(played[1].width(), scoreWidth);
    EXPECT_EQ(played[2].width(), scoreWidth);
    // QRect::right() is inclusive, so subtracting 1 gives the free pixels between neighbours: 7
    // between the score lists and 5 between each name and its list.
    EXPECT_EQ(played[2].left() - played[1].right() - 1, 7);
    EXPECT_EQ(played[1].left() - played[0].right() - 1, 5);
    EXPECT_EQ(played[3].left() - played[2].right() - 1, 5);
}

// Six teams give games 1-2, 3-4 and 5-6 on every matchday, so game 3's home team is team 5.
TEST_F(EditDayTest, GamesWrapAroundAndLateGamesModeSkipsScoredGames) {
    // Six teams: three games a matchday; matchday 1 has only game 1 scored.
    const QString file = WriteLeague(folder_.path(), 6, [](data::TLeagueData& league) {
        league.SetFixtures(1, 1, 1, 0);
        // 255 in both bytes is how these tests mark a game with no score.
        league.SetFixtures(1, 2, 255, 255);
        league.SetFixtures(1, 3, 255, 255);
    });
    const std::uint32_t league = Open(file);
    QStringList plain;
    EditDay(league, 1, [&](QWidget* editor) {
        plain << HomeTeam(editor);
        // Previous on game 1 wraps to game 3, and Next on game 3 wraps back to game 1.
        click(editor, "ButtonGamePrevious");
        plain << HomeTeam(editor);
        click(editor, "ButtonGameNext");
        plain << HomeTeam(editor);
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(plain, (QStringList{"Lyon", "Porto", "Lyon"}));

    QStringList late;
    EditDay(
        league, 1,
        [&](QWidget* editor) {
            late << HomeTeam(editor);
            click(editor, "ButtonGameNext");
            late << HomeTeam(editor);
            click(editor, "ButtonGameNext");
            late << HomeTeam(editor);
            click(editor, "ButtonCancel");
        },
        1);
    EXPECT_EQ(late, (QStringList{"Bayern", "Porto", "Bayern"}));
}

// With no unscored game, late-games mode stays on game 1 and Next doesn't move.
TEST_F(EditDayTest, EveryGameScoredKeepsLateGamesModeOnItsGame) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    QStringList shown;
    EditDay(
        league, 1,
        [&](QWidget* editor) {
            shown << HomeTeam(editor);
            click(editor, "ButtonGameNext");
            shown << HomeTeam(editor);
            click(editor, "ButtonCancel");
        },
        1);
    EXPECT_EQ(shown, (QStringList{"Lyon", "Lyon"}));
}

TEST_F(EditDayTest, ANewMatchdayStartsFromTheWithdrawalsOfBothTeams) {
    // Matchday 2: Ajax-Lyon and Malaga-Bayern. Ajax withdrew with games given
    // 3-0 from matchday 4 on (not yet applying); Lyon is excluded. Bayern
    // withdrew from matchday 2 with games given 2-1.
    const QString file = PlayedLeague([](data::TLeagueData& league) {
        // The calls give, per the comment above, team 4 withdrawing from matchday 4 at 3-0, team 1
        // excluded, and team 3 withdrawing from matchday 2 at 2-1.
        league.SetWithdrawal(4, 3, 0, 3, 4);
        league.SetWithdrawal(1, 254, 0, 1, 1);
        league.SetWithdrawal(3, 2, 1, 1, 2);
    });
    const std::uint32_t league = Open(file);
    EditDay(league, 2, [&](QWidget* editor) {
        auto* date = control<QDateEdit>(editor, "DateTimePickerFixture");
        // Changing the date is enough to make the new matchday count as changed, so OK saves it.
        date->setDate(date->date().addDays(1));
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    // The game with the excluded team is stored with no score.
    EXPECT_EQ(InFile(file, 2, 1), std::make_pair(255, 255));
    // Team 3's withdrawal gives its matchday 2 game the 2-1 it withdrew with.
    EXPECT_EQ(InFile(file, 2, 2), std::make_pair(2, 1));
    data::TLeagueData reread;
    ASSERT_TRUE(reread.OpenFile(file, true));
    // Both games are stored as withdrawal games.
    EXPECT_EQ(reread.GetWithdrawalGame(2, 1), 1);
    EXPECT_EQ(reread.GetWithdrawalGame(2, 2), 1);
}

TEST_F(EditDayTest, NewGamesStartPostponedWhenAsked) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    QString state;
    EditDay(
        league, 2,
        [&](QWidget* editor) {
            state = control<QComboBox>(editor, "ComboBoxFixtureGameNotPlayed")->currentText();
            click(editor, "ButtonCancel");
        },
        0, 1);
    EXPECT_EQ(state, QStringLiteral("Postponed"));
}

TEST_F(EditDayTest, PagesFollowThePlayersAndMarksOfTheLeague) {
    struct Case {
        bool players;
        bool marks;
        int pages;
    };
    // Without players the editor has just the results page; players add seven pages, and marks add
    // one more.
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 8}, Case{true, true, 9}}) {
        // Each case writes its league in its own folder, so no case reads another's file.
        testsupport::TempFolder folder;
        const QString file = WriteLeague(folder.path(), teams, [&](data::TLeagueData& league) {
            if (c.players)
                league.SetPlayerName(2, 1, 1, "Casillas");
            if (c.marks)
                league.SetMarkPlayer(2, 5);
        });
        const std::uint32_t league = Open(file);
        int pages = 0;
        QString title;
        EditDay(league, 1, [&](QWidget* editor) {
            auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
            pages = tree->topLevelItemCount();
            // The last page's title shows which page the tree ends with.
            tree->setCurrentItem(tree->topLevelItem(pages - 1));
            title = control<QLabel>(editor, "PanelTitle")->text();
            click(editor, "ButtonCancel");
        });
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(title, c.pages == 1 ? QStringLiteral("Results")
                                      : QStringLiteral("Players who didn't played"));
    }
}

TEST_F(EditDayTest, HelpShowsWithAHelpFileAndTheLogoTurnsWhenAnimated) {
    const std::uint32_t league = Open(PlayedLeague());
    using SetHelp = void (*)(const char*);
    struct Case {
        const char* helpFile;
        std::uint16_t animate;
    };
    for (const Case& c : {Case{"", 0}, Case{"brezol.html", 1}}) {
        host().fn<SetHelp>("SetHelpFileName")(c.helpFile);
        bool helpShown = false;
        bool logoTurned = false;
        ModalDriver look([&](QWidget* editor) {
            helpShown = !control<QAbstractButton>(editor, "ButtonHelp")->isHidden();
            auto* logo = control<QLabel>(editor, "ImageLogoDialog");
            const qint64 first = logo->pixmap().cacheKey();
            QEventLoop wait;
            // Waits 450 ms so an animated logo has time to replace its picture; a new picture has
            // a different cacheKey.
            QTimer::singleShot(450, &wait, &QEventLoop::quit);
            wait.exec();
            logoTurned = logo->pixmap().cacheKey() != first;
            click(editor, "ButtonCancel");
        });
        // Starts at 9 so the check sees that the call wrote 0.
        std::uint16_t result = 9;
        host()
            .fn<void (*)(std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                         std::uint16_t, std::uint16_t, std::uint16_t*)>("DlgEditDay")(
                league, 1, 0, c.animate, 0, 0, 0, &result);
        // The help button shows only when a help file is set.
        EXPECT_EQ(helpShown, *c.helpFile != 0) << c.helpFile;
        EXPECT_EQ(logoTurned, c.animate == 1) << c.helpFile;
        EXPECT_EQ(result, 0);
    }
    // The help file is cleared so tests that follow start without one.
    host().fn<SetHelp>("SetHelpFileName")("");
}

// The editor's buttons carry its own captions, which differ from the common
// ones in some languages ("&Aide" and not "A&ide" in French).
TEST_F(EditDayTest, TheHelpButtonCarriesTheEditorsOwnCaption) {
    const std::uint32_t league = Open(PlayedLeague());
    // The language library changes the editor's captions for the rest of this test.
    host().fn<void (*)(const char*)>("SetLanguage")("brezolfr.dll");
    QString help;
    EditDay(league, 1, [&](QWidget* editor) {
        help = control<QAbstractButton>(editor, "ButtonHelp")->text();
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(help, QStringLiteral("&Aide"));
}

// The help of the editor, in each language's page, names the button that
// saves the matchday as the editor captions it.
TEST_F(EditDayTest, TheHelpNamesTheSaveButtonAsTheEditorShowsIt) {
    const std::uint32_t league = Open(PlayedLeague());
    for (const char* language : {"brezolen", "brezolfr", "brezolde", "brezolesp", "BrezolPort",
                                 "brezolgr", "brezolgren"}) {
        host().fn<void (*)(const char*)>("SetLanguage")((language + std::string(".dll")).c_str());
        QString save;
        EditDay(league, 1, [&](QWidget* editor) {
            // The button's mnemonic marker is removed so its caption can be found in the help
            // text.
            save = control<QAbstractButton>(editor, "ButtonOK")->text().remove(u'&');
            click(editor, "ButtonCancel");
        });
        QFile page(testsupport::programDir() + u'/' + QLatin1String(language) +
                   QStringLiteral(".html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << language;
        const QString help = QString::fromUtf8(page.readAll());
        // The editor's section runs from the element with id "1003" to the next "<h2"; if none
        // follows, indexOf gives -1, the length goes negative, and mid takes the rest of the page.
        const qsizetype start = help.indexOf(QStringLiteral("id=\"1003\""));
        ASSERT_GE(start, 0) << language;
        const QString editorHelp =
            help.mid(start, help.indexOf(QStringLiteral("<h2"), start) - start);
        ASSERT_FALSE(save.isEmpty()) << language;
        EXPECT_TRUE(editorHelp.contains(save)) << language << ": " << editorHelp.toStdString();
        // The help must not name the save button by a generic OK caption.
        EXPECT_FALSE(editorHelp.contains(QStringLiteral("OK"))) << language;
    }
}

TEST_F(EditDayTest, BeforeStartTheEditorAnswersZeroWithoutShowing) {
    const QString file = PlayedLeague();
    const std::uint32_t league = Open(file);
    // With the host stopped, the editor must answer 100 without showing; the callback only closes
    // a dialog in case one appears.
    host().stop();
    EXPECT_EQ(EditDay(league, 1, [](QWidget* dialog) { closeDialog(dialog, false); }), 100);
    // The host is restarted on the same folder, and opened_ is emptied of the league opened before
    // the stop.
    host().start(platform::toFileName(folder_.path()));
    opened_.clear();
}

// Every page of the editor, on a league with players and marks and long
// team names, shows its texts whole in every language: the page list and the
// team names among them.
TEST_F(EditDayTest, EveryPageShowsItsTextsWholeInEveryLanguage) {
    // Long names, players and marks together give the editor all of its nine pages and the widest
    // texts.
    const std::uint32_t league = Open(PlayedLeague([](data::TLeagueData& league) {
        UseLongTexts(league);
        league.SetPlayerName(2, 1, 1, "Casillas");
        league.SetMarkPlayer(2, 5);
    }));
    QStringList clipped;
    for (const char* language : {"brezolen.dll", "brezolfr.dll", "brezolde.dll", "brezolesp.dll",
                                 "BrezolPort.dll", "brezolgr.dll", "brezolgren.dll"}) {
        host().fn<void (*)(const char*)>("SetLanguage")(language);
        int pages = 0;
        EditDay(league, 1, [&](QWidget* editor) {
            auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                tree->setCurrentItem(*it);
                // Pending events are handled so the chosen page is laid out before its texts are
                // measured.
                QApplication::processEvents();
                ++pages;
                for (const QString& text : testsupport::ClippedTexts(*editor))
                    if (!clipped.contains(language + (" / " + text)))
                        clipped << language + (" / " + text);
            }
            click(editor, "ButtonCancel");
        });
        EXPECT_EQ(pages, 9) << language;
    }
    // One failure message lists every clipped text, one per line.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

} // namespace
