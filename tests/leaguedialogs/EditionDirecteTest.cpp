/*
 * Checks the live editing dialog over the live matchday 2 of a four-team league. A test marks
 * games as followed with SetGameFollowed and shows the dialog with FormShow or show. It then
 * changes the score of the game shown with the increment and decrement buttons and writes it with
 * ButtonSaveClick. ScoreInFile rereads the file through a fresh TLeagueData, so it sees only what
 * a save wrote, while league_ keeps the open league in memory. The tests cover what a save writes
 * for followed and unfollowed games, score limits, the live table, keyboard choice, label fitting,
 * a failed save, score drawing and the question on closing.
 */
#include "windows/leaguedialogs/EditionDirecte.h"
#include "binding/Resource.h"
#include "CommandsFixture.h"
#include "MessageForm.h"
#include "ShownText.h"
#include "TeamPairLeague.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::MessageRecorder;
using leaguedialogstest::TeamPairLeague;

// Live matchday 2: 1: Ajax - Olympique Lyon, 2: Málaga - Bayern.
class LiveEditing : public TeamPairLeague {
protected:
    // A negative home or away score means the game has no score in the file, as the tests on
    // unfollowed games expect.
    std::pair<int, int> ScoreInFile(int game) const {
        TLeagueData fresh;
        fresh.SetDataFile(file_);
        int home = 0;
        int away = 0;
        fresh.GetFixtures(2, std::int16_t(game), home, away);
        return {home, away};
    }
    // Both games of the live matchday followed, Ajax 1-0 Lyon entered.
    std::unique_ptr<TEditionDirecte> AjaxLeadingLyon() {
        OpenLeague();
        auto dialog = std::make_unique<TEditionDirecte>(nullptr, *context_);
        dialog->SetGameFollowed(1, true);
        dialog->SetGameFollowed(2, true);
        dialog->FormShow();
        // The first followed game is the one shown after FormShow, so this click gives Ajax its
        // goal.
        dialog->ButtonIncrementerDomicileClick();
        return dialog;
    }
    // Renames a team in the league file and opens the league again.
    void RenameTeam(std::int16_t team, const char* name) {
        using Handle = std::uint32_t;
        Handle league = 0;
        std::uint16_t opened = 0;
        // The team is renamed through the data library's exported calls on a handle of its own:
        // open the file, set the name, save, then free it. league_ and context_ are rebuilt only
        // afterwards, so the dialog reads the new name from the file.
        exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file_.c_str(),
                                                                                &league, &opened);
        // A zero handle means the file did not open; the ASSERT then returns from this helper
        // only.
        ASSERT_NE(league, 0u);
        exportOf<void (*)(Handle, std::int16_t, const char*)>("SetTeamName")(league, team, name);
        exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
        exportOf<void (*)(Handle)>("FreeFile")(league);
        league_ = std::make_unique<TLeagueDataExpanded>(file_);
        context_.emplace(TLeagueDialogContext{*environment_.language, *league_, file_});
    }
    static QPushButton& Button(const QDialog& dialog, const char* name) {
        return *dialog.findChild<QPushButton*>(QLatin1String(name));
    }
};

// The team names of the game shown read as typed, not as markup.
TEST_F(LiveEditing, TeamNamesShowAsTyped) {
    OpenLeague();
    // The markup characters show whether the label renders the name as rich text.
    const char* typed = "Ajax <b>&</b> Co";
    RenameTeam(4, typed);

    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(1, true); // Ajax - Lyon
    dialog.FormShow();
    const auto* home = dialog.findChild<QLabel*>(QStringLiteral("LabelEquipeDomicile"));
    ASSERT_TRUE(home);
    EXPECT_EQ(testsupport::shownLabel(*home), QString::fromUtf8(typed));
}

TEST_F(LiveEditing, SaveWritesFollowedAndWithdrawalScoresAndCountsAsSaved) {
    OpenLeague();
    // Ajax withdrawn, 3 goals given to its opponents and 0 of its own.
    league_->SetWithdrawal(4, 3, 0, 1, 1);
    league_->ReloadTeamStates();
    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(2, true);
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit 2nd matchday live"));
    dialog.ButtonIncrementerDomicileClick();
    dialog.ButtonIncrementerDomicileClick();
    dialog.ButtonIncrementerExterieurClick();
    int home = 0;
    int away = 0;
    league_->GetFixtures(2, 2, home, away);
    EXPECT_LT(home, 0); // the open league waits for Save
    EXPECT_FALSE(dialog.Saved());

    dialog.ButtonSaveClick();
    EXPECT_TRUE(dialog.Saved());
    EXPECT_FALSE(Button(dialog, "ButtonSave").isEnabled());
    // Game 1 is not followed, yet it takes the withdrawal's score, Ajax 0-3 at home; game 2 holds
    // the two home clicks and the one away click.
    EXPECT_EQ(ScoreInFile(1), std::make_pair(0, 3));
    EXPECT_EQ(ScoreInFile(2), std::make_pair(2, 1));
}

TEST_F(LiveEditing, UnchangedFollowedGamesAreSavedNilNilAndOthersWithoutScore) {
    OpenLeague();
    league_->SetWithdrawal(4, TTeamState::None, 0, 0, 0);
    league_->ReloadTeamStates();
    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(1, true);
    dialog.SetGameFollowed(3, true); // no such game
    dialog.FormShow();
    dialog.ButtonSaveClick();
    // A followed game left untouched is written 0-0, while game 2, not followed, keeps no score.
    EXPECT_EQ(ScoreInFile(1), std::make_pair(0, 0));
    EXPECT_LT(ScoreInFile(2).first, 0);
}

// A game not followed takes a score only from a withdrawal that gives one;
// an excluded team or a withdrawal without a score leaves it without.
TEST_F(LiveEditing, GamesNotFollowedTakeOnlyAWithdrawalsScore) {
    const struct {
        std::uint8_t state;
        std::uint8_t ownGoals;
        bool scored;
    } cases[] = {{TTeamState::Excluded, 0, false},
                 {TTeamState::NoScore, TTeamState::NoScore, false},
                 {3, 0, true}};
    for (const auto& c : cases) {
        // Each case opens the league again before setting its own withdrawal and saving.
        OpenLeague();
        // Ajax plays game 1 of the live matchday at home, against Lyon.
        league_->SetWithdrawal(4, c.state, c.ownGoals, 1, 1);
        league_->ReloadTeamStates();
        TEditionDirecte dialog(nullptr, *context_);
        dialog.SetGameFollowed(2, true);
        dialog.FormShow();
        dialog.ButtonSaveClick();
        const std::pair<int, int> score = ScoreInFile(1);
        if (c.scored) {
            EXPECT_EQ(score, std::make_pair(0, 3));
        } else {
            EXPECT_LT(score.first, 0) << int(c.state);
            EXPECT_LT(score.second, 0) << int(c.state);
        }
    }
}

// Matchday 1 holds Lyon 2-1 Malaga; live matchday 2 is Ajax - Lyon and
// Malaga - Bayern. A save makes matchday 2 the last played one; the table
// stays the one of matchday 2.
TEST_F(LiveEditing, TheLiveTableKeepsItsMatchdayAfterASave) {
    const std::unique_ptr<TEditionDirecte> shown = AjaxLeadingLyon();
    TEditionDirecte& dialog = *shown;
    dialog.ButtonSaveClick();
    ASSERT_TRUE(dialog.Saved());
    // The save made matchday 2 the last played one; the table must still treat it as the live
    // matchday and not count it twice.
    ASSERT_EQ(league_->GetLastDay(), 2);
    dialog.ButtonIncrementerDomicileClick(); // Ajax 2-0 Lyon
    ASSERT_NE(dialog.LiveTable(), nullptr);
    const TStandings& rows = dialog.LiveTable()->Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Rows follow team numbers. Lyon: beat Malaga 2-1 and lost 0-2 to Ajax, so 2 played, 1 won, 2
    // for, 3 against. Malaga: lost 1-2 and drew 0-0, one draw. Bayern: only the 0-0. Ajax: 2-0.
    // The 2-0 shows the table took the live score after the click, not the saved 1-0.
    const struct {
        int played;
        int won;
        int drawn;
        int goalsFor;
        int goalsAgainst;
    } expected[] = {{2, 1, 0, 2, 3}, {2, 0, 1, 1, 2}, {1, 0, 1, 0, 0}, {1, 1, 0, 2, 0}};
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const TStandingsRow& row = rows[t];
        const auto& want = expected[t];
        EXPECT_EQ(std::tie(row.played, row.won, row.drawn, row.goalsFor, row.goalsAgainst),
                  std::tie(want.played, want.won, want.drawn, want.goalsFor, want.goalsAgainst))
            << "team " << t + 1;
    }
}

TEST_F(LiveEditing, ScoreButtonsStopAtZeroAndTheLimit) {
    OpenLeague();
    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(2, true);
    dialog.FormShow();
    QPushButton& up = Button(dialog, "ButtonIncrementerDomicile");
    QPushButton& down = Button(dialog, "ButtonDecrementerDomicile");
    EXPECT_TRUE(up.isEnabled());
    EXPECT_FALSE(down.isEnabled());
    // Twenty-one clicks are enough to reach the upper limit, where the button turns off; the same
    // count back reaches zero, so the single click after leaves 1-0 in the file.
    for (int goal = 0; goal < 21; ++goal)
        dialog.ButtonIncrementerDomicileClick();
    EXPECT_FALSE(up.isEnabled());
    EXPECT_TRUE(down.isEnabled());
    for (int goal = 0; goal < 21; ++goal)
        dialog.ButtonDecrementerDomicileClick();
    dialog.ButtonIncrementerDomicileClick();
    dialog.ButtonSaveClick();
    EXPECT_EQ(ScoreInFile(2), std::make_pair(1, 0));
}

// The arrow keys in the game list choose the game that the labels and the
// score buttons then show and change.
// The dialog is fitted to its texts as it shows, holding the first game; a
// game chosen afterwards whose teams have longer names (19 characters, the
// most a league file holds, of the widest letter) shows them whole.
TEST_F(LiveEditing, TheTeamsOfEveryGameFitTheirLabels) {
    OpenLeague();
    RenameTeam(2, "Racing de Santander"); // home in game 2
    RenameTeam(3, "WWWWWWWWWWWWWWWWWWW"); // away in game 2
    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(1, true);
    dialog.SetGameFollowed(2, true);
    dialog.show();
    auto* games = dialog.findChild<QListWidget*>(QStringLiteral("ListBoxRencontres"));
    ASSERT_NE(games, nullptr);
    // Row 1 is game 2, chosen after the dialog has been fitted to the shorter names of game 1.
    games->setCurrentRow(1);
    for (const char* name : {"LabelEquipeDomicile", "LabelEquipeExterieur"}) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().size(), 19) << name;
        // The label's inner width must take the whole advance of its text in its own font.
        EXPECT_GE(label->contentsRect().width(),
                  label->fontMetrics().horizontalAdvance(label->text()))
            << name;
        // Nothing of the dialog lies under the label's text.
        for (const auto* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != label && control->isVisible())
                EXPECT_FALSE(control->geometry().intersects(label->geometry()))
                    << name << " under " << control->objectName().toStdString();
    }
}

TEST_F(LiveEditing, AGameChosenWithTheKeyboardIsTheOneShownAndChanged) {
    const std::unique_ptr<TEditionDirecte> shown = AjaxLeadingLyon();
    TEditionDirecte& dialog = *shown;
    auto* games = dialog.findChild<QListWidget*>(QStringLiteral("ListBoxRencontres"));
    ASSERT_NE(games, nullptr);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(games, &down);
    ASSERT_EQ(games->currentRow(), 1);
    const auto label = [&dialog](const char* name) {
        return dialog.findChild<QLabel*>(QLatin1String(name))->text();
    };
    EXPECT_EQ(label("LabelEquipeDomicile"), QStringLiteral("Málaga"));
    EXPECT_EQ(label("LabelEquipeExterieur"), QStringLiteral("Bayern"));
    // Málaga has no goal yet, so its decrement button is off.
    EXPECT_FALSE(Button(dialog, "ButtonDecrementerDomicile").isEnabled());
    dialog.ButtonIncrementerExterieurClick(); // Malaga 0-1 Bayern
    dialog.ButtonSaveClick();
    // Game 1 keeps Ajax's 1-0 from before the switch.
    EXPECT_EQ(ScoreInFile(1), std::make_pair(1, 0));
    EXPECT_EQ(ScoreInFile(2), std::make_pair(0, 1));
}

TEST_F(LiveEditing, AFailedSaveIsToldAndNotCounted) {
    OpenLeague();
    TEditionDirecte dialog(nullptr, *context_);
    dialog.SetGameFollowed(2, true);
    dialog.FormShow();
    const QString folder = QFileInfo(QString::fromStdString(file_)).absolutePath();
    const QString away = folder + QStringLiteral("-away");
    // Renaming the league's folder away makes the save fail; it is renamed back before the checks,
    // so the fixture still finds the file.
    ASSERT_TRUE(QDir().rename(folder, away));
    {
        MessageRecorder messages;
        dialog.ButtonSaveClick();
        // The recorder lives only in this block and catches the one message telling of the
        // failure.
        EXPECT_EQ(messages.messages.size(), 1);
    }
    ASSERT_TRUE(QDir().rename(away, folder));
    EXPECT_FALSE(dialog.Saved());
    EXPECT_TRUE(Button(dialog, "ButtonSave").isEnabled());
}

TEST_F(LiveEditing, ScoresAreDrawnWithLeadingZero) {
    OpenLeague();
    const CResource resource;
    QImage strip;
    ASSERT_TRUE(resource.LoadBitmap(11, strip));
    ASSERT_FALSE(strip.isNull());
    context_->resource = &resource;
    TEditionDirecte dialog(nullptr, *context_);
    // The strip holds the ten digit glyphs side by side, 0 at the left, each a tenth of its width.
    const int glyph = strip.width() / 10;
    QImage drawn(2 * glyph, strip.height(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        // A score of 7 is drawn as two glyphs: 0 at x 0, and 7 at x glyph, read from 7 glyph
        // widths into the strip.
        dialog.DrawScore(painter, 7);
    }
    const QImage expected0 =
        strip.copy(0, 0, glyph, strip.height()).convertToFormat(drawn.format());
    const QImage expected7 =
        strip.copy(7 * glyph, 0, glyph, strip.height()).convertToFormat(drawn.format());
    EXPECT_EQ(drawn.copy(0, 0, glyph, strip.height()), expected0);
    EXPECT_EQ(drawn.copy(glyph, 0, glyph, strip.height()), expected7);
    // The two glyphs differ, so a wrong digit would show.
    EXPECT_NE(expected0, expected7);
}

// Enter answers No, which keeps the scores.
TEST_F(LiveEditing, ClosingWithUnsavedScoresAsksFirst) {
    OpenLeague();
    // The question comes only after a change; an unchanged dialog closes at once with nothing to
    // answer.
    const struct {
        bool changed;
        int answer;
        bool closes;
    } cases[] = {{false, ModalResult::No, true},
                 {true, ModalResult::No, false},
                 {true, commandstest::byEnter, false},
                 {true, ModalResult::Yes, true}};
    for (const auto& c : cases) {
        TEditionDirecte dialog(nullptr, *context_);
        dialog.SetGameFollowed(1, true);
        dialog.show();
        if (c.changed)
            dialog.ButtonIncrementerDomicileClick();
        commandstest::ModalCloser answer(c.answer);
        // reject runs the question, which ModalCloser answers with the case's answer and records.
        dialog.reject();
        EXPECT_EQ(dialog.isVisible(), !c.closes) << c.changed << ' ' << c.answer;
        EXPECT_EQ(answer.closed.size(), c.changed ? 1 : 0);
    }
}

} // namespace
