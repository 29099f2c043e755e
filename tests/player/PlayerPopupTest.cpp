/*
 * Tests the popup menus of the player and team ranking windows over the framework's small league.
 * The tests cover which page and venue items each window offers and which are checked when it
 * opens. They also check what clicking an item does to Page, PlaceFilter, the title and the
 * exports allowed. Each window is made by its Create function from a TParam; where the tests show
 * it, the first value picks the page and the second the venue. Later tests check the French
 * titles, the text and HTML exports of two rankings, and the cards per team chart drawn to a
 * picture.
 */
#include "WindowFixture.h"

#include "FileName.h"
#include "menus/HMIPopupMenu.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "windows/framework/PagePicture.h"
#include "windows/player/ClassementButeurs.h"
#include "windows/player/ClassementDoublesTriples.h"
#include "windows/player/ClassementPointsParJoueur.h"
#include "windows/player/ClassPass.h"
#include "windows/rankings/AutreClassement.h"
#include "windows/rankings/ClassementCartonsParEquipe.h"
#include "windows/rankings/ClassementNombreRemplacements.h"
#include "windows/rankings/ClassementNotes.h"
#include "windows/rankings/ClassementPenaltys.h"
#include "windows/rankings/ClassementPenaltysRates.h"
#include "windows/rankings/ClassementPointsParEquipe.h"
#include "windows/rankings/ClassementSpectateurs.h"
#include "windows/rankings/MeilleurButeurParEquipe.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The windows' popup items over the framework's small league (matchday 1
// played, a game of it without a score: the running titles).
class PlayerPopupTest : public frameworktest::WindowFixture {
protected:
    // Builds the two values the Create functions take, with count set to match.
    static TParam Parameters(int first, int second) {
        TParam parameters;
        parameters.count = 2;
        parameters.values[0] = first;
        parameters.values[1] = second;
        return parameters;
    }
    // An item exists when the window's popup menu finds it by its number.
    static bool Has(const TFormMDITmpl& window, int item) {
        return window.PopupMenu()->FindItem(item) != nullptr;
    }
    // Triggers the item's QAction, which runs the window's handler as a click would.
    static void Click(const TFormMDITmpl& window, int item) {
        window.PopupMenu()->FindItem(item)->menuItem->trigger();
    }
    static bool Checked(const TFormMDITmpl& window, int item) {
        return window.PopupMenu()->IsChecked(item);
    }
};

TEST_F(PlayerPopupTest, TheScorersRankingItemsChooseTheRankingShown) {
    std::unique_ptr<TFormMDITmpl> window(CreateClassementButeurs(Services(), Parameters(1, 1)));
    // Page items 100, 101, 102 and 104 and the venue items. Parameters(1, 1) opens page 1, so item
    // 100 is checked.
    for (int item :
         {100, 101, 102, 104, int(TFenetreMDI::PlaceAllItem), int(TFenetreMDI::PlaceAwayItem)})
        EXPECT_TRUE(Has(*window, item)) << item;
    EXPECT_FALSE(Has(*window, 103)) << "the decisive goals have no item";
    EXPECT_TRUE(Checked(*window, 100));
    EXPECT_TRUE(window->Titre_Fenetre().startsWith("Scorers ranking on the 1st matchday - 2004/05"))
        << window->Titre_Fenetre().toStdString();

    // Page items count up from 100 for page 1, so item 101 shows page 2 and moves the check mark.
    Click(*window, 101);
    EXPECT_EQ(window->Page, 2);
    EXPECT_TRUE(Checked(*window, 101));
    EXPECT_FALSE(Checked(*window, 100));
    EXPECT_TRUE(window->windowTitle().startsWith("Penalty table on the 1st matchday"));
    // The away item sets PlaceFilter to 3, and the title then names the venue.
    Click(*window, TFenetreMDI::PlaceAwayItem);
    EXPECT_EQ(window->PlaceFilter, 3);
    EXPECT_TRUE(window->windowTitle().startsWith("Penalty table away"));
}

TEST_F(PlayerPopupTest, TheDecisiveGoalsAndProductivityOpenWithoutRankingItems) {
    // Kind 8 with Parameters(4, 4) opens the decisive goals, and kind 34 with Parameters(6, 1)
    // opens the productivity. Neither has page items, yet both offer the venue items.
    for (const auto& [kind, parameters] :
         {std::pair{8, Parameters(4, 4)}, std::pair{34, Parameters(6, 1)}}) {
        std::unique_ptr<TFormMDITmpl> window(kind == 8
                                                 ? CreateClassementButeurs(Services(), parameters)
                                                 : CreateScorersByKind(Services(), parameters));
        EXPECT_FALSE(Has(*window, 100)) << kind;
        EXPECT_TRUE(Has(*window, TFenetreMDI::PlaceHomeItem)) << kind;
        EXPECT_EQ(window->PlaceFilter, 1) << "the type is no venue";
        EXPECT_EQ(window->HelpTopic, kind == 8 ? 2009u : 2010u);
    }
}

TEST_F(PlayerPopupTest, TheMultipleGoalsItemsChooseTheGroupAndTheirOutputs) {
    std::unique_ptr<TFormMDITmpl> window(
        CreateClassementDoublesTriples(Services(), Parameters(0, 0)));
    // Parameters(0, 0) still opens page 1.
    EXPECT_EQ(window->Page, 1);
    EXPECT_TRUE(window->CanSaveAsXML());
    EXPECT_FALSE(window->CanSaveAsText());
    // Item 102 shows page 3, which drops the XML saving that page 1 allows.
    Click(*window, 102);
    EXPECT_EQ(window->Page, 3);
    EXPECT_TRUE(Checked(*window, 102));
    EXPECT_FALSE(window->CanSaveAsXML()) << "page 3 has no XML";
    EXPECT_TRUE(window->windowTitle().startsWith("Table of quadruple goals on the 1st"));
}

TEST_F(PlayerPopupTest, ThePassesPopupIsTheVenues) {
    std::unique_ptr<TFormMDITmpl> window(CreateClassPass(Services(), Parameters(1, 2)));
    // Three items: the venues alone, with no page items. Parameters(1, 2) checks the home item.
    EXPECT_EQ(window->PopupMenu()->Count(), 3);
    EXPECT_TRUE(Checked(*window, TFenetreMDI::PlaceHomeItem));
    EXPECT_EQ(window->HelpTopic, 2015u);
    EXPECT_TRUE(window->Titre_Fenetre().startsWith("Table of passes at home on the 1st"))
        << window->Titre_Fenetre().toStdString();
}

// Opened on another page and venue than the first, only the items shown are checked.
TEST_F(PlayerPopupTest, AWindowOpenedOnAnotherPageAndVenueChecksOnlyThoseItems) {
    struct Case {
        TFormMDITmpl* window;
        std::vector<int> pageItems;
        int checkedPage;
    };
    // The windows are made here, and each is owned by a unique_ptr in the loop below, which
    // deletes it after its checks.
    const Case cases[] = {
        {CreateClassementButeurs(Services(), Parameters(2, 3)), {100, 101, 102, 104}, 101},
        {CreateClassementDoublesTriples(Services(), Parameters(2, 3)), {100, 101, 102}, 101},
        {CreateClassPass(Services(), Parameters(1, 3)), {}, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TFormMDITmpl> window(c.window);
        for (int item : c.pageItems)
            EXPECT_EQ(Checked(*window, item), item == c.checkedPage)
                << window->StyleKind << " " << item;
        // Walks the venue items by number from PlaceAllItem to PlaceAwayItem, taking their numbers
        // as consecutive. Only the away item, chosen by the second value 3, may be checked.
        for (int venue = TFenetreMDI::PlaceAllItem; venue <= TFenetreMDI::PlaceAwayItem; ++venue)
            EXPECT_EQ(Checked(*window, venue), venue == TFenetreMDI::PlaceAwayItem)
                << window->StyleKind << " venue " << venue;
    }
}

TEST_F(PlayerPopupTest, TheResultTablesOfferOneMatchdayItemPerPlayedMatchday) {
    TParam parameters = Parameters(9, 3);
    // values[2] is 2, beyond the one played matchday, so item 301 is checked and no item 302
    // exists.
    parameters.values[2] = 2;
    std::unique_ptr<TFormMDITmpl> window(CreateAutreClassement(Services(), parameters));
    // Page items 100 to 103, and matchday items from 300 upward, here 300 and 301 only.
    for (int item : {100, 101, 102, 103, 300, 301})
        EXPECT_TRUE(Has(*window, item)) << item;
    EXPECT_FALSE(Has(*window, 302)) << "one matchday played";
    EXPECT_TRUE(Checked(*window, 102));
    EXPECT_TRUE(Checked(*window, 301)) << "a matchday out of range opens the last played";
    // Item 103 switches to page 4, the goals gap table; the title keeps the matchday and the
    // venue.
    Click(*window, 103);
    EXPECT_EQ(window->Page, 4);
    EXPECT_TRUE(window->windowTitle().startsWith("Goals gap table on last matchday (1st) at home"))
        << window->windowTitle().toStdString();
}

TEST_F(PlayerPopupTest, ThePenaltiesPageItemsSwitchTheTableShown) {
    // Parameters(0, 9) opens page 1 with PlaceFilter 1.
    std::unique_ptr<TFormMDITmpl> window(CreateClassementPenaltys(Services(), Parameters(0, 9)));
    EXPECT_EQ(window->Page, 1);
    EXPECT_EQ(window->PlaceFilter, 1);
    EXPECT_TRUE(Checked(*window, 100));
    Click(*window, 101);
    EXPECT_TRUE(Checked(*window, 101));
    EXPECT_FALSE(Checked(*window, 100));
    EXPECT_TRUE(window->windowTitle().startsWith("Table of conceded penalties"))
        << window->windowTitle().toStdString();
}

// The rankings' own French titles (the league is not over: the running
// ones) and page captions.
TEST_F(PlayerPopupTest, TheRankingsTakeTheirFrenchTitlesAndCaptions) {
    // Selects the tests' French language, from which every title below is taken.
    SelectLanguage("brezolfr");
    using Creator = TFormMDITmpl* (*)(const TWindowServices&, const TParam&);
    const std::pair<Creator, const char*> windows[] = {
        {CreateClassementPenaltys, "Classement des penalties marqués"},
        {CreateClassementPenaltysRates, "Classement des penalties ratés"},
        {CreateMeilleurButeurParEquipe, "Classement du meilleur buteur par équipe"},
        {CreateClassementPointsParEquipe, "Classement des points par équipe"},
        {CreateClassementPointsParJoueur, "Classement des points des joueurs"},
        {CreateClassementNotes, "Classement des notes des rencontres"},
        {CreateClassementSpectateurs, "Classement du nombre moyen de spectateurs"},
        {CreateClassementNombreRemplacements, "Classement du nombre total de joueurs utilisés"},
    };
    for (const auto& [create, title] : windows) {
        std::unique_ptr<TFormMDITmpl> window(create(Services(), Parameters(1, 1)));
        EXPECT_TRUE(window->Titre_Fenetre().startsWith(QString::fromUtf8(title)))
            << window->Titre_Fenetre().toStdString();
    }
    // Parameters(2, 1) opens the goalkeepers' page, and item 100, which leads back to page 1,
    // carries its French caption.
    std::unique_ptr<TFormMDITmpl> marks(
        CreateClassementPointsParJoueur(Services(), Parameters(2, 1)));
    EXPECT_TRUE(marks->Titre_Fenetre().startsWith("Classement des points des gardiens"));
    EXPECT_EQ(marks->PopupMenu()->FindItem(100)->menuItem->text(), "Joueur de champs");
    std::unique_ptr<TFormMDITmpl> results(CreateAutreClassement(Services(), Parameters(0, 1)));
    EXPECT_EQ(results->PopupMenu()->FindItem(103)->menuItem->text(),
              QString::fromUtf8("Différence de buts"));
}

// A team ranking without a row (no game given a mark) writes its title and
// no text of its own in the text and HTML exports: the window hands the
// table no text for that case, which is not the language's own name.
TEST_F(PlayerPopupTest, AnEmptyTeamRankingWritesNoEmptyTextInItsExports) {
    // Sets the mark of matchday 1's first game to one past GetMarkGame(1); the test expects the
    // ranking to have no row after this.
    league_->SetMarkMatch(1, 1, std::int16_t(league_->GetMarkGame(1) + 1));
    std::unique_ptr<TFormMDITmpl> window(CreateClassementNotes(Services(), Parameters(1, 0)));
    testsupport::TempFolder folder;
    const QString text = folder.filePath(QStringLiteral("marks.txt"));
    const QString html = folder.filePath(QStringLiteral("marks.html"));
    window->SaveAsText(text);
    window->SaveAsHTML(html);
    const QByteArray written = testsupport::readFile(text);
    // The text export still begins with the ranking's title.
    EXPECT_TRUE(written.startsWith("Mark table")) << written.data();
    EXPECT_FALSE(written.contains("English")) << written.data();
    EXPECT_FALSE(testsupport::readFile(html).contains("English"));
}

// The missed penalties page writes a player's matchdays in HTML joined by a
// comma and a non-breaking space, so that the list never breaks in a cell.
TEST_F(PlayerPopupTest, TheMissedPenaltiesHtmlJoinsThePlayersMatchdays) {
    using Setter = void (*)(LeagueHandle, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                            std::int16_t);
    using GameSetter =
        void (*)(LeagueHandle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
    // Looks each setter up by name among the league library's exports and calls it on the league's
    // handle.
    const auto missed = exportOf<Setter>("SetMissedPenaltyName");
    const LeagueHandle handle = league_->GetLeagueHandle();
    // Matchday 2: the teams of matchday 1's first game meet again, 1 - 0.
    const int home = league_->GetGameTeam(1, 1, 1);
    const int away = league_->GetGameTeam(1, 1, 2);
    exportOf<GameSetter>("SetCalendarMatch")(handle, 2, 1, std::int16_t(away), std::int16_t(home));
    exportOf<GameSetter>("SetFixtures")(handle, 2, 1, 1, 0);
    // Side 1 on matchday 1 and side 2 on matchday 2 are the same team, home and then away, so one
    // player gets both misses.
    missed(handle, 1, 1, 1, 1, 1);
    missed(handle, 2, 1, 2, 1, 1);
    // Matchday 2 now counts as played, so the ranking covers it.
    ASSERT_EQ(league_->GetLastDay(), 2);
    std::unique_ptr<TFormMDITmpl> window(
        CreateClassementPenaltysRates(Services(), Parameters(1, 1)));
    testsupport::TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("missed.html"));
    window->SaveAsHTML(file);
    const QByteArray html = testsupport::readFile(file);
    // One cell holds "(2)" and another holds the two matchdays, each joined by &nbsp; after the
    // comma.
    EXPECT_TRUE(html.contains("&nbsp;(2)&nbsp;</td>")) << html.data();
    EXPECT_TRUE(html.contains("&nbsp;(1st,&nbsp;2nd)&nbsp;</td>")) << html.data();
}

// The cards per team window's chart: yellow or red cards only, never on the
// fair-play page, without text or XML; a team whose game was not played
// gets grey cells.
TEST_F(PlayerPopupTest, TheCardsChartModeShowsEveryTeamsMatchdays) {
    using Window = TClassementCartonsParEquipe;
    std::unique_ptr<TFormMDITmpl> made(
        CreateClassementCartonsParEquipe(Services(), Parameters(1, 1)));
    auto& window = static_cast<Window&>(*made);
    // The window opens in table mode.
    EXPECT_TRUE(Checked(window, Window::TableMode));
    Click(window, Window::ChartMode);
    EXPECT_EQ(window.ShownMode(), Window::ChartMode);
    EXPECT_TRUE(Checked(window, Window::ChartMode));
    // Page 3's item, 102, is disabled while the chart shows.
    EXPECT_FALSE(window.PopupMenu()->IsEnabled(102)) << "no fair-play chart";
    EXPECT_FALSE(window.CanSaveAsText());
    EXPECT_FALSE(window.CanSaveAsXML());
    EXPECT_TRUE(window.windowTitle().startsWith("Yellow cards per team chart"))
        << window.windowTitle().toStdString();
    EXPECT_FALSE(DrawPagePicture(window).isNull());
    testsupport::TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("chart.html"));
    window.SaveAsHTML(file);
    const QByteArray html = testsupport::readFile(file);
    // Matchday 1: one game played, the other not (its two teams grey).
    EXPECT_EQ(html.count("class=\"clsTableDay\">&nbsp;1&nbsp;"), 1) << html.data();
    EXPECT_EQ(html.count("class=\"clsTableNotPlayed\""), 2) << html.data();
    EXPECT_EQ(html.count("class=\"clsTableTotal\""), 4);

    // Item 101 keeps chart mode and switches it to red cards.
    Click(window, 101);
    EXPECT_EQ(window.ShownMode(), Window::ChartMode);
    EXPECT_TRUE(window.windowTitle().startsWith("Red cards per team chart"));
    // Back in table mode the fair-play page and the text export return. On page 3 the chart item
    // is disabled.
    Click(window, Window::TableMode);
    EXPECT_TRUE(window.PopupMenu()->IsEnabled(102));
    EXPECT_TRUE(window.CanSaveAsText());
    Click(window, 102);
    EXPECT_FALSE(window.PopupMenu()->IsEnabled(Window::ChartMode)) << "page 3 has no chart";
}

// Over the 38 matchdays of the full-event season the header numbers of the
// chart stay inside their cells: a white column is left on each side of
// every cell border, so that "10" and "11" never run into each other.
TEST_F(PlayerPopupTest, TheCardsChartHeaderNumbersKeepApartOverAFullSeason) {
    using Window = TClassementCartonsParEquipe;
    // Replaces the small league with the sample full season; the window made next reads league_.
    league_ = std::make_unique<TLeagueDataExpanded>(
        platform::toFileName(testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp")),
        environment_->settings.get());
    ASSERT_EQ(league_->GetLastDay(), 38);
    std::unique_ptr<TFormMDITmpl> made(
        CreateClassementCartonsParEquipe(Services(), Parameters(1, 1)));
    Click(*made, Window::ChartMode);
    const QImage picture = DrawPagePicture(*made);
    // A pixel counts as ink when its gray level is under 128.
    const auto dark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    // The grid: its rows start with a long black line; its borders are the
    // columns black from the top line down to the bottom one.
    std::vector<int> lines;
    for (int y = 0; y < picture.height(); ++y) {
        int black = 0;
        for (int x = 0; x < picture.width(); ++x)
            black += dark(x, y) ? 1 : 0;
        // A row with more than half its pixels dark is a grid line. The first and last are the
        // grid's top and bottom.
        if (black > picture.width() / 2)
            lines.push_back(y);
    }
    ASSERT_GE(lines.size(), 2u);
    const int top = lines.front();
    const int bottom = lines.back();
    std::vector<int> borders;
    for (int x = 0; x < picture.width(); ++x) {
        bool whole = true;
        // A column is a border only if it is dark on every row from the top line down to just
        // above the bottom one.
        for (int y = top; y < bottom && whole; ++y)
            whole = dark(x, y);
        if (whole)
            borders.push_back(x);
    }
    ASSERT_EQ(borders.size(), 39u) << "one border before each of the 38 cells and one after";
    // The span is taken as 20 rows, so a 400-pixel span gives a 20-pixel band above the top line
    // for the header.
    const int band = (bottom - top) / 20; // a row's height: the header's band
    // Each border column and its neighbour on each side must stay white across the header band, or
    // a number touches the border.
    for (const int border : borders)
        for (int x = border - 1; x <= border + 1; ++x)
            for (int y = top - band; y < top; ++y)
                EXPECT_FALSE(dark(x, y)) << "header ink at x " << x << ", y " << y;
}

} // namespace
