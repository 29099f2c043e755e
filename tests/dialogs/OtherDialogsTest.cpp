/*
 * Tests the data folder picker, the date interval dialog, the rich-edit confirmation box and the
 * library's behaviour after Stop. Each dialog is scripted through a ModalDriver callback, and the
 * test then checks the values the library wrote back. Outputs are preset to values such as 7 that
 * the library does not answer, so an untouched output is told apart from a written one.
 * File-reading paths are checked against oversize and non-regular files through shared helpers
 * that build those files.
 */
#include "DeepFolder.h"
#include "DialogTest.h"
#include "FilesPastTheirLimit.h"
#include "NonRegularFiles.h"
#include "RichEditFile.h"
#include "TempFolder.h"

#include <optional>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

namespace {

using OtherDialogsTest = DialogTest;

TEST_F(OtherDialogsTest, DataFolderAnswersTheFolderWithASlash) {
    const testsupport::TempFolder folder;
    QDir(folder.path()).mkdir("leagues");
    // The picker opens at the given folder with any trailing slash dropped, or at the home folder
    // when the given one does not exist. Accepting answers the folder with exactly one trailing
    // slash; cancelling answers an empty string.
    const struct {
        QString given;
        QString opensAt;
        bool accept;
        QString expected;
    } cases[] = {
        {folder.path(), folder.path(), true, folder.path() + "/"},
        {folder.filePath("leagues") + "/", folder.filePath("leagues"), true,
         folder.filePath("leagues") + "/"},
        {folder.filePath("missing"), QDir::homePath(), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        // Both the folder the dialog starts from and the answer that overwrites it.
        std::string chosen = c.given.toStdString();
        ModalDriver driver([&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Data folder");
            EXPECT_EQ(dialog->directory().absolutePath(), QDir(c.opensAt).absolutePath());
            closeDialog(dialog, c.accept);
        });
        library().SelectDataFolder(chosen);
        EXPECT_EQ(QString::fromStdString(chosen), c.expected);
    }
}

// A folder whose path leaves no room in the libraries' 256-byte buffers for a
// league's file name is refused, never cut, and the box names it whole, as
// typed even where it holds what a format would read.
TEST_F(OtherDialogsTest, AFolderTooLongForTheLeagueFilesIsRefusedNamingIt) {
    const testsupport::TempFolder folder;
    // Past 255 bytes a folder is taken; one that leaves a league's file name
    // no room under the system's path limit is refused. Its last name holds
    // what a format would read.
    for (const auto& [bytes, taken] : {std::pair{300, true}, std::pair{4070, false}}) {
        const QString chosen = testsupport::makeDeepFolder(folder.path(), bytes) +
                               QStringLiteral("/ %d %s %% %1");
        ASSERT_TRUE(QDir().mkpath(chosen));
        std::string answer = chosen.toStdString();
        QString told;
        // The message box's driver is created inside the folder dialog's callback, after that
        // dialog is closed, so it is in place before any box follows. When the folder is taken no
        // box appears and told stays empty.
        std::optional<ModalDriver> box;
        ModalDriver driver([&](QWidget* d) {
            closeDialog(d, true);
            box.emplace([&](QWidget* message) {
                told = message->findChild<QLabel*>(QStringLiteral("Message"))->text();
                closeDialog(message, true);
            });
        });
        library().SelectDataFolder(answer);
        if (taken) {
            // Taken: the whole path comes back with one slash added.
            EXPECT_EQ(QString::fromStdString(answer), chosen + "/");
            EXPECT_TRUE(told.isEmpty());
        } else {
            // Refused: the answer is emptied and the message holds the full path, placeholders
            // included.
            EXPECT_EQ(answer, "");
            EXPECT_TRUE(told.contains(chosen)) << told.toStdString();
        }
    }
}

TEST_F(OtherDialogsTest, DateIntervalAnswersBothDatesAndTheLeagueChoice) {
    // ok starts at 7 so its overwrite with 1 or 0 shows; the begin date 14/8/2021 must appear as
    // passed in.
    uint16_t d1 = 14, m1 = 8, y1 = 2021, d2 = 3, m2 = 2, y2 = 2022, all = 0, ok = 7;
    ModalDriver driver([](QWidget* d) {
        auto* begin = d->findChild<QDateEdit*>("DateTimePickerBegin");
        EXPECT_EQ(begin->date(), QDate(2021, 8, 14));
        EXPECT_TRUE(d->findChild<QRadioButton*>("RadioButtonLeagueCurrent")->isChecked());
        // The dates are not compared: a begin after the end is taken as it is.
        d->findChild<QDateEdit*>("DateTimePickerEnd")->setDate(QDate(2020, 12, 31));
        d->findChild<QRadioButton*>("RadioButtonLeagueAll")->click();
        click(d, "ButtonOK");
    });
    library().SelectDateIntervalGames(d1, m1, y1, d2, m2, y2, all, ok);
    EXPECT_EQ(ok, 1);
    // The end comes back as 31/12/2020, before the begin, and all becomes 1 from the All button.
    EXPECT_EQ(std::vector<int>({d1, m1, y1, d2, m2, y2, all}),
              std::vector<int>({14, 8, 2021, 31, 12, 2020, 1}));

    // The second dialog opens with All checked because all now holds 1. Cancelling answers ok 0
    // and leaves the begin date and the league choice as they were, although the begin was edited.
    ModalDriver cancel([](QWidget* d) {
        EXPECT_TRUE(d->findChild<QRadioButton*>("RadioButtonLeagueAll")->isChecked());
        d->findChild<QDateEdit*>("DateTimePickerBegin")->setDate(QDate(2000, 1, 1));
        click(d, "ButtonCancel");
    });
    library().SelectDateIntervalGames(d1, m1, y1, d2, m2, y2, all, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(std::vector<int>({d1, m1, y1, all}), std::vector<int>({14, 8, 2021, 1}));
}

TEST_F(OtherDialogsTest, HelpButtonsShowOnlyWithAHelpFile) {
    // With a help file name set the help button is visible; acted() confirms the check ran at all.
    library().SetHelpFileName("/tmp/brezol.html");
    uint16_t d = 1, m = 1, y = 2020, all = 0, ok = 0;
    ModalDriver driver([](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QWidget*>("ButtonHelp")->isVisible());
        click(dialog, "ButtonCancel");
    });
    library().SelectDateIntervalGames(d, m, y, d, m, y, all, ok);
    EXPECT_TRUE(driver.acted());
}

TEST_F(OtherDialogsTest, RichEditShowsTheTextOrTheLinesOfTheFile) {
    const testsupport::TempFolder folder;
    const QString file =
        folder.write("questions.txt", "Save first?\r\nAll teams are \xE9gales.\r\n");
    // Text given directly is shown as it is. With empty text the file is read instead: its CRLF
    // endings show as plain newlines and its lone byte 0xE9 shows as é.
    const struct {
        std::string text, file;
        const char* press;
        QString shown;
        uint16_t yes;
    } cases[] = {
        {"One question", "", "ButtonYes", "One question", 1},
        {"", file.toStdString(), "ButtonNo", "Save first?\nAll teams are \u00e9gales.", 0},
    };
    for (const auto& c : cases) {
        // 7 marks an unwritten answer; ButtonYes gives 1 and ButtonNo gives 0.
        uint16_t yes = 7;
        ModalDriver driver([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Confirmation");
            EXPECT_EQ(d->findChild<QTextEdit*>("RichEditViewer1")->toPlainText(), c.shown);
            click(d, c.press);
        });
        library().MessageBoxRichEdit(c.text, c.file, yes);
        EXPECT_EQ(yes, c.yes);
    }
}

// A file of lines that is a device or a FIFO shows an empty box, unread and
// without waiting.
TEST_F(OtherDialogsTest, RichEditShowsNothingOfAFileThatIsNotRegular) {
    const auto shown = [&](const QString& path) {
        // Preset to non-empty text, so a box that never opens counts as showing something rather
        // than as refusing the file.
        QString text = QStringLiteral("none shown");
        uint16_t yes = 7;
        ModalDriver driver([&](QWidget* d) {
            text = d->findChild<QTextEdit*>("RichEditViewer1")->toPlainText();
            click(d, "ButtonNo");
        });
        library().MessageBoxRichEdit("", path.toStdString(), yes);
        return !text.isEmpty();
    };
    testsupport::expectEachRefusesNonRegularFiles({{"questions.txt", shown}});
}

// A file larger than any question is refused unread, and its one line is
// the refusal naming it and the limit; a small file still gives its lines.
// Checked on what the box is given, not on a box laying out a megabyte.
TEST_F(OtherDialogsTest, RichEditRefusesAFileLargerThanAnyQuestion) {
    TLangMgr english;
    english.LoadLanguageLibrary("brezolen.dll");
    // Tells the shared helper whether the file was read. It answers false when the only line is
    // the refusal naming the path and the 1 MB limit, and true when the small file's two lines
    // come back.
    const auto taken = [&](const QString& path) {
        const QStringList shown = readRichEditFile(english, path);
        if (shown == QStringList{"The file " + path +
                                 " is larger than 1 MB, more than any file of its kind needs: "
                                 "it is not read."})
            return false;
        EXPECT_TRUE(shown == QStringList({"Save first?", "Yes."})) << shown.size() << " lines";
        return true;
    };
    testsupport::expectEachRefusesFilesPastItsLimit(
        {{"questions.txt", richEditFileLimit, "Save first?\nYes.\n", taken}});
}

// After Stop no call opens a dialog. SelectNumDay and SelectDataFolder clear their answers to 0
// and an empty string, while the other outputs keep their presets.
TEST_F(OtherDialogsTest, BeforeStartNoDialogShowsAndTheOutputsAreAsTheContractSays) {
    library().Stop();
    ModalDriver driver([](QWidget* d) { closeDialog(d, false); });
    uint16_t day = 3, dontShow = 1, showAtStart = 1, expert = 1, choice = 2, yes = 5;
    std::string folder = "/tmp/";
    library().SelectNumDay(60000, 10, day);
    library().SelectDataFolder(folder);
    library().StatisticWindow(dontShow);
    library().HintDay("", showAtStart);
    library().EditLeague(15, expert, choice);
    library().MessageBoxRichEdit("text", "", yes);
    EXPECT_FALSE(driver.acted());
    EXPECT_EQ(day, 0);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(std::vector<int>({dontShow, showAtStart, expert, choice, yes}),
              std::vector<int>({1, 1, 1, 2, 5}));
}

TEST_F(OtherDialogsTest, ASecondStartKeepsTheLanguage) {
    // Start is called again; the next dialog's title must still read in English.
    library().Start(nullptr);
    uint16_t dontShow = 0;
    ModalDriver driver([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Did you know?");
        click(d, "ButtonOK");
    });
    library().StatisticWindow(dontShow);
    EXPECT_TRUE(driver.acted());
}

} // namespace
