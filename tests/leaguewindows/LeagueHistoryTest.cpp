#include "CodePage.h"
#include "PublishedTables.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"
#include "ShownMdiTitle.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/PagePicture.h"
#include "windows/league/FormHistory.h"

#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace tabletest {
namespace {

class LeagueHistoryTest : public TableWindowTest {
protected:
    // The real season, renamed as the season firstYear/firstYear + 1.
    std::unique_ptr<TLeagueDataExpanded> SeasonAs(const QString& fixture, int firstYear) {
        TSeasonReader reader;
        std::optional<TSeason> season =
            reader.Read(testsupport::fixturePath(QStringLiteral("seasons/") + fixture));
        EXPECT_TRUE(season);
        season->firstYear = firstYear;
        season->secondYear = firstYear + 1;
        seasons_.push_back(*season);
        const QString fileName = NewFileName();
        QString error;
        EXPECT_TRUE(ConvertSeason(*season, "Spain", {2, 10, 9, 7}, fileName, *writer_, error))
            << error.toStdString();
        return OpenFile(fileName);
    }
    // Spain 2015/16 as 2013/14, England 2011/12 as 2014/15 (entered in the
    // catalogue as seasons of the same league) and Spain 2015/16 as the open
    // season 2015/16.
    std::unique_ptr<TLeagueDataExpanded> ThreeSeasons() {
        auto open = SeasonAs(QStringLiteral("es-2015-16.txt"), 2015);
        std::string league;
        open->GetLeagueName(league);
        int year = 2013;
        for (const char* fixture : {"es-2015-16.txt", "en-2011-12.txt"}) {
            auto earlier = SeasonAs(QString::fromLatin1(fixture), year);
            std::string file;
            earlier->GetDataFileName(file);
            Catalogue().AddCatalogueEntry(std::uint16_t(year), std::uint16_t(year + 1),
                                          QStringLiteral("Spain"), league, false, "", file, "", "");
            ++year;
        }
        Catalogue().TranslateCatalogue();
        return open;
    }
    TFormHistory& Window(TLeagueDataExpanded& league, int kind) {
        return static_cast<TFormHistory&>(MakeWindow(CreateHistoryWindow, league, {kind}));
    }
    // The holders of a season, joined as the chart writes them.
    static QString Holders(const TLeagueHistory& history, int season) {
        return history.ChartEntries().at(std::size_t(season - 1)).holders;
    }
    std::vector<TSeason> seasons_;
};

// The holders of a published table's extreme, names joined in alphabetical order.
template <std::size_t N, typename Field>
std::pair<int, QString> Extreme(const PublishedRow (&table)[N], Field field, bool largest) {
    int best = field(table[0]);
    for (const PublishedRow& row : table)
        best = largest ? std::max(best, field(row)) : std::min(best, field(row));
    QStringList names;
    for (const PublishedRow& row : table)
        if (field(row) == best)
            names << QString::fromUtf8(row.team);
    names.sort();
    return {best, names.join(QStringLiteral(", "))};
}

TEST_F(LeagueHistoryTest, RecordsAndTheirHoldersOverThreeSeasons) {
    auto open = ThreeSeasons();
    struct Case {
        int kind;
        std::function<int(const PublishedRow&)> field;
        bool largest;
    } cases[] = {
        {TLeagueHistory::BestAttack, [](const PublishedRow& r) { return r.goalsFor; }, true},
        {TLeagueHistory::BestDefense, [](const PublishedRow& r) { return r.goalsAgainst; }, false},
        {TLeagueHistory::WorstAttack, [](const PublishedRow& r) { return r.goalsFor; }, false},
        {TLeagueHistory::MostWins, [](const PublishedRow& r) { return r.won; }, true},
        {TLeagueHistory::MostTies, [](const PublishedRow& r) { return r.drawn; }, true},
        {TLeagueHistory::FewestDefeats, [](const PublishedRow& r) { return r.lost; }, false},
        {TLeagueHistory::BestGoalDifference,
         [](const PublishedRow& r) { return r.goalsFor - r.goalsAgainst; }, true},
    };
    for (const Case& c : cases) {
        TFormHistory& window = Window(*open, c.kind);
        const TLeagueHistory& history = window.History();
        ASSERT_EQ(history.SeasonCount(), 3) << c.kind;
        const std::vector<TLeagueHistory::ChartEntry> entries = history.ChartEntries();
        ASSERT_EQ(entries.size(), 3u) << c.kind;
        EXPECT_EQ(entries[0].label, QStringLiteral("2013/2014"));
        EXPECT_EQ(entries[2].label, QStringLiteral("2015/2016"));
        const auto spainBest = Extreme(spain, c.field, c.largest);
        const auto englandBest = Extreme(england, c.field, c.largest);
        EXPECT_EQ(entries[0].value, spainBest.first) << c.kind;
        EXPECT_EQ(entries[0].holders, spainBest.second) << c.kind;
        EXPECT_EQ(entries[1].value, englandBest.first) << c.kind;
        EXPECT_EQ(entries[1].holders, englandBest.second) << c.kind;
        EXPECT_EQ(entries[2].holders, spainBest.second) << c.kind;
    }
    // The champions and their points.
    const TLeagueHistory& leaders = Window(*open, TLeagueHistory::LeaderPoints).History();
    EXPECT_EQ(Holders(leaders, 1), QStringLiteral("FC Barcelona"));
    EXPECT_EQ(leaders.ChartEntries()[1].value, 89);
    EXPECT_EQ(Holders(leaders, 2), QStringLiteral("Manchester City"));
    EXPECT_EQ(leaders.ChartEntries()[2].value, 91);
}

TEST_F(LeagueHistoryTest, RatesAreRoundedHalfToEvenPerSeason) {
    auto open = ThreeSeasons();
    for (int kind : {TLeagueHistory::HomeWinRate, TLeagueHistory::TieRate,
                     TLeagueHistory::AwayWinRate, TLeagueHistory::NoGoalRate}) {
        const TLeagueHistory& history = Window(*open, kind).History();
        ASSERT_EQ(history.SeasonCount(), 3);
        // Seasons in gathering order: Spain (2013), England, Spain (open).
        for (int season = 1; season <= 3; ++season) {
            const TSeason& text = seasons_.at(season == 1 ? 1 : season == 2 ? 2 : 0);
            int count = 0;
            for (const TSeasonGame& game : text.games) {
                const bool counted =
                    kind == TLeagueHistory::HomeWinRate   ? game.homeGoals > game.awayGoals
                    : kind == TLeagueHistory::TieRate     ? game.homeGoals == game.awayGoals
                    : kind == TLeagueHistory::AwayWinRate ? game.homeGoals < game.awayGoals
                                                          : game.homeGoals + game.awayGoals == 0;
                count += counted ? 1 : 0;
            }
            // The default rounding mode rounds halves to even.
            const double expected = std::nearbyint(count * 100.0 / double(text.games.size()));
            EXPECT_EQ(history.Value(season), expected) << kind << " season " << season;
        }
    }
    // Goals per game of the open season, against the text.
    int goals = 0;
    for (const TSeasonGame& game : seasons_[0].games)
        goals += game.homeGoals + game.awayGoals;
    const TLeagueHistory& average = Window(*open, TLeagueHistory::GoalsPerGame).History();
    EXPECT_DOUBLE_EQ(average.Value(3), double(goals) / 380);
    // The changes of leader of the open season, from its table after each matchday.
    int changes = 0;
    int leader = 0;
    for (int d = 1; d <= 38; ++d) {
        TStandings rows;
        TTeamOrder order;
        open->ComputeStandings(rows, order, 1, d, d, AllGames);
        changes += d >= 2 && order.front() != leader ? 1 : 0;
        leader = order.front();
    }
    EXPECT_EQ(Window(*open, TLeagueHistory::LeaderChanges).History().Value(3), changes);
    // No crowds and no cards in these seasons: no value.
    EXPECT_EQ(Window(*open, TLeagueHistory::CrowdsAverage).History().ChartEntries().size(), 0u);
    EXPECT_EQ(Window(*open, TLeagueHistory::YellowCardsAverage).History().Value(1), -1);
}

// The value labels take the team window's colours: the largest value the
// win colour, the smallest the defeat colour, as on every other chart.
TEST_F(LeagueHistoryTest, TheLargestValueTakesTheWinColourAndTheSmallestTheDefeatColour) {
    auto open = ThreeSeasons();
    TPrmSoftwareBase& settings = *environment_->settings;
    settings.SetColor(2, 4, 0x34EE12); // win
    settings.SetColor(2, 6, 0x9910CC); // defeat
    // Goals per game: England 2011/12 (2.81) above both Spanish seasons (2.74).
    const QImage page = DrawPagePicture(Window(*open, TLeagueHistory::GoalsPerGame))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // The columns in which a colour shows: first and last.
    const auto columns = [&page](std::uint32_t colour) {
        const QRgb rgb = ColorRefToQColor(colour).rgb();
        std::pair<int, int> span{-1, -1};
        for (int x = 0; x < page.width(); ++x)
            for (int y = 0; y < page.height(); ++y)
                if (page.pixel(x, y) == rgb) {
                    span = {span.first < 0 ? x : span.first, x};
                    break;
                }
        return span;
    };
    // Seasons left to right: Spain (smallest), England (largest), Spain.
    const auto largest = columns(0x34EE12);
    const auto smallest = columns(0x9910CC);
    ASSERT_GE(largest.first, 0);
    ASSERT_GE(smallest.first, 0);
    EXPECT_LT(smallest.first, largest.first);
    EXPECT_GT(smallest.second, largest.second);
}

TEST_F(LeagueHistoryTest, NoEarlierSeasonGivesNoData) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    auto league = Open(small);
    TFormHistory& window = Window(*league, TLeagueHistory::BestAttack);
    EXPECT_EQ(window.History().SeasonCount(), 0);
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("No data.")));
    const QString page = out_.filePath(QStringLiteral("history.html"));
    window.SaveAsHTML(page);
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("No data."));
    // A kind outside 1-26 shows goals per game.
    EXPECT_EQ(Window(*league, 99).History().RecordKind(), 1);
    EXPECT_EQ(Window(*league, 99).HelpTopic, 2031u);
}

// Fitted to a short history, the window is still as wide as its frame needs
// to show the whole title, and no wider than the workspace.
TEST_F(LeagueHistoryTest, TheWindowFittedToItsPageShowsItsWholeTitleWithinTheWorkspace) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    auto league = Open(small);
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    for (const int workspace : {900, 300}) {
        SCOPED_TRACE(workspace);
        main.resize(workspace, 500);
        main.show();
        TFormHistory& window = Window(*league, TLeagueHistory::BestAttack);
        QMdiSubWindow* frame = area->addSubWindow(window_.release());
        window.show();
        window.RefreshCaption();
        window.ZonePaintPaint();
        if (workspace == 900)
            EXPECT_EQ(testsupport::ShownMdiTitle(*frame).toStdString(),
                      frame->windowTitle().toStdString());
        else
            EXPECT_EQ(frame->geometry().right(), area->viewport()->rect().right());
        delete frame;
    }
}

TEST_F(LeagueHistoryTest, ExcludedTeamsHoldNoRecordAndTiesShareIt) {
    // Two seasons of the small league: in the earlier one team 4 is
    // excluded; teams 1 and 2 win all their games against 3 and 4 and draw
    // each other.
    SmallLeague earlier;
    earlier.games = RoundRobin({{1, 1},
                                {2, 0},
                                {3, 0},
                                {2, 0},
                                {2, 0},
                                {3, 0},
                                {1, 1},
                                {0, 2},
                                {0, 3},
                                {0, 2},
                                {0, 2},
                                {0, 3}});
    earlier.withdrawals = {{4, 254}};
    AddSeason(earlier, 2018);
    SmallLeague open = earlier;
    open.withdrawals.clear();
    auto league = Open(open);
    const TLeagueHistory& fewest = Window(*league, TLeagueHistory::FewestWins).History();
    ASSERT_EQ(fewest.SeasonCount(), 2);
    // Excluded team 4 won nothing but holds nothing; team 3 holds it. In the
    // open season team 3 beat team 4 twice.
    EXPECT_EQ(Holders(fewest, 1), QStringLiteral("Team 3"));
    EXPECT_EQ(Holders(fewest, 2), QStringLiteral("Team 4"));
    const TLeagueHistory& unbeaten = Window(*league, TLeagueHistory::NoHomeDefeat).History();
    EXPECT_EQ(Holders(unbeaten, 1), QStringLiteral("Team 1, Team 2"));
    EXPECT_EQ(unbeaten.ChartEntries()[0].value, 2);
}

} // namespace
} // namespace tabletest
