/*
 * Drives the dialog that picks the matchday of a game between two chosen teams, over the league
 * TeamPairLeague writes, where game g of matchday d falls on (2d + g) September 2004. Each test
 * picks teams through the two combo boxes as a user would. It reads back the matchday and date
 * labels of the outward and return games, with whether their buttons are enabled. It then checks
 * which matchday a button click hands back through ResultDay and the modal result.
 */
#include "windows/leaguedialogs/JourneeDateRencontre.h"

#include "MessageForm.h"
#include "TeamPairLeague.h"

#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::MessageRecorder;

const QString lyon = QStringLiteral("Olympique Lyon");
// Must match the team's name exactly, accent included, because Choose looks the team up by exact
// text in the combo box.
const QString malaga = QString::fromUtf8("M\u00e1laga");

class DateDialog : public leaguedialogstest::TeamPairLeague {
protected:
    // Per game, outward first: matchday, date, and whether it can be opened.
    static QStringList Rows(const TJourneeDateRencontre& dialog) {
        // Gives "open" or "closed" for a game button, so one list of strings shows labels and
        // button states together.
        const auto enabled = [&](const char* button) {
            return QString::fromLatin1(
                dialog.findChild<QToolButton*>(button)->isEnabled() ? "open" : "closed");
        };
        return {Shown(dialog, "LabelJourneeMatchAller"),
                Shown(dialog, "LabelDateMatchAller"),
                enabled("ButtonGameHome"),
                Shown(dialog, "LabelJourneeMatchRetour"),
                Shown(dialog, "LabelDateMatchRetour"),
                enabled("ButtonGameAway")};
    }
};

TEST_F(DateDialog, ShowsEachGameOnItsOwnDateAlsoForTheFirstTeamOfTheLeague) {
    OpenLeague();
    TJourneeDateRencontre dialog(nullptr, *context_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Date of a matchday"));
    EXPECT_EQ(dialog.findChild<QToolButton*>("ButtonGameAway")->toolTip(),
              QStringLiteral("Return match"));
    // The opening pair's outward game is 4-3 on the 9th (2·4+1: game 1 of matchday 4), and its
    // return is 3-4 on the 4th (2·1+2: game 2 of matchday 1); no other pair of the calendar has
    // those two games.
    EXPECT_EQ(Rows(dialog), QStringList({"4th matchday", "Thursday, September 9th 2004", "open",
                                         "1st matchday", "Saturday, September 4th 2004", "open"}));
    // Team 1 in the second box, then in the first one.
    Choose(dialog, "ComboBoxEquipe1", malaga);
    Choose(dialog, "ComboBoxEquipe2", lyon);
    EXPECT_EQ(Rows(dialog), QStringList({"4th matchday", "Friday, September 10th 2004", "open",
                                         "1st matchday", "Friday, September 3rd 2004", "open"}));
    // Ajax goes into box 2 first, because setting box 1 to Lyon while box 2 still held Lyon would
    // be refused as the same team twice. Lyon at home to Ajax is then 1-4 of matchday 5 on the
    // 11th, with the return 4-1 of matchday 2 on the 5th.
    Choose(dialog, "ComboBoxEquipe2", QStringLiteral("Ajax"));
    Choose(dialog, "ComboBoxEquipe1", lyon);
    EXPECT_EQ(Rows(dialog), QStringList({"5th matchday", "Saturday, September 11th 2004", "open",
                                         "2nd matchday", "Sunday, September 5th 2004", "open"}));
}

TEST_F(DateDialog, AGameButtonClosesWithItsMatchdayAndTheCloseBoxWithNone) {
    OpenLeague();
    {
        TJourneeDateRencontre dialog(nullptr, *context_);
        Choose(dialog, "ComboBoxEquipe1", malaga);
        Choose(dialog, "ComboBoxEquipe2", QStringLiteral("Ajax"));
        EXPECT_EQ(dialog.ResultDay(), 0);
        // The click is queued for the modal loop that exec starts, so exec returns with the result
        // the button sets; Málaga-Ajax is 2-4 on matchday 3, and its return 4-2 is on matchday 6.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.ButtonGameAwayClick(); });
        EXPECT_EQ(dialog.exec(), ModalResult::OK);
        EXPECT_EQ(dialog.ResultDay(), 6);
    }
    {
        TJourneeDateRencontre dialog(nullptr, *context_);
        // Without exec the click still sets the result, and the opening pair's outward game lies
        // on matchday 4.
        dialog.ButtonGameHomeClick();
        EXPECT_EQ(dialog.result(), ModalResult::OK);
        EXPECT_EQ(dialog.ResultDay(), 4);
    }
    {
        TJourneeDateRencontre dialog(nullptr, *context_);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
        EXPECT_EQ(dialog.exec(), ModalResult::Cancel);
        EXPECT_EQ(dialog.ResultDay(), 0);
    }
}

TEST_F(DateDialog, TheSameTeamTwiceIsRefusedAndThePreviousPairShownAgain) {
    OpenLeague();
    TJourneeDateRencontre dialog(nullptr, *context_);
    Choose(dialog, "ComboBoxEquipe1", malaga);
    Choose(dialog, "ComboBoxEquipe2", lyon);
    const QStringList rows = Rows(dialog);

    MessageRecorder messages;
    // MessageRecorder answers the refusal box with OK; box 1 then holds Málaga again, and the
    // labels and chosen game stay those of Málaga-Lyon (2-1, matchday 4).
    Choose(dialog, "ComboBoxEquipe1", lyon);
    EXPECT_EQ(messages.messages, QStringList("Teams must be different"));
    EXPECT_EQ(Chosen(dialog, "ComboBoxEquipe1"), malaga);
    EXPECT_EQ(Chosen(dialog, "ComboBoxEquipe2"), lyon);
    EXPECT_EQ(Rows(dialog), rows);
    dialog.ButtonGameHomeClick();
    EXPECT_EQ(dialog.ResultDay(), 4) << "the game of the pair shown";
}

TEST_F(DateDialog, OnlyAGameOfTheCompleteCalendarCanBeOpened) {
    // Matchday 6 lacks its second game (3-1): the calendar is complete up to
    // matchday 5.
    OpenLeague({{6, 2}});
    ASSERT_EQ(league_->GetCalendarDays(), 5);
    TJourneeDateRencontre dialog(nullptr, *context_);
    Choose(dialog, "ComboBoxEquipe1", QStringLiteral("Ajax"));
    Choose(dialog, "ComboBoxEquipe2", malaga);
    // Ajax-Málaga is 4-2, game 1 of matchday 6, on the 13th: it is shown, but its button is
    // disabled because matchday 6 lies past the complete calendar, while the return 2-4 of
    // matchday 3 stays open.
    EXPECT_EQ(Rows(dialog), QStringList({"6th matchday", "Monday, September 13th 2004", "closed",
                                         "3rd matchday", "Wednesday, September 8th 2004", "open"}));
    dialog.ButtonGameHomeClick();
    EXPECT_EQ(dialog.ResultDay(), 0);
    EXPECT_EQ(dialog.result(), 0) << "still open";

    // A game the calendar lacks shows nothing, also after another pair.
    Choose(dialog, "ComboBoxEquipe1", QStringLiteral("Bayern"));
    Choose(dialog, "ComboBoxEquipe2", lyon);
    // Bayern-Lyon would be 3-1, the emptied place, so both its labels are blank; its return 1-3 is
    // game 1 of matchday 3, on the 7th.
    EXPECT_EQ(Rows(dialog), QStringList({"", "", "closed", "3rd matchday",
                                         "Tuesday, September 7th 2004", "open"}));
    dialog.ButtonGameHomeClick();
    EXPECT_EQ(dialog.ResultDay(), 0);
}

} // namespace
