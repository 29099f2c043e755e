/*
 * Drives the flag plugin through its exported C functions, looked up by name with dlsym, and
 * through its configuration dialog. The dialog is scripted by callbacks queued on the event loop
 * before the blocking ShowDialogConfig call. Each test gets its own settings folder through
 * XDG_CONFIG_HOME and its own flag folder, given before Start. Tests check answers before Start
 * and that shipped flags are found in a fresh session. Others check that the dialog creates, edits
 * and deletes flags that persist across a restart, that oversize or non-regular pictures are
 * refused, and how unsaved edits are guarded when the country changes.
 */
#include "GifFixture.h"
#include "NonRegularFiles.h"
#include "PathLimits.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

using testsupport::TempFolder;

namespace {

// The flag library loaded by name, its exports looked up as the host does.
struct FlagLibrary {
    // The handle stays null when the library cannot load; SetUp asserts on it and reports dlerror.
    FlagLibrary() {
        handle = dlopen((testsupport::programDir() + "/BrezolFlag.so").toStdString().c_str(),
                        RTLD_NOW | RTLD_LOCAL);
    }
    ~FlagLibrary() {
        if (handle)
            dlclose(handle);
    }
    // Casts the looked-up address to the caller's function type, which must match the export's
    // real signature as each call site spells it out.
    template <typename F> F get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    void* handle;
};

template <typename T> T* child(QWidget* form, const char* name) {
    return form->findChild<T*>(QLatin1String(name));
}

// Runs `act` on the modal widget that is active once the event loop turns.
void whenModal(std::function<void(QWidget*)> act) {
    // A zero-delay timer fires only once an event loop runs, which here is the modal dialog's own
    // loop. It must therefore be queued before the call that opens the dialog. The ASSERT leaves
    // only the lambda.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

class FlagLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        // Points the settings at a per-test folder, so no test sees settings saved by another test
        // or by the user.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ASSERT_NE(library.handle, nullptr) << dlerror();
        QDir().mkpath(flags());
        library.get<void (*)(const char*)>("SetFolder")(flags().toUtf8().constData());
    }
    // Stop is called whether or not the test started the library.
    void TearDown() override { stop(); }
    QString flags() const { return root.filePath("Flags") + "/"; }
    void start() {
        library.get<void (*)(void*, const char*, const char*, const char*)>("Start")(
            nullptr, "Brezolant/FlagLibraryTest", "Brezolant", "Ann");
    }
    void stop() { library.get<void (*)()>("Stop")(); }
    uint16_t frames(const char* country) {
        // 99 stays if the export does not write the count.
        uint16_t count = 99;
        library.get<void (*)(const char*, uint16_t*)>("GetNumberAnimation")(country, &count);
        return count;
    }
    // The transparency of the country's first frame; noFrame without one.
    static constexpr uint16_t noFrame = 9;
    uint16_t transparent(const char* country) {
        char buffer[platform::nameBufferSize] = "";
        // ok stays 0 unless a first frame is found; only then is the written transparency
        // returned.
        uint16_t transparent = noFrame, ok = 0;
        library.get<void (*)(const char*, uint16_t, char*, uint16_t*, uint16_t*)>("GetAnimation")(
            country, 1, buffer, &transparent, &ok);
        return ok ? transparent : noFrame;
    }
    uint16_t showDialog(std::function<void(QWidget*)> act) {
        // Queued first because ShowDialogConfig blocks until the dialog closes; message starts at
        // 99 so a missing write shows.
        whenModal(std::move(act));
        uint16_t message = 99;
        library.get<void (*)(uint16_t*)>("ShowDialogConfig")(&message);
        return message;
    }
    // English is loaded so refusals can be compared word for word, and France is the only country
    // listed.
    void startInEnglishWithFrance() {
        start();
        library.get<void (*)(const char*)>("SetLanguage")(
            (testsupport::programDir() + "/brezolen.so").toUtf8().constData());
        const QString countries = root.write("countries.txt", "France\n");
        library.get<void (*)(const char*)>("SetCountriesFileName")(countries.toUtf8().constData());
    }
    // Chooses the picture for the first country of the dialog, which must
    // refuse it and keep what it had; answers the box's message.
    QString refusalOfChosenPicture(const QString& picture) {
        QString message;
        // Three callbacks nest. The form's callback queues the chooser's before clicking the
        // select button, and the chooser's queues the box's before accept. Each of those steps
        // opens the next modal window and blocks until it closes.
        showDialog([&](QWidget* form) {
            child<QListWidget>(form, "ListBoxCountries")->setCurrentRow(0);
            whenModal([&](QWidget* chooser) {
                auto* files = qobject_cast<QFileDialog*>(chooser);
                ASSERT_NE(files, nullptr);
                whenModal([&](QWidget* box) {
                    message = box->findChild<QLabel*>("Message")->text();
                    box->findChild<QPushButton*>()->click();
                });
                files->selectFile(picture);
                static_cast<QDialog*>(files)->accept();
            });
            child<QPushButton>(form, "ButtonSelectFileName")->click();
            // After the refusal the file name stays empty and Save stays disabled.
            EXPECT_EQ(child<QLineEdit>(form, "EditFileName")->text(), "");
            EXPECT_FALSE(child<QPushButton>(form, "ButtonSave")->isEnabled());
            child<QPushButton>(form, "ButtonCancel")->click();
        });
        return message;
    }

    // Members are destroyed in reverse order, so the library is closed before the temporary
    // folders are removed.
    TempFolder config;
    TempFolder root;
    FlagLibrary library;
};

TEST_F(FlagLibraryTest, AnswersBeforeStart) {
    uint16_t number = 0, major = 0, minor = 0, release = 9;
    library.get<void (*)(uint16_t*)>("GetInterfaceNumber")(&number);
    library.get<void (*)(uint16_t*, uint16_t*, uint16_t*)>("GetVersion")(&major, &minor, &release);
    EXPECT_EQ(number, 2);
    // For example, version 1, 2, 0 gives 120.
    EXPECT_EQ(major * 100 + minor * 10 + release, 120);
    // Starts as "x", so the empty flag folder name is known to be written; the getters take the
    // buffer's address and write into it.
    char text[platform::nameBufferSize] = "x";
    char* buffer = text;
    library.get<void (*)(char**)>("GetFileExtName")(&buffer);
    EXPECT_STREQ(text, ".fgc");
    library.get<void (*)(char**)>("GetFileExtDescr")(&buffer);
    EXPECT_STREQ(text, "Flag");
    library.get<void (*)(char**)>("GetFlagFolderName")(&buffer);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(frames("France"), 0);
    uint16_t message = 99;
    library.get<void (*)(uint16_t*)>("ShowDialogConfig")(&message);
    // Before Start the dialog does not open and the message is set to 0.
    EXPECT_EQ(message, 0);
}

// A new user's first session: the flags the program comes with lie in the
// folder and the settings name none yet. Frames and counts answer from the
// flag files whichever asks first, and a country without a flag answers none
// to both without hiding another's.
TEST_F(FlagLibraryTest, ShippedFlagsAnswerFromTheFirstSession) {
    const QDir shipped(testsupport::programDir() + "/Flags");
    for (const QString& name : shipped.entryList({"*.fgc"}))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), flags() + name));
    // The frame count byte of a version 1 flag file.
    const auto storedFrames = [&](const char* country) {
        QFile file(flags() + country + ".fgc");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << country;
        return uint16_t(uint8_t(file.readAll().at(90)));
    };
    start();
    // Espagne is asked first for a frame and France first for its count, so both lookup orders are
    // covered. Nowhere, which has no flag, is asked in between.
    EXPECT_NE(transparent("Espagne"), noFrame);
    EXPECT_EQ(frames("Espagne"), storedFrames("Espagne"));

    EXPECT_EQ(transparent("Nowhere"), noFrame);
    EXPECT_EQ(frames("France"), storedFrames("France"));
    EXPECT_EQ(frames("Nowhere"), 0);
    EXPECT_NE(transparent("Portugal"), noFrame);
    EXPECT_EQ(frames("Nowhere"), 0);
    EXPECT_EQ(transparent("Nowhere"), noFrame);
}

TEST_F(FlagLibraryTest, DialogCreatesChangesAndDeletesAFlagThatOutlivesARestart) {
    QImage frame(20, 10, QImage::Format_RGB32);
    frame.fill(qRgb(200, 0, 0));
    frame.save(root.filePath("wave1.bmp"), "BMP");
    frame.fill(qRgb(0, 0, 200));
    frame.save(root.filePath("wave2.bmp"), "BMP");
    const QString picture = root.filePath("wave1.bmp");
    start();
    const QString countries = root.write("countries.txt", "France\nEspagne\n");
    library.get<void (*)(const char*)>("SetCountriesFileName")(countries.toUtf8().constData());

    // Cancel without changes answers 0; the sessions below that save and close with OK answer
    // 1028.
    EXPECT_EQ(showDialog([](QWidget* form) { child<QPushButton>(form, "ButtonCancel")->click(); }),
              0);

    // Create: choose the picture through "..." and save.
    EXPECT_EQ(showDialog([&](QWidget* form) {
                  auto* list = child<QListWidget>(form, "ListBoxCountries");
                  // The list shows Espagne first although the countries file names France first.
                  ASSERT_EQ(list->count(), 2);
                  EXPECT_EQ(list->item(0)->text(), "Espagne");
                  EXPECT_FALSE(child<QPushButton>(form, "ButtonOK")->isEnabled());
                  list->setCurrentRow(0);
                  whenModal([&](QWidget* chooser) {
                      auto* files = qobject_cast<QFileDialog*>(chooser);
                      ASSERT_NE(files, nullptr);
                      files->selectFile(picture);
                      static_cast<QDialog*>(files)->accept();
                  });
                  child<QPushButton>(form, "ButtonSelectFileName")->click();
                  EXPECT_EQ(child<QLineEdit>(form, "EditFileName")->text(), picture);
                  // Width 20 comes from the 20×10 picture.
                  EXPECT_EQ(child<QLineEdit>(form, "EditFlagWidth")->text(), "20");
                  // A BMP picture previews as one frame; the flag made of it has two.
                  EXPECT_FALSE(child<QCheckBox>(form, "CheckBoxAnimate")->isEnabled());
                  child<QPushButton>(form, "ButtonSave")->click();
                  child<QPushButton>(form, "ButtonOK")->click();
              }),
              1028);
    // Saved without transparency, so the first frame reports 0.
    EXPECT_EQ(frames("Espagne"), 2);
    EXPECT_EQ(transparent("Espagne"), 0);

    // Change: make it transparent; keep the proportion while editing the size.
    EXPECT_EQ(showDialog([&](QWidget* form) {
                  auto* list = child<QListWidget>(form, "ListBoxCountries");
                  list->setCurrentRow(0);
                  EXPECT_EQ(child<QLineEdit>(form, "EditFileName")->text(),
                            flags() + "Espagne.fgc");
                  EXPECT_TRUE(child<QPushButton>(form, "ButtonDelete")->isEnabled());
                  EXPECT_TRUE(child<QCheckBox>(form, "CheckBoxAnimate")->isChecked());
                  child<QCheckBox>(form, "CheckBoxProportionalSize")->setChecked(true);
                  child<QLineEdit>(form, "EditFlagWidth")->setText("80");
                  // With proportion kept, width 80 on the 20×10 flag gives height 80 × 10 / 20 =
                  // 40.
                  EXPECT_EQ(child<QLineEdit>(form, "EditFlagHeight")->text(), "40");
                  child<QCheckBox>(form, "CheckBoxTransparent")->setChecked(true);
                  child<QPushButton>(form, "ButtonSave")->click();
                  child<QPushButton>(form, "ButtonOK")->click();
              }),
              1028);
    EXPECT_EQ(transparent("Espagne"), 1);

    // A stop and a start must bring back both the frame count and the transparency from the saved
    // flag.
    stop();
    start();
    EXPECT_EQ(frames("Espagne"), 2);
    EXPECT_EQ(transparent("Espagne"), 1);

    // Delete.
    library.get<void (*)(const char*)>("SetCountriesFileName")(countries.toUtf8().constData());
    // Deleting clears the file name. The flag stays gone after SearchFlags is called and after
    // another restart.
    EXPECT_EQ(showDialog([&](QWidget* form) {
                  child<QListWidget>(form, "ListBoxCountries")->setCurrentRow(0);
                  child<QPushButton>(form, "ButtonDelete")->click();
                  EXPECT_EQ(child<QLineEdit>(form, "EditFileName")->text(), "");
                  child<QPushButton>(form, "ButtonOK")->click();
              }),
              1028);
    EXPECT_EQ(frames("Espagne"), 0);
    library.get<void (*)()>("SearchFlags")();
    EXPECT_EQ(frames("Espagne"), 0);
    stop();
    start();
    EXPECT_EQ(frames("Espagne"), 0);
}

// A picture file past the picture file limit is refused when it is chosen,
// the message naming the file and the limit; the dialog keeps what it had.
TEST_F(FlagLibraryTest, APictureFileTooLargeForAFlagIsRefusedWhenChosen) {
    // 30,000,000 bytes is past the 25 MB named in the message; an empty path means the file could
    // not be written.
    const QString large = writePaddedGif(root.filePath("large.gif"), 30'000'000);
    ASSERT_FALSE(large.isEmpty());
    startInEnglishWithFrance();
    EXPECT_EQ(refusalOfChosenPicture(large),
              "The picture " + large +
                  " is larger than 25 MB, more than any flag needs: it is not read.");
}

// A picture that is a device or a FIFO is refused when it is chosen, unread
// and without waiting, the message naming it; the dialog keeps what it had.
TEST_F(FlagLibraryTest, APictureThatIsNotARegularFileIsRefusedWhenChosen) {
    // cases() yields each kind of non-regular file with its path.
    const testsupport::NonRegularFiles outside(root.path(), QStringLiteral("flag.bmp"));
    startInEnglishWithFrance();
    for (const auto& [kind, path] : outside.cases())
        EXPECT_EQ(refusalOfChosenPicture(path),
                  "The file " + path +
                      " is not a regular file but a device, a pipe, a socket or a folder: it is "
                      "not read.")
            << kind;
    // The FIFO was never opened, so choosing it did not wait for a writer.
    EXPECT_FALSE(outside.fifoOpened());
}

// No, and Enter, which presses it, keep the country and its edits.
TEST_F(FlagLibraryTest, ChangingCountryWithUnsavedEditsAsksFirst) {
    start();
    const QString countries = root.write("countries.txt", "France\nEspagne\n");
    library.get<void (*)(const char*)>("SetCountriesFileName")(countries.toUtf8().constData());
    const struct {
        const char* answer; // none: Enter
        bool kept;
    } cases[] = {{"Button2", true}, {nullptr, true}, {"Button1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "Enter");
        showDialog([&](QWidget* form) {
            auto* list = child<QListWidget>(form, "ListBoxCountries");
            EXPECT_EQ(list->currentRow(), 0);
            child<QLineEdit>(form, "EditFlagWidth")->setText("12");
            // Queued before the row change, because the question opens modally from within
            // setCurrentRow.
            whenModal([&c](QWidget* box) {
                // Without a name, the button Enter presses: the default one.
                for (QPushButton* button : box->findChildren<QPushButton*>())
                    if (c.answer ? button->objectName() == c.answer : button->isDefault())
                        button->click();
            });
            list->setCurrentRow(1);
            EXPECT_EQ(list->currentRow(), c.kept ? 0 : 1);
            EXPECT_EQ(child<QLineEdit>(form, "EditFlagWidth")->text() == "12", c.kept);
            child<QPushButton>(form, "ButtonCancel")->click();
        });
    }
}

// After No the list shows the country edited again, however the other one
// was picked, and Save gives the pending flag to it; a tick of "Transparent"
// alone is an edit that asks before it is dropped.
TEST_F(FlagLibraryTest, NoReturnsTheListToTheCountryEdited) {
    QImage frame(20, 10, QImage::Format_RGB32);
    frame.fill(qRgb(200, 0, 0));
    frame.save(root.filePath("flag.bmp"), "BMP");
    start();
    const QString countries = root.write("countries.txt", "France\nEspagne\n");
    library.get<void (*)(const char*)>("SetCountriesFileName")(countries.toUtf8().constData());
    // Espagne gets an opaque flag, so the dialog opens on it with something to edit.
    library.get<void (*)(const char*, const char*, uint16_t)>("CreateFlag")(
        "Espagne", root.filePath("flag.bmp").toUtf8().constData(), 0);
    ASSERT_EQ(transparent("Espagne"), 0);

    const auto typeWidth = [](QWidget* form) {
        child<QLineEdit>(form, "EditFlagWidth")->setText("12");
    };
    const auto tickTransparent = [](QWidget* form) {
        auto* box = child<QCheckBox>(form, "CheckBoxTransparent");
        ASSERT_TRUE(box->isEnabled());
        box->click();
    };
    // Clicks the second row, France, through the viewport as a user would, rather than through
    // setCurrentRow.
    const auto clickFrance = [](QListWidget* list) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
    };
    const auto keyDown = [](QListWidget* list) { QTest::keyClick(list, Qt::Key_Down); };
    const struct {
        const char* name;
        std::function<void(QWidget*)> edit;
        std::function<void(QListWidget*)> pick;
        uint16_t transparentSaved;
    } cases[] = {{"width typed, France clicked", typeWidth, clickFrance, 0},
                 {"Transparent ticked, France clicked", tickTransparent, clickFrance, 1},
                 {"Transparent ticked, key Down", tickTransparent, keyDown, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an opaque saved flag.
        library.get<void (*)(const char*, uint16_t)>("ModifyTransparentFlag")("Espagne", 0);
        showDialog([&](QWidget* form) {
            auto* list = child<QListWidget>(form, "ListBoxCountries");
            ASSERT_EQ(list->item(0)->text(), "Espagne");
            ASSERT_EQ(list->currentRow(), 0);
            c.edit(form);
            EXPECT_TRUE(child<QPushButton>(form, "ButtonSave")->isEnabled());
            // Records whether the unsaved-edit question appeared at all.
            bool asked = false;
            // Without the question the dialog itself is the modal widget.
            whenModal([&asked](QWidget* box) {
                if (auto* no = box->findChild<QPushButton*>("Button2")) {
                    asked = true;
                    no->click();
                }
            });
            c.pick(list);
            // Lets the queued handler and any deferred list updates run before the list is
            // checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(asked);
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_TRUE(list->item(0)->isSelected());
            EXPECT_FALSE(list->item(1)->isSelected());
            // Save stores the pending edit for Espagne, whichever country was picked.
            child<QPushButton>(form, "ButtonSave")->click();
            // Cancel undoes no save.
            child<QPushButton>(form, "ButtonCancel")->click();
        });
        // Transparency is 1 only in the cases that ticked it, and France never receives a flag.
        EXPECT_EQ(transparent("Espagne"), c.transparentSaved);
        EXPECT_EQ(frames("France"), 0);
    }
}

} // namespace
