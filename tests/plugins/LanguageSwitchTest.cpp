/*
 * Checks the switch of the program's language from end to end: the language libraries of the
 * program folder, the Languages menu built from them, the retitling of menu items, toolbar hints,
 * MDI windows and the status bar, the choice saved for the next start, and Qt's own translations
 * and default locale. The fixture sends XDG_CONFIG_HOME to a temporary folder, so the settings the
 * tests save and reload are their own, and restores it and the program folder afterwards. A choice
 * flows from a menu trigger through TGestLanguage to TLanguageSwitch, which binds the library,
 * saves its name and refreshes the attached menu, button bar and hooks.
 */
#include "PluginTestSupport.h"

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "menus/GestLanguage.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "shell/LanguageSwitch.h"

#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "WindowMessage.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace pluginstest {
namespace {

// Text ids of the language libraries: the English one answers "Sunday" for 1 and "Monday" for 2,
// the German one "Sonntag" and "Montag".
constexpr std::int32_t sundayText = 1; // a caption
constexpr std::int32_t mondayText = 2; // a hint

// A main window that, like the program's, re-titles its open windows on
// message 1025.
class MainWindow : public QMainWindow {
public:
    // One shown sub-window, whose title the first test reads after each switch.
    explicit MainWindow(const TLanguage& language) : language_(language) {
        setCentralWidget(area_);
        area_->addSubWindow(new QWidget)->show();
    }
    // Parented to the window, which owns and deletes it; initialized before the constructor body
    // uses it.
    QMdiArea* area_ = new QMdiArea(this);

protected:
    // Every window message is consumed here, whatever its number; other events go on to
    // QMainWindow.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::eventType)
            return QMainWindow::event(event);
        if (static_cast<platform::WindowMessage*>(event)->message() ==
            TGestLanguage::LanguageChangedMessage)
            for (QMdiSubWindow* window : area_->subWindowList())
                window->setWindowTitle(language_.GetString(sundayText));
        return true;
    }

private:
    // Held by reference: the language must outlive the window.
    const TLanguage& language_;
};

class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        // Saved so TearDown can put back the value the test run started with.
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", settingsHome_.path().toUtf8());
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override {
        // Cleared after each test, and the settings home restored.
        platform::setProgramFolder(QString());
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    testsupport::TempFolder settingsHome_;
    QByteArray savedConfig_;
};

TEST_F(LanguageSwitch, GermanAndBackRetitlesEverything) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    TPrmSoftwareBase settings(QStringLiteral("Test\\Former"), QStringLiteral("Test\\Settings"));
    TLanguageSwitch languageSwitch(language, settings);
    // At start-up the saved language is bound before any menu exists.
    languageSwitch.SelectLanguageByName("English", false);
    ASSERT_EQ(language.GetString(sundayText), QStringLiteral("Sunday"));

    MainWindow window(language);
    // Captions come from language.Texts(), so they follow whichever library is bound.
    THMIMainMenu menu(&window, nullptr, language.Texts(),
                      settingsHome_.filePath(QStringLiteral("menu.ini")));
    // Item 100 takes sundayText as caption and mondayText as hint.
    menu.AddItem(0, 100, nullptr, true, mondayText, sundayText);
    menu.AddTextItem(0, TGestLanguage::LanguagesMenu, nullptr, true, QString(),
                     QStringLiteral("Languages"));
    menu.SetSpecialMenu(TGestLanguage::LanguagesMenu, "languages");
    auto* toolbar = new QToolBar(&window);
    // The image callback returns a null image for every id.
    THMIButtonBar bar(toolbar, language.Texts(), [](std::int32_t) { return QImage(); });
    bar.AddButton(5, 0, nullptr, nullptr, 0, mondayText);
    // A real glyph file is written and loaded so the button carries a picture through the
    // switches.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::blue);
    const QString glyphFile = settingsHome_.filePath(QStringLiteral("glyph.bmp"));
    ASSERT_TRUE(glyph.save(glyphFile, "BMP"));
    bar.LoadButtonGlyph(5, glyphFile.toStdString(), 1);
    int statusRefreshes = 0;
    window.statusBar()->showMessage(language.GetString(mondayText));
    TLanguageSwitch::Hooks hooks;
    // Counts each call and shows the hint again in the bound language.
    hooks.refreshLeagueMenus = [&] {
        ++statusRefreshes;
        window.statusBar()->showMessage(language.GetString(mondayText));
    };
    languageSwitch.SetHooks(hooks);

    // SetGestLanguage precedes Initialize, and the menu is attached last.
    TGestLanguage languages(languageSwitch);
    languageSwitch.SetGestLanguage(&languages);
    languageSwitch.SetMainMenu(&menu);
    languageSwitch.SetButtonBar(&bar);
    languageSwitch.Initialize(&window, "English");
    languages.AttachMainMenu(&menu);

    // Seven languages in alphabetical order; the current one checked.
    ASSERT_EQ(languages.EntryCount(), 7);
    EXPECT_TRUE(menu.FindItem(TGestLanguage::LanguagesMenu)->menuItem->isVisible());
    bool german = false;
    QString previous;
    // Items 601 to 607 are the seven languages.
    for (std::int32_t id = 601; id <= 607; ++id) {
        const QString name = menu.FindItem(id)->menuItem->text();
        // An empty previous name compares before any name, so the first item passes.
        EXPECT_LE(previous.compare(name, Qt::CaseInsensitive), 0) << name.toStdString();
        previous = name;
        german = german || name == QStringLiteral("Deutsch");
        EXPECT_EQ(menu.FindItem(id)->menuItem->isChecked(), name == QStringLiteral("English"));
    }
    ASSERT_TRUE(german);

    struct Expected {
        const char* name;
        const char* caption;
        const char* hint;
    };
    for (const Expected& expected :
         {Expected{"Deutsch", "Sonntag", "Montag"}, Expected{"English", "Sunday", "Monday"}}) {
        std::int32_t item = 0;
        // Found by text, as the test does not fix where a language sits in the menu.
        for (std::int32_t id = 601; id <= 607; ++id)
            if (menu.FindItem(id)->menuItem->text() == QLatin1String(expected.name))
                item = id;
        menu.FindItem(item)->menuItem->trigger();
        const QString caption = QString::fromUtf8(expected.caption);
        const QString hint = QString::fromUtf8(expected.hint);
        // The chosen name is saved at once.
        EXPECT_EQ(settings.GetLanguage(), expected.name);
        EXPECT_EQ(menu.FindItem(100)->menuItem->text(), caption);
        EXPECT_EQ(bar.FindButton(5)->button->toolTip(), hint);
        // Retitled by MainWindow on the language-changed message.
        EXPECT_EQ(window.area_->subWindowList().constFirst()->windowTitle(), caption);
        EXPECT_EQ(window.statusBar()->currentMessage(), hint);
        for (std::int32_t id = 601; id <= 607; ++id)
            EXPECT_EQ(menu.FindItem(id)->menuItem->isChecked(), id == item) << id;
    }
    EXPECT_EQ(statusRefreshes, 3); // the start-up selection and two choices
}

TEST_F(LanguageSwitch, AnUnknownSavedLanguageFallsBackToTheFirstByName) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    TPrmSoftwareBase settings(QStringLiteral("Test\\Former"), QStringLiteral("Test\\Settings"));
    TLanguageSwitch languageSwitch(language, settings);
    TGestLanguage languages(languageSwitch);
    languageSwitch.SetGestLanguage(&languages);
    // "Klingon" matches no library, and no window is given.
    languageSwitch.Initialize(nullptr, "Klingon");
    EXPECT_EQ(languageSwitch.GetCurrentPosition(), 1);
    EXPECT_EQ(languages.CheckedItem(), 601);
    // The fallback is saved too.
    EXPECT_EQ(settings.GetLanguage(), "Deutsch");
}

// Each language chosen in the menu is saved and comes back at the next start,
// Greek (UTF-8) and French (Windows-1252) included.
TEST_F(LanguageSwitch, EveryChosenLanguageIsTheOneOfTheNextStart) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    // A plain widget suffices: no window message is checked here.
    QWidget window;
    THMIMainMenu menu(&window, nullptr, language.Texts(),
                      settingsHome_.filePath(QStringLiteral("menu.ini")));
    menu.AddTextItem(0, TGestLanguage::LanguagesMenu, nullptr, true, QString(),
                     QStringLiteral("Languages"));
    menu.SetSpecialMenu(TGestLanguage::LanguagesMenu, "languages");
    TPrmSoftwareBase settings(QStringLiteral("Test\\Former"), QStringLiteral("Test\\Settings"));
    TLanguageSwitch languageSwitch(language, settings);
    TGestLanguage languages(languageSwitch);
    languageSwitch.SetGestLanguage(&languages);
    languageSwitch.SetMainMenu(&menu);
    languageSwitch.Initialize(nullptr, "English");
    languages.AttachMainMenu(&menu);
    ASSERT_EQ(languages.EntryCount(), 7);

    QStringList chosen;
    // Every language in turn, in menu order.
    for (std::int32_t id = 601; id <= 607; ++id) {
        menu.FindItem(id)->menuItem->trigger();
        const QString name = menu.FindItem(id)->menuItem->text();
        chosen << name;

        // A fresh settings object reads back what the switch saved, as at a new start.
        TPrmSoftwareBase nextStart(QStringLiteral("Test\\Former"),
                                   QStringLiteral("Test\\Settings"));
        nextStart.LoadSettings();
        TLanguage nextLanguage(libraries);
        TLanguageSwitch nextSwitch(nextLanguage, nextStart);
        // Bound the way start-up binds the saved language.
        nextSwitch.SelectLanguageByName(nextStart.GetLanguage(), false);
        EXPECT_EQ(nextLanguage.GetLanguageNameW(nextLanguage.GetCurrentPosition()), name)
            << name.toStdString();
    }
    // The non-ASCII names came through saving and loading intact.
    EXPECT_TRUE(chosen.contains(QStringLiteral("Ελληνικά"))) << chosen.join(u',').toStdString();
    EXPECT_TRUE(chosen.contains(QStringLiteral("Français"))) << chosen.join(u',').toStdString();
}

// Qt's own dialogs speak the chosen language: Qt's translations go in for
// French and German and make way for Greek, which Qt has none of, and the
// date picker's month names follow each language's locale. The translator
// leaves with the switch that installed it.
TEST_F(LanguageSwitch, QtsOwnDialogsFollowTheLanguage) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    TPrmSoftwareBase settings(QStringLiteral("Test\\Former"), QStringLiteral("Test\\Settings"));
    // Qt's own text for Cancel, which an installed Qt translation replaces.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // Two libraries give Greek; Greek follows French and then German, so each time the previous Qt
    // translation must be gone.
    const struct {
        const char* library;
        const char* cancel;
        QLocale::Language locale;
        const char* january;
    } cases[] = {
        {"brezolfr.so", "Annuler", QLocale::French, "janvier"},
        {"brezolgr.so", "Cancel", QLocale::Greek, "Ιανουαρίου"},
        {"brezolde.so", "Abbrechen", QLocale::German, "Januar"},
        {"brezolgren.so", "Cancel", QLocale::Greek, "Ιανουαρίου"},
        {"brezolen.so", "Cancel", QLocale::English, "January"},
    };
    {
        // Scoped so its destruction can be checked after the block.
        TLanguageSwitch languageSwitch(language, settings);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.library);
            // Before the sort of the menu, a position is the order found.
            int position = 0;
            for (int n = 1; n <= language.GetLanguageCount(); ++n)
                if (language.GetLanguageFileName(n) == c.library)
                    position = n;
            ASSERT_NE(position, 0);
            languageSwitch.ChangeLanguage(position, false);
            EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel));
            // The default locale follows the language.
            EXPECT_EQ(QLocale().language(), c.locale);
            EXPECT_EQ(QLocale().monthName(1), QString::fromUtf8(c.january));
        }
        // French again, so a translation is installed when the switch is destroyed.
        for (int n = 1; n <= language.GetLanguageCount(); ++n)
            if (language.GetLanguageFileName(n) == "brezolfr.so")
                languageSwitch.ChangeLanguage(n, false);
        ASSERT_EQ(cancel(), QStringLiteral("Annuler"));
    }
    // Destroying the switch removed the translation it installed.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    // The default locale is reset so later tests start from C.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace pluginstest
