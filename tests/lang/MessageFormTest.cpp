/*
 * Tests the message box built from a TLangMgr: its title, button captions and default and cancel
 * roles in each language, the result each button returns, keyboard handling, Help, and how the box
 * sizes and places itself on the screen. Boxes are either built with BuildMessageForm and
 * inspected without a modal loop, or shown with ShowMessageForm or ShowMessageFormPos while a
 * polling timer, armed beforehand by whenShown, acts on them as a user would. Buttons are found by
 * their object names, Button1 to Button11, one per bit of the button mask; the label is named
 * Message and its scroll area MessageArea. The last test reruns the Help test in a child process
 * on a virtual X display.
 */
#include "MessageForm.h"
#include "ClippedTexts.h"
#include "LangMgr.h"
#include "LibraryResolver.h"
#include "ModalTimeLimit.h"
#include "QtPrinters.h"
#include "StandInOpener.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "VirtualDisplay.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace {

// Shares one QApplication across the suite and gives each test a fresh language manager.
class MessageFormTest : public testing::Test {
protected:
    // argc and argv are static because QApplication keeps referring to them for its whole life.
    // The application is created only if none exists yet and is never deleted. The display name
    // set here is the title that the mtCustom box is expected to show.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "lang_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        QApplication::setApplicationDisplayName("Brezolant");
    }

    // Replaces the manager's library with the named one found beside the test program; tests call
    // it again to switch language partway through.
    void load(const char* library) {
        manager.LoadLanguageLibrary(
            platform::resolveLibraryPath(library, testsupport::programDir()).toStdString());
    }

    // Acts on the box once it is shown modally, as a user would.
    static void whenShown(std::function<void(TMessageForm*)> action) {
        // Heap-allocated and deleted later by itself, because it must outlive whenShown and keep
        // polling every 10 ms until the blocking Show call has entered the box's modal loop.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            // Any other modal widget, or none yet, leaves the timer polling.
            if (auto* form = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget())) {
                // Stopped before the action runs, so that a nested modal loop opened by the action
                // does not let this timer catch a box again.
                timer->stop();
                timer->deleteLater();
                action(form);
            }
        });
        timer->start(10);
    }
    static void press(TMessageForm* form, const char* buttonName) {
        // An ASSERT in a void helper returns only from the helper: the test goes on, but is marked
        // failed.
        auto* button = form->findChild<QPushButton*>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        button->click();
    }
    static void key(TMessageForm* form, int key) {
        // Sent straight to the form rather than to whichever child has focus, so it reaches the
        // form's own key handling.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form, &event);
    }

    static QStringList captions(const TMessageForm& form) {
        QStringList result;
        // Looks at Button1 to Button11 in order and skips absent ones, so the list holds only the
        // buttons built, each as name=caption.
        for (int n = 1; n <= 11; ++n) {
            if (auto* button = form.findChild<QPushButton*>(QString("Button%1").arg(n)))
                result << QString("%1=%2").arg(button->objectName(), button->text());
        }
        return result;
    }

    TLangMgr manager;
};

TEST_F(MessageFormTest, ErrorBoxWithOkAlone) {
    load("brezolen");
    std::unique_ptr<TMessageForm> form(
        BuildMessageForm(manager, "Broken file", mtError, MessageButton::OK));
    EXPECT_EQ(form->windowTitle(), "Error");
    EXPECT_EQ(captions(*form), QStringList{"Button3=&OK"});
    EXPECT_NE(form->findChild<QLabel*>("Image"), nullptr);
    EXPECT_EQ(form->findChild<QLabel*>("Message")->text(), "Broken file");
    EXPECT_EQ(form->defaultButton(), form->findChild<QPushButton*>("Button3"));
    EXPECT_EQ(form->cancelButton(), form->findChild<QPushButton*>("Button3"));
}

TEST_F(MessageFormTest, CaptionsAndTitlesFollowTheCurrentLanguage) {
    // 0x07FF sets the eleven low bits, one per button; or-ing in 0xF800 also sets every higher
    // bit, and the box must ignore those.
    const uint16_t all = 0x07FF;
    load("brezolde");
    std::unique_ptr<TMessageForm> german(
        BuildMessageForm(manager, "x", mtConfirmation, all | 0xF800));
    EXPECT_EQ(german->windowTitle(), QString::fromUtf8("Bestätigung"));
    EXPECT_EQ(captions(*german).size(), 11) << "bits above 10 are ignored";
    EXPECT_EQ(german->findChild<QPushButton*>("Button1")->text(), "&Ja");
    EXPECT_EQ(german->findChild<QPushButton*>("Button11")->text(), "&Hilfe");

    load("brezolgr");
    std::unique_ptr<TMessageForm> greek(
        BuildMessageForm(manager, "x", mtWarning, MessageButton::Yes));
    EXPECT_EQ(greek->windowTitle(), QString::fromUtf8("Προειδοποίηση"));
    EXPECT_EQ(greek->findChild<QPushButton*>("Button1")->text(), QString::fromUtf8("&Ναι"));

    // Indexed by message type from mtWarning to mtCustom, so the loop relies on those types being
    // consecutive and starting at zero. Only the custom box is expected to show no image.
    const char* titles[] = {"Warning", "Error", "Information", "Confirmation", "Brezolant"};
    load("brezolen");
    for (int type = mtWarning; type <= mtCustom; ++type) {
        std::unique_ptr<TMessageForm> form(BuildMessageForm(manager, "x", type, MessageButton::OK));
        EXPECT_EQ(form->windowTitle(), titles[type]);
        EXPECT_EQ(form->findChild<QLabel*>("Image") != nullptr, type != mtCustom) << type;
    }
}

TEST_F(MessageFormTest, DefaultAndCancelRoles) {
    load("brezolen");
    const struct {
        uint16_t buttons;
        const char* defaultName; // "" for none
        const char* cancelName;
        uint16_t preselected = 0; // the caller's default, 0 for none
    } cases[] = {
        {MessageButton::Yes | MessageButton::No, "Button1", "Button2"},
        {MessageButton::OK | MessageButton::Cancel, "Button3", "Button4"},
        {MessageButton::Yes | MessageButton::No | MessageButton::Cancel, "Button1", "Button4"},
        {MessageButton::Abort | MessageButton::Retry | MessageButton::Ignore, "Button6", ""},
        {MessageButton::All | MessageButton::Help, "", ""},
        // A question whose Yes gives something up preselects No; a default
        // that is not among the buttons changes nothing.
        {MessageButton::Yes | MessageButton::No, "Button2", "Button2", MessageButton::No},
        {MessageButton::OK | MessageButton::Cancel, "Button3", "Button4", MessageButton::No},
    };
    // The expected cancel button is Cancel first, then No, then OK: the Yes/No/Cancel row expects
    // Button4 rather than Button2. Rows with none of the three, such as Abort/Retry/Ignore, get no
    // cancel button.
    for (const auto& c : cases) {
        std::unique_ptr<TMessageForm> form(
            BuildMessageForm(manager, "x", mtConfirmation, c.buttons, c.preselected));
        const auto named = [&](const char* name) -> QPushButton* {
            // An empty name stands for no button, so findChild is not asked for it.
            return *name ? form->findChild<QPushButton*>(name) : nullptr;
        };
        EXPECT_EQ(form->defaultButton(), named(c.defaultName)) << c.buttons;
        EXPECT_EQ(form->cancelButton(), named(c.cancelName)) << c.buttons;
    }
}

TEST_F(MessageFormTest, EveryButtonAnswersItsModalResult) {
    load("brezolen");
    // The results are per bit, Button1 to Button10, and do not follow the bit order: Button1
    // answers 6, while Button3 answers 1.
    const int results[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10};
    for (int bit = 0; bit < 10; ++bit) {
        const QByteArray name = "Button" + QByteArray::number(bit + 1);
        // Armed before ShowMessageForm, which blocks in its modal loop until the press ends it;
        // the name is captured by value because the lambda runs later.
        whenShown([name](TMessageForm* form) { press(form, name.constData()); });
        EXPECT_EQ(ShowMessageForm(manager, "x", mtInformation, 0x07FF, 0), results[bit])
            << name.constData();
    }
}

TEST_F(MessageFormTest, HelpKeepsTheBoxOpenAndKeysPressTheirButtons) {
    load("brezolen");
    whenShown([](TMessageForm* form) {
        // Help is pressed first; the box must still be shown so that OK can then close it with its
        // result.
        press(form, "Button11");
        EXPECT_TRUE(form->isVisible()) << "Help does not close the box";
        press(form, "Button3");
    });
    EXPECT_EQ(ShowMessageForm(manager, "x", mtError, MessageButton::OK | MessageButton::Help, 12),
              ModalResult::OK);

    // Escape goes to the cancel button, No here, and Return to the default, Yes.
    whenShown([](TMessageForm* form) { key(form, Qt::Key_Escape); });
    EXPECT_EQ(
        ShowMessageForm(manager, "x", mtConfirmation, MessageButton::Yes | MessageButton::No, 0),
        ModalResult::No);
    whenShown([](TMessageForm* form) { key(form, Qt::Key_Return); });
    EXPECT_EQ(
        ShowMessageForm(manager, "x", mtConfirmation, MessageButton::Yes | MessageButton::No, 0),
        ModalResult::Yes);
    whenShown([](TMessageForm* form) {
        key(form, Qt::Key_Escape); // no Cancel, No or OK: Escape does nothing
        EXPECT_TRUE(form->isVisible());
        // Closing the window without any button leaves the result as None.
        form->close();
    });
    EXPECT_EQ(ShowMessageForm(manager, "x", mtWarning, MessageButton::Retry, 0), ModalResult::None);
}

TEST_F(MessageFormTest, WithoutALanguageCaptionsAreEmptyButResultsStay) {
    // After a failed load the title and every caption are empty, yet each button keeps its result.
    manager.LoadLanguageLibrary("absent.dll");
    whenShown([](TMessageForm* form) {
        EXPECT_EQ(form->windowTitle(), "");
        EXPECT_EQ(form->findChild<QPushButton*>("Button2")->text(), "");
        press(form, "Button2");
    });
    EXPECT_EQ(ShowMessageForm(manager, "x", mtError, MessageButton::Yes | MessageButton::No, 0),
              ModalResult::No);
}

TEST_F(MessageFormTest, PlacementAndSize) {
    load("brezolen");
    const int screenWidth = QApplication::primaryScreen()->geometry().width();
    std::unique_ptr<TMessageForm> wide(
        BuildMessageForm(manager, QString("word ").repeated(400), mtError, MessageButton::OK));
    EXPECT_LE(wide->findChild<QLabel*>("Message")->width(), screenWidth / 2)
        << "wraps at half the screen";

    // 0x03FF gives the first ten buttons without Help. With a one-letter message the button row is
    // the widest part, so the margin before Button1 must equal the margin after Button10.
    std::unique_ptr<TMessageForm> shortText(BuildMessageForm(manager, "x", mtCustom, 0x03FF));
    const auto* first = shortText->findChild<QPushButton*>("Button1");
    const auto* last = shortText->findChild<QPushButton*>("Button10");
    EXPECT_EQ(first->x(), shortText->width() - (last->x() + last->width()))
        << "the button group sets the width and is centred";

    QPoint shownAt;
    whenShown([&shownAt](TMessageForm* form) {
        shownAt = form->pos();
        press(form, "Button3");
    });
    // Built only to learn the x position of a centred box with the same content.
    std::unique_ptr<TMessageForm> centred(
        BuildMessageForm(manager, "x", mtError, MessageButton::OK));
    // A left of -1 keeps the box centred across while 200 fixes its top; the whenShown action
    // records where the shown box stands.
    ShowMessageFormPos(manager, "x", mtError, MessageButton::OK, 0, -1, 200, "");
    EXPECT_EQ(shownAt, QPoint(centred->x(), 200));
}

// A name without a space wider than half the screen (a long path, a name
// that is no UTF-8 shown byte by byte) breaks across lines: the box keeps
// within the screen and shows the whole text.
TEST_F(MessageFormTest, AWordLongerThanALineBreaksWithinTheScreen) {
    load("brezolen");
    const int screenWidth = QApplication::primaryScreen()->geometry().width();
    // Repeating a four-character text 150 times with no space gives one word wider than half the
    // screen.
    const QString path = "/home/user/Brezolant/" + QString("\\xC1").repeated(150) + ".chp";
    // Checked once as a bare word and once inside a sentence that also holds a line break.
    for (const QString& text :
         {path, "These files cannot be opened: " + path + ", " + path + ".\nThey are left out."}) {
        std::unique_ptr<TMessageForm> form(
            BuildMessageForm(manager, text, mtWarning, MessageButton::OK));
        const auto* message = form->findChild<QLabel*>("Message");
        EXPECT_LE(form->width(), screenWidth);
        EXPECT_TRUE(form->rect().contains(message->geometry()));
        EXPECT_EQ(message->text(), text);
        const QStringList clipped = testsupport::ClippedTexts(*form);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
    }
}

// A text taller than the screen (a hundred and fifty league files named byte
// by byte) scrolls within the box: the box keeps within the screen in height,
// its button on it, and the whole text can be scrolled to.
TEST_F(MessageFormTest, ATextTallerThanTheScreenScrollsWithinTheBox) {
    load("brezolen");
    const QRect screen = QApplication::primaryScreen()->geometry();
    QStringList files;
    for (int n = 0; n < 150; ++n)
        files << QString("/home/user/Brezolant/Liga %1 ").arg(n) + QString("\\xC1").repeated(12) +
                     ".chp";
    const QString text = "These league files of the data folder cannot be opened, their names "
                         "not being in UTF-8: " +
                         files.join(", ") + ". They are left out of the Leagues menu.";
    std::unique_ptr<TMessageForm> form(
        BuildMessageForm(manager, text, mtWarning, MessageButton::OK));
    // Shown, not only built, so the checks measure the box as placed on the screen.
    form->show();
    EXPECT_TRUE(screen.contains(form->geometry()))
        << form->width() << "x" << form->height() << " at " << form->y();
    const auto* button = form->findChild<QPushButton*>("Button3");
    EXPECT_TRUE(form->rect().contains(button->geometry()));
    const auto* message = form->findChild<TMessageText*>("Message");
    EXPECT_EQ(message->text(), text);
    const auto* area = form->findChild<QScrollArea*>("MessageArea");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(form->rect().contains(area->geometry()));
    // The scroll area ends above the button, so the button never scrolls away with the text.
    EXPECT_LE(area->geometry().bottom(), button->y());
    // The label is as tall as its wrapped text and as wide as the viewport, so nothing scrolls
    // sideways. The vertical range equals the label's height less the visible height, which lets
    // every line be reached.
    EXPECT_EQ(message->height(), message->heightForWidth(message->width()));
    EXPECT_EQ(area->viewport()->width(), message->width());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), message->height() - area->viewport()->height());
    const QStringList clipped = testsupport::ClippedTexts(*form);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

// A box whose message is shorter than its title, as the answer to the terms
// of an export ("I agree"), shows its title whole in every language.
TEST_F(MessageFormTest, ATitleLongerThanTheMessageShowsWhole) {
    // Text 34 is the answer to the export terms; its ampersand marks a shortcut and is removed so
    // that the message reads as plain text.
    constexpr int agreeText = 34;
    QStringList clipped;
    // Clipped texts from every language and box type are collected before a single check, so one
    // failure lists all of them at once.
    for (const char* language : {"brezolen", "brezolfr", "brezolde", "brezolesp", "BrezolPort",
                                 "brezolgr", "brezolgren"}) {
        load(language);
        const QString agree = manager.GetString(agreeText).remove(QLatin1Char('&'));
        ASSERT_FALSE(agree.isEmpty()) << language;
        // mtCustom is left out: only the types that have an image and a language title are
        // checked.
        for (int type = mtWarning; type <= mtConfirmation; ++type) {
            std::unique_ptr<TMessageForm> form(
                BuildMessageForm(manager, agree, type, MessageButton::OK));
            for (const QString& text : testsupport::ClippedTexts(*form))
                clipped << language + (" / " + text);
        }
    }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

// Help hands the page, at its anchor, to xdg-open. Where none is found, or
// it finds no browser and fails, the user is told and given the help file to
// open himself; the box the help was asked from stays open.
TEST_F(MessageFormTest, HelpWithoutABrowserSaysSo) {
    load("brezolen");
    using testsupport::StandInOpener;
    // onPath false empties PATH so that no xdg-open can be found; answer sets what the opener
    // replies when it is reached.
    const struct {
        const char* name;
        bool onPath;
        StandInOpener::Answer answer;
        bool told;
    } cases[] = {
        {"no xdg-open", false, StandInOpener::Answer::Opened, true},
        {"xdg-open without a browser", true, StandInOpener::Answer::NoBrowser, true},
        {"xdg-open with a browser", true, StandInOpener::Answer::Opened, false},
    };
    // Saved so that it can be restored after each case, since a case may empty it.
    const QByteArray path = qgetenv("PATH");
    const ModalTimeLimit limit(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created for each case, so each case's list of URLs starts empty.
        const StandInOpener opener(c.answer);
        if (!c.onPath)
            qputenv("PATH", "");
        QString told;
        whenShown([&told](TMessageForm* form) {
            // A second timer on the stack lives only while this action runs, which spans the box
            // that Help may bring up. It ignores the outer form, reads the inner box's message and
            // closes it with OK.
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, [&timer, form, &told] {
                auto* inner = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
                if (!inner || inner == form)
                    return;
                timer.stop();
                told = inner->findChild<QLabel*>("Message")->text();
                press(inner, "Button3");
            });
            timer.start(10);
            // Help is pressed while the inner timer runs, so any box it brings up is read and
            // closed; OK then closes the outer box.
            press(form, "Button11");
            EXPECT_TRUE(form->isVisible());
            press(form, "Button3");
        });
        // 1013 is the help anchor: the URL handed on is the help file's path followed by #1013.
        EXPECT_EQ(ShowMessageFormPos(manager, "x", mtError, MessageButton::OK | MessageButton::Help,
                                     1013, -1, -1, "/nowhere/brezolen.html"),
                  ModalResult::OK);
        // Restored before the next case, whatever this case set.
        qputenv("PATH", path);
        EXPECT_EQ(told.toStdString(), c.told ? "Cannot find default browser\nOpen the help file "
                                               "in a web browser: /nowhere/brezolen.html"
                                             : "");
        // Without xdg-open on PATH nothing reaches the opener; otherwise exactly one file URL
        // carrying the anchor does, whether or not a browser was found.
        EXPECT_EQ(opener.urls(),
                  c.onPath ? QList{QUrl("file:///nowhere/brezolen.html#1013")} : QList<QUrl>());
    }
}

// On a display, as on a desktop whose session names a browser (here a
// program that writes down its calls), the test above reaches no browser:
// every test program drops what names one before it starts.
TEST_F(MessageFormTest, HelpOnADesktopReachesNoBrowserItsSessionNames) {
    // Starts an X server for the rest of the test; its name is empty when none can be started.
    const testsupport::VirtualDisplay display;
    if (display.name().isEmpty())
        GTEST_SKIP() << "no X display can be started here";
    const testsupport::TempFolder folder;
    const QString called = folder.filePath("called");
    // A shell script that appends its arguments to the file called, so that file exists only if
    // some browser named by the environment was run.
    const QString browser = folder.write("browser", "#!/bin/sh\nprintf '%s\\n' \"$*\" >>'" +
                                                        QFile::encodeName(called) + "'\n");
    // Read and execute for the owner alone are enough for the script to be run.
    ASSERT_TRUE(QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs on the xcb platform against that display, with both browser variables naming
    // the script, so it sees a desktop that names a browser.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display.name());
    environment.insert("BROWSER", browser);
    environment.insert("DEFAULT_BROWSER", browser);
    // On a real display libxkbcommon-x11 hands strndup a length past the end
    // of a reply that holds its zero before: sound, but refused by the
    // sanitizers' strict string checks of the sanitizer build.
    if (const QString sanitizer = environment.value("ASAN_OPTIONS"); !sanitizer.isEmpty())
        environment.insert("ASAN_OPTIONS", sanitizer + ":strict_string_checks=0");
    // Output and errors are merged so that the child's whole output can be shown when it fails.
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Reruns this very test program, limited to the Help test, so that test runs in the
    // environment built here.
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {"--gtest_filter=MessageFormTest.HelpWithoutABrowserSaysSo"});
    // Waits a minute at most; a child still running after that is killed so that this test cannot
    // hang.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the test still ran after a minute";
    }
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    // The Help test passing is not enough: the script must never have been called.
    EXPECT_FALSE(QFile::exists(called)) << testsupport::readFile(called).toStdString();
}

} // namespace
