/*
 * Tests TInverserRencontre, which swaps home and away in both games between two chosen teams, on
 * the league of the TeamPairLeague fixture. The tests choose teams in the two combo boxes and read
 * the four labels of the outward and return games. They then call ButtonSwapClick and check the
 * games through GameInFile and the file's bytes. Messages are caught with MessageRecorder, and
 * OpenLeague can leave given game places empty to test a pair with fewer than two games.
 */
#include "windows/leaguedialogs/InverserRencontre.h"

#include "TeamPairLeague.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::MessageRecorder;
using Game = std::pair<int, int>;

const QString malaga = QString::fromUtf8("M\u00e1laga");

class SwapDialog : public leaguedialogstest::TeamPairLeague {
protected:
    // Swap stays disabled when a game of the pair is missing or already played, as the tests
    // check.
    static bool SwapEnabled(const TInverserRencontre& dialog) {
        return dialog.findChild<QPushButton*>("ButtonSwap")->isEnabled();
    }
    // Both games' rows: matchday and date, outward first.
    static QStringList Rows(const TInverserRencontre& dialog) {
        return {Shown(dialog, "LabelJourneeMatchAller"), Shown(dialog, "LabelDateMatchAller"),
                Shown(dialog, "LabelJourneeMatchRetour"), Shown(dialog, "LabelDateMatchRetour")};
    }
    // 2-4 is game 2 of matchday 3, 4-2 game 1 of matchday 6: both to play.
    static void ChooseMalagaAndAjax(const TInverserRencontre& dialog) {
        Choose(dialog, "ComboBoxEquipe1", malaga);
        Choose(dialog, "ComboBoxEquipe2", QStringLiteral("Ajax"));
    }
    // Reads the league file as bytes so a test can show that a refused swap wrote nothing.
    QByteArray FileBytes() const { return testsupport::readFile(QString::fromStdString(file_)); }
};

TEST_F(SwapDialog, ShowsTheTextsAndTheGamesOfTheFirstTwoTeamsByName) {
    OpenLeague();
    const TInverserRencontre dialog(nullptr, *context_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reverse a match"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("ButtonSwap")->text(), QStringLiteral("Reverse"));
    EXPECT_EQ(Shown(dialog, "LabelMatchRetour"), QStringLiteral("Return match"));
    // Ajax (4) against Bayern (3): 4-3 is game 1 of matchday 4, 3-4 game 2 of
    // the played matchday 1, so they cannot be swapped.
    EXPECT_EQ(Chosen(dialog, "ComboBoxEquipe1"), QStringLiteral("Ajax"));
    EXPECT_EQ(Chosen(dialog, "ComboBoxEquipe2"), QStringLiteral("Bayern"));
    // The outward row is 4-3 on matchday 4, even though its date falls after the return game's.
    EXPECT_EQ(Rows(dialog), QStringList({"4th matchday", "Thursday, September 9th 2004",
                                         "1st matchday", "Saturday, September 4th 2004"}));
    EXPECT_FALSE(SwapEnabled(dialog));
}

TEST_F(SwapDialog, SwapsBothGamesOfThePairAndSavesTheFileAtOnceAndASecondSwapRestoresThem) {
    OpenLeague();
    TInverserRencontre dialog(nullptr, *context_);
    ChooseMalagaAndAjax(dialog);
    const QStringList before{"3rd matchday", "Wednesday, September 8th 2004", "6th matchday",
                             "Monday, September 13th 2004"};
    EXPECT_EQ(Rows(dialog), before);
    ASSERT_TRUE(SwapEnabled(dialog));

    MessageRecorder messages;
    // 2-4 on matchday 3 becomes 4-2 and 4-2 on matchday 6 becomes 2-4, so the rows trade places
    // and the outward game is now on matchday 6.
    dialog.ButtonSwapClick();
    EXPECT_EQ(GameInFile(3, 2), Game(4, 2));
    EXPECT_EQ(GameInFile(6, 1), Game(2, 4));
    EXPECT_EQ(GameInFile(3, 1), Game(1, 3)) << "other games stay";
    EXPECT_EQ(Rows(dialog), QStringList({"6th matchday", "Monday, September 13th 2004",
                                         "3rd matchday", "Wednesday, September 8th 2004"}));

    dialog.ButtonSwapClick();
    EXPECT_EQ(GameInFile(3, 2), Game(2, 4));
    EXPECT_EQ(GameInFile(6, 1), Game(4, 2));
    EXPECT_EQ(Rows(dialog), before);
    // Neither swap shows a message.
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(SwapDialog, TheSameTeamTwiceIsRefusedAndSwapsNothing) {
    OpenLeague();
    TInverserRencontre dialog(nullptr, *context_);
    ChooseMalagaAndAjax(dialog);
    const QStringList rows = Rows(dialog);
    const QByteArray file = FileBytes();

    MessageRecorder messages;
    // Choosing Málaga in both boxes is refused with a message. The rows keep the former pair, and
    // a swap afterwards changes no byte.
    Choose(dialog, "ComboBoxEquipe2", malaga);
    EXPECT_EQ(messages.messages, QStringList("Teams must be different"));
    EXPECT_EQ(Rows(dialog), rows);
    dialog.ButtonSwapClick();
    EXPECT_EQ(FileBytes(), file);
    EXPECT_EQ(GameInFile(3, 2), Game(2, 4));
}

TEST_F(SwapDialog, APairWithoutBothGamesShowsWhatItHasAndSwapsNothing) {
    const struct {
        std::vector<Game> emptyPlaces;
        QStringList rows;
    } cases[] = {
        {{{6, 1}}, {"3rd matchday", "Wednesday, September 8th 2004", "", ""}},
        {{{3, 2}}, {"", "", "6th matchday", "Monday, September 13th 2004"}},
        {{{3, 2}, {6, 1}}, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Each case reopens the league with its own empty places.
        OpenLeague(c.emptyPlaces);
        TInverserRencontre dialog(nullptr, *context_);
        ChooseMalagaAndAjax(dialog);
        EXPECT_EQ(Rows(dialog), c.rows);
        EXPECT_FALSE(SwapEnabled(dialog));
        const QByteArray file = FileBytes();
        dialog.ButtonSwapClick();
        EXPECT_EQ(FileBytes(), file);
    }
}

TEST_F(SwapDialog, AFailedSaveIsToldAndTheGamesStayAsTheFileHasThem) {
    OpenLeague();
    TInverserRencontre dialog(nullptr, *context_);
    ChooseMalagaAndAjax(dialog);
    const QStringList rows = Rows(dialog);

    // The league's folder is away while the file is saved; the program runs
    // with rights that no read-only flag stops.
    const QString folder = QFileInfo(QString::fromStdString(file_)).absolutePath();
    const QString away = folder + QStringLiteral("-away");
    // Renaming the folder makes the save fail whatever rights the file has; the folder is renamed
    // back before the checks.
    ASSERT_TRUE(QDir().rename(folder, away));
    {
        MessageRecorder messages;
        dialog.ButtonSwapClick();
        // A single message reports the failed save.
        EXPECT_EQ(messages.messages.size(), 1);
    }
    ASSERT_TRUE(QDir().rename(away, folder));

    EXPECT_EQ(Rows(dialog), rows);
    std::uint8_t home = 0;
    std::uint8_t visitor = 0;
    // The open league, the labels and the file all keep 2-4 on matchday 3 and 4-2 on matchday 6.
    league_->GetCalendarMatch(3, 2, home, visitor);
    EXPECT_EQ(Game(home, visitor), Game(2, 4));
    EXPECT_EQ(GameInFile(3, 2), Game(2, 4));
    EXPECT_EQ(GameInFile(6, 1), Game(4, 2));
}

} // namespace
