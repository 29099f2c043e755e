/*
 * Checks how the data library behaves on input it cannot serve. The cases cover unknown, freed or
 * pre-start handles, null out-pointers, out-of-range indices, texts and paths longer than their
 * fields, and saves that cannot be written. UnknownCases lists getters by how many index arguments
 * precede their single out-parameter and by what they leave there. unknownAnswer calls each getter
 * with every index 1, and expectUnknownAnswers compares the results against that table and against
 * a few getters of other shapes. Each test starts and stops the host itself, which lets one of
 * them call the library before start.
 */
#include "DataLibraryHost.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <vector>

namespace {

using S = std::int16_t;
using H = std::uint32_t;

// Zero and MinusOne mean the getter writes that value; Untouched means it leaves the out-parameter
// as the caller preset it.
enum class Answer { Zero, MinusOne, Untouched };

// What a getter answers for a league that is not open, by how many
// arguments come before its one out-parameter.
struct UnknownCase {
    const char* getter;
    // Number of short index arguments before the out-parameter; in the call switches any value of
    // 4 or more takes the four-index path.
    int arguments;
    Answer answer;
};

const UnknownCase UnknownCases[] = {
    {"GetFileVersion", 0, Answer::Zero},
    {"GetNumberTeams", 0, Answer::Zero},
    {"GetNumberGames", 0, Answer::Zero},
    {"GetNumberDays", 0, Answer::Zero},
    {"GetLastDay", 0, Answer::Zero},
    {"GetLateDaysCount", 0, Answer::Zero},
    {"IsFirstLeague", 0, Answer::Zero},
    {"GetExpandedTime", 0, Answer::Zero},
    {"GetNumberRulesTable", 0, Answer::Zero},
    {"GetLovedTeam", 0, Answer::Zero},
    {"GetDefaultMarkGame", 0, Answer::MinusOne},
    {"GetDefaultMarkPlayer", 0, Answer::Zero},
    {"GetLateDayIndex", 1, Answer::Zero},
    {"CheckData", 1, Answer::Zero},
    {"GetRuleTable", 1, Answer::Zero},
    {"GetMarkGame", 1, Answer::Zero},
    {"GetMarkPlayer", 1, Answer::Zero},
    {"GetAverageMarkPlayer", 1, Answer::Zero},
    {"GetRuleMarkPlayer", 1, Answer::Zero},
    {"GetPlayerNumber", 1, Answer::Zero},
    {"GetNumberTeamsQualification", 1, Answer::Zero},
    {"GetNumberTeamsBarrage", 1, Answer::Zero},
    {"GetOverturnedGame", 2, Answer::Untouched},
    {"GetWithdrawalGame", 2, Answer::Untouched},
    {"GetMarkMatch", 2, Answer::Untouched},
    {"GetRefereeMatch", 2, Answer::Untouched},
    {"GetAdditionnalTime", 3, Answer::Zero},
    {"GetScorerName", 4, Answer::Zero},
    {"GetScorerType", 4, Answer::Zero},
    {"GetCardName", 4, Answer::Zero},
    {"GetCardType", 4, Answer::Zero},
    {"GetPasseName", 4, Answer::Zero},
    {"GetMissedPenaltyName", 4, Answer::Zero},
    {"GetFullPlayer", 4, Answer::Zero},
    {"GetMarkPlayerMatch", 4, Answer::Zero},
    {"GetPlayerNoPlay", 4, Answer::Untouched},
};

// Preset in out-parameters, so that matching it shows the getter wrote nothing.
constexpr S Untouched = 77;

class BadInputTest : public ::testing::Test {
protected:
    // Every index is 1, so each call addresses the first item that an open league would have.
    S unknownAnswer(H league, const UnknownCase& c) {
        S value = Untouched;
        switch (c.arguments) {
        case 0:
            host.fn<void (*)(H, S*)>(c.getter)(league, &value);
            break;
        case 1:
            host.fn<void (*)(H, S, S*)>(c.getter)(league, 1, &value);
            break;
        case 2:
            host.fn<void (*)(H, S, S, S*)>(c.getter)(league, 1, 1, &value);
            break;
        case 3:
            host.fn<void (*)(H, S, S, S, S*)>(c.getter)(league, 1, 1, 1, &value);
            break;
        default:
            host.fn<void (*)(H, S, S, S, S, S*)>(c.getter)(league, 1, 1, 1, 1, &value);
        }
        return value;
    }
    void expectUnknownAnswers(H league) {
        for (const UnknownCase& c : UnknownCases) {
            const S expected = c.answer == Answer::Zero       ? 0
                               : c.answer == Answer::MinusOne ? -1
                                                              : Untouched;
            EXPECT_EQ(unknownAnswer(league, c), expected) << c.getter;
        }
        GuardedBuffer name;
        host.fn<void (*)(H, S, char*)>("GetTeamName")(league, 1, name.data());
        EXPECT_EQ(name.text(), "");
        // For an unknown league the minute getter writes 0 to the minute but leaves added as
        // preset.
        S minute = Untouched, added = Untouched;
        host.fn<void (*)(H, S, S, S, S, S*, S*)>("GetScorerMinute")(league, 1, 1, 1, 1, &minute,
                                                                    &added);
        EXPECT_EQ(minute, 0);
        EXPECT_EQ(added, Untouched);
        S pair[2] = {Untouched, Untouched};
        // Only the first out-parameter of the pair is checked.
        host.fn<void (*)(H, S, S, S*, S*)>("GetCalendarMatch")(league, 1, 1, &pair[0], &pair[1]);
        EXPECT_EQ(pair[0], Untouched);
        std::uint8_t position = 9;
        S deleted = Untouched;
        // position keeps its preset 9 while deleted is written as 0.
        host.fn<void (*)(H, S, S, char*, std::uint8_t*, S*)>("GetPlayerName")(
            league, 1, 1, name.data(), &position, &deleted);
        EXPECT_EQ(position, 9);
        EXPECT_EQ(deleted, 0);
        GuardedName fileName;
        // The expected "untouched" is what the guarded name holds when the call writes nothing.
        host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, fileName.reference());
        EXPECT_EQ(fileName.text(), "untouched");
        // Saving through an unknown handle reports failure as 0.
        EXPECT_EQ(host.fn<std::uint8_t (*)(H)>("SaveFile")(league), 0);
    }

    DataLibraryHost& host = DataLibraryHost::instance();
    testsupport::TempFolder folder;
};

TEST_F(BadInputTest, UnknownHandlesAndCallsBeforeStartAnswerAsAgreed) {
    // Handle 1 is asked before start, when no league exists yet.
    expectUnknownAnswers(1);
    host.start(folder.path().toStdString() + "/");
    const H league = host.create(4, 6);
    ASSERT_NE(league, 0u);
    // Adding 1000 to a live handle gives one the host has not issued in this test.
    expectUnknownAnswers(league + 1000);
    // Setters on an unknown handle change nothing anywhere.
    host.fn<void (*)(H, S, const char*)>("SetTeamName")(league + 1000, 1, "Elsewhere");
    GuardedBuffer name;
    // Reading the real league's team 1 proves the setter on the unknown handle did not land there.
    host.fn<void (*)(H, S, char*)>("GetTeamName")(league, 1, name.data());
    EXPECT_EQ(name.text(), "");
    host.free(league);
    // Once freed, the old handle answers like any unknown one.
    expectUnknownAnswers(league);
    host.stop();
}

TEST_F(BadInputTest, NullPointersAndIndicesOutOfRangeDoNoHarm) {
    host.start(folder.path().toStdString() + "/");
    const H league = host.create(4, 6);
    // Each getter gets a null out-pointer together with out-of-range indices; the only requirement
    // is that no call crashes.
    for (const UnknownCase& c : UnknownCases) {
        switch (c.arguments) {
        case 0:
            host.fn<void (*)(H, S*)>(c.getter)(league, nullptr);
            break;
        case 1:
            host.fn<void (*)(H, S, S*)>(c.getter)(league, 300, nullptr);
            break;
        case 2:
            host.fn<void (*)(H, S, S, S*)>(c.getter)(league, -1, 99, nullptr);
            break;
        case 3:
            host.fn<void (*)(H, S, S, S, S*)>(c.getter)(league, 99, 1, 9, nullptr);
            break;
        default:
            host.fn<void (*)(H, S, S, S, S, S*)>(c.getter)(league, 1, 1, 3, 99, nullptr);
        }
    }
    host.fn<void (*)(H, S, char*)>("GetTeamName")(league, 1, nullptr);
    host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, nullptr);
    host.fn<void (*)(H, S, const char*)>("SetTeamName")(league, 1, "Kept");
    // A null text is ignored and the earlier name stays.
    host.fn<void (*)(H, S, const char*)>("SetTeamName")(league, 1, nullptr);
    GuardedBuffer kept;
    host.fn<void (*)(H, S, char*)>("GetTeamName")(league, 1, kept.data());
    EXPECT_EQ(kept.text(), "Kept");
    const auto setPlayerName =
        host.fn<void (*)(H, S, S, const char*, std::uint8_t)>("SetPlayerName");
    setPlayerName(league, 1, 1, "Kept", 3);
    // The null name makes the whole call do nothing: the position read back stays 3 instead of
    // becoming 1.
    setPlayerName(league, 1, 1, nullptr, 1);
    std::uint8_t position = 0;
    S deleted = Untouched;
    host.fn<void (*)(H, S, S, char*, std::uint8_t*, S*)>("GetPlayerName")(league, 1, 1, kept.data(),
                                                                          &position, &deleted);
    EXPECT_EQ(kept.text(), "Kept");
    EXPECT_EQ(position, 3);
    host.fn<void (*)(const char*, H*, S*)>("SetDataFile")(nullptr, nullptr, nullptr);
    host.fn<void (*)(std::uint16_t, char**)>("GetFolderName")(1, nullptr);

    GuardedBuffer name;
    // For the league made by create(4, 6), team 5 is out of range like 0, -1 and 300: reads give
    // empty text, and the writes only have to do no harm.
    for (S team : {S(0), S(5), S(-1), S(300)}) {
        host.fn<void (*)(H, S, char*)>("GetTeamName")(league, team, name.data());
        EXPECT_EQ(name.text(), "") << team;
        host.fn<void (*)(H, S, const char*)>("SetTeamName")(league, team, "Nobody");
    }
    S player = Untouched;
    // A first index of 7 is out of range, and the getter then writes 0 instead of leaving the
    // preset.
    host.fn<void (*)(H, S, S, S, S, S*)>("GetScorerName")(league, 7, 1, 1, 1, &player);
    EXPECT_EQ(player, 0);
    host.free(league);
    host.stop();
}

TEST_F(BadInputTest, LongTextsAreCutToTheFieldAndLongNamesCrossWhole) {
    // A data folder whose path alone is longer than the caller's buffer.
    const QString deep = folder.filePath(QString(120, 'd') + "/" + QString(120, 'e'));
    QDir().mkpath(deep);
    host.start(deep.toStdString() + "/");
    const H league = host.create(4, 6);

    const std::string longName(300, 'N');
    host.fn<void (*)(H, S, const char*)>("SetTeamName")(league, 1, longName.c_str());
    GuardedBuffer name;
    host.fn<void (*)(H, S, char*)>("GetTeamName")(league, 1, name.data());
    EXPECT_TRUE(name.intact());
    // In memory a team name keeps 255 of the 300 characters, and the guarded buffer shows no spill
    // past its end.
    EXPECT_EQ(name.text(), longName.substr(0, 255));

    // A name crosses whole in the caller's name buffer: a cut one names
    // another file.
    GuardedName fileName;
    host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, fileName.reference());
    EXPECT_TRUE(fileName.intact());
    // create without a name saves as liga.chp, which is reopened below as liga.
    EXPECT_EQ(fileName.text(), (deep + "/liga.chp").toStdString());
    GuardedName dataFolder;
    host.fn<void (*)(std::uint16_t, char**)>("GetFolderName")(1, dataFolder.reference());
    EXPECT_TRUE(dataFolder.intact());
    EXPECT_EQ(dataFolder.text(), (deep + "/").toStdString());

    // The file keeps what fits the field.
    ASSERT_EQ(host.fn<std::uint8_t (*)(H)>("SaveFile")(league), 1);
    host.free(league);
    const H reopened = host.open("liga");
    ASSERT_NE(reopened, 0u);
    GuardedBuffer stored;
    host.fn<void (*)(H, S, char*)>("GetTeamName")(reopened, 1, stored.data());
    EXPECT_FALSE(stored.text().empty());
    // The file's field is much narrower than the 255 kept in memory: the reopened name is a
    // non-empty prefix shorter than 30 characters.
    EXPECT_LT(stored.text().size(), 30u);
    EXPECT_EQ(stored.text(), longName.substr(0, stored.text().size()));
    host.free(reopened);
    host.stop();
}

TEST_F(BadInputTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    host.start(folder.path().toStdString() + "/");
    const H league = host.create(20, 38, "full");
    const auto save = host.fn<std::uint8_t (*)(H)>("SaveFile");
    ASSERT_EQ(save(league), 1);
    const QByteArray before = testsupport::readFile(folder.filePath("full.chp"));
    // Changing ten results makes the next save differ from the saved bytes, so an overwritten file
    // would show.
    for (S game = 1; game <= 10; ++game)
        host.fn<void (*)(H, S, S, S, S)>("SetFixtures")(league, 1, game, 1, 0);
    // A league file its owner may not write is not replaced.
    const QFile::Permissions permissions = QFile::permissions(folder.filePath("full.chp"));
    // The file becomes read-only for owner and group; the old permissions are restored right
    // after, so the next block tests only the size limit.
    QFile::setPermissions(folder.filePath("full.chp"), QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_EQ(save(league), 0);
    EXPECT_EQ(testsupport::readFile(folder.filePath("full.chp")), before);
    QFile::setPermissions(folder.filePath("full.chp"), permissions);
    {
        // For this block diskFull caps a written file at half the saved size, and both the save
        // over full.chp and the save to a new name report 0.
        testsupport::FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
        EXPECT_EQ(save(league), 0);
        EXPECT_EQ(host.fn<std::uint8_t (*)(H, const char*)>("SaveAsFile")(
                      league, folder.filePath("other.chp").toUtf8().constData()),
                  0);
    }
    // Neither failure touched full.chp: it still holds the bytes of the first save.
    EXPECT_EQ(testsupport::readFile(folder.filePath("full.chp")), before);
    host.free(league);
    host.stop();
}

} // namespace
