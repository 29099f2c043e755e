#include "ConsWindowFixture.h"
#include "TeamName.h"
#include "windows/consult/ConsMatchSheet.h"

#include "menus/HMIPopupMenu.h"
#include "windows/framework/PagePicture.h"

#include <cstring>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace tabletest {
namespace {

// The lines of a view's text export by team: "Team: first" and the
// following lines indented under it.
std::map<QString, QStringList> LinesByTeam(const QStringList& lines) {
    std::map<QString, QStringList> teams;
    QString team;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char(' '))) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            team = line.left(colon);
            teams[team] << line.mid(colon + 2);
        } else {
            teams[team] << line.trimmed();
        }
    }
    return teams;
}

// The events of matchday 30 in the season text, per team.
struct TeamEvents {
    std::multiset<QString> goals; // "scorer|minute|added|kind"
    std::map<QString, TMatchMinute> firstYellows;
    std::set<QString> sentOff;
};

// A person's name as the league holds it (29 characters at most).
QString LeagueName(const QString& name) {
    return platform::fromAnsi(ShortName(name, 29));
}

std::map<QString, TeamEvents> SeasonEvents(const TFullSeason& season, int matchday) {
    std::map<QString, TeamEvents> teams;
    for (std::size_t n = 0; n < season.events.size(); ++n) {
        const TSeasonGame& game = season.season.games[n];
        if (game.matchday != matchday)
            continue;
        for (int side : {Home, Away}) {
            TeamEvents& team = teams[platform::fromAnsi(
                SampleClubName(side == Home ? game.homeTeam : game.awayTeam))];
            const TSideEvents& events = season.events[n].sides[std::size_t(side)];
            for (const TGoalEvent& goal : events.goals)
                team.goals.insert(QStringLiteral("%1|%2|%3|%4")
                                      .arg(LeagueName(goal.scorer))
                                      .arg(goal.time.minute)
                                      .arg(goal.time.added)
                                      .arg(goal.ownGoal   ? 2
                                           : goal.penalty ? 1
                                                          : 0));
            for (const TCardEvent& card : events.cards) {
                const QString player = LeagueName(card.player);
                if (card.kind != TCardKind::Red) {
                    auto [at, added] = team.firstYellows.emplace(player, card.time);
                    if (!added && card.time < at->second)
                        at->second = card.time;
                }
                if (card.kind != TCardKind::Yellow)
                    team.sentOff.insert(player);
            }
        }
    }
    return teams;
}

TEST_F(ConsWindowTest, ScorersOfAMatchdayAgreeWithTheSeasonText) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    const auto expected = SeasonEvents(*season, 30);
    TCons* window = Window(4, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 4);
    const auto teams = LinesByTeam(ViewLines(Export(false)));
    ASSERT_EQ(teams.size(), 20u);
    // "Name (12°, 90° p.k. (+3))": one line per scorer, each goal's minute,
    // kind and added minutes.
    const QRegularExpression run(QStringLiteral("^(.+?) \\((.+)\\)$"));
    const QRegularExpression goal(
        QStringLiteral("^(\\d+)°( p\\.k\\.| a\\.o\\.t\\.)?(?: \\(\\+(\\d+)\\))?$"));
    for (const auto& [team, lines] : teams) {
        ASSERT_TRUE(expected.count(team)) << team.toStdString();
        std::multiset<QString> goals;
        std::set<QString> scorers;
        for (const QString& line : lines) {
            if (line == QLatin1String("none"))
                continue;
            const auto runMatch = run.match(line);
            ASSERT_TRUE(runMatch.hasMatch()) << line.toStdString();
            EXPECT_TRUE(scorers.insert(runMatch.captured(1)).second)
                << "one line per scorer: " << line.toStdString();
            for (const QString& part : runMatch.captured(2).split(QStringLiteral(", "))) {
                const auto goalMatch = goal.match(part);
                ASSERT_TRUE(goalMatch.hasMatch()) << part.toStdString();
                const QString kind = goalMatch.captured(2);
                goals.insert(QStringLiteral("%1|%2|%3|%4")
                                 .arg(runMatch.captured(1), goalMatch.captured(1))
                                 .arg(goalMatch.captured(3).toInt())
                                 .arg(kind.isEmpty()                    ? 0
                                      : kind.contains(QLatin1Char('p')) ? 1
                                                                        : 2));
            }
        }
        EXPECT_EQ(goals, expected.at(team).goals) << team.toStdString();
        EXPECT_EQ(lines.front() == QLatin1String("none"), goals.empty()) << team.toStdString();
    }
    // HTML: one scorer cell per scorer line, one "none" cell per team without.
    const QByteArray html = Export(true);
    int scorerLines = 0;
    int none = 0;
    for (const auto& [team, lines] : teams)
        (lines.front() == QLatin1String("none") ? none : scorerLines) += int(lines.size());
    EXPECT_EQ(html.count("<td class=\"clsScorers\">"), scorerLines);
    EXPECT_EQ(html.count("<td class=\"clsScorersNone\">&nbsp;none&nbsp;</td>"), none);
}

TEST_F(ConsWindowTest, CardsOfAMatchdayAgreeWithTheSeasonText) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    const auto expected = SeasonEvents(*season, 30);
    const QRegularExpression card(
        QStringLiteral("^(.+?)(?: \\((\\d+)°(?: \\(\\+(\\d+)\\))?\\))?$"));
    // The yellow view: each player's first yellow card at its minute.
    TCons* window = Window(5, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 5);
    for (const auto& [team, lines] : LinesByTeam(ViewLines(Export(false)))) {
        std::map<QString, TMatchMinute> shown;
        for (const QString& line : lines) {
            if (line == QLatin1String("none"))
                continue;
            const auto match = card.match(line);
            ASSERT_TRUE(match.hasMatch()) << line.toStdString();
            EXPECT_TRUE(shown
                            .emplace(match.captured(1), TMatchMinute{match.captured(2).toInt(),
                                                                     match.captured(3).toInt()})
                            .second)
                << "a player's second yellow is not listed: " << line.toStdString();
        }
        const auto& first = expected.at(team).firstYellows;
        ASSERT_EQ(shown.size(), first.size()) << team.toStdString();
        for (const auto& [player, time] : first) {
            ASSERT_TRUE(shown.count(player)) << player.toStdString();
            EXPECT_EQ(shown[player].minute, time.minute) << player.toStdString();
            EXPECT_EQ(shown[player].added, time.added) << player.toStdString();
        }
    }
    // The red view: the players sent off, directly or after a second yellow.
    window = Window(6, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 6);
    int sentOff = 0;
    for (const auto& [team, lines] : LinesByTeam(ViewLines(Export(false)))) {
        std::set<QString> shown;
        for (const QString& line : lines)
            if (line != QLatin1String("none"))
                shown.insert(card.match(line).captured(1));
        EXPECT_EQ(shown, expected.at(team).sentOff) << team.toStdString();
        sentOff += int(shown.size());
    }
    EXPECT_GT(sentOff, 0);
}

// Four teams whose goalkeepers of Rennes, Auxerre and Aéro (in this reading
// order) get the best mark 8 of a 0-10 scale of 21 marks, Brest's 6 (the
// small é folds to e, so Aéro sorts first);
// no defender or midfielder is marked; a forward of Auxerre gets 7.5 and is
// replaced by a substitute who is replaced in turn. Rennes's defender gets
// two yellow cards and its forward scores a penalty and a goal.
class ConsMarkedLeagueTest : public ConsWindowTest {
protected:
    std::unique_ptr<TLeagueDataExpanded> MarkedLeague() {
        const QString file = NewFileName();
        TLeagueFileWriter& w = *writer_;
        EXPECT_TRUE(w.Create("Testland", "Test league", 2019, 2020, 4, 6, file));
        const char* names[] = {"Rennes", "Auxerre", "A\xe9ro", "Brest"};
        for (int team = 1; team <= 4; ++team) {
            const std::string name = names[team - 1];
            w.SetTeamName(team, name);
            w.SetPlayerName(team, 1, "Keeper " + name, 1);
            w.SetPlayerName(team, 2, "Back " + name, 2);
            w.SetPlayerName(team, 3, "Striker " + name, 4);
            w.SetPlayerName(team, 4, "Sub " + name, 4);
            w.SetPlayerName(team, 5, "Late " + name, 4);
            w.SetCitieName(team, "City " + name);
        }
        w.SetPoints(1, 3); // win, draw, loss
        w.SetPoints(2, 1);
        w.SetPoints(3, 0);
        w.SetRules({2, 9, 7});
        w.SetMarkPlayer(1, 10);
        w.SetMarkPlayer(2, 21);
        const int pairs[2][2] = {{1, 2}, {3, 4}};
        for (int game = 1; game <= 2; ++game) {
            w.SetCalendarMatch(1, game, pairs[game - 1][0], pairs[game - 1][1]);
            w.SetMatchDay(1, game, 10 + game, 8, 2019);
            w.SetFixtures(1, game, game == 1 ? 2 : 0, 0);
            for (int side = 1; side <= 2; ++side)
                for (int place = 1; place <= 3; ++place) {
                    w.SetFullPlayer(1, game, side, place, place);
                    w.SetMarkPlayerMatch(1, game, side, place, -1);
                }
        }
        for (const auto& [game, side] : {std::pair(1, 1), std::pair(1, 2), std::pair(2, 1)})
            w.SetMarkPlayerMatch(1, game, side, 1, 16);
        w.SetMarkPlayerMatch(1, 2, 2, 1, 12);
        w.SetMarkPlayerMatch(1, 1, 2, 3, 15);
        w.SetSubstitute(1, 1, 2, 1, 4, 3, 60);
        w.SetSubstitute(1, 1, 2, 2, 5, 4, 80);
        w.SetCard(1, 1, 1, 1, 2, 20, 1);
        w.SetCard(1, 1, 1, 2, 2, 70, 1);
        w.SetScorer(1, 1, 1, 1, 3, 23, 1);
        w.SetScorer(1, 1, 1, 2, 3, 67, 255);
        EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
        return OpenFile(file);
    }

    // The analysis window over the league with its first game's sheet shown.
    TCons* FirstGameSheet(TLeagueDataExpanded& league) {
        TCons* window = Window(10, 1, &league);
        if (window)
            window->PopupClick(TCons::AnalysisItem + 1);
        return window;
    }
};

TEST_F(ConsMarkedLeagueTest, BestPlayersShowTheBestMarkOnTheLeaguesScaleSortedByTeam) {
    auto league = MarkedLeague();
    ASSERT_TRUE(league);
    TCons* window = Window(8, 1, league.get());
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 8);
    const QStringList expected = {QStringLiteral("Goalkeeper:  8"),
                                  QStringLiteral("Keeper A\u00e9ro (A\u00e9ro)"),
                                  QStringLiteral("Keeper Auxerre (Auxerre)"),
                                  QStringLiteral("Keeper Rennes (Rennes)"),
                                  QString(),
                                  QStringLiteral("Defender:  0"),
                                  QStringLiteral("none"),
                                  QString(),
                                  QStringLiteral("Midfield:  0"),
                                  QStringLiteral("none"),
                                  QString(),
                                  QStringLiteral("Forward:  7.50"),
                                  QStringLiteral("Striker Auxerre (Auxerre)")};
    EXPECT_EQ(ViewLines(Export(false)), expected);
    const QByteArray html = Export(true);
    EXPECT_TRUE(html.contains("<td class=\"clsJobNumber\">&nbsp;7.50&nbsp;</td>"));
    EXPECT_EQ(html.count("class=\"clsPlayersNone\""), 2);
    EXPECT_EQ(html.count("class=\"clsPlayers\""), 4);
}

// The tags of an HTML body nest and close: every element but the empty
// ones (img, br, p written as "<p />") is closed in the order opened.
::testing::AssertionResult WellNested(const QByteArray& html) {
    std::vector<QByteArray> open;
    const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)[^>]*?(/?)>"));
    auto tags = tag.globalMatch(QString::fromLatin1(html));
    while (tags.hasNext()) {
        const auto match = tags.next();
        const QByteArray name = match.captured(2).toLatin1();
        if (!match.captured(3).isEmpty() || name == "img" || name == "br")
            continue;
        if (match.captured(1).isEmpty()) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return ::testing::AssertionFailure()
                   << "</" << name.toStdString() << "> at " << match.capturedStart() << " closes <"
                   << (open.empty() ? std::string() : open.back().toStdString()) << ">";
        } else {
            open.pop_back();
        }
    }
    if (!open.empty())
        return ::testing::AssertionFailure() << "<" << open.back().toStdString() << "> left open";
    return ::testing::AssertionSuccess();
}

// The page body between the frame's main cell and its bottom rows.
QByteArray SheetBody(const QByteArray& html) {
    const QByteArray start = "<tr class=\"clsPageMain\"><td class=\"clsPageMain\">";
    const qsizetype begin = html.indexOf(start) + start.size();
    const qsizetype end =
        html.indexOf("</td></tr><tr class=\"clsPageMain\"><td>&nbsp;</td></tr><tr "
                     "class=\"clsPageBottom\">");
    EXPECT_GE(begin, start.size());
    EXPECT_GT(end, begin);
    return html.mid(begin, end - begin);
}

TEST_F(ConsWindowTest, MatchSheetOfTheSeasonsFirstGameIsTheGoldenHtml) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    const TSeasonGame& first = season->season.games.front();
    TCons* window = Window(10, first.matchday);
    ASSERT_TRUE(window);
    int position = 0;
    for (int k = 1; k <= window->Data().GameCount; ++k)
        if (window->TeamName(window->Data().Team(window->Data().HomeSlot(k))) == first.homeTeam)
            position = k;
    ASSERT_GT(position, 0);
    window->PopupClick(TCons::AnalysisItem + position);
    ASSERT_EQ(window->ShownGame, position);
    EXPECT_FALSE(window->CanSaveAsText()) << "a match sheet has no text";
    const QByteArray html = Export(true);
    const QByteArray body = SheetBody(html);
    EXPECT_TRUE(WellNested(body));
    EXPECT_EQ(body + "\n", Golden("1-10-sheet.html"));
    // The pictures beside the page: ball, red card, both arrows; no yellow
    // card picture is needed for Girona, one for Rayo's booked defender.
    for (int index = 1; index <= 5; ++index)
        EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("results_%1.png").arg(index))))
            << index;
}

TEST_F(ConsMarkedLeagueTest, MatchSheetShowsChainsCardsGoalsAndMarks) {
    auto league = MarkedLeague();
    ASSERT_TRUE(league);
    TCons* window = FirstGameSheet(*league);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->ShownGame, 1);
    window->ShowPlayerMarks = true;
    const QByteArray body = SheetBody(Export(true));
    EXPECT_TRUE(WellNested(body));
    // The scorer with a penalty and a goal on one line.
    EXPECT_TRUE(body.contains("Striker Rennes <span class=\"clsScorerHomeMinute\">(23&deg; p.k., "
                              "67&deg;)</span>"))
        << body.toStdString();
    // The defender booked twice: one yellow and one red card before his name.
    EXPECT_TRUE(body.contains("alt=\"Yellow cards (20&deg;)\" /><img src=\"results_3.png\" "));
    // The replaced forward, his substitute replaced in turn and the last one:
    // three cells in a row, the middle one with both arrows, marks on the scale.
    const QByteArray chain =
        "<span class=\"clsTeamPlayersTitularName\">Striker Auxerre&nbsp;</span><img "
        "src=\"results_4.png\"";
    EXPECT_TRUE(body.contains(chain)) << body.toStdString();
    EXPECT_TRUE(body.contains("<span class=\"clsPlayerMark\"> (7.50)</span>"));
    const qsizetype middle = body.indexOf("Sub Auxerre&nbsp;</span>");
    ASSERT_GT(middle, 0);
    EXPECT_GT(body.lastIndexOf("results_5.png", middle), body.indexOf(chain));
    EXPECT_EQ(body.indexOf("<img src=\"results_4.png\"", middle),
              middle + qsizetype(strlen("Sub Auxerre&nbsp;</span>")));
    EXPECT_TRUE(body.contains("60&deg;</span>"));
    EXPECT_TRUE(body.contains(
        "Late Auxerre&nbsp;</span><span class=\"clsTeamPlayersSubstituteMinute\">80&deg;"));
    // Marks off: no mark span; the marks item stays enabled after a paint.
    window->ShowPlayerMarks = false;
    EXPECT_FALSE(SheetBody(Export(true)).contains("clsPlayerMark\">"));
    DrawPagePicture(*window);
    EXPECT_TRUE(window->PopupMenu()->IsEnabled(TCons::PlayerMarksItem));
}

// With no picture format chosen no picture is written: the sheet keeps its
// players and events and links no picture at all.
TEST_F(ConsMarkedLeagueTest, AMatchSheetWhosePicturesAreNotWrittenLinksNone) {
    auto league = MarkedLeague();
    ASSERT_TRUE(league);
    TCons* window = FirstGameSheet(*league);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->ShownGame, 1);
    environment_->settings->SetSaveAsParam(1, 2, 3);
    const QByteArray body = SheetBody(Export(true));
    EXPECT_TRUE(WellNested(body));
    EXPECT_TRUE(body.contains("Striker Auxerre&nbsp;</span>"));
    EXPECT_FALSE(body.contains("<img")) << body.toStdString();
    EXPECT_TRUE(QDir(out_.path()).entryList({QStringLiteral("results_*")}).isEmpty());
}

TEST_F(ConsMarkedLeagueTest, AnalysisTextListsEveryGameWithItsSectionsAndLineUps) {
    auto league = MarkedLeague();
    ASSERT_TRUE(league);
    TCons* window = Window(10, 1, league.get());
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 10);
    ASSERT_TRUE(window->CanSaveAsText());
    const QStringList expected = {
        QStringLiteral("Rennes - Auxerre : 2-0 (1-0)"),
        QStringLiteral("August 11th 2019"),
        QStringLiteral("In City Rennes"),
        QStringLiteral("Goals: Striker Rennes (23\u00b0 p.k., 67\u00b0) for Rennes"),
        // The text lists the second yellow card too; it is the red one.
        QStringLiteral("Yellow cards: Back Rennes (20\u00b0), Back Rennes (70\u00b0) for Rennes"),
        QStringLiteral("Red card: Back Rennes (70\u00b0) for Rennes"),
        QStringLiteral("RENNES: Keeper Rennes - Back Rennes - Striker Rennes"),
        QStringLiteral("AUXERRE: Keeper Auxerre - Back Auxerre - Striker Auxerre (Sub Auxerre "
                       "60\u00b0) (Late Auxerre 80\u00b0)"),
        QString(),
        QStringLiteral("A\u00e9ro - Brest : 0-0"),
        QStringLiteral("August 12th 2019"),
        QStringLiteral("In City A\u00e9ro"),
        QStringLiteral("A\u00e9RO: Keeper A\u00e9ro - Back A\u00e9ro - Striker A\u00e9ro"),
        QStringLiteral("BREST: Keeper Brest - Back Brest - Striker Brest"),
    };
    EXPECT_EQ(ViewLines(Export(false)), expected);
    // The HTML page: an index link and an anchor per game, the winner first.
    const QByteArray html = Export(true);
    EXPECT_TRUE(WellNested(SheetBody(html)));
    EXPECT_EQ(html.count("<a href=\"#Game"), 2);
    EXPECT_TRUE(html.contains("<a name=\"Game1\">Rennes - Auxerre</a>:</td><td "
                              "class=\"clsFixtures\">&nbsp;2 - 0</td><td "
                              "class=\"clsFixtureHalfTime\">&nbsp;(1 - 0)</td>"));
    EXPECT_TRUE(html.contains("<td class=\"clsCardYellowPlayers\">&nbsp;Back Rennes (20&deg;) for "
                              "Rennes&nbsp;</td>"))
        << "the page lists first yellow cards only";
}

} // namespace
} // namespace tabletest
