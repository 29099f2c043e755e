/*
 * Tests reading the league list and the league comparison page of the options dialog.
 * TLeagueListFile::Read returns country and league pairs from the [Leagues] section, or nothing
 * for a file that is missing, not a regular file, or too large. The LeagueComparison fixture
 * writes a five-league list and a country dictionary, seeds the settings with two compared pairs,
 * and builds the dialog over them. The tests check how the tree sorts and marks countries and
 * leagues, how parent and child boxes follow each other, what OK writes, and that files which
 * cannot be read leave the settings as they were.
 */
#include "FilesPastTheirLimit.h"
#include "IniFile.h"
#include "LeagueListFile.h"
#include "NonRegularFiles.h"
#include "OptionsTest.h"
#include "StatePictures.h"
#include "StateTreeDriving.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

using optionstest::control;

TEST(LeagueListFile, PairsRunToTheFirstGapOfTheSectionLeagues) {
    testsupport::TempFolder folder;
    const QString file = folder.write("list.ini", "Country4=Before\nLeague4=Any\n"
                                                  "[Leagues]\n; a comment\n\n"
                                                  "Country1=France\nLeague1=Ligue 1\n"
                                                  "Country2=Italie\nLeague2=Serie A=B\n"
                                                  "Country3=Espagne\n"
                                                  "Country5=Allemagne\nLeague5=Bundesliga\n");
    // Reading starts at [Leagues] and skips the comment and the blank line. Pairs 1 to 3 are read,
    // with pair 3 having no League3 and so an empty league. Country4 is missing in the section, so
    // reading stops there and Country5 is never reached.
    const auto pairs = TLeagueListFile::Read(file);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 3u) << "Country4 stands before the section and is not found";
    // The value keeps everything after the first '=', including a second one.
    EXPECT_EQ((*pairs)[1].league, "Serie A=B");
    EXPECT_EQ((*pairs)[2].country, "Espagne");
    EXPECT_TRUE((*pairs)[2].league.isEmpty());
    EXPECT_FALSE(TLeagueListFile::Read(folder.filePath("missing.ini")));
}

// A league list that is a device or a FIFO is refused, unread and without
// waiting.
TEST(LeagueListFile, ADeviceOrAFifoIsRefused) {
    // Each entry pairs a file name with a reader that answers true when the file was accepted.
    testsupport::expectEachRefusesNonRegularFiles(
        {{"leagues.ini",
          [](const QString& path) { return TLeagueListFile::Read(path).has_value(); }}});
}

// A league list larger than any INI file is refused unread.
TEST(LeagueListFile, AFileLargerThanAnyIniFileIsRefusedUnread) {
    // The entry gives the size limit, a valid content, and a reader that answers true only when
    // the one pair was read.
    testsupport::expectEachRefusesFilesPastItsLimit(
        {{"leagues.ini", platform::IniFile::sizeLimit,
          "[Leagues]\nCountry1=Italie\nLeague1=Serie A\n", [](const QString& path) {
              const auto pairs = TLeagueListFile::Read(path);
              return pairs && pairs->size() == 1;
          }}});
}

class LeagueComparison : public optionstest::OptionsDialogTest {
protected:
    void SetUp() override {
        OptionsDialogTest::SetUp();
        // Italie has two leagues and Allemagne three, and one of Allemagne's leagues starts with a
        // small letter.
        list_ = noPlugins_.write("leagues.ini", "[Leagues]\n"
                                                "Country1=Italie\nLeague1=Serie A\n"
                                                "Country2=Allemagne\nLeague2=Bundesliga 1\n"
                                                "Country3=Italie\nLeague3=Serie B\n"
                                                "Country4=Allemagne\nLeague4=bundesliga 2\n"
                                                "Country5=Allemagne\nLeague5=Bundesliga 3\n");
        // The dictionary lines alternate between a country name and its translation.
        dictionary_ = noPlugins_.write("country.dic", "Italie\nItaly\nAllemagne\nGermany\n");
        settings_->ClearLeagueCompare();
        settings_->AddLeagueCompare("Allemagne", "Bundesliga 1");
        // This pair is not in the list, so the tree cannot show it.
        settings_->AddLeagueCompare("Angleterre", "Premier League");
        dialog_ = Dialog(list_, {}, dictionary_);
        tree_ = control<QTreeWidget>(*dialog_, "TreeLeagueComparison");
    }
    void ClickBox(QTreeWidgetItem* node) const { testsupport::ClickStatePicture(tree_, node); }
    QStringList Pairs() const {
        QStringList pairs;
        // Pairs are numbered from 1 up to the count and joined as country/league.
        for (int n = 1; n <= settings_->GetLeagueCompareCount(); ++n) {
            QString country, league;
            settings_->GetLeagueCompare(n, country, league);
            pairs << country + '/' + league;
        }
        return pairs;
    }

    QString list_;
    QString dictionary_;
    std::unique_ptr<TFormCfgDlg> dialog_;
    QTreeWidget* tree_ = nullptr;
};

TEST_F(LeagueComparison, CountriesByTranslationAndLeaguesByLetterCodes) {
    // Countries sort by translation, so Germany comes before Italy. Germany's leagues sort with
    // capitals first, so bundesliga 2 comes last. With one of three leagues compared, Germany is
    // partly checked.
    ASSERT_EQ(tree_->topLevelItemCount(), 2);
    QTreeWidgetItem* germany = tree_->topLevelItem(0);
    EXPECT_EQ(germany->text(0), "Germany");
    EXPECT_EQ(tree_->topLevelItem(1)->text(0), "Italy");
    ASSERT_EQ(germany->childCount(), 3);
    EXPECT_EQ(germany->child(0)->text(0), "Bundesliga 1");
    EXPECT_EQ(germany->child(1)->text(0), "Bundesliga 3");
    EXPECT_EQ(germany->child(2)->text(0), "bundesliga 2") << "small letters after capitals";
    EXPECT_EQ(germany->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(germany->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(tree_->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(LeagueComparison, CountriesChooseAllOrNone) {
    QTreeWidgetItem* germany = tree_->topLevelItem(0);
    // A partly checked country becomes fully checked on a click, and fully unchecked on the next.
    ClickBox(germany);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(germany->child(i)->checkState(0), Qt::Checked);
    EXPECT_EQ(germany->checkState(0), Qt::Checked);
    ClickBox(germany);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(germany->child(i)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(germany->checkState(0), Qt::Unchecked);

    QTreeWidgetItem* italy = tree_->topLevelItem(1);
    // Italy's children are Serie A and Serie B, so checking one of two gives a partial state.
    ClickBox(italy->child(1));
    EXPECT_EQ(italy->checkState(0), Qt::PartiallyChecked);
    ClickBox(italy->child(0));
    EXPECT_EQ(italy->checkState(0), Qt::Checked);
    ClickBox(italy->child(0));
    ClickBox(italy->child(1));
    EXPECT_EQ(italy->checkState(0), Qt::Unchecked) << "the last league cleared";
}

TEST_F(LeagueComparison, NodesShowTheStatePicturesAndSpaceTogglesTheCurrentNode) {
    SelectPage(*dialog_, TFormCfgDlg::LeagueComparisonPage);
    dialog_->show();
    QTreeWidgetItem* germany = tree_->topLevelItem(0);
    const auto shown = [&](const QTreeWidgetItem* node) {
        // The state pictures are looked up in brezolcfg.dll.
        return testsupport::ShownStatePicture(tree_, node, "brezolcfg.dll");
    };
    EXPECT_EQ(shown(germany), statepicture::greyChecked);
    EXPECT_EQ(shown(germany->child(0)), statepicture::checked);
    EXPECT_EQ(shown(germany->child(1)), statepicture::unchecked);
    tree_->setCurrentItem(germany);
    // Germany is partly checked, so Space checks all its leagues, Bundesliga 3 included, and the
    // country picture becomes checked.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(tree_, &space);
    EXPECT_EQ(germany->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(shown(germany), statepicture::checked);
}

TEST_F(LeagueComparison, OkWritesTheTreeOrderAndKeepsWhatTheListCannotCheck) {
    // Italy child 1 is Serie B and Germany child 2 is bundesliga 2. OK writes the checked leagues
    // in tree order under their listed country names, then the Angleterre pair that the list
    // cannot show. Only four pairs are written, so there is no Country5 key.
    ClickBox(tree_->topLevelItem(1)->child(1));
    ClickBox(tree_->topLevelItem(0)->child(2));
    PressOK(*dialog_);
    EXPECT_EQ(Pairs(), (QStringList{"Allemagne/Bundesliga 1", "Allemagne/bundesliga 2",
                                    "Italie/Serie B", "Angleterre/Premier League"}));
    EXPECT_EQ(home_.Key().readInteger("LeagueCompare", "Exist", 0), 1);
    EXPECT_FALSE(home_.Key().hasKey("LeagueCompare", "Country5"));
}

TEST_F(LeagueComparison, AListThatCannotBeReadLeavesTheComparisonAsItIs) {
    ClickBox(tree_->topLevelItem(1)->child(0));
    // With the list gone, OK keeps the two seeded pairs and drops the Serie A click.
    QFile::remove(list_);
    PressOK(*dialog_);
    EXPECT_EQ(Pairs(), (QStringList{"Allemagne/Bundesliga 1", "Angleterre/Premier League"}));

    // Over a missing list the tree is empty, and OK still keeps both pairs.
    const auto empty = Dialog(noPlugins_.filePath("missing.ini"));
    EXPECT_EQ(control<QTreeWidget>(*empty, "TreeLeagueComparison")->topLevelItemCount(), 0);
    PressOK(*empty);
    EXPECT_EQ(Pairs().size(), 2);
}

TEST_F(LeagueComparison, SettingsThatCannotBeReadAreNotWrittenOver) {
    ClickBox(tree_->topLevelItem(1)->child(0));
    const QString key = home_.Key().path();
    const QByteArray before = testsupport::readFile(key);
    // The file is made write-only. Root can still open it, in which case the test is skipped.
    QFile::setPermissions(key, QFileDevice::WriteOwner);
    if (QFile(key).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the settings file stays readable (run as root)";
    PressOK(*dialog_);
    QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(testsupport::readFile(key), before);
}

} // namespace
