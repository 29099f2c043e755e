/*
 * Tests TCfgUpdate, which keeps its settings in the "UpdateLeague" section of an ini file reached
 * through a settings key. Each test points XDG_CONFIG_HOME at a fresh temporary folder, then
 * either writes raw entries with settings() or calls TCfgUpdate, and reads the file back. The
 * cases cover when an update falls due from Frequency and a fourteen-digit LastAccess stamp, how
 * that stamp is written, how numbered followed leagues are listed and matched, and what Clear
 * leaves behind.
 */
#include "CfgUpdate.h"
#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The fixture's TCfgUpdate and the raw IniFile use the same key, so they read and write the same
// file.
const QString key = QStringLiteral("BrezolTest\\Settings");
const QString section = QStringLiteral("UpdateLeague");

class CfgUpdateTest : public ::testing::Test {
protected:
    // Each test's temporary folder becomes the config home, so every test starts from an empty
    // settings file.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }

    // Opens the file again on each call, so every read sees what cfg or write() stored just
    // before.
    platform::IniFile settings() const { return platform::IniFile::settingsKey(key); }
    void write(const char* name, const QString& value) {
        settings().writeString(section, QString::fromLatin1(name), value);
    }

    testsupport::TempFolder config;
    TCfgUpdate cfg{key};
};

// Builds a local date and time. The optional millisecond lets the cases place a due boundary
// exactly.
QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

TEST_F(CfgUpdateTest, DueByFrequencyAndLastAccess) {
    const QDateTime stamp = at(2005, 10, 3, 12, 0, 0);
    struct Case {
        const char* name;
        QString frequency; // empty: not set
        QString lastAccess;
        QDateTime now;
        bool due;
    };
    // Daily stamped at 2005-10-03 12:00:00 is not due at 10-04 11:59:59.998 and is due at .999.
    // Weekly is due seven days less 7 ms later but not at six days. Each start and user ask fall
    // due only after the stamped second. Frequency 0, unset or 7 is never due. A daily stamp that
    // is absent, 13 or 15 characters long, an impossible month, or holds a letter counts as due.
    const Case cases[] = {
        {"never, long ago", "0", "20000101000000", at(2026, 1, 1, 0, 0, 0), false},
        {"no frequency", "", "", at(2026, 1, 1, 0, 0, 0), false},
        {"each start, same second", "1", "20051003120000", stamp, false},
        {"each start, a second later", "1", "20051003120000", stamp.addSecs(1), true},
        {"daily, a millisecond short", "2", "20051003120000", at(2005, 10, 4, 11, 59, 59, 998),
         false},
        {"daily, one day less a millisecond", "2", "20051003120000",
         at(2005, 10, 4, 11, 59, 59, 999), true},
        {"weekly, six days on", "3", "20051003120000", stamp.addDays(6), false},
        {"weekly, seven days less seven ms", "3", "20051003120000", stamp.addDays(7).addMSecs(-7),
         true},
        {"daily, never stamped", "2", "", stamp, true},
        {"daily, 13 characters", "2", "2005100312000", stamp, true},
        {"daily, 15 characters", "2", "200510031200000", stamp, true},
        {"daily, not a date", "2", "20051303120000", stamp, true},
        {"daily, letters", "2", "2005100312000x", stamp, true},
        {"user ask, a second later", "4", "20051003120000", stamp.addSecs(1), true},
        {"user ask, same second", "4", "20051003120000", stamp, false},
        {"unknown frequency", "7", "", stamp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // cfg is shared across cases and must see only this case's entries, so the section is
        // emptied first.
        settings().eraseSection(section);
        // An empty frequency leaves the key absent, which tests the default when nothing is
        // stored.
        if (!c.frequency.isEmpty())
            write("Frequency", c.frequency);
        if (!c.lastAccess.isEmpty())
            write("LastAccess", c.lastAccess);
        EXPECT_EQ(cfg.IsUpdateDue(c.now), c.due);
    }
}

// The stamp is written as year, month, day, hour, minute and second in fourteen digits. For
// example, 2007-03-04 05:06:07 becomes "20070304050607". With eachStart, that same second is not
// due and the next one is.
TEST_F(CfgUpdateTest, StampIsFourteenDigitsAndReadsBack) {
    cfg.SetFrequency(TCfgUpdate::eachStart);
    const QDateTime now = at(2007, 3, 4, 5, 6, 7);
    cfg.StampLastAccess(now);
    EXPECT_EQ(settings().readString(section, QStringLiteral("LastAccess")),
              QStringLiteral("20070304050607"));
    EXPECT_FALSE(cfg.IsUpdateDue(now));
    EXPECT_TRUE(cfg.IsUpdateDue(now.addSecs(1)));
}

// AddLeague fills entries 1 and 2. YearBegin4, written with no entry 3, is not counted, so
// GetLeagueCount stays 2. FindLeague needs every field to match exactly: a swapped author or a
// lowercase country fails, and so does the lone year at entry 4.
TEST_F(CfgUpdateTest, FollowedLeaguesEndAtTheFirstGap) {
    cfg.AddLeague({2004, 2005, "France", "Ligue 1", "Jean Dupont"});
    cfg.AddLeague({2005, 2005, "Brasil", "S\xE9rie A", "Jo\xE3o"});
    write("YearBegin4", QStringLiteral("2006"));
    EXPECT_EQ(cfg.GetLeagueCount(), 2);
    const TCfgUpdate::League second = cfg.GetLeague(2);
    EXPECT_EQ(second.yearBegin, 2005);
    EXPECT_EQ(second.league, "S\xE9rie A");
    EXPECT_EQ(second.authorName, "Jo\xE3o");
    EXPECT_TRUE(cfg.FindLeague({2004, 2005, "France", "Ligue 1", "Jean Dupont"}));
    EXPECT_FALSE(cfg.FindLeague({2004, 2005, "France", "Ligue 1", "Dupont Jean"}));
    EXPECT_FALSE(cfg.FindLeague({2004, 2005, "france", "Ligue 1", "Jean Dupont"}));
    EXPECT_FALSE(cfg.FindLeague({2006, 0, "", "", ""}));
}

// Bytes that have no character in the code page must come back from the file unchanged. A lookup
// with '?' in their place must not match.
TEST_F(CfgUpdateTest, AFollowedLeagueHoldingBytesTheCodePageLeavesUndefinedIsFoundAgain) {
    const TCfgUpdate::League league{2004, 2005, "Fr\x81nce", "Ligue \x8D\x8F\x90\x9D",
                                    "Jean \xE9\x81"};
    cfg.AddLeague(league);
    const TCfgUpdate::League read = cfg.GetLeague(1);
    EXPECT_EQ(read.country, league.country);
    EXPECT_EQ(read.league, league.league);
    EXPECT_EQ(read.authorName, league.authorName);
    EXPECT_TRUE(cfg.FindLeague(league));
    EXPECT_FALSE(cfg.FindLeague({2004, 2005, "Fr?nce", "Ligue ????", "Jean \xE9?"}));
}

// Runs with Set stored as 1 and then as 0. With 1, the section keeps only the Set key. With 0, the
// whole section goes. Either way, the leagues and frequency reset to never.
TEST_F(CfgUpdateTest, ClearKeepsOnlySetWhenItWasOne) {
    for (const bool set : {true, false}) {
        SCOPED_TRACE(set);
        cfg.SetFrequency(TCfgUpdate::oncePerDay);
        cfg.StampLastAccess();
        cfg.AddLeague({2004, 2005, "France", "Ligue 1", "Jean"});
        write("Set", set ? QStringLiteral("1") : QStringLiteral("0"));
        cfg.Clear();
        if (set)
            EXPECT_EQ(settings().keys(section), QStringList{QStringLiteral("Set")});
        else
            EXPECT_FALSE(settings().hasSection(section));
        EXPECT_EQ(cfg.GetLeagueCount(), 0);
        EXPECT_EQ(cfg.GetFrequency(), TCfgUpdate::never);
    }
}

} // namespace
