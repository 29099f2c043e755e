/*
 * Builds league trees from a sorted web list and a local list, then checks the order of seasons,
 * countries and leagues, the pictures telling missing and newer leagues, how checks spread between
 * nodes, which followed leagues get checked, and clicks on state pictures. The fixture makes the
 * GUI application and sets the program folder once per suite, because the trees draw the library's
 * pictures. Each test fills web and local, then calls BuildLeagueTree, directly or through build.
 * The last test checks league-info lookups and author-name matching without a tree.
 */
#include "LeagueTree.h"
#include "CfgUpdate.h"
#include "LeagueTreeWidget.h"

#include "IniFile.h"
#include "ProgramFolder.h"
#include "StatePictures.h"
#include "StateTree.h"
#include "StateTreeDriving.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace leaguetree;

// The two dates are a month apart; older is the record default.
const QDateTime older(QDate(2005, 1, 1), QTime(10, 0));
const QDateTime newer(QDate(2005, 2, 1), QTime(10, 0));

// The season runs from year to year + 1, and file is passed for both file arguments.
std::unique_ptr<TRecordLeagueInfo> record(std::uint16_t year, const char* country,
                                          const char* league, const char* file,
                                          const QDateTime& date = older,
                                          const char* author = "Jean Dupont") {
    return CreateLeagueInfo(year, year + 1, country, league, date, author, file, file, -1);
}

class LeagueTreeTest : public ::testing::Test {
protected:
    // The trees draw the pictures of the library in the build's program folder.
    static void SetUpTestSuite() {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    // Clears the program folder so later suites do not inherit it.
    static void TearDownTestSuite() { platform::setProgramFolder(QString()); }

    // Web list: 2005 France (two leagues, one newer on the server) and
    // Italia (one missing here); 2004 France (present).
    void build() {
        web.push_back(record(2005, "France", "Ligue 1", "fra1_2005", newer));
        web.push_back(record(2005, "France", "Ligue 2", "fra2_2005"));
        web.push_back(record(2005, "Italia", "Serie A", "ita1_2005"));
        web.push_back(record(2004, "France", "Ligue 1", "fra1_2004"));
        // Only the web list is sorted before the tree is built.
        SortLeagueInfoList(web);
        // Named with a space where the server's name has an underscore, and older than it.
        local.push_back(record(2005, "France", "Ligue 1", "fra1 2005"));
        local.push_back(record(2005, "France", "Ligue 2", "fra2_2005"));
        // Newer here than on the server, so the 2004 league shows as present.
        local.push_back(record(2004, "France", "Ligue 1", "fra1_2004", newer));
        ASSERT_TRUE(BuildLeagueTree(&tree, nullptr, nullptr, false, false, true, &local, &web));
    }
    QTreeWidgetItem* season(int i) { return tree.topLevelItem(i); }

    TLeagueTreeWidget tree{nullptr};
    TLeagueInfoList web;
    TLeagueInfoList local;
};

TEST_F(LeagueTreeTest, SeasonsNewestFirstCountriesAndLeaguesAscending) {
    build();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(season(0)->text(0), QStringLiteral("2005/2006"));
    EXPECT_EQ(season(1)->text(0), QStringLiteral("2004/2005"));
    ASSERT_EQ(season(0)->childCount(), 2);
    EXPECT_EQ(season(0)->child(0)->text(0), QStringLiteral("France"));
    EXPECT_EQ(season(0)->child(1)->text(0), QStringLiteral("Italia"));
    EXPECT_EQ(season(0)->child(0)->child(0)->text(0), QStringLiteral("Ligue 1"));
    EXPECT_EQ(season(0)->child(0)->child(1)->text(0), QStringLiteral("Ligue 2"));
    // Each web record's Node maps back to that record.
    for (const auto& r : web)
        EXPECT_EQ(NodeRecord(r->Node), r.get());
}

TEST_F(LeagueTreeTest, PicturesTellMissingAndNewerLeagues) {
    build();
    QTreeWidgetItem* france = season(0)->child(0);
    QTreeWidgetItem* italia = season(0)->child(1);
    // "fra1_2005" on the server matches "fra1 2005" here, and is newer.
    EXPECT_EQ(NodePicture(france->child(0)), leagueNewer);
    EXPECT_EQ(NodePicture(france->child(1)), leaguePresent);
    // One newer league makes its country countryWithNewer; Italia's only league is missing, which
    // makes it countryWithNew.
    EXPECT_EQ(NodePicture(france), countryWithNewer);
    EXPECT_EQ(NodePicture(italia->child(0)), leagueMissing);
    EXPECT_EQ(NodePicture(italia), countryWithNew);
    EXPECT_EQ(NodePicture(season(0)), seasonWithNewer);
    // Older on the server than here: present.
    EXPECT_EQ(NodePicture(season(1)->child(0)->child(0)), leaguePresent);
    EXPECT_EQ(NodePicture(season(1)->child(0)), country);
    EXPECT_EQ(NodePicture(season(1)), leaguetree::season);
}

TEST_F(LeagueTreeTest, EqualDateIsPresent) {
    web.push_back(record(2005, "France", "Ligue 1", "fra1_2005"));
    local.push_back(record(2005, "France", "Ligue 1", "fra1_2005"));
    ASSERT_TRUE(BuildLeagueTree(&tree, nullptr, nullptr, false, false, true, &local, &web));
    EXPECT_EQ(NodePicture(web[0]->Node), leaguePresent);
}

// Toggling one league of France makes France and the 2005 season partly checked; once every league
// of 2005 is checked the season is checked, and toggling it then unchecks everything below.
TEST_F(LeagueTreeTest, ChecksSpreadDownAndUp) {
    build();
    QTreeWidgetItem* france = season(0)->child(0);
    QTreeWidgetItem* italia = season(0)->child(1);
    ToggleLeagueNode(france->child(0));
    EXPECT_EQ(NodeState(france->child(0)), checked);
    EXPECT_EQ(NodeState(france), partlyChecked);
    EXPECT_EQ(NodeState(season(0)), partlyChecked);
    ToggleLeagueNode(italia);
    EXPECT_EQ(NodeState(italia->child(0)), checked);
    EXPECT_EQ(NodeState(season(0)), partlyChecked);
    // Unchecking one country while the other is partly checked.
    ToggleLeagueNode(italia);
    EXPECT_EQ(NodeState(italia), unchecked);
    EXPECT_EQ(NodeState(season(0)), partlyChecked);
    ToggleLeagueNode(france->child(1));
    EXPECT_EQ(NodeState(france), checked);
    EXPECT_EQ(NodeState(season(0)), partlyChecked);
    ToggleLeagueNode(italia->child(0));
    EXPECT_EQ(NodeState(season(0)), checked);
    ToggleLeagueNode(season(0));
    for (QTreeWidgetItem* countryNode : {france, italia}) {
        EXPECT_EQ(NodeState(countryNode), unchecked);
        for (int i = 0; i < countryNode->childCount(); ++i)
            EXPECT_EQ(NodeState(countryNode->child(i)), unchecked);
    }
    EXPECT_EQ(NodeState(season(0)), unchecked);
    // The 2004 season has one league, so toggling the season checks it.
    ToggleLeagueNode(season(1));
    EXPECT_EQ(NodeState(season(1)->child(0)->child(0)), checked);
}

TEST_F(LeagueTreeTest, FollowedLeaguesAreChecked) {
    const testsupport::TempFolder config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TCfgUpdate cfg(QStringLiteral("BrezolTest\\Settings"));
    // Matches "Jean Dupont" because SameAuthorName accepts the first word moved to the end.
    cfg.AddLeague({2005, 2006, "France", "Ligue 2", "Dupont Jean"}); // author swapped
    cfg.AddLeague({2005, 2006, "Italia", "Serie A", "Jean Dupont"});
    // Another author, so the 2004 league stays unchecked.
    cfg.AddLeague({2004, 2005, "France", "Ligue 1", "Someone Else"});
    build();
    MarkFollowedLeagues(false, nullptr, &tree, web, cfg);
    QTreeWidgetItem* france = season(0)->child(0);
    EXPECT_EQ(NodeState(france->child(0)), unchecked);
    EXPECT_EQ(NodeState(france->child(1)), checked);
    EXPECT_EQ(NodeState(season(0)->child(1)->child(0)), checked);
    EXPECT_EQ(NodeState(season(1)->child(0)->child(0)), unchecked);

    // Only new or newer: the present league "Ligue 2" stays unchecked.
    ASSERT_TRUE(BuildLeagueTree(&tree, nullptr, nullptr, false, false, true, &local, &web));
    MarkFollowedLeagues(true, nullptr, &tree, web, cfg);
    EXPECT_EQ(NodeState(season(0)->child(0)->child(1)), unchecked);
    EXPECT_EQ(NodeState(season(0)->child(1)->child(0)), checked);
}

TEST_F(LeagueTreeTest, AClickOnAStatePictureTogglesTheNodeAndSpreads) {
    build();
    int toggles = 0;
    tree.setOnToggle([&] { ++toggles; });
    // The tree is sized, expanded and shown so its rows have places to click.
    tree.resize(300, 300);
    tree.expandAll();
    tree.show();
    QTreeWidgetItem* france = season(0)->child(0);
    testsupport::ClickStatePicture(&tree, france);
    EXPECT_EQ(NodeState(france), checked);
    EXPECT_EQ(NodeState(france->child(0)), checked);
    EXPECT_EQ(NodeState(france->child(1)), checked);
    EXPECT_EQ(NodeState(season(0)), partlyChecked);
    EXPECT_EQ(toggles, 1);
    // On the text, or on no node: nothing changes.
    const QRect rect = tree.visualItemRect(france);
    // Near the right end of the row is text, not the picture.
    EXPECT_EQ(TStateTree::NodeAt(&tree, {rect.right() - 2, rect.center().y()}), nullptr);
    // Below every row, so no node is there.
    EXPECT_EQ(TStateTree::NodeAt(&tree, {5, 299}), nullptr);
    EXPECT_EQ(TStateTree::NodeAt(&tree, TStateTree::PictureRect(&tree, france).center()), france);
    testsupport::ClickStatePicture(&tree, france->child(1));
    EXPECT_EQ(NodeState(france), partlyChecked);
    EXPECT_EQ(toggles, 2);
    // A double click on the picture toggles twice and does not fold the node.
    testsupport::ClickStatePicture(&tree, france);
    const QPointF at = TStateTree::PictureRect(&tree, france).center();
    const QPointF global = tree.viewport()->mapToGlobal(at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &release);
    EXPECT_EQ(NodeState(france), unchecked);
    EXPECT_EQ(toggles, 4);
    EXPECT_TRUE(france->isExpanded());
}

TEST_F(LeagueTreeTest, NodesShowTheLibrarysStatePictures) {
    build();
    tree.resize(300, 300);
    tree.expandAll();
    tree.show();
    QTreeWidgetItem* france = season(0)->child(0);
    ToggleLeagueNode(france->child(0));
    const auto shown = [&](QTreeWidgetItem* node) {
        return testsupport::ShownStatePicture(&tree, node, leaguetree::ownLibrary);
    };
    EXPECT_EQ(shown(france->child(0)), statepicture::checked);
    EXPECT_EQ(shown(france->child(1)), statepicture::unchecked);
    // A partly checked node shows the grey checked picture.
    EXPECT_EQ(shown(france), statepicture::greyChecked);
    EXPECT_EQ(shown(season(1)), statepicture::unchecked);
}

TEST(LeagueInfoTest, FindAndAuthorNames) {
    TLeagueInfoList list;
    list.push_back(
        CreateLeagueInfo(2005, 2006, "France", "Ligue 1", older, "A", "p", "fra1 2005.chp", 3));
    // The base name is the file name without its extension.
    EXPECT_EQ(list[0]->BaseName, "fra1 2005");
    EXPECT_EQ(FindLeagueInfoByBaseName("fra1_2005", list), list[0].get());
    // Lookup by base name treats a space and an underscore alike; FindLeagueInfoExact does not,
    // and a prefix such as "fra1" finds nothing.
    EXPECT_EQ(FindLeagueInfoByBaseName("fra1 2005", list), list[0].get());
    EXPECT_EQ(FindLeagueInfoExact(list, "fra1_2005"), nullptr);
    EXPECT_EQ(FindLeagueInfoByBaseName("fra1", list), nullptr);
    // Names match when equal, or when one is the other with its first word moved to the end; case
    // counts.
    EXPECT_TRUE(SameAuthorName("Jean Dupont", "Dupont Jean"));
    EXPECT_TRUE(SameAuthorName("Jean", "Jean"));
    EXPECT_FALSE(SameAuthorName("Jean", "jean"));
    // Moving the last word to the front does not match.
    EXPECT_FALSE(SameAuthorName("Jean Paul Dupont", "Dupont Jean Paul"));
    EXPECT_TRUE(SameAuthorName("Jean Paul Dupont", "Paul Dupont Jean"));
}

} // namespace
