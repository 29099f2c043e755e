/*
 * Drives a data library through DataLibraryHost. It builds one league, sets every number, minute
 * and text accessor in the tables plus a set of one-off fields, and saves the league. It then
 * frees the handle, reopens the file by name and reads each value back. Each table row names a
 * getter/setter pair by its exported name. setNumber, number, setText and text pick the call's
 * signature from how many index arguments the row carries. The fixture starts the host on a fresh
 * temporary folder in its constructor and stops it in its destructor, so every league file is
 * written to and read from that folder.
 */
#include "DataLibraryHost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using S = std::int16_t;
using H = std::uint32_t;

// A number accessor pair, addressed by the arguments before the value.
struct NumberCase {
    const char* getter;
    const char* setter;
    // Index arguments passed between the league handle and the value, in call order. The size
    // picks the signature: zero to three entries match exactly, and four or more use the first
    // four.
    std::vector<S> at;
    S value;
};

// Header fields, game fields and events, each set, saved and read back.
const NumberCase NumberCases[] = {
    {"IsFirstLeague", "SetFirstLeague", {}, 0},
    {"GetExpandedTime", "SetExpandedTime", {}, 1},
    {"GetNumberRulesTable", "SetNumberRulesTable", {}, 4},
    {"GetLovedTeam", "SetLovedTeam", {}, 3},
    {"GetRuleTable", "SetRuleTable", {2}, 5},
    {"GetNumberTeamsQualification", "SetNumberTeamsQualification", {4}, 1},
    {"GetNumberTeamsBarrage", "SetNumberTeamsBarrage", {1}, 2},
    // Default marks are steps of the mark scale set before them.
    {"GetMarkGame", "SetMarkGame", {1}, 10},
    {"GetMarkGame", "SetMarkGame", {2}, 11},
    {"GetMarkPlayer", "SetMarkPlayer", {1}, 10},
    {"GetMarkPlayer", "SetMarkPlayer", {2}, 21},
    {"GetDefaultMarkGame", "SetDefaultMarkGame", {}, 2},
    {"GetDefaultMarkPlayer", "SetDefaultMarkPlayer", {}, 3},
    {"GetAverageMarkPlayer", "SetAverageMarkPlayer", {1}, 6},
    {"GetAverageMarkPlayer", "SetAverageMarkPlayer", {2}, 7},
    {"GetOverturnedGame", "SetOverturnedGame", {1, 2}, 1},
    {"GetMarkMatch", "SetMarkMatch", {1, 1}, 7},
    {"GetRefereeMatch", "SetRefereeMatch", {1, 2}, 3},
    {"GetAdditionnalTime", "SetAdditionnalTime", {1, 1, 2}, 4},
    {"GetScorerName", "SetScorerName", {1, 1, 1, 1}, 9},
    {"GetScorerType", "SetScorerType", {1, 1, 1, 1}, 1},
    {"GetCardName", "SetCardName", {1, 1, 2, 1}, 4},
    {"GetCardType", "SetCardType", {1, 1, 2, 1}, 2},
    {"GetPasseName", "SetPasseName", {1, 1, 1, 1}, 8},
    {"GetMissedPenaltyName", "SetMissedPenaltyName", {1, 2, 1, 1}, 10},
    {"GetFullPlayer", "SetFullPlayer", {1, 1, 1, 11}, 11},
    {"GetMarkPlayerMatch", "SetMarkPlayerMatch", {1, 1, 1, 1}, 6},
    {"GetPlayerNoPlay", "SetPlayerNoPlay", {1, 1, 2, 1}, 15},
};

// Minutes are set in their stored form and answered split.
struct MinuteCase {
    const char* getter;
    const char* setter;
    std::vector<S> at;
    // Handed to the setter as is; minute and added are what the getter is expected to split it
    // into, e.g. 95 into 90 and 5, 103 into 45 and 3, 30 into 30 and 0.
    S stored;
    S minute;
    S added;
};

// Every row has exactly four indices, since the minute getter below is called with four before its
// two out-parameters.
const MinuteCase MinuteCases[] = {
    {"GetScorerMinute", "SetScorerMinute", {1, 1, 1, 1}, 0, 0, 0},
    {"GetScorerMinute", "SetScorerMinute", {1, 1, 1, 2}, 95, 90, 5},
    {"GetCardMinute", "SetCardMinute", {1, 1, 2, 1}, 103, 45, 3},
    {"GetMissedPenaltyMinute", "SetMissedPenaltyMinute", {1, 2, 1, 1}, 30, 30, 0},
};

struct TextCase {
    const char* getter;
    const char* setter;
    std::vector<S> at;
    // Bytes are passed and compared as they are, with no encoding step in between.
    const char* value;
};

const TextCase TextCases[] = {
    {"GetCountryName",
     "SetCountryName",
     {},
     "Espa\xF1"
     "a"},
    {"GetLeagueName", "SetLeagueName", {}, "Primera"},
    {"GetTeamName", "SetTeamName", {1}, "Real Betis"},
    {"GetStadiumName", "SetStadiumName", {1}, "Villamar\xEDn"},
    {"GetCitieName", "SetCitieName", {2}, "Sevilla"},
    {"GetRefereeName", "SetRefereeName", {1}, "Mej\xFAto"},
};

class AccessorRoundTripTest : public ::testing::Test {
protected:
    // The trailing slash matters because the league file is later expected at exactly this folder
    // plus roundtrip.chp.
    AccessorRoundTripTest() { host.start(folder.path().toStdString() + "/"); }
    ~AccessorRoundTripTest() override { host.stop(); }

    // Resolves the setter by name with as many short index arguments as c.at holds, and always
    // passes the value last; a row with more than four indices still uses only the first four.
    void setNumber(H league, const NumberCase& c) {
        const std::vector<S>& a = c.at;
        switch (a.size()) {
        case 0:
            return host.fn<void (*)(H, S)>(c.setter)(league, c.value);
        case 1:
            return host.fn<void (*)(H, S, S)>(c.setter)(league, a[0], c.value);
        case 2:
            return host.fn<void (*)(H, S, S, S)>(c.setter)(league, a[0], a[1], c.value);
        case 3:
            return host.fn<void (*)(H, S, S, S, S)>(c.setter)(league, a[0], a[1], a[2], c.value);
        default:
            return host.fn<void (*)(H, S, S, S, S, S)>(c.setter)(league, a[0], a[1], a[2], a[3],
                                                                 c.value);
        }
    }
    S number(H league, const char* getter, const std::vector<S>& a) {
        // -99 marks an out-parameter the getter never wrote, so a silent getter fails the
        // comparison instead of passing as a zero.
        S value = -99;
        switch (a.size()) {
        case 0:
            host.fn<void (*)(H, S*)>(getter)(league, &value);
            break;
        case 1:
            host.fn<void (*)(H, S, S*)>(getter)(league, a[0], &value);
            break;
        case 2:
            host.fn<void (*)(H, S, S, S*)>(getter)(league, a[0], a[1], &value);
            break;
        case 3:
            host.fn<void (*)(H, S, S, S, S*)>(getter)(league, a[0], a[1], a[2], &value);
            break;
        default:
            host.fn<void (*)(H, S, S, S, S, S*)>(getter)(league, a[0], a[1], a[2], a[3], &value);
        }
        return value;
    }
    // Text accessors take at most one index; entries after the first are ignored.
    void setText(H league, const TextCase& c) {
        if (c.at.empty())
            host.fn<void (*)(H, const char*)>(c.setter)(league, c.value);
        else
            host.fn<void (*)(H, S, const char*)>(c.setter)(league, c.at[0], c.value);
    }
    std::string text(H league, const TextCase& c) {
        // The getter writes into the guarded buffer, and intact() is checked before the text is
        // returned, so an overrun fails the test even when the text matches.
        GuardedBuffer buffer;
        if (c.at.empty())
            host.fn<void (*)(H, char*)>(c.getter)(league, buffer.data());
        else
            host.fn<void (*)(H, S, char*)>(c.getter)(league, c.at[0], buffer.data());
        EXPECT_TRUE(buffer.intact());
        return buffer.text();
    }

    // One shared host instance; this fixture only starts and stops it.
    DataLibraryHost& host = DataLibraryHost::instance();
    testsupport::TempFolder folder;
};

TEST_F(AccessorRoundTripTest, EveryAccessorSurvivesASaveAndAReopen) {
    // create answers 0 on failure, checked next; the name given here becomes roundtrip.chp on
    // save.
    H league = host.create(6, 10, "roundtrip");
    ASSERT_NE(league, 0u);
    // Game dates are kept within the season: the season comes first.
    host.fn<void (*)(H, std::uint16_t, std::uint16_t)>("SetYear")(league, 2010, 2011);
    // Matchday 1 pairs 1-2, 3-4, 5-6 with results, so that it counts as played.
    for (S game = 1; game <= 3; ++game) {
        // Game g pairs teams 2g-1 and 2g, so game 3 is 5 against 6, as read back below.
        host.fn<void (*)(H, S, S, S, S)>("SetCalendarMatch")(league, 1, game, S(2 * game - 1),
                                                             S(2 * game));
        // Every game of matchday 1 gets the result 2-1.
        host.fn<void (*)(H, S, S, S, S)>("SetFixtures")(league, 1, game, 2, 1);
    }
    host.fn<void (*)(H, S, S, std::int32_t)>("SetCrowds")(league, 1, 1, 45000);
    host.fn<void (*)(H, S, S, S, S, std::uint16_t)>("SetMatchDay")(league, 1, 1, 12, 8, 2010);
    // Minute 94 is given in its stored form and comes back split as 90 and 4 further down.
    host.fn<void (*)(H, S, S, S, S, S, S, S)>("SetSubstitute")(league, 1, 1, 1, 1, 12, 5, 94);
    host.fn<void (*)(H, S, S, const char*, std::uint8_t)>("SetPlayerName")(league, 1, 3,
                                                                           "Joaqu\xEDn", 4);
    host.fn<void (*)(H, std::uint8_t, std::uint8_t, S)>("SetPoints")(league, 1, 3, 3);
    host.fn<void (*)(H, std::uint8_t, std::uint8_t, S)>("SetPointsForfait")(league, 3, 2, 0);
    host.fn<void (*)(H, std::uint8_t, S)>("SetPenaltyPoint")(league, 2, 3);
    host.fn<void (*)(H, S, S, S, S, S)>("SetWithdrawal")(league, 6, 254, 0, 0, 0);
    host.fn<void (*)(H, const char*, const char*)>("SetWeb")(league, "Author", "a@example.org");
    // Table order is kept, so each mark scale is set before the defaults taken from it.
    for (const NumberCase& c : NumberCases)
        setNumber(league, c);
    for (const MinuteCase& c : MinuteCases)
        setNumber(league, {c.getter, c.setter, c.at, c.stored});
    for (const TextCase& c : TextCases)
        setText(league, c);

    // SaveFile answers 1 on success; freeing and reopening by name means every value checked below
    // is read from the file.
    ASSERT_EQ(host.fn<std::uint8_t (*)(H)>("SaveFile")(league), 1);
    host.free(league);
    league = host.open("roundtrip");
    ASSERT_NE(league, 0u);

    for (const NumberCase& c : NumberCases)
        EXPECT_EQ(number(league, c.getter, c.at), c.value) << c.getter;
    for (const MinuteCase& c : MinuteCases) {
        S minute = -99;
        S added = -99;
        // The minute getter answers the split form through two out-parameters, both preset to -99.
        host.fn<void (*)(H, S, S, S, S, S*, S*)>(c.getter)(league, c.at[0], c.at[1], c.at[2],
                                                           c.at[3], &minute, &added);
        EXPECT_EQ(minute, c.minute) << c.getter << " " << c.stored;
        EXPECT_EQ(added, c.added) << c.getter << " " << c.stored;
    }
    for (const TextCase& c : TextCases)
        EXPECT_EQ(text(league, c), c.value) << c.getter;

    S home = 0, away = 0;
    host.fn<void (*)(H, S, S, S*, S*)>("GetCalendarMatch")(league, 1, 3, &home, &away);
    EXPECT_EQ(std::pair(home, away), std::pair(S(5), S(6)));
    host.fn<void (*)(H, S, S, S*, S*)>("GetFixtures")(league, 1, 2, &home, &away);
    EXPECT_EQ(std::pair(home, away), std::pair(S(2), S(1)));
    std::int32_t crowd = 0;
    host.fn<void (*)(H, S, S, std::int32_t*)>("GetCrowds")(league, 1, 1, &crowd);
    EXPECT_EQ(crowd, 45000);
    S date[3] = {};
    host.fn<void (*)(H, S, S, S*, S*, S*)>("GetMatchDay")(league, 1, 1, &date[0], &date[1],
                                                          &date[2]);
    EXPECT_EQ(std::vector<S>(date, date + 3), (std::vector<S>{12, 8, 2010}));
    S substitute[4] = {};
    host.fn<void (*)(H, S, S, S, S, S*, S*, S*, S*)>("GetSubstitute")(
        league, 1, 1, 1, 1, &substitute[0], &substitute[1], &substitute[2], &substitute[3]);
    // The last two values are the stored 94 split into 90 and 4.
    EXPECT_EQ(std::vector<S>(substitute, substitute + 4), (std::vector<S>{12, 5, 90, 4}));

    GuardedBuffer player;
    std::uint8_t position = 0;
    // Preset to 7 so the expected 0 proves the getter wrote it.
    S deleted = 7;
    host.fn<void (*)(H, S, S, char*, std::uint8_t*, S*)>("GetPlayerName")(
        league, 1, 3, player.data(), &position, &deleted);
    EXPECT_EQ(player.text(), "Joaqu\xEDn");
    EXPECT_EQ(position, 4);
    EXPECT_EQ(deleted, 0);
    S points = 0;
    host.fn<void (*)(H, std::uint8_t, std::uint8_t, S*)>("GetPoints")(league, 1, 3, &points);
    EXPECT_EQ(points, 3);
    host.fn<void (*)(H, std::uint8_t, S*)>("GetPenaltyPoint")(league, 2, &points);
    EXPECT_EQ(points, 3);
    S withdrawal[4] = {};
    host.fn<void (*)(H, S, S*, S*, S*, S*)>("GetWithdrawal")(
        league, 6, &withdrawal[0], &withdrawal[1], &withdrawal[2], &withdrawal[3]);
    EXPECT_EQ(withdrawal[0], 254);
    std::uint16_t years[2] = {};
    host.fn<void (*)(H, std::uint16_t*, std::uint16_t*)>("GetYear")(league, &years[0], &years[1]);
    EXPECT_EQ(years[0], 2010);
    EXPECT_EQ(years[1], 2011);
    GuardedBuffer author, eMail;
    host.fn<void (*)(H, char*, char*)>("GetWeb")(league, author.data(), eMail.data());
    EXPECT_EQ(author.text(), "Author");
    EXPECT_EQ(eMail.text(), "a@example.org");
    S lastDay = 0;
    host.fn<void (*)(H, S*)>("GetLastDay")(league, &lastDay);
    // Matchday 1 has results for all three games, so the last day played is 1.
    EXPECT_EQ(lastDay, 1);
    S teamNamesPresent = 0;
    // Asked with 2 after TextCases gave teams their names, CheckData answers 1.
    host.fn<void (*)(H, S, S*)>("CheckData")(league, 2, &teamNamesPresent);
    EXPECT_EQ(teamNamesPresent, 1);
    GuardedName fileName;
    host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, fileName.reference());
    // The reported name is the full path in the started folder, with the .chp extension added.
    EXPECT_EQ(fileName.text(), folder.filePath("roundtrip.chp").toStdString());
    host.free(league);
}

} // namespace
