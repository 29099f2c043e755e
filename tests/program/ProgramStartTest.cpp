#include "AtomicFile.h"
#include "KilledReplacement.h"
#include "ProgramTestSupport.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "MessageForm.h"
#include "ProgramFolder.h"
#include "shell/Application.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"
#include "shell/startup/SplashForm.h"
#include "WindowMessage.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QToolBar>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

// Tells, when the program frees it, whether the data library was still bound.
class LeagueProbe : public TLeagueDataExpanded {
public:
    LeagueProbe(const std::string& file, bool& boundAtRelease)
        : TLeagueDataExpanded(file), boundAtRelease_(boundAtRelease) {}
    ~LeagueProbe() override { boundAtRelease_ = GetDataInterface().IsValid(); }

private:
    bool& boundAtRelease_;
};

// What the status bar names: the season and the league.
QString namedLeague(const TFenetrePrincipale& window) {
    const auto* season = window.findChild<QLabel*>(QStringLiteral("PanelSaison"));
    const auto* league = window.findChild<QLabel*>(QStringLiteral("PanelChampionnat"));
    return season && league ? season->text() + league->text() : QString();
}

// Chooses, in the league menu, the first league that is not the open one;
// the status bar's season and league before and after, and the entry chosen.
void ChooseAnotherLeague(TFenetrePrincipale& window, QString& before, QString& after, int& chosen) {
    before = namedLeague(window);
    const TGestLeague& catalogue = *window.Catalogue();
    const int current = catalogue.GetCurrentIndex();
    for (int entry = 1; entry <= catalogue.GetLeagueCount() && chosen == 0; ++entry) {
        const THMIMainMenu::Item* item = window.MainMenu()->FindItem(2600 + entry);
        if (entry == current || !item || !item->menuItem)
            continue;
        item->menuItem->trigger();
        chosen = catalogue.GetCurrentIndex() == entry ? entry : -1;
    }
    after = namedLeague(window);
}

// Clicks, twice, the main window's own popup item that shows the toolbar;
// the toolbar's visibility, the item's mark and the stored placement value 7
// after each click.
struct ToolbarToggles {
    bool shown[2] = {true, false};
    bool marked[2] = {true, false};
    int stored[2] = {-1, -1};
};
ToolbarToggles ToggleToolbarTwice(TFenetrePrincipale& window) {
    ToolbarToggles seen;
    const auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("m_Toolbar97"));
    QAction* item = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Show the toolbar"))
            item = action;
    if (!toolbar || !item)
        return seen;
    for (int click = 0; click < 2; ++click) {
        item->trigger();
        seen.shown[click] = toolbar->isVisibleTo(&window);
        seen.marked[click] = item->isChecked();
        seen.stored[click] = programObjects().settings->GetWindowPlacement(7);
    }
    return seen;
}

// The versions of the outside libraries that the start-up wrote to the
// program's trace log: the data of its records of module 1 numbered 5, 2, 1.
QStringList tracedLibraryVersions(const QString& programFolder) {
    QFile log(programFolder + QStringLiteral("/brezol.log"));
    QStringList versions;
    if (!log.open(QIODevice::ReadOnly))
        return versions;
    while (!log.atEnd()) {
        const QList<QByteArray> fields = log.readLine().trimmed().split(' ');
        if (fields.size() == 7 && fields[1] == "1" && fields[2] == "5" && fields[3] == "2" &&
            fields[4] == "1") {
            QByteArray text = QByteArray::fromHex(fields[6]);
            if (text.endsWith('\0'))
                text.chop(1);
            versions << QString::fromLatin1(text);
        }
    }
    return versions;
}

} // namespace

TEST(ProgramStart, OpensASampleLeagueAndAnswersASecondInstance) {
    programApplication();
    ProgramUser user;
    user.PrepareRun(QStringLiteral("English"));
    SplashSteps splash;
    qApp->installEventFilter(&splash);
    ModalBoxCloser quitAnswer(ModalResult::Yes);

    int teams = 0;
    int lateGameItems = 0;
    int matchdayLimit = -1;
    QStringList topMenus;
    bool hasExitButton = false;
    QString leagueBefore;
    QString leagueAfter;
    int chosenEntry = 0;
    bool boundAtRelease = false;
    bool restored = false;
    int secondExit = -1;
    ToolbarToggles toolbarToggles;
    QProcess second;
    QString programName;
    // An export of two files that an earlier run was killed in, between them.
    const testsupport::TempFolder exports;
    const auto cutExport = [&](const QByteArray& bytes) {
        return std::vector<platform::FileToSave>{
            {exports.filePath(QStringLiteral("a.lge")), bytes},
            {exports.filePath(QStringLiteral("a1.tea")), bytes}};
    };
    ASSERT_TRUE(platform::saveFilesAtomically(cutExport("old")));
    const auto killed = [&] {
        testsupport::dieBeforeReplacement(2);
        platform::saveFilesAtomically(cutExport("new"));
        std::_Exit(0);
    };
    EXPECT_EXIT(killed(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(testsupport::readFile(exports.filePath(QStringLiteral("a1.tea"))), "old");
    pollUntil([&] {
        TFenetrePrincipale* window = mainWindow();
        if (!window || window->IsBusy())
            return false;
        programName = QCoreApplication::applicationName();
        for (const QAction* menu : window->menuBar()->actions())
            topMenus << menu->text();
        hasExitButton = window->ButtonBar() && window->ButtonBar()->FindButton(1) &&
                        window->ButtonBar()->FindButton(1)->button;
        TOpenLeague& open = openLeague();
        if (open.league)
            teams = open.league->GetTeamsCount();
        lateGameItems = window->MenuManager()->LateGamesPopup().Count();
        matchdayLimit = window->Catalogue()->GetUpperLimit(8);
        ChooseAnotherLeague(*window, leagueBefore, leagueAfter, chosenEntry);
        toolbarToggles = ToggleToolbarTwice(*window);
        if (open.league) {
            std::string file;
            open.league->GetDataFileName(file);
            open.league = std::make_unique<LeagueProbe>(file, boundAtRelease);
        }
        window->showMinimized();
        QObject::connect(&second, &QProcess::finished, window, [&, window](int code) {
            secondExit = code;
            restored = !window->isMinimized();
            window->close();
        });
        second.start(user.ProgramFolder() + QStringLiteral("/brezol"), {});
        return true;
    });

    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_SUCCESS);
    qApp->removeEventFilter(&splash);
    // The start finished the cut export.
    EXPECT_EQ(QDir(exports.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.lge", "a1.tea"}));
    EXPECT_EQ(testsupport::readFile(exports.filePath(QStringLiteral("a1.tea"))), "new");
    EXPECT_EQ(teams, 20);
    // One postponed-matchday item for each matchday a league can have.
    EXPECT_EQ(lateGameItems, matchdayLimit);
    EXPECT_GT(lateGameItems, 0);
    EXPECT_TRUE(topMenus.contains(QStringLiteral("&File"))) << topMenus.join(u',').toStdString();
    EXPECT_TRUE(hasExitButton);
    // A window without a caption of its own (the wizards) is named after the
    // program on the desktop, not after its binary.
    EXPECT_EQ(programName, QStringLiteral("Brezolant"));
    // The league chosen in the league menu is the one the status bar names.
    EXPECT_GT(chosenEntry, 0);
    EXPECT_FALSE(leagueBefore.isEmpty());
    EXPECT_NE(leagueAfter, leagueBefore);
    // The frame's popup hides the toolbar, then shows it again, and keeps the
    // choice for the next start.
    EXPECT_FALSE(toolbarToggles.shown[0]);
    EXPECT_FALSE(toolbarToggles.marked[0]);
    EXPECT_EQ(toolbarToggles.stored[0], 0);
    EXPECT_TRUE(toolbarToggles.shown[1]);
    EXPECT_TRUE(toolbarToggles.marked[1]);
    EXPECT_EQ(toolbarToggles.stored[1], 1);
    EXPECT_EQ(secondExit, 0);
    EXPECT_TRUE(restored);
    EXPECT_EQ(quitAnswer.Count(), 1);
    // The league went before the data interface that serves it.
    EXPECT_TRUE(boundAtRelease);
    EXPECT_EQ(mainWindow(), nullptr);
    // The scans and menu builds the program has, in the order of its start-up.
    EXPECT_EQ(splash.steps,
              (std::vector<int>{2704, 2701, 2705, 2706, 2707, 2708, 2709, 2702, 2703}));
    // The splash names the copyright years; the author is the about box's.
    const CApplication application;
    EXPECT_TRUE(splash.copyright.contains(QString::fromLatin1(application.CopyrightYears())))
        << splash.copyright.toStdString();
    EXPECT_FALSE(splash.copyright.contains(QString::fromLatin1(application.AuthorName())))
        << splash.copyright.toStdString();
    // The web library is loaded: its own version is traced, not the 0.0.0 of
    // a library that is missing.
    const QStringList versions = tracedLibraryVersions(user.ProgramFolder());
    const QStringList web = versions.filter(QRegularExpression(QStringLiteral("^brezolweb")));
    ASSERT_EQ(web.size(), 1) << versions.join(u',').toStdString();
    EXPECT_TRUE(web.front().contains(
        QRegularExpression(QStringLiteral("^brezolweb.dll: \\d+\\.\\d+\\.\\d+$"))))
        << web.front().toStdString();
    EXPECT_NE(web.front(), QStringLiteral("brezolweb.dll: 0.0.0"));
}

TEST(ProgramStart, EndsAfterOneErrorBoxWithoutTheWebLibrary) {
    programApplication();
    ProgramUser user;
    const testsupport::TempFolder folder;
    const QDir program(testsupport::programDir());
    for (const QString& name : program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String("brezolweb.so"))
            continue;
        ASSERT_TRUE(QFile::link(program.filePath(name), folder.filePath(name)));
    }
    platform::setProgramFolder(folder.path());
    ModalBoxCloser errorBoxes(ModalResult::OK);

    EXPECT_EQ(RunProgram({QStringLiteral("brezol")}), EXIT_FAILURE);
    platform::setProgramFolder(testsupport::programDir());
    EXPECT_EQ(errorBoxes.Count(), 1);
    ASSERT_EQ(errorBoxes.Texts().size(), 1);
    EXPECT_TRUE(errorBoxes.Texts().front().contains(QStringLiteral("brezolweb.so")))
        << errorBoxes.Texts().front().toStdString();
    EXPECT_EQ(mainWindow(), nullptr);
}
