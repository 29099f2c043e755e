/*
 * Tests the list that opens league files behind numeric handles. Opening a name that is already
 * open returns the same handle and raises the league's open count. Each release lowers the count,
 * and the league is freed at the last one; a freed handle is refused and never handed out again. A
 * failed open leaves the caller's handle as it was. Created leagues get a file name in folder_,
 * are not written until saved, and carry the user name and e-mail from DataSettings as author.
 */
#include "LeagueDataList.h"
#include "LeagueTestSupport.h"

#include <QFile>

namespace {

// CreateFile may complete the name passed in, so the completed name is returned. The league has
// four teams and six matchdays for 2003/04.
QString savedLeague(const QString& name) {
    data::TLeagueData league;
    QString fileName = name;
    EXPECT_TRUE(league.CreateFile("Land", "Liga", 2003, 2004, 4, 6, fileName));
    EXPECT_TRUE(league.SaveFile());
    return fileName;
}

} // namespace

using LeagueDataList = LeagueTest;

TEST_F(LeagueDataList, TheSameFileSharesOneHandleUntilTheLastRelease) {
    savedLeague("liga");
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle first = 0;
    data::TLeagueDataList::Handle second = 0;
    ASSERT_TRUE(list.OpenLeague("liga.chp", first));
    // A relative name and its full path in folder_ reach the same league.
    ASSERT_TRUE(list.OpenLeague(folder_.filePath("liga.chp"), second));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(list.ValidateHandle(first)->OpenCount(), 2u);

    // Without the extension the name differs: a second league object.
    data::TLeagueDataList::Handle other = 0;
    ASSERT_TRUE(list.OpenLeague("liga", other));
    EXPECT_NE(other, first);

    EXPECT_TRUE(list.ReleaseLeague(first));
    EXPECT_NE(list.ValidateHandle(first), nullptr);
    // Two opens need two releases; the third release finds no league.
    EXPECT_TRUE(list.ReleaseLeague(first));
    EXPECT_EQ(list.ValidateHandle(first), nullptr);
    EXPECT_FALSE(list.ReleaseLeague(first));

    // The completed name of the second object is liga.chp too: opening that
    // name now reaches it.
    data::TLeagueDataList::Handle again = 0;
    ASSERT_TRUE(list.OpenLeague("liga.chp", again));
    EXPECT_EQ(again, other);
    EXPECT_TRUE(list.ReleaseLeague(other));
    EXPECT_TRUE(list.ReleaseLeague(other));

    // Handles are never reused.
    data::TLeagueDataList::Handle reopened = 0;
    ASSERT_TRUE(list.OpenLeague("liga.chp", reopened));
    EXPECT_NE(reopened, first);
    EXPECT_NE(reopened, other);
}

TEST_F(LeagueDataList, UnknownHandlesAndFailedOpensAreRefused) {
    data::TLeagueDataList list;
    EXPECT_FALSE(list.ReleaseLeague(0));
    EXPECT_FALSE(list.ReleaseLeague(12345));
    EXPECT_EQ(list.ValidateHandle(1), nullptr);
    data::TLeagueDataList::Handle handle = 77;
    folder_.write("broken.chp", "not a league");
    EXPECT_FALSE(list.OpenLeague("broken.chp", handle));
    EXPECT_FALSE(list.OpenLeague("missing.chp", handle));
    // Neither failed open wrote to handle, so it keeps 77.
    EXPECT_EQ(handle, 77u);
    // 0 stands for no league, here because broken.chp never opened.
    EXPECT_EQ(list.FindByFileName("broken.chp"), 0u);
    EXPECT_EQ(list.GetUpperLimit(8), 44u);
    EXPECT_EQ(list.GetUpperLimit(19), 0u);
}

TEST_F(LeagueDataList, CreatedLeaguesAreOpenWithTheUserAsAuthor) {
    data::DataSettings::current().setUserName("Anna");
    data::DataSettings::current().setUserEMail("anna@example.org");
    data::TLeagueDataList list;
    QString first;
    data::TLeagueDataList::Handle handle = 0;
    ASSERT_TRUE(
        list.CreateLeague("\xD6sterreich", "Bundesliga", 2003, 2004, 18, 34, first, handle));
    EXPECT_EQ(first, folder_.filePath("osbu2003.chp"));
    // The created league is open but held in memory only; its file appears only after SaveFile.
    EXPECT_FALSE(QFile::exists(first));
    data::TLeagueData* league = list.ValidateHandle(handle);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->OpenCount(), 1u);
    std::string name;
    std::string eMail;
    league->GetWeb(name, eMail);
    EXPECT_EQ(name, "Anna");
    EXPECT_EQ(eMail, "anna@example.org");
    EXPECT_EQ(list.FindLeague(2003, 2004, "\xD6sterreich", "Bundesliga"), handle);
    // The search must match both years, so 2005 as the last year finds nothing.
    EXPECT_EQ(list.FindLeague(2003, 2005, "\xD6sterreich", "Bundesliga"), 0u);

    // A second league of the same data must not take the unsaved one's file.
    QString second;
    data::TLeagueDataList::Handle other = 0;
    ASSERT_TRUE(
        list.CreateLeague("\xD6sterreich", "Bundesliga", 2003, 2004, 18, 34, second, other));
    EXPECT_NE(second, first);
    ASSERT_TRUE(list.ValidateHandle(handle)->SaveFile());
    ASSERT_TRUE(list.ValidateHandle(other)->SaveFile());
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));

    QString refused;
    // 23 teams and 0 matchdays are refused, the same limits the bad-input test applies to the file
    // reader.
    EXPECT_FALSE(list.CreateLeague("A", "B", 2003, 2004, 23, 34, refused, other));
    EXPECT_FALSE(list.CreateLeague("A", "B", 2003, 2004, 18, 0, refused, other));
}

TEST_F(LeagueDataList, DestroyingTheListFreesLeaguesOpenTwice) {
    savedLeague("liga");
    // QPointer lets the test check the owner and delete the object only after the list, which
    // holds it as the owner window of its leagues, is gone.
    QPointer<QObject> window = new QObject;
    {
        data::TLeagueDataList list;
        list.SetWndHandle(window);
        data::TLeagueDataList::Handle handle = 0;
        ASSERT_TRUE(list.OpenLeague("liga.chp", handle));
        ASSERT_TRUE(list.OpenLeague("liga.chp", handle));
        EXPECT_EQ(list.ValidateHandle(handle)->OwnerWindow(), window.data());
    }
    delete window.data();
}
