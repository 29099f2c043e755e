/*
 * Drives the web leagues library's configuration dialog and wizards through the shared
 * LeaguesLibraryHost, which calls the library's exports by name. SetUp points the config home at a
 * temporary folder, creates three league files with DataFolderFixture and scans them, then starts
 * the host on the settings key with a data library and language. Each test seeds the UpdateLeague
 * section, arms a FormDriver callback that acts on the modal form once it opens, calls the export,
 * and then checks the file. follow and followedLeagues write and read the numbered league entries
 * directly.
 */
#include "ClippedTexts.h"
#include "DataFolderFixture.h"
#include "FormDriving.h"
#include "LeaguesLibraryHost.h"

#include "IniFile.h"
#include "ModalDriver.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The same key goes to host.start, so the library and the raw IniFile share one settings file.
constexpr const char* settingsKey = "BrezolTest\\Settings";
const QString section = QStringLiteral("UpdateLeague");

class ConfigFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // In the dialog's tree, the 2005 season is the first top-level item, holding Italia and
        // Serie A. The 2004 season is second, holding France with Ligue 1 and Ligue 2.
        data.add({"fra1_2004", 2004, "France", "Ligue 1", "Jean Dupont"});
        data.add({"fra2_2004", 2004, "France", "Ligue 2", "Ana"});
        data.add({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
        // The scan runs after all three files exist, so it lists each of them.
        data.detect();
        host.setText("SetDataLibraryName", "BrezolData.dll");
        host.setText("SetLanguage", "brezolen.dll");
        host.start(nullptr, settingsKey);
    }
    void TearDown() override { host.stop(); }

    static platform::IniFile settings() {
        return platform::IniFile::settingsKey(QString::fromLatin1(settingsKey));
    }
    // Writes entry n with YearEnd one past YearBegin, under the same keys that followedLeagues
    // reads.
    static void follow(int n, int year, const char* country, const char* league,
                       const char* author) {
        platform::IniFile file = settings();
        const QString k = QString::number(n);
        file.writeInteger(section, "YearBegin" + k, year);
        file.writeInteger(section, "YearEnd" + k, year + 1);
        file.writeString(section, "Country" + k, country);
        file.writeString(section, "League" + k, league);
        file.writeString(section, "AuthorName" + k, author);
    }
    static QStringList followedLeagues() {
        QStringList leagues;
        const platform::IniFile file = settings();
        // The list ends at the first n whose YearBegin is absent or 0, so a gap hides any later
        // entries.
        for (int n = 1; file.readInteger(section, "YearBegin" + QString::number(n), 0); ++n)
            leagues << file.readString(section, "League" + QString::number(n));
        return leagues;
    }
    // Returns the export's 16-bit result.
    std::uint16_t showDialog() { return host.answer("ShowDialogConfig"); }

    // A single host instance serves all tests, so texts set on it last into later tests.
    LeaguesLibraryHost& host = LeaguesLibraryHost::instance();
    testsupport::TempFolder config;
    DataFolderFixture data;
};

// Stored frequency 2 selects combo index 2, and OK starts disabled. After ticking the 2005 season
// and Ligue 2 and choosing index 0, saving writes frequency 0 and keeps Set at 1. The leagues are
// rewritten in tree order, and entry 2 takes its author from the league file.
TEST_F(ConfigFormsTest, DialogTicksFollowedLeaguesAndSavesLeaguesOnly) {
    settings().writeInteger(section, "Frequency", 2);
    settings().writeInteger(section, "Set", 1);
    follow(1, 2004, "France", "Ligue 1", "Dupont Jean"); // author swapped still matches
    FormDriver driver;
    driver.at(0, [](QWidget* form) {
        auto* tree = form->findChild<QTreeWidget*>("TreeView1");
        ASSERT_TRUE(tree->isVisible());
        auto* combo = form->findChild<QComboBox*>("ComboBoxFrequency");
        EXPECT_EQ(combo->currentIndex(), 2);
        EXPECT_FALSE(form->findChild<QPushButton*>("ButtonOK")->isEnabled());
        EXPECT_FALSE(form->findChild<QPushButton*>("ButtonHelp")->isVisible());
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* france = tree->topLevelItem(1)->child(0);
        // Only Ligue 1 of France's two leagues is followed, so France shows partly checked.
        EXPECT_EQ(france->child(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(france->checkState(0), Qt::PartiallyChecked);
        clickCheck(tree, tree->topLevelItem(0)); // the 2005 season: Italia, Serie A
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->child(0)->checkState(0), Qt::Checked);
        clickCheck(tree, france->child(1));
        // Index 0 is saved as frequency 0, yet the ticked leagues are still written.
        combo->setCurrentIndex(0);
        click(form, "ButtonOK");
    });
    EXPECT_EQ(showDialog(), 0);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(settings().readInteger(section, "Frequency", -1), 0);
    EXPECT_EQ(settings().readInteger(section, "Set", 0), 1);
    EXPECT_EQ(followedLeagues(), (QStringList{"Serie A", "Ligue 1", "Ligue 2"}));
    EXPECT_EQ(settings().readString(section, "AuthorName2"), "Jean Dupont");
    EXPECT_EQ(host.answer("CheckAutoDownload"), 0);
}

// Stored frequencies 7 and -1 both show as index 0, with the tree disabled. Changing the frequency
// and ticking a season, then cancelling, must leave the file byte for byte the same.
TEST_F(ConfigFormsTest, CancelWritesNothingAndOddFrequenciesShowNever) {
    for (int stored : {7, -1}) {
        SCOPED_TRACE(stored);
        settings().writeInteger(section, "Frequency", stored);
        follow(1, 2004, "France", "Ligue 1", "Jean Dupont");
        // The whole file is compared, so any write, even one of equal values, fails the test.
        const QByteArray before = testsupport::readFile(settings().path());
        FormDriver driver;
        driver.at(0, [](QWidget* form) {
            auto* combo = form->findChild<QComboBox*>("ComboBoxFrequency");
            EXPECT_EQ(combo->currentIndex(), 0);
            auto* tree = form->findChild<QTreeWidget*>("TreeView1");
            EXPECT_FALSE(tree->isEnabled()); // "Never" follows nothing new
            combo->setCurrentIndex(1);
            clickCheck(tree, tree->topLevelItem(0));
            closeDialog(form, false);
        });
        EXPECT_EQ(showDialog(), 0);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(testsupport::readFile(settings().path()), before);
    }
}

// With a data library that cannot be loaded, the tree stays hidden. OK still saves the new
// frequency and keeps the Bundesliga entry that was never shown.
TEST_F(ConfigFormsTest, FailedScanKeepsTheFollowedLeagues) {
    settings().writeInteger(section, "Frequency", 1);
    follow(1, 2003, "Deutschland", "Bundesliga", "Ana");
    host.setText("SetDataLibraryName", "nosuchlibrary.dll");
    FormDriver driver;
    driver.at(0, [](QWidget* form) {
        EXPECT_FALSE(form->findChild<QTreeWidget*>("TreeView1")->isVisible());
        form->findChild<QComboBox*>("ComboBoxFrequency")->setCurrentIndex(3);
        click(form, "ButtonOK");
    });
    showDialog();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(settings().readInteger(section, "Frequency", -1), 3);
    EXPECT_EQ(followedLeagues(), QStringList{"Bundesliga"});
}

// Each walk ends with Terminate, and the wizard export then returns 1. No on page 1 leaves
// frequency 0 and no leagues. Row 0 on page 2 saves 0 and keeps Serie A. Page 3 saves row 3 as
// frequency 3 and adds Ligue 2.
TEST_F(ConfigFormsTest, WizardPagesAndTerminate) {
    settings().writeInteger(section, "Frequency", 2);
    follow(1, 2005, "Italia", "Serie A", "Ana");
    struct Case {
        const char* name;
        std::function<void(QWidget*)> walk; // ends on the page that terminates
        int frequency;
        QStringList leagues;
    };
    const auto button = [](QWidget* form, const char* name) {
        return form->findChild<QPushButton*>(name);
    };
    const Case cases[] = {
        {"No on page 1",
         [&](QWidget* form) {
             EXPECT_FALSE(button(form, "ButtonPrevious")->isEnabled());
             EXPECT_TRUE(button(form, "ButtonNext")->isEnabled());
             form->findChild<QRadioButton*>("RadioButtonSetConfigNo")->click();
             EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
             EXPECT_TRUE(button(form, "ButtonTerminate")->isEnabled());
         },
         0,
         {}},
        {"Never on page 2",
         [&](QWidget* form) {
             click(form, "ButtonNext");
             EXPECT_TRUE(button(form, "ButtonPrevious")->isEnabled());
             form->findChild<QListWidget*>("ListBoxFrequency")->setCurrentRow(0);
             EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
             EXPECT_TRUE(button(form, "ButtonTerminate")->isEnabled());
         },
         0,
         {"Serie A"}},
        {"page 3",
         [&](QWidget* form) {
             click(form, "ButtonNext");
             form->findChild<QListWidget*>("ListBoxFrequency")->setCurrentRow(3);
             click(form, "ButtonNext");
             EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
             EXPECT_TRUE(button(form, "ButtonTerminate")->isEnabled());
             auto* tree = form->findChild<QTreeWidget*>("TreeView1");
             // The 2004 season, then France, then its second league, Ligue 2.
             clickCheck(tree, tree->topLevelItem(1)->child(0)->child(1));
         },
         3,
         {"Serie A", "Ligue 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormDriver driver;
        driver.at(0, [&](QWidget* form) {
            c.walk(form);
            click(form, "ButtonTerminate");
        });
        EXPECT_EQ(host.answer("DlgWizardConfig"), 1);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(settings().readInteger(section, "Frequency", -1), c.frequency);
        EXPECT_EQ(followedLeagues(), c.leagues);
        settings().writeInteger(section, "Frequency", 2);
        settings().eraseSection(section);
        follow(1, 2005, "Italia", "Serie A", "Ana");
    }
}

// On every page the button drawn as the default is the one Enter presses:
// Next while it leads on, else Terminate, never Cancel.
TEST_F(ConfigFormsTest, WizardEnterPressesTheButtonDrawnAsDefault) {
    struct Case {
        const char* name;
        std::function<void(QWidget*, int page)> onPage;
        QStringList defaults; // page by page, until the wizard ends
        int frequency;
    };
    const auto radio = [](QWidget* form, const char* name) {
        form->findChild<QRadioButton*>(name)->click();
    };
    const auto frequency = [](QWidget* form, int row) {
        form->findChild<QListWidget*>("ListBoxFrequency")->setCurrentRow(row);
    };
    // Cases end on page 3, page 1 and page 2. The last case checks that going back to Yes restores
    // Next as the default.
    const Case cases[] = {
        {"Yes, weekly",
         [&](QWidget* form, int page) {
             if (page == 2)
                 frequency(form, 3);
         },
         {"ButtonNext", "ButtonNext", "ButtonTerminate"},
         3},
        {"No",
         [&](QWidget* form, int) { radio(form, "RadioButtonSetConfigNo"); },
         {"ButtonTerminate"},
         0},
        {"Yes, never",
         [&](QWidget* form, int page) {
             if (page == 2)
                 frequency(form, 0);
         },
         {"ButtonNext", "ButtonTerminate"},
         0},
        {"No, then Yes again",
         [&](QWidget* form, int page) {
             if (page == 1) {
                 radio(form, "RadioButtonSetConfigNo");
                 radio(form, "RadioButtonSetConfigYes");
             }
             if (page == 2)
                 frequency(form, 2);
         },
         {"ButtonNext", "ButtonNext", "ButtonTerminate"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList defaults;
        FormDriver driver;
        driver.at(0, [&](QWidget* form) {
            // Stops when Enter has closed the form, or after three pages.
            for (int page = 1; form->isVisible() && page <= 3; ++page) {
                c.onPage(form, page);
                QStringList drawn;
                for (const QPushButton* button : form->findChildren<QPushButton*>())
                    if (button->isDefault())
                        drawn << button->objectName();
                // Defaults are joined with '+', so a page with no default or with two defaults
                // shows up in the comparison.
                defaults << drawn.join(u'+');
                // As typed: to the focused control, which leaves Enter to the form.
                QWidget* focus = form->focusWidget() ? form->focusWidget() : form;
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(focus, &enter);
            }
            // If Enter never closed the form, Cancel ends it so the modal call returns.
            if (form->isVisible())
                click(form, "ButtonCancel");
        });
        EXPECT_EQ(host.answer("DlgWizardConfig"), 1);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(defaults, c.defaults);
        EXPECT_EQ(settings().readInteger(section, "Frequency", -1), c.frequency);
        // Each case starts with no frequency and no followed leagues.
        settings().eraseSection(section);
    }
}

// The forms open in each of the seven languages with no text cut: the
// wizards' top panel holds a title and two lines of description.
TEST_F(ConfigFormsTest, FormsShowTheirTextsWholeInEveryLanguage) {
    settings().writeInteger(section, "Frequency", 2);
    QStringList clipped;
    // The language is switched before the forms open, so each pass measures that language's texts.
    for (const char* language : {"brezolen", "brezolfr", "brezolde", "brezolesp", "brezolgr",
                                 "brezolgren", "BrezolPort"}) {
        host.setText("SetLanguage", std::string(language) + ".dll");
        // Pending events are processed first, so the layout has settled before ClippedTexts
        // measures each text.
        const auto check = [&](const QString& name, QWidget* form) {
            QApplication::processEvents();
            for (const QString& text : testsupport::ClippedTexts(*form))
                clipped << QStringLiteral("%1 / %2: %3").arg(language, name, text);
        };
        // Checks each page, moving on with Next until the last one, then cancels so the export
        // returns.
        const auto walk = [&](const char* name, int pages, QWidget* form) {
            for (int page = 1; page <= pages; ++page) {
                check(QStringLiteral("%1 page %2").arg(name).arg(page), form);
                if (page < pages)
                    form->findChild<QPushButton*>("ButtonNext")->click();
            }
            form->findChild<QPushButton*>("ButtonCancel")->click();
        };
        FormDriver driver;
        driver.at(0, [&](QWidget* form) { walk("dialog", 1, form); });
        host.answer("ShowDialogConfig");
        driver.at(0, [&](QWidget* form) { walk("wizard", 3, form); });
        host.answer("DlgWizardConfig");
        driver.at(1, [&](QWidget* form) { walk("management wizard", 1, form); });
        host.answer("DlgWizardManage");
        // Fails if any armed callback did not run for this language.
        EXPECT_TRUE(driver.done()) << language;
    }
    // English is restored because the shared host keeps its language for later tests.
    host.setText("SetLanguage", "brezolen.dll");
    // The failure message lists every cut text with its language, form and page.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

} // namespace
