/*
 * Tests the options library through its exported C functions, looked up by name the way the
 * program binds them. OptionsLibrary wraps each export, and its destructor calls Stop. Every test
 * runs under a private SettingsHome, so the library reads and writes a key file of the test's own.
 * The tests cover the interface and version numbers, the changed flag that ShowDialog gives for
 * OK, Cancel and close, the keys kept from the first Start, a league list that serves one dialog,
 * and a change made in a child process that the program sees only after it loads its settings
 * again.
 */
#include "OptionsTest.h"

#include "Library.h"
#include "ModalDriver.h"
#include "TestApplication.h"

#include <BrezolVersion.h>
#include <cstdint>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <QTreeWidget>

namespace {

using optionstest::control;
using optionstest::formerKey;
using optionstest::SettingsHome;
using optionstest::settingsKey;

using StartFunction = void (*)(void*, const char*, const char*);
using TextFunction = void (*)(const char*);
using ShowFunction = void (*)(std::uint16_t*);
using WordsFunction = void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*);

// The library as the program binds it, export by export.
class OptionsLibrary {
public:
    // A failed load is reported but does not stop the fixture.
    OptionsLibrary() { EXPECT_TRUE(library_.load("BrezolCfg.dll")) << "BrezolCfg.so"; }
    // Stop may run after a test has already stopped the library; a second Stop has no effect.
    ~OptionsLibrary() { Stop(); }
    void Start(const char* key = "Brezolant\\Settings") {
        // The former key is fixed, and only the settings key varies between tests.
        library_.function<StartFunction>("Start")(nullptr, "Brezolant\\Former", key);
    }
    void Stop() { library_.function<void (*)()>("Stop")(); }
    void SetLanguage(const char* name) { library_.function<TextFunction>("SetLanguage")(name); }
    void SetLeagueFileName(const char* dictionary, const char* list) {
        library_.function<void (*)(const char*, const char*)>("SetLeagueFileName")(dictionary,
                                                                                   list);
    }
    // Shows the dialog, which the action answers; 2 when no dialog showed.
    std::uint16_t ShowDialog(std::function<void(QWidget*)> action) {
        // 99 is a sentinel that the library overwrites when a dialog is shown; without a dialog
        // the result is 2 whatever changed holds.
        std::uint16_t changed = 99;
        ModalDriver driver(std::move(action));
        library_.function<ShowFunction>("ShowDialog")(&changed);
        return driver.acted() ? changed : 2;
    }
    const platform::Library& library() const { return library_; }

private:
    platform::Library library_;
};

// The iterator visits every node, children included, in tree order, and column 0 is collected.
QStringList treeTexts(QWidget* dialog) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(control<QTreeWidget>(*dialog, "TreeViewPage")); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

class CfgExports : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ensureGuiApplication(); }
    // Declared before options_, so the environment points at the private folder before the library
    // loads. It is destroyed after options_, so the destructor's Stop still runs under that
    // folder.
    SettingsHome home_;
    OptionsLibrary options_;
};

TEST_F(CfgExports, InterfaceAndVersion) {
    std::uint16_t number = 0, major = 0, minor = 0, release = 0;
    options_.library().function<ShowFunction>("GetInterfaceNumber")(&number);
    options_.library().function<WordsFunction>("GetVersion")(&major, &minor, &release);
    // The library reports interface 1 and the version macros of this build; the other two exports
    // only need to exist.
    EXPECT_EQ(number, 1);
    EXPECT_EQ(major, BREZOL_VERSION_MAJOR);
    EXPECT_EQ(minor, BREZOL_VERSION_MINOR);
    EXPECT_EQ(release, BREZOL_VERSION_RELEASE);
    for (const char* name : {"SetHelpFileName", "GetModuleResource"})
        EXPECT_NE(options_.library().symbol(name), nullptr) << name;
}

TEST_F(CfgExports, OkAnswersChangedAndCancelOrCloseDoNot) {
    options_.SetLanguage("brezolen.dll"); // before Start: no effect
    options_.Start();
    EXPECT_EQ(options_.ShowDialog([](QWidget* dialog) {
        EXPECT_TRUE(dialog->windowTitle().isEmpty()) << "no language yet";
        // Cancel answers 0, close answers 0, and only OK answers 1.
        click(dialog, "ButtonCancel");
    }),
              0);
    options_.SetLanguage("brezolen.dll");
    EXPECT_EQ(options_.ShowDialog([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Settings");
        EXPECT_FALSE(control<QWidget>(*dialog, "ButtonHelp")->isVisibleTo(dialog))
            << "no help file";
        dialog->close();
    }),
              0);
    EXPECT_EQ(options_.ShowDialog([](QWidget* dialog) { click(dialog, "ButtonOK"); }), 1);
    options_.Stop();
    options_.Stop();
    EXPECT_EQ(options_.ShowDialog([](QWidget* dialog) { click(dialog, "ButtonOK"); }), 2)
        << "no dialog after Stop";
}

TEST_F(CfgExports, TheSettingsObjectKeepsTheKeysOfTheFirstStart) {
    options_.Start("Brezolant\\Settings");
    // The second Start leaves the settings object on its first key, so OK writes to
    // Brezolant\Settings and no file is made for Brezolant\Other.
    options_.Start("Brezolant\\Other");
    options_.ShowDialog([](QWidget* dialog) {
        control<QCheckBox>(*dialog, "CheckBoxEditPostponedGame")->setChecked(true);
        click(dialog, "ButtonOK");
    });
    EXPECT_TRUE(home_.Key().readBool("Divers",
                                     QString::fromUtf8("Matchs reportés nouvelle journée"), false));
    EXPECT_FALSE(QFileInfo::exists(platform::IniFile::settingsKeyFile("Brezolant\\Other")));
}

TEST_F(CfgExports, TheLeagueListServesOneDialogOnly) {
    testsupport::TempFolder folder;
    const QString list =
        folder.write("leagues.ini", "[Leagues]\nCountry1=France\nLeague1=Ligue 1\n");
    options_.Start();
    options_.SetLanguage("brezolen.dll");
    // An empty dictionary name is passed, and only the list is given.
    options_.SetLeagueFileName("", list.toLocal8Bit().constData());
    options_.ShowDialog([](QWidget* dialog) {
        EXPECT_TRUE(treeTexts(dialog).contains("League comparison"));
        click(dialog, "ButtonCancel");
    });
    // The list was used by the first dialog, so the second has no league comparison page.
    options_.ShowDialog([](QWidget* dialog) {
        EXPECT_FALSE(treeTexts(dialog).contains("League comparison"));
        click(dialog, "ButtonCancel");
    });
}

// The program keeps its settings object while another process (here the
// options library in a child) changes the key; it reads the change when it
// loads its settings again.
TEST_F(CfgExports, AnotherProcessesChangeIsReadWhenTheSettingsAreLoadedAgain) {
    // The program object reads the key once, here at construction under the fresh private home.
    TPrmSoftwareBase program(formerKey, settingsKey);
    ASSERT_FALSE(program.GetOption(9));
    ASSERT_EQ(program.GetNumber(1), 20);
    QProcess child;
    // The child reruns this test binary, filtered to the disabled child test below. It inherits
    // the environment set by SettingsHome, so it writes the same key file.
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {"--gtest_filter=CfgExportsChild.*", "--gtest_also_run_disabled_tests"});
    // Waits up to 60000 ms before the test fails.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_FALSE(program.GetOption(9)) << "read once, kept until loaded again";
    // Only a new load sees the child's checkbox as option 9 and its combo choice as number 1 of
    // value 5.
    program.LoadSettings();
    EXPECT_TRUE(program.GetOption(9));
    EXPECT_EQ(program.GetNumber(1), 5);
}

// Run by the test above in a process of its own, with its configuration folder.
TEST(CfgExportsChild, DISABLED_ChangesTheKeyThroughTheDialog) {
    // Being disabled, this runs only when a filter and --gtest_also_run_disabled_tests select it,
    // as the parent test does.
    testsupport::ensureGuiApplication();
    OptionsLibrary options;
    options.Start();
    EXPECT_EQ(options.ShowDialog([](QWidget* dialog) {
        control<QCheckBox>(*dialog, "CheckBoxEditPostponedGame")->setChecked(true);
        control<QComboBox>(*dialog, "ComboBoxStatisticVariousHighestVrowds")->setCurrentIndex(4);
        click(dialog, "ButtonOK");
    }),
              1);
}

} // namespace
