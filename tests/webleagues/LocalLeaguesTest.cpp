/*
 * Checks ScanLocalLeagues against league files placed in a data folder. It covers the list the
 * scan fills, its failure on cancel or with a data library that cannot be loaded, and the picture
 * its progress step ends on. The leagues library object is shared, so its cancel flag is cleared
 * before and after each test.
 */
#include "LocalLeagues.h"
#include "DataFolderFixture.h"
#include "LeaguesLibrary.h"
#include "ProgressStep.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLabel>

namespace {

class LocalLeaguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        leaguesLibrary().SetDataLibraryName("BrezolData.dll");
        leaguesLibrary().cancelRequested = false;
    }
    void TearDown() override { leaguesLibrary().cancelRequested = false; }

    DataFolderFixture data;
    QLabel image;
    QLabel label;
    // The pictures have distinct widths, so the checks can tell by width alone which one the step
    // shows.
    TStepPictures pictures{QPixmap(1, 1), QPixmap(2, 2), QPixmap(3, 3)};
    TProgressStep step{&image, &label, pictures};
};

TEST_F(LocalLeaguesTest, ListsTheLeagueFilesOfTheDataLibrary) {
    data.add({"fra1_2004", 2004, "France", "Ligue 1", "Jean Dupont"});
    data.add({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    data.detect();
    EXPECT_EQ(GetLeagueFileCount(), 2);
    std::optional<TLeagueInfoList> list;
    ASSERT_TRUE(ScanLocalLeagues(list, nullptr, nullptr, step));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    // ita1_2005 was added second yet comes first, with the newer season leading.
    const TRecordLeagueInfo& newest = *(*list)[0];
    EXPECT_EQ(newest.YearBegin, 2005);
    EXPECT_EQ(newest.Country, "Italia");
    EXPECT_EQ(newest.League, "Serie A");
    EXPECT_EQ(newest.AuthorName, "Ana");
    EXPECT_EQ(newest.LastDay, 1);
    EXPECT_EQ(newest.FileName, "ita1_2005.chp");
    EXPECT_EQ(newest.BaseName, "ita1_2005");
    EXPECT_EQ(QString::fromStdString(newest.PathName), data.leaguePath("ita1_2005"));
    EXPECT_EQ(newest.Date, QFileInfo(data.leaguePath("ita1_2005")).lastModified());
    EXPECT_EQ(image.pixmap().width(), 2); // done
    EXPECT_FALSE(label.font().bold());
}

TEST_F(LocalLeaguesTest, FailsWithoutTheDataLibraryOrOnCancel) {
    data.add({"fra1_2004", 2004, "France", "Ligue 1", "Jean"});
    data.detect();
    std::optional<TLeagueInfoList> list;
    leaguesLibrary().cancelRequested = true;
    EXPECT_FALSE(ScanLocalLeagues(list, nullptr, nullptr, step));
    // When the scan fails, the optional list stays empty.
    EXPECT_FALSE(list);
    EXPECT_EQ(image.pixmap().width(), 3); // failed
    leaguesLibrary().cancelRequested = false;
    leaguesLibrary().SetDataLibraryName("nosuchlibrary.dll");
    EXPECT_FALSE(ScanLocalLeagues(list, nullptr, nullptr, step));
    // A data library that cannot be loaded also leaves no league files to count.
    EXPECT_EQ(GetLeagueFileCount(), 0);
}

} // namespace
