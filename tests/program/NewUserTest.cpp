// What a new user meets in the running program: the first window, the
// toolbar, the menus, the flags, the language remembered, the help and the
// printer set-up, each driven as the user does it.
#include "ClippedTexts.h"
#include "ProgramTestSupport.h"
#include "StandInOpener.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "XmlValidity.h"

#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"
#include "IniFile.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "MessageForm.h"
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"
#include "shell/ProgramObjects.h"
#include "TempFolder.h"
#include "windows/form/FormLeagueCompare.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>

namespace {

// Every separator of a menu and of its sub-menus, with the text it shows.
void collectSeparatorTexts(const QMenu& menu, QStringList& texts) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            texts << action->text();
        if (action->menu())
            collectSeparatorTexts(*action->menu(), texts);
    }
}

QAction* languageItem(const TFenetrePrincipale& window, const QString& name) {
    for (std::int32_t id = 601; id <= 607; ++id)
        if (const THMIMainMenu::Item* item = window.MainMenu()->FindItem(id);
            item && item->menuItem->text() == name)
            return item->menuItem;
    return nullptr;
}

QStringList leagueCaptions(const TFenetrePrincipale& window) {
    QStringList captions;
    for (int entry = 1; entry <= window.Catalogue()->GetLeagueCount(); ++entry)
        if (const THMIMainMenu::Item* item = window.MainMenu()->FindItem(2600 + entry))
            captions << item->menuItem->text();
    return captions;
}

// The form menu and its items, enabled or not.
std::vector<bool> formStates(const THMIMainMenu& menu) {
    std::vector<bool> states;
    for (std::int32_t id : {6000, 6001, 6101, 6200, 6201, 300, 200})
        states.push_back(menu.IsEnabled(id));
    return states;
}

// How many pixels of a picture show the resource library's key colour, and
// whether its corner is see-through, as a drawn resource bitmap must be.
struct KeyColour {
    int shown = 0;
    bool cornerTransparent = false;
};
KeyColour keyColourOf(const QIcon& icon) {
    const QImage picture = icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
    KeyColour key;
    key.cornerTransparent = !picture.isNull() && qAlpha(picture.pixel(0, 0)) == 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(255, 0, 255))
                ++key.shown;
    return key;
}

// The main menu's league comparison over the seasons (window kind 33, P1 1).
constexpr std::int32_t leagueComparisonItem = 5002;

// The consent asked before the first XML save, and the main menu's Save as XML.
constexpr int xmlTermsOption = 22;
constexpr std::int32_t saveAsXmlItem = 714;
// The XML saves' parameters that name the DTD and the style sheet on the web
// site; 0 copies them beside the document.
constexpr int xmlSaveKind = 3;
constexpr int definitionOnServerParam = 2;
constexpr int styleSheetOnServerParam = 4;

bool isPressed(const THMIButtonBar& bar, std::int32_t id) {
    return bar.FindButton(id)->button->isChecked();
}

// Once the start-up is over, chooses a main menu item and closes the window;
// keeps whether the item was enabled.
void chooseThenClose(std::int32_t item, bool& enabled) {
    pollUntil([item, &enabled] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        QAction* action = window->MainMenu()->FindItem(item)->menuItem;
        enabled = action->isEnabled();
        action->trigger();
        window->close();
        return true;
    });
}

} // namespace

TEST(NewUser, FirstStartShowsAWholeWindowWithWorkingToolbarMenusAndFlags) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    ModalBoxCloser quitAnswer(ModalResult::Yes);

    bool wholeWindow = false;
    bool maximised = false;
    std::vector<bool> placesAtStart;
    std::vector<bool> placesAfterAway;
    QStringList withoutDropdown;
    QStringList separatorTexts;
    bool flagShown = false;
    QStringList leagues;
    QStringList keyShown;
    std::vector<bool> formAtStart;
    std::vector<bool> formAfterSwitches;
    std::vector<bool> formAfterDataType;
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        const QRect area = window->screen()->availableGeometry();
        wholeWindow = area.contains(window->frameGeometry());
        maximised = window->isMaximized();

        // All games, home games, away games: one of them pressed at a time.
        THMIButtonBar& bar = *window->ButtonBar();
        for (std::int32_t id : {8, 9, 10})
            placesAtStart.push_back(isPressed(bar, id));
        // The season under way opens first, and the venue buttons wait for a
        // played matchday: the season before is chosen for them.
        for (int entry = 1; entry <= window->Catalogue()->GetLeagueCount(); ++entry)
            if (window->Catalogue()->GetEntryYear(entry, true) == 2025)
                window->MainMenu()->FindItem(2600 + entry)->menuItem->trigger();
        bar.FindButton(10)->button->click();
        for (std::int32_t id : {8, 9, 10})
            placesAfterAway.push_back(isPressed(bar, id));
        // The buttons whose definition names a drop-down menu open it.
        for (std::int32_t id : {1, 2, 11, 15, 18, 19}) {
            const QToolButton* button = bar.FindButton(id)->button;
            if (!button->menu() || button->popupMode() != QToolButton::MenuButtonPopup)
                withoutDropdown << QString::number(id);
        }
        for (QAction* menu : window->menuBar()->actions())
            if (menu->menu())
                collectSeparatorTexts(*menu->menu(), separatorTexts);
        const auto* flag = window->findChild<QLabel*>(QStringLiteral("PaintBoxPays"));
        flagShown = flag && flag->isVisibleTo(window);
        leagues = leagueCaptions(*window);
        // The toolbar's and the menus' pictures, drawn transparent.
        for (std::int32_t id : {1, 2, 8, 15, 21}) {
            const KeyColour key = keyColourOf(bar.FindButton(id)->button->icon());
            if (key.shown > 0 || !key.cornerTransparent)
                keyShown << QStringLiteral("button %1").arg(id);
        }
        for (std::int32_t id : {101, 102, 201, 708, 801}) {
            const THMIMainMenu::Item* item = window->MainMenu()->FindItem(id);
            if (item && !item->menuItem->icon().isNull()) {
                const KeyColour key = keyColourOf(item->menuItem->icon());
                if (key.shown > 0 || !key.cornerTransparent)
                    keyShown << QStringLiteral("item %1").arg(id);
            }
        }
        // The start league again, after another one: the same commands.
        THMIMainMenu& menu = *window->MainMenu();
        formAtStart = formStates(menu);
        const int start = window->Catalogue()->GetCurrentIndex();
        for (int entry = 1; entry <= window->Catalogue()->GetLeagueCount(); ++entry)
            if (entry != start) {
                menu.FindItem(2600 + entry)->menuItem->trigger();
                menu.FindItem(2600 + start)->menuItem->trigger();
            }
        formAfterSwitches = formStates(menu);
        // The same kind of league chosen again in the data-type menu.
        if (const THMIMainMenu::Item* soccer = menu.FindItem(501))
            soccer->menuItem->trigger();
        formAfterDataType = formStates(menu);
        window->close();
        return true;
    });

    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(wholeWindow);
    EXPECT_EQ(std::count(placesAtStart.begin(), placesAtStart.end(), true), 1);
    EXPECT_EQ(placesAfterAway, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(keyShown.isEmpty()) << keyShown.join(u',').toStdString();
    EXPECT_TRUE(withoutDropdown.isEmpty()) << withoutDropdown.join(u',').toStdString();
    EXPECT_FALSE(separatorTexts.isEmpty());
    for (const QString& text : separatorTexts)
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    // The flags the program comes with, without the user copying anything.
    EXPECT_TRUE(flagShown);
    EXPECT_TRUE(QDir(user.DataFolder() + QStringLiteral("/Flags"))
                    .entryList({QStringLiteral("*.fgc")})
                    .contains(QStringLiteral("Espagne.fgc")));
    // The sample leagues' names, whole.
    EXPECT_TRUE(leagues.contains(QStringLiteral("Premier League")))
        << leagues.join(u',').toStdString();
    EXPECT_TRUE(leagues.contains(QString::fromUtf8("Primera División")))
        << leagues.join(u',').toStdString();
    EXPECT_EQ(formAfterSwitches, formAtStart);
    EXPECT_EQ(formAfterDataType, formAtStart);
    // The save folders are the user's.
    EXPECT_TRUE(QDir(user.DataFolder() + QStringLiteral("/Pictures")).exists());
}

// A new user given the sample leagues compares them from the first start:
// their (country, league) pairs follow the defaults in the settings, once
// each, and the comparison window of the Spanish sample would set the
// English league beside it in a season they share. A later start leaves the
// list as the user made it.
TEST(NewUser, TheSampleLeaguesJoinTheComparedLeaguesAtTheFirstStart) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    ModalBoxCloser quitAnswer(ModalResult::Yes);
    const auto comparedLeagues = [] {
        QStringList pairs;
        const platform::IniFile key =
            platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
        for (int n = 1; n <= 20; ++n)
            if (const QString country = key.readString(QStringLiteral("LeagueCompare"),
                                                       QStringLiteral("Country%1").arg(n));
                !country.isEmpty())
                pairs << country + '/' +
                             key.readString(QStringLiteral("LeagueCompare"),
                                            QStringLiteral("League%1").arg(n));
        return pairs;
    };
    bool englishCompared = false;
    const auto compare = [&] {
        pollUntil([&] {
            TFenetrePrincipale* window = mainWindow();
            if (!window || window->IsBusy())
                return false;
            window->MainMenu()->FindItem(leagueComparisonItem)->menuItem->trigger();
            const QMdiSubWindow* top = window->MdiArea()->activeSubWindow();
            const auto* comparison =
                top ? dynamic_cast<const TFormLeagueCompare*>(top->widget()) : nullptr;
            // The English league, in a season it shares with the Spanish one.
            englishCompared = comparison && comparison->IsComparedLeague(
                                                QStringLiteral("Angleterre"), "Premier League");
            window->close();
            return true;
        });
    };

    compare();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    EXPECT_EQ(comparedLeagues(), (QStringList{QStringLiteral("Allemagne/Bundesliga 1"),
                                              QStringLiteral("Angleterre/First League"),
                                              QStringLiteral("Espagne/La Liga"),
                                              QString::fromUtf8("France/1\u00e8re division"),
                                              QString::fromUtf8("Italie/S\u00e9rie A"),
                                              QString::fromUtf8("Espagne/Primera Divisi\u00f3n"),
                                              QStringLiteral("Angleterre/Premier League")}));
    EXPECT_TRUE(englishCompared);

    platform::IniFile key = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    key.eraseSection(QStringLiteral("LeagueCompare"));
    key.writeInteger(QStringLiteral("LeagueCompare"), QStringLiteral("Exist"), 1);
    key.writeString(QStringLiteral("LeagueCompare"), QStringLiteral("Country1"),
                    QStringLiteral("Allemagne"));
    key.writeString(QStringLiteral("LeagueCompare"), QStringLiteral("League1"),
                    QStringLiteral("Bundesliga 1"));
    compare();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    EXPECT_EQ(comparedLeagues(), QStringList{QStringLiteral("Allemagne/Bundesliga 1")});
    EXPECT_FALSE(englishCompared);
}

TEST(NewUser, AChosenLanguageIsTheOneOfTheNextStartAndTheBarGoesAfterTheSwitch) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    ModalBoxCloser quitAnswer(ModalResult::Yes);

    const QString greek = QString::fromUtf8("Ελληνικά");
    bool chosen = false;
    bool barShown = true;
    QStringList statusClipped;
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        if (QAction* item = languageItem(*window, greek)) {
            item->trigger();
            chosen = true;
        }
        barShown = window->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"))->isVisible();
        statusClipped = testsupport::ClippedTexts(*window->statusBar());
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(barShown);
    EXPECT_TRUE(statusClipped.isEmpty()) << statusClipped.join(u'\n').toStdString();

    // "-nosplash" and "-noexit" are accepted and change nothing.
    SplashSteps splash;
    qApp->installEventFilter(&splash);
    QString firstMenu;
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        firstMenu = window->menuBar()->actions().value(0)->text();
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol"), QStringLiteral("-nosplash"),
                          QStringLiteral("-noexit")}),
              EXIT_SUCCESS);
    qApp->removeEventFilter(&splash);
    EXPECT_EQ(firstMenu, QString::fromUtf8("&Αρχείο"));
    EXPECT_FALSE(splash.steps.empty());
}

TEST(NewUser, HelpOpensThePageOfTheLanguageAndPrinterSetUpPrintsNothing) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QString::fromUtf8("Français"));
    const testsupport::StandInOpener opener;

    QStringList setUpButtons;
    QTimer setUpCloser;
    QObject::connect(&setUpCloser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->objectName() == QStringLiteral("PrinterSetupDialog"))
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                setUpButtons << button->objectName();
        box->done(box->objectName() == QStringLiteral("PrinterSetupDialog") ? QDialog::Rejected
                                                                            : ModalResult::Yes);
    });
    setUpCloser.start(20);

    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        window->MainMenu()->FindItem(901)->menuItem->trigger();
        window->MainMenu()->FindItem(802)->menuItem->trigger();
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    const QList<QUrl> pages = opener.urls();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(QFileInfo(pages.front().toLocalFile()).fileName(), QStringLiteral("brezolfr.html"));
    EXPECT_EQ(pages.front().fragment(), QStringLiteral("0"));
    EXPECT_TRUE(setUpButtons.contains(QStringLiteral("ButtonPageSetup")))
        << setUpButtons.join(u',').toStdString();
    EXPECT_EQ(setUpButtons.size(), 3); // page set-up, OK, cancel: no print button
}

// A new user meets the tip of the day at start, in their language, and finds
// it again in the Help menu after turning it off for the next starts.
TEST(NewUser, TheTipOfTheDayGreetsInTheLanguageOfTheUserAndStaysInTheHelpMenu) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QString::fromUtf8("Français"));
    user.SetTipAtStart(true);
    QFile tipsFile(testsupport::programDir() + QStringLiteral("/brezolfr.txt"));
    ASSERT_TRUE(tipsFile.open(QIODevice::ReadOnly));
    const QString tips = QString::fromUtf8(tipsFile.readAll());

    QStringList titles;
    QStringList clipped;
    int unknownTips = 0;
    bool tipItemEnabled = false;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->objectName() != QStringLiteral("TFormHintDay")) {
            box->done(ModalResult::Yes); // the question on quitting
            return;
        }
        titles << box->windowTitle();
        clipped << testsupport::ClippedTexts(*box);
        const QString tip = box->findChild<QLabel*>(QStringLiteral("LabelHint"))->text();
        if (tip.isEmpty() || !tips.contains(tip))
            ++unknownTips;
        if (titles.size() == 1)
            box->findChild<QCheckBox*>(QStringLiteral("CheckBoxShow"))->setChecked(false);
        box->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    answers.start(20);
    chooseThenClose(903, tipItemEnabled);
    EXPECT_EQ(RunProgram({QStringLiteral("brezol"), QStringLiteral("-nosplash")}), EXIT_SUCCESS);
    EXPECT_TRUE(tipItemEnabled);
    const QString title = QStringLiteral("Astuce du jour");
    EXPECT_EQ(titles, QStringList({title, title}));
    EXPECT_EQ(unknownTips, 0);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
    const platform::IniFile key =
        platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    EXPECT_FALSE(key.readBool(QStringLiteral("Divers"),
                              QString::fromUtf8("Astuce au d\u00e9marrage"), true));
}

// The tips lead only to what the user has: no tip names a menu command
// ("Menu > Command") that the menus hide, as the other-leagues item is with
// fewer leagues than the menus list.
TEST(NewUser, TheTipsNameNoMenuCommandTheMenusHide) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QString::fromUtf8("Fran\u00e7ais"));
    ModalBoxCloser quitAnswer(ModalResult::Yes);
    QFile tipsFile(testsupport::programDir() + QStringLiteral("/brezolfr.txt"));
    ASSERT_TRUE(tipsFile.open(QIODevice::ReadOnly));
    const QString tips = QString::fromUtf8(tipsFile.readAll());
    const auto plain = [](QString text) { return text.remove(u'&'); };

    int hidden = 0;
    QStringList named;
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        for (const QAction* menu : window->menuBar()->actions())
            if (menu->menu())
                for (const QAction* item : menu->menu()->actions()) {
                    if (item->isSeparator() || item->isVisible())
                        continue;
                    ++hidden;
                    const QString path =
                        plain(menu->text()) + QStringLiteral(" > ") + plain(item->text());
                    if (tips.contains(path))
                        named << path;
                }
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol"), QStringLiteral("-nosplash")}), EXIT_SUCCESS);
    EXPECT_GT(hidden, 0);
    EXPECT_TRUE(named.isEmpty()) << named.join(u'\n').toStdString();
}

// The settings a first start finds: the web leagues set-up never made, the
// followed leagues due at each start from the given server.
void prepareFirstWebStart(const QString& server) {
    platform::IniFile key = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    key.writeInteger(QStringLiteral("UpdateLeague"), QStringLiteral("Set"), 0);
    key.writeInteger(QStringLiteral("UpdateLeague"), QStringLiteral("Frequency"), 1);
    key.writeString(QStringLiteral("WEB"), QStringLiteral("URL"), server);
    key.writeString(QStringLiteral("WEB"), QStringLiteral("SleepBetweenAttempts"),
                    QStringLiteral("10"));
}

// A first start: the main window is on screen before anything opens over it;
// then the web leagues set-up wizard, the download of the followed leagues
// and the tip of the day come, in this order.
TEST(NewUser, TheWindowIsOnScreenBeforeTheWizardTheDownloadAndTheTip) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    user.SetTipAtStart(true);
    testsupport::TestHttpServer server;
    prepareFirstWebStart(server.baseUrl());

    QStringList met;
    bool onScreenAtWizard = false;
    qsizetype requestsAtWizard = -1;
    qsizetype requestsAtTip = -1;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->findChild<QWidget*>(QStringLiteral("RadioButtonSetConfigYes"))) {
            met << QStringLiteral("wizard");
            const TFenetrePrincipale* window = mainWindow();
            onScreenAtWizard = window && window->windowHandle() &&
                               window->windowHandle()->isExposed() && window->isVisible();
            requestsAtWizard = server.requests().size();
            box->reject();
        } else if (box->objectName() == QStringLiteral("TFormHintDay")) {
            met << QStringLiteral("tip");
            requestsAtTip = server.requests().size();
            box->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        } else {
            box->done(ModalResult::Yes); // the question on quitting
        }
    });
    answers.start(20);
    closeOnceStarted();
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    EXPECT_EQ(met, QStringList({QStringLiteral("wizard"), QStringLiteral("tip")}));
    EXPECT_TRUE(onScreenAtWizard);
    // The download asks the server for its league list between the two.
    EXPECT_EQ(requestsAtWizard, 0);
    EXPECT_GT(requestsAtTip, 0);
}

// A league named on the command line opens when it is the data folder's file
// by its whole path. A file of the same name elsewhere, or a file that is no
// readable league, is named in a message, and the usual league opens.
TEST(NewUser, ALeagueNamedOnTheCommandLineIsMatchedByItsWholePath) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    const testsupport::TempFolder elsewhere;
    const QString sameName = elsewhere.filePath(QStringLiteral("es-2015-16.chp"));
    ASSERT_TRUE(QFile::copy(user.DataFolder() + QStringLiteral("/es-2015-16.chp"), sameName));
    const QString broken = user.DataFolder() + QStringLiteral("/broken.chp");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no league at all");
    }

    const struct {
        QStringList arguments;
        QStringList told; // the files each message names, in order
        bool namedOpens;
    } cases[] = {
        {{user.DataFolder() + QStringLiteral("/es-2015-16.chp")}, {}, true},
        {{QStringLiteral("-nosplash"), sameName, broken}, {sameName, broken}, false},
    };
    int usualIndex = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QStringList messages;
        std::string openFile;
        int openIndex = 0;
        QTimer answers;
        QObject::connect(&answers, &QTimer::timeout, [&] {
            auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            const QString text = box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            if (!text.startsWith(QStringLiteral("Are you sure"))) // the question on quitting
                messages << text;
            box->done(ModalResult::Yes);
        });
        answers.start(20);
        pollUntil([&] {
            TFenetrePrincipale* window = mainWindow();
            if (!window || window->IsBusy())
                return false;
            window->Catalogue()->GetCurrentFileName(openFile);
            openIndex = window->Catalogue()->GetCurrentIndex();
            window->close();
            return true;
        });
        EXPECT_EQ(RunProgram(QStringList{QStringLiteral("brezol")} + c.arguments), EXIT_SUCCESS);
        ASSERT_EQ(messages.size(), c.told.size()) << messages.join(u'\n').toStdString();
        for (qsizetype n = 0; n < messages.size(); ++n) {
            EXPECT_TRUE(messages[n].startsWith(QStringLiteral("The file ") + c.told[n] + ' '))
                << messages[n].toStdString();
            EXPECT_TRUE(messages[n].contains(QStringLiteral("not a readable league")))
                << messages[n].toStdString();
        }
        if (c.namedOpens) {
            EXPECT_EQ(openFile, "es-2015-16.chp");
        } else {
            // The league the settings name: the one the first run left open.
            EXPECT_EQ(openIndex, usualIndex);
        }
        usualIndex = openIndex;
    }
}

// The options command shows the options library's dialog; what OK stores is
// the program's own setting from then on, so that its save at the end keeps it.
TEST(NewUser, OptionsChangedInTheDialogAreThoseOfTheProgram) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    bool optionsEnabled = false;
    QString dialogTitle;
    QTimer optionsAnswer;
    QObject::connect(&optionsAnswer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->objectName() != QStringLiteral("FormCfgDlg")) {
            box->done(ModalResult::Yes); // the question on quitting
            return;
        }
        dialogTitle = box->windowTitle();
        box->findChild<QComboBox*>(QStringLiteral("ComboBoxStatisticVariousHighestVrowds"))
            ->setCurrentIndex(4);
        box->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    optionsAnswer.start(20);
    chooseThenClose(801, optionsEnabled);
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    EXPECT_TRUE(optionsEnabled);
    EXPECT_EQ(dialogTitle, QStringLiteral("Settings"));
    const platform::IniFile key =
        platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Configuration"),
                              QStringLiteral("Plus grosses affluences"), 0),
              5);
    // The start-up's probe of the library starts it on the program's key only.
    EXPECT_EQ(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).entryList(QDir::Files | QDir::Hidden),
              QStringList());
}

// The rankings a new user saves as XML where the save dialog puts them, with
// the definition and the style sheet copied beside each: every one valid
// against its DTD there, its style sheet beside it. The DTD and style-sheet
// folder gets at the start what it lacks and keeps the user's own files.
TEST(NewUser, RankingsSavedAsXmlAreValidWhereTheyAreWritten) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    const QString definitions = user.DataFolder() + QStringLiteral("/DTD");
    QDir().mkpath(definitions);
    QFile own(definitions + QStringLiteral("/tableplayer.xsl"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<mine/>");
    own.close();

    QString fileName;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            modal->done(ModalResult::Yes); // the question on quitting
        }
    });
    answers.start(20);
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        TPrmSoftware& settings = *programObjects().settings;
        settings.SetOption(xmlTermsOption, false);
        settings.SetSaveAsParam(xmlSaveKind, definitionOnServerParam, 0);
        settings.SetSaveAsParam(xmlSaveKind, styleSheetOnServerParam, 0);
        // The season with players' events.
        for (int entry = 1; entry <= window->Catalogue()->GetLeagueCount(); ++entry)
            if (window->Catalogue()->GetEntryYear(entry, true) == 2025)
                window->MainMenu()->FindItem(2600 + entry)->menuItem->trigger();
        // The penalties per team and the best scorers.
        for (const auto& [item, name] : {std::pair{211, "teams.xml"}, {240, "players.xml"}}) {
            fileName = QLatin1String(name);
            window->MainMenu()->FindItem(item)->menuItem->trigger();
            window->MainMenu()->FindItem(saveAsXmlItem)->menuItem->trigger();
        }
        window->close();
        return true;
    });
    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);

    for (const char* name : {"table.dtd", "tableplayer.dtd", "soccer.dtd", "table.xsl"})
        EXPECT_TRUE(QFileInfo::exists(definitions + '/' + name)) << name;
    EXPECT_EQ(testsupport::readFile(definitions + QStringLiteral("/tableplayer.xsl")), "<mine/>");
    const QString saved = user.DataFolder() + QStringLiteral("/XML/");
    for (const auto& [name, root] :
         {std::pair{"teams.xml", "table"}, std::pair{"players.xml", "tableplayer"}}) {
        const QString document = saved + name;
        EXPECT_TRUE(testsupport::isValidXml(document)) << name;
        EXPECT_TRUE(testsupport::readFile(document).contains(
            QStringLiteral("<!DOCTYPE %1 SYSTEM \"%1.dtd\"").arg(root).toUtf8()))
            << name;
        const QString styleSheet = saved + root + QStringLiteral(".xsl");
        xmlDocPtr sheet = xmlReadFile(styleSheet.toUtf8().constData(), nullptr, XML_PARSE_NONET);
        EXPECT_NE(sheet, nullptr) << styleSheet.toStdString();
        xmlFreeDoc(sheet);
    }
}
