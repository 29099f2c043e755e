/*
 * Tests the dialog that lists a league's teams and edits one number of points per team, keeping
 * the edits in a working copy until Save writes them to the league file. The fixture writes the
 * points into a fresh sample league through the data library's exports, then opens the file as a
 * TLeagueDataExpanded for the dialog. Stored reads the file back through a separate league object,
 * to show what was really saved. MessageAnswers polls for the message boxes the dialog raises,
 * records their text and answers them, so questions about bad numbers, failed saves and unsaved
 * changes are checked without a user.
 */
#include "windows/leaguedialogs/PointsPenaliteBonus.h"

#include "AnswerByEnter.h"
#include "binding/GestBlazons.h"
#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "MessageForm.h"
#include "StartedBlazons.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

using Handle = std::uint32_t;
using Points = std::array<int, 4>;

// Covers zero, a negative value and 127, the top of the range the dialog accepts, as the refusal
// test shows.
constexpr Points samplePoints{0, -3, 5, 127};

// Answers every message box as it appears, with the result or by Enter, and
// keeps its text.
class MessageAnswers {
public:
    // The timer fires every 5 ms, also inside the nested loop of a modal box, so each box is
    // answered soon after it opens. Answering stops when the object is destroyed, which is why the
    // tests scope it around the one call expected to ask.
    explicit MessageAnswers(int answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
            // A box without a Message label is still recorded, as "(no text)", so counts of texts
            // include it.
            texts.append(message ? message->text() : QStringLiteral("(no text)"));
            if (answer == commandstest::byEnter)
                testsupport::AnswerByEnter(*box);
            else
                box->done(answer);
        });
        timer_.start(5);
    }
    QStringList texts;

private:
    QTimer timer_;
};

class PenaltyBonusPoints : public appbinding::DataLibraryTest {
protected:
    // The sample league (4 teams) with these points per team.
    std::string League(const Points& points) {
        // Sets each team's points through a library handle of its own and saves, then frees that
        // handle, so no library league stays open on the file when the dialog's league opens it.
        const std::string file = WriteSampleLeague();
        Handle league = 0;
        std::uint16_t opened = 0;
        exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file.c_str(),
                                                                                &league, &opened);
        EXPECT_NE(league, 0u);
        const auto set = exportOf<void (*)(Handle, std::uint8_t, std::int16_t)>("SetPenaltyPoint");
        for (std::uint8_t team = 1; team <= points.size(); ++team)
            set(league, team, static_cast<std::int16_t>(points[team - 1u]));
        exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
        exportOf<void (*)(Handle)>("FreeFile")(league);
        return file;
    }
    // The points as the file holds them, read through a league of its own;
    // the library shares one league per file, so the open one must be gone.
    static Points Stored(const std::string& file) {
        TLeagueData league;
        league.SetDataFile(file);
        Points points{};
        for (std::uint8_t team = 1; team <= points.size(); ++team)
            points[team - 1u] = league.GetPenaltyPoint(team);
        return points;
    }
    // Passes the league, its file name and, when given, the blazon library; without blazons the
    // team list shows no icons.
    TLeagueDialogContext Context(TLeagueDataExpanded& league, const std::string& file,
                                 const TGestBlazons* blazons = nullptr) const {
        return {*environment_.language, league, file, blazons, nullptr};
    }
    // A missing control is reported by name as a failed expectation.
    template <typename Control> static Control& Child(const QDialog& dialog, const char* name) {
        auto* control = dialog.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static QString Field(const QDialog& dialog) {
        return Child<QLineEdit>(dialog, "EditPoints").text();
    }
    static void Type(const QDialog& dialog, const QString& text) {
        Child<QLineEdit>(dialog, "EditPoints").setText(text);
    }
    static void Select(const QDialog& dialog, int row) {
        Child<QListWidget>(dialog, "ListBoxEquipes").setCurrentRow(row);
    }
    static bool SaveEnabled(const QDialog& dialog) {
        return Child<QPushButton>(dialog, "ButtonSave").isEnabled();
    }

    commandstest::ProgramEnvironment environment_;
};

TEST_F(PenaltyBonusPoints, ListsEveryTeamAndShowsThePointsOfTheSelectedOne) {
    const std::string file = League(samplePoints);
    TLeagueDataExpanded league(file);
    const TPointsPenaliteBonus dialog(nullptr, Context(league, file));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Penalty/bonus points"));
    EXPECT_EQ(Child<QPushButton>(dialog, "ButtonSave").text(), QStringLiteral("&Save"));

    const auto& list = Child<QListWidget>(dialog, "ListBoxEquipes");
    ASSERT_EQ(list.count(), 4);
    for (std::uint8_t team = 1; team <= 4; ++team) {
        std::string name;
        league.GetTeamName(team, name);
        EXPECT_EQ(list.item(team - 1)->text(), TLanguage::AnsiToWide(name));
    }
    EXPECT_EQ(list.currentRow(), 0);
    // Row 0 is selected on opening and shows team 1's points; nothing counts as changed yet, so
    // Save starts disabled.
    EXPECT_EQ(Field(dialog), QStringLiteral("0"));
    EXPECT_FALSE(SaveEnabled(dialog));
    // Visits the rows out of order and back to row 0; each shows its own sample value, for example
    // row 1 shows -3.
    for (int row : {1, 2, 3, 0}) {
        Select(dialog, row);
        EXPECT_EQ(Field(dialog), QString::number(samplePoints[row])) << row;
    }
    // Moving through the teams changes nothing.
    EXPECT_FALSE(SaveEnabled(dialog));
}

TEST_F(PenaltyBonusPoints, SaveWritesEveryTeamToTheFileAndTheDialogShowsItAfterwards) {
    const std::string file = League(samplePoints);
    {
        TLeagueDataExpanded league(file);
        TPointsPenaliteBonus dialog(nullptr, Context(league, file));
        // Typing alone enables Save; the -7 survives the move to row 2, and row 2's "+9" is kept
        // the same way.
        Type(dialog, QStringLiteral("-7"));
        EXPECT_TRUE(SaveEnabled(dialog));
        Select(dialog, 2);
        Type(dialog, QStringLiteral("+9"));
        Select(dialog, 0);
        EXPECT_EQ(Field(dialog), QStringLiteral("-7")); // the working copy keeps each value
        // OK answers any unexpected box, whose text would then fail the empty check below.
        MessageAnswers answers(ModalResult::OK);
        dialog.ButtonSaveClick();
        EXPECT_TRUE(answers.texts.isEmpty());
        EXPECT_FALSE(SaveEnabled(dialog));
        EXPECT_EQ(dialog.result(), 0); // Save does not close
        // After Save the dialog's league object already holds the new value, and once the block
        // ends the file holds both edits, with the other teams as before.
        EXPECT_EQ(league.GetPenaltyPoint(1), -7);
    }
    EXPECT_EQ(Stored(file), (Points{-7, -3, 9, 127}));

    TLeagueDataExpanded league(file);

    const TPointsPenaliteBonus reopened(nullptr, Context(league, file));
    EXPECT_EQ(Field(reopened), QStringLiteral("-7"));
    Select(reopened, 2);
    // The stored "+9" comes back without its sign.
    EXPECT_EQ(Field(reopened), QStringLiteral("9"));
}

TEST_F(PenaltyBonusPoints, KeepsOnlyNumbersThatTheLeagueFileCanHold) {
    // Values from -128 to 127 are kept, with spaces around them allowed; anything else, whether
    // out of range, empty, decimal or far too long, is refused, and team 1 then keeps
    // samplePoints[0], which is 0.
    const struct {
        const char* typed;
        int stored; // samplePoints[0] when refused
        bool refused;
    } cases[] = {{"-128", -128, false}, {"127", 127, false}, {"-1", -1, false},
                 {" 12 ", 12, false},   {"128", 0, true},    {"130", 0, true},
                 {"-129", 0, true},     {"200", 0, true},    {"abc", 0, true},
                 {"", 0, true},         {"1.5", 0, true},    {"99999999999", 0, true}};
    for (const auto& c : cases) {
        const std::string file = League(samplePoints);
        {
            TLeagueDataExpanded league(file);
            TPointsPenaliteBonus dialog(nullptr, Context(league, file));
            const QString typed = QString::fromLatin1(c.typed);
            Type(dialog, typed);
            MessageAnswers answers(ModalResult::OK);
            dialog.ButtonSaveClick();
            // A refusal raises exactly one box with that text, and it neither saves nor clears the
            // edit.
            if (c.refused) {
                EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Number is incorrect!")})
                    << c.typed;
                // The changes stay marked as unsaved and the typed text stays.
                EXPECT_TRUE(SaveEnabled(dialog)) << c.typed;
                EXPECT_EQ(Field(dialog), typed) << c.typed;
            } else {
                EXPECT_TRUE(answers.texts.isEmpty()) << c.typed;
                EXPECT_FALSE(SaveEnabled(dialog)) << c.typed;
            }
        }
        // Read only after the block has destroyed the dialog and its league.
        EXPECT_EQ(Stored(file)[0], c.stored) << c.typed;
    }
}

TEST_F(PenaltyBonusPoints, ARefusedNumberKeepsTheEditedTeamSelected) {
    const std::string file = League(samplePoints);
    {
        TLeagueDataExpanded league(file);
        TPointsPenaliteBonus dialog(nullptr, Context(league, file));
        Select(dialog, 1);
        Type(dialog, QStringLiteral("abc"));
        {
            MessageAnswers answers(ModalResult::OK);
            // Leaving a team whose text is not a number asks once and puts the selection back on
            // that team, so the bad text is neither lost nor applied to team 4.
            Select(dialog, 3);
            EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Number is incorrect!")});
        }
        EXPECT_EQ(Child<QListWidget>(dialog, "ListBoxEquipes").currentRow(), 1);
        EXPECT_EQ(Field(dialog), QStringLiteral("abc"));

        Type(dialog, QStringLiteral("4"));
        Select(dialog, 3);
        // The corrected 4 lets the selection move; team 4 shows its own 127, and Save then writes
        // only team 2's change.
        EXPECT_EQ(Field(dialog), QStringLiteral("127"));
        dialog.ButtonSaveClick();
    }
    EXPECT_EQ(Stored(file), (Points{0, 4, 5, 127}));
}

TEST_F(PenaltyBonusPoints, ClosingLeavesTheFileAsItWasAndAsksOnlyWithChanges) {
    const std::string file = League(samplePoints);
    const QByteArray before = testsupport::readFile(QString::fromStdString(file));
    TLeagueDataExpanded league(file);
    {
        // With nothing changed, closing asks nothing, since the Yes answerer records no text, and
        // ends with Cancel.
        TPointsPenaliteBonus unchanged(nullptr, Context(league, file));
        MessageAnswers answers(ModalResult::Yes);
        unchanged.ButtonCloseClick();
        EXPECT_TRUE(answers.texts.isEmpty());
        EXPECT_EQ(unchanged.result(), ModalResult::Cancel);
    }
    TPointsPenaliteBonus dialog(nullptr, Context(league, file));
    Type(dialog, QStringLiteral("-3"));
    // Enter answers No.
    for (int refusal : {ModalResult::No, ModalResult::Cancel, commandstest::byEnter}) {
        MessageAnswers answers(refusal);
        dialog.ButtonCloseClick();
        ASSERT_EQ(answers.texts.size(), 1) << refusal;
        EXPECT_TRUE(answers.texts[0].startsWith(QStringLiteral("This file has been modified.")));
        EXPECT_EQ(dialog.result(), 0) << refusal; // still open
        EXPECT_EQ(Field(dialog), QStringLiteral("-3")) << refusal;
    }
    {
        // Yes closes the dialog with Cancel and drops the edit: the file's bytes and the league's
        // value below are unchanged.
        MessageAnswers answers(ModalResult::Yes);
        dialog.ButtonCloseClick();
    }
    EXPECT_EQ(dialog.result(), ModalResult::Cancel);

    TPointsPenaliteBonus closedByItsBox(nullptr, Context(league, file));
    Type(closedByItsBox, QStringLiteral("-3"));
    // No answerer is alive here, so a question at this point would block the test; reject is
    // expected to close with Cancel without asking.
    closedByItsBox.reject();
    EXPECT_EQ(closedByItsBox.result(), ModalResult::Cancel);

    EXPECT_EQ(testsupport::readFile(QString::fromStdString(file)), before);
    EXPECT_EQ(league.GetPenaltyPoint(1), 0);
}

TEST_F(PenaltyBonusPoints, AFailedSaveIsToldAndKeepsTheChangesForAnotherTry) {
    const std::string file = League(samplePoints);
    const QString path = QString::fromStdString(file);
    const QByteArray before = testsupport::readFile(path);
    {
        TLeagueDataExpanded league(file);
        TPointsPenaliteBonus dialog(nullptr, Context(league, file));
        Type(dialog, QStringLiteral("-3"));

        // The league is saved by replacing its file, which a read-only file does
        // not stop (nor does anything stop root): a folder in its place does.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/keep")));
        {
            MessageAnswers answers(ModalResult::OK);
            // The failed write raises a single box and leaves the edit marked as unsaved.
            dialog.ButtonSaveClick();
            EXPECT_EQ(answers.texts.size(), 1);
        }
        EXPECT_TRUE(SaveEnabled(dialog));
        EXPECT_EQ(league.GetPenaltyPoint(1), 0); // the open league still matches its file
        {
            MessageAnswers answers(ModalResult::No);
            dialog.ButtonCloseClick();
            EXPECT_EQ(answers.texts.size(), 1); // the changes count as unsaved
        }

        // Putting the original bytes back lets the same dialog save its kept -3 without a message.
        ASSERT_TRUE(QDir(path).removeRecursively());
        QFile restored(path);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(before);
        restored.close();
        {
            MessageAnswers answers(ModalResult::OK);
            dialog.ButtonSaveClick();
            EXPECT_TRUE(answers.texts.isEmpty());
        }
        EXPECT_FALSE(SaveEnabled(dialog));
    }
    // Only team 1 changed; team 2 already held -3.
    EXPECT_EQ(Stored(file), (Points{-3, -3, 5, 127}));
}

TEST_F(PenaltyBonusPoints, ShowsEachTeamsBlazonBesideItsNameWhenTheLeagueHasBlazons) {
    const std::string file = League(samplePoints);
    TLeagueDataExpanded league(file);
    {
        const TPointsPenaliteBonus dialog(nullptr, Context(league, file));
        const auto& list = Child<QListWidget>(dialog, "ListBoxEquipes");
        // Without a blazon library in the context, no row has an icon.
        for (int row = 0; row < list.count(); ++row)
            EXPECT_TRUE(list.item(row)->icon().isNull()) << row;
    }

    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    // A 30 × 30 solid blue picture for team 3 (row 2), so its icon stays blue wherever it is
    // sampled after scaling.
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bitmap = QString::fromStdString(file) + QStringLiteral(".bmp");
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    // Given before this dialog is built, this blazon is what its list shows for team 3.
    blazons.Give(file, 3, bitmap);

    const TPointsPenaliteBonus dialog(nullptr, Context(league, file, &blazons));
    const auto& list = Child<QListWidget>(dialog, "ListBoxEquipes");
    ASSERT_EQ(list.count(), 4);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_FALSE(list.item(row)->icon().isNull()) << row; // the others: the default picture
    // One pixel smaller than a row of 19.
    const QImage shown = list.item(2)->icon().pixmap(QSize(18, 18)).toImage();
    EXPECT_EQ(shown.size(), QSize(18, 18));
    // The 30-pixel picture is scaled to 18 × 18 and keeps its blue at the centre pixel (9, 9).
    EXPECT_EQ(shown.pixelColor(9, 9), QColor(Qt::blue));
}

} // namespace
