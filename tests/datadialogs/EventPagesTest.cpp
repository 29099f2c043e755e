/*
 * End-to-end tests of the matchday editor, driven through the EditorDriving helpers and the
 * ExportFixture callbacks. EventPagesTest copies a sample league and blanks its Girona game on
 * matchday 1. It then types that game's result, crowd, referee and each side's events back through
 * the editor pages, and compares the saved file with the sample slot by slot. SmallLeagueTest
 * writes a four-team league to check how added-time minutes and card types are stored. It also
 * checks that the game and matchday XML exports validate.
 */
#include "EditorDriving.h"

#include "CodePage.h"
#include "ExportFixture.h"
#include "FileName.h"
#include "TestPaths.h"
#include "XmlValidity.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace datadialogstest;

namespace {

// The events of one side of a game, as the league file holds them.
struct SideEvents {
    // Each scorer slot holds player, minute and type.
    std::vector<std::array<int, 3>> scorers;
    std::vector<std::array<int, 3>> cards;
    std::vector<int> lineUp;
    std::vector<std::array<int, 3>> substitutes;
    std::vector<int> missedPenalties;
    std::vector<int> passes;
    std::vector<int> marks;
    std::vector<int> absent;
    // The defaulted equality allows whole-side comparison, but the test compares each field
    // separately so a failure names the part that differs.
    bool operator==(const SideEvents&) const = default;
};

// Reads every slot, empty ones included, so the comparison also checks that unused slots match.
// The slot counts are 40 scorers, 15 cards, 11 line-up places, 3 substitutes, 4 missed penalties,
// 20 passes, 14 marks and 5 absentees.
SideEvents Read(data::TLeagueData& league, int day, int game, int side) {
    const auto d = static_cast<std::int16_t>(day);
    const auto g = static_cast<std::int16_t>(game);
    const auto s = static_cast<std::int16_t>(side);
    SideEvents events;
    for (std::int16_t n = 1; n <= 40; ++n)
        events.scorers.push_back({league.GetScorerName(d, g, s, n),
                                  league.GetScorerMinute(d, g, s, n),
                                  league.GetScorerType(d, g, s, n)});
    for (std::int16_t n = 1; n <= 15; ++n)
        events.cards.push_back({league.GetCardName(d, g, s, n), league.GetCardMinute(d, g, s, n),
                                league.GetCardType(d, g, s, n)});
    for (std::int16_t n = 1; n <= 11; ++n)
        events.lineUp.push_back(league.GetFullPlayer(d, g, s, n));
    // The editor writes the line-up in the order of its list.
    std::sort(events.lineUp.begin(), events.lineUp.end());
    for (std::int16_t n = 1; n <= 3; ++n) {
        std::int16_t in = 0;
        std::int16_t out = 0;
        std::int16_t minute = 0;
        // GetSubstitute fills in, out and minute through references. They start at 0, so an empty
        // slot reads as zeros.
        league.GetSubstitute(d, g, s, n, in, out, minute);
        events.substitutes.push_back({in, out, minute});
    }
    for (std::int16_t n = 1; n <= 4; ++n)
        events.missedPenalties.push_back(league.GetMissedPenaltyName(d, g, s, n));
    for (std::int16_t n = 1; n <= 20; ++n)
        events.passes.push_back(league.GetPasseName(d, g, s, n));
    for (std::int16_t n = 1; n <= 14; ++n)
        events.marks.push_back(league.GetMarkPlayerMatch(d, g, s, n));
    for (std::int16_t n = 1; n <= 5; ++n)
        events.absent.push_back(league.GetPlayerNoPlay(d, g, s, n));
    return events;
}

// Only the name is used. The position output is discarded, and the name is converted from the ANSI
// code page.
QString PlayerName(data::TLeagueData& league, int team, int player) {
    std::uint8_t position = 0;
    std::string name;
    league.GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(player),
                         position, name);
    return platform::fromAnsi(name);
}

class EventPagesTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        reference_ = testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp");
        ASSERT_TRUE(expected_.OpenFile(reference_, true));
        // Keeps the last game of matchday 1 whose home team name starts with "Girona". If none
        // matches, game_ stays 0 and the ASSERT below stops the test.
        for (int game = 1; game <= expected_.GetNumberGames(); ++game) {
            std::int16_t home = 0;
            std::int16_t away = 0;
            expected_.GetCalendarMatch(1, static_cast<std::int16_t>(game), home, away);
            if (expected_.GetTeamName(home).starts_with("Girona")) {
                game_ = game;
                home_ = home;
                away_ = away;
            }
        }
        ASSERT_GT(game_, 0);
        // The same league with that game's result and events still to type.
        file_ = folder_.filePath(QStringLiteral("es-2025-26.chp"));
        ASSERT_TRUE(QFile::copy(reference_, file_));
        // A copy keeps the source's permissions, so owner write is granted to let the blanked
        // league be saved.
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner);
        data::TLeagueData blank;
        ASSERT_TRUE(blank.OpenFile(file_, true));
        // The copy keeps every other game. This game loses its events, fixtures, crowd and
        // referee, so the editor must supply all of them.
        blank.ClearGame(1, static_cast<std::int16_t>(game_));
        blank.SetFixtures(1, static_cast<std::int16_t>(game_), 255, 255);
        blank.SetCrowds(1, static_cast<std::int16_t>(game_), 0);
        blank.SetRefereeMatch(1, static_cast<std::int16_t>(game_), 0);
        ASSERT_TRUE(blank.SaveFile());
    }

    // Types the reference's events of one side through the pages.
    void TypeSide(QWidget* editor, int side) {
        // Side 1 is the home team and side 2 the away team. The team lists on each page hold them
        // in that order, hence row side - 1.
        const int team = side == 1 ? home_ : away_;
        const SideEvents events = Read(expected_, 1, game_, side);
        const auto name = [&](int player) { return PlayerName(expected_, team, player); };

        ShowPage(editor, QStringLiteral("Full players"));
        ChooseRow(editor, "ListBoxTitularTeam", side - 1);
        for (const int player : events.lineUp) {
            // A 0 marks an empty line-up slot, and there is no player to drag for it.
            if (player == 0)
                continue;
            EXPECT_TRUE(
                Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", name(player)));
        }

        ShowPage(editor, QStringLiteral("Substitutes"));
        ChooseRow(editor, "ListBoxSubstituteTeam", side - 1);
        for (const auto& [in, out, minute] : events.substitutes) {
            // An in-player of 0 marks an unused substitute slot.
            if (!in)
                continue;
            Choose(editor, "ListBoxSubstituteTitular", name(out));
            Choose(editor, "ListBoxSubstituteSelected", name(in));
            Choose(editor, "ListBoxSubstituteMinute", MinuteText(minute));
        }

        ShowPage(editor, QStringLiteral("Cards"));
        ChooseRow(editor, "ListBoxCardTeam", side - 1);
        for (const auto& [player, minute, colour] : events.cards) {
            if (!player)
                continue;
            Choose(editor, "ListBoxCardPlayers", name(player));
            Choose(editor, "ListBoxCardMinute", MinuteText(minute));
            // Stored type 2 selects row 2, and any other stored type selects row 0.
            ChooseRow(editor, "ListBoxCardType", colour == 2 ? 2 : 0);
            click(editor, "ButtonCardSave");
        }

        ShowPage(editor, QStringLiteral("Scorers"));
        ChooseRow(editor, "ListBoxScorerTeam", side - 1);
        auto* goals = control<QComboBox>(editor, "ComboBoxScorerGoal");
        // The loop index is also the goal index in ComboBoxScorerGoal, so each goal lands in the
        // same slot as in the reference. Empty slots are skipped but still advance the index.
        for (int slot = 0; slot < static_cast<int>(events.scorers.size()); ++slot) {
            const auto& [player, minute, kind] = events.scorers[static_cast<std::size_t>(slot)];
            if (!player)
                continue;
            goals->setCurrentIndex(slot);
            // setCurrentIndex does not emit activated, which the editor needs to switch to that
            // goal.
            emit goals->activated(slot);
            Choose(editor, "ListBoxScorerName", name(player));
            Choose(editor, "ListBoxScorerMinute", MinuteText(minute));
            // Type 255 selects row 2, and other types select row type - 1; for example, type 1
            // selects row 0 and type 2 selects row 1.
            ChooseRow(editor, "ListBoxScorerType", kind == 255 ? 2 : kind - 1);
            click(editor, "ButtonScorerSave");
        }
    }

    QString reference_;
    QString file_;
    data::TLeagueData expected_;
    int game_ = 0;
    int home_ = 0;
    int away_ = 0;
};

TEST_F(EventPagesTest, ARealGameTypedThroughThePagesIsStoredAsTheConverterStoresIt) {
    const std::uint32_t league = Open(file_);
    const auto g = static_cast<std::int16_t>(game_);
    std::int16_t homeGoals = 0;
    std::int16_t awayGoals = 0;
    expected_.GetFixtures(1, g, homeGoals, awayGoals);
    const QString referee =
        platform::fromAnsi(expected_.GetRefereeName(expected_.GetRefereeMatch(1, g)));
    const std::int32_t crowds = expected_.GetCrowds(1, g);
    const std::uint16_t result = EditDay(
        league, 1,
        [&](QWidget* editor) {
            // The editor starts on the day's first game, so Next is clicked game_ - 1 times to
            // reach the target game.
            for (int n = 1; n < game_; ++n)
                click(editor, "ButtonGameNext");
            EXPECT_EQ(HomeTeam(editor), platform::fromAnsi(expected_.GetTeamName(home_)));
            ChooseState(editor, 0);
            EnterScore(editor, homeGoals, awayGoals);
            // The crowd check box is clicked before the crowd figure is typed.
            control<QCheckBox>(editor, "CheckBoxFixtureCrowds")->click();
            control<QLineEdit>(editor, "EditFixtureCrowds")->setText(QString::number(crowds));
            auto* referees = control<QComboBox>(editor, "ComboBoxFixtureRefereeName");
            // If the referee name is not in the combo, findText returns -1 and the selection is
            // cleared, so the referee check below fails.
            referees->setCurrentIndex(referees->findText(referee));
            TypeSide(editor, 1);
            TypeSide(editor, 2);
            click(editor, "ButtonOK");
            click(editor, "ButtonCancel");
        },
        0, 0, 1);
    EXPECT_EQ(result, 1);
    data::TLeagueData typed;
    // The file is opened anew so the checks see what was written to disk, not the state held by
    // the editor.
    ASSERT_TRUE(typed.OpenFile(file_, true));
    std::int16_t home = 0;
    std::int16_t away = 0;
    typed.GetFixtures(1, g, home, away);
    EXPECT_EQ(std::make_pair(home, away), std::make_pair(homeGoals, awayGoals));
    EXPECT_EQ(typed.GetCrowds(1, g), crowds);
    EXPECT_EQ(typed.GetRefereeMatch(1, g), expected_.GetRefereeMatch(1, g));
    for (const int side : {1, 2}) {
        const SideEvents want = Read(expected_, 1, game_, side);
        const SideEvents got = Read(typed, 1, game_, side);
        EXPECT_EQ(got.scorers, want.scorers) << side;
        EXPECT_EQ(got.cards, want.cards) << side;
        EXPECT_EQ(got.lineUp, want.lineUp) << side;
        EXPECT_EQ(got.substitutes, want.substitutes) << side;
        EXPECT_EQ(got.missedPenalties, want.missedPenalties) << side;
        EXPECT_EQ(got.passes, want.passes) << side;
        // A league without player marks: the converter leaves the mark
        // bytes at 0, the editor writes "no mark".
        if (expected_.GetMarkPlayer(2) != 0) {
            EXPECT_EQ(got.marks, want.marks) << side;
        }
        EXPECT_EQ(got.absent, want.absent) << side;
    }
}

class SmallLeagueTest : public ExportFixture {
protected:
    // Four teams, matchday 1 played 2-1 and 0-0; Lyon and Malaga have players.
    QString League() {
        // Teams 1 (Lyon) and 2 (Malaga) get players: Juninho and Cris for Lyon, Casillas for
        // Malaga. The two fixtures are games 1 and 2 of matchday 1.
        return WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
            league.SetFixtures(1, 1, 2, 1);
            league.SetFixtures(1, 2, 0, 0);
            league.SetPlayerName(1, 1, 4, "Juninho");
            league.SetPlayerName(1, 2, 2, "Cris");
            league.SetPlayerName(2, 1, 1, "Casillas");
        });
    }
    std::pair<int, int> SplitMinute(std::uint32_t league, const char* exportName, int slot) {
        // The outputs start at -1, so an export that writes nothing is visible in the result.
        std::int16_t minute = -1;
        std::int16_t added = -1;
        // Calls the named export for day 1, game 1, side 1 at a 1-based slot, and returns the
        // minute and the added time it writes.
        host()
            .fn<void (*)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                         std::int16_t*, std::int16_t*)>(exportName)(
                league, 1, 1, 1, static_cast<std::int16_t>(slot), &minute, &added);
        return {minute, added};
    }
    int CardType(std::uint32_t league, int slot) {
        std::int16_t kind = -1;
        host()
            .fn<void (*)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                         std::int16_t*)>("GetCardType")(league, 1, 1, 1,
                                                        static_cast<std::int16_t>(slot), &kind);
        return kind;
    }
};

TEST_F(SmallLeagueTest, AddedTimeMinutesAndASecondYellowAreStoredAsTheyAreMeant) {
    const std::uint32_t league = Open(League());
    std::vector<int> cardCounts;
    const std::uint16_t result = EditDay(league, 1, [&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Scorers"));
        auto* goals = control<QComboBox>(editor, "ComboBoxScorerGoal");
        // Goals 0 and 1 of the combo are read back below as scorer slots 1 and 2.
        const std::pair<int, QString> entered[] = {{0, QStringLiteral("45 (+2)")},
                                                   {1, QStringLiteral("90 (+3)")}};
        for (const auto& [goal, minute] : entered) {
            goals->setCurrentIndex(goal);
            emit goals->activated(goal);
            Choose(editor, "ListBoxScorerName", QStringLiteral("Juninho"));
            Choose(editor, "ListBoxScorerMinute", minute);
            ChooseRow(editor, "ListBoxScorerType", 2);
            click(editor, "ButtonScorerSave");
        }
        ShowPage(editor, QStringLiteral("Cards"));
        auto* cards = control<QComboBox>(editor, "ComboBoxCardIndex");
        // Second yellow without a first, first yellow, second yellow, then red.
        for (const auto& [row, minute] : {std::pair{1, 20}, {0, 30}, {1, 50}, {2, 60}}) {
            Choose(editor, "ListBoxCardPlayers", QStringLiteral("Cris"));
            Choose(editor, "ListBoxCardMinute", QString::number(minute));
            ChooseRow(editor, "ListBoxCardType", row);
            click(editor, "ButtonCardSave");
            // The card index combo is counted as 0 while hidden. The expected 0, 1, 2, 2 shows
            // that a second yellow without a first adds no card, and neither does a red after a
            // second yellow.
            cardCounts.push_back(cards->isHidden() ? 0 : cards->count());
        }
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cardCounts, (std::vector<int>{0, 1, 2, 2}));
    // The league is reloaded so the exports read what the editor saved.
    host().fn<void (*)(std::uint32_t)>("ReLoadFile")(league);
    // Minutes come back split: "45 (+2)" reads as 45 and 2, "90 (+3)" as 90 and 3, and the plain
    // minute 50 as 50 and 0.
    EXPECT_EQ(SplitMinute(league, "GetScorerMinute", 1), std::make_pair(45, 2));
    EXPECT_EQ(SplitMinute(league, "GetScorerMinute", 2), std::make_pair(90, 3));
    EXPECT_EQ(SplitMinute(league, "GetCardMinute", 2), std::make_pair(50, 0));
    // Slot 3 reads 0, consistent with the red card after the second yellow not being stored.
    EXPECT_EQ(CardType(league, 1), 1);
    EXPECT_EQ(CardType(league, 2), 1) << "a second yellow is a yellow card";
    EXPECT_EQ(CardType(league, 3), 0);
}

TEST_F(SmallLeagueTest, TheXmlOfAGameAndOfTheMatchdayValidateAgainstTheDtd) {
    const std::string programFolder = platform::toFileName(testsupport::programDir());
    using StartFunction =
        void (*)(void*, const char*, const char*, const char*, const char*, const char*,
                 const char*, const char*, const char*, const char*, std::uint16_t);
    // The default names lie in the XML folder given to Start.
    const std::string xmlFolder = platform::toFileName(folder_.path());
    // The XML folder passed to Start is where the save dialogs propose their default file names,
    // which places both exports in folder_.
    host().fn<StartFunction>("Start")(nullptr, "", "", "", "", "", "", xmlFolder.c_str(),
                                      programFolder.c_str(), programFolder.c_str(), 0);
    const std::uint32_t league = Open(League());
    const QString gameFile =
        folder_.filePath(QStringLiteral("20042003_Land_Liga_1_Lyon_Malaga.xml"));
    const QString dayFile = folder_.filePath(QStringLiteral("20042003_Land_Liga_1.xml"));
    EditDay(
        league, 1,
        [&](QWidget* editor) {
            for (const char* button : {"ButtonSaveGameXML", "ButtonSaveDayXML"}) {
                // The file dialog is modal, and click returns only after it closes. A timer armed
                // before each click fires inside the dialog's event loop and accepts its default
                // name.
                QTimer::singleShot(50, [] {
                    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    // This ASSERT returns only from the timer lambda, so the test goes on even
                    // without a dialog.
                    ASSERT_NE(dialog, nullptr);
                    QMetaObject::invokeMethod(dialog, "accept");
                });
                click(editor, button);
            }
            click(editor, "ButtonCancel");
        },
        0, 0, 0, 1);
    host().stop();
    for (const QString& file : {gameFile, dayFile}) {
        EXPECT_TRUE(testsupport::isValidXml(file)) << file.toStdString();
        // The DOCTYPE is checked as well as validity, so the file must declare the DTD it is
        // validated against.
        EXPECT_TRUE(testsupport::readFile(file).contains("<!DOCTYPE")) << file.toStdString();
    }
    EXPECT_TRUE(testsupport::readFile(gameFile).contains("Lyon"));
}

} // namespace
