/*
 * Checks the league reader against damaged and random files built with ChpBuilder. Every bad image
 * must fail to open in both open modes, leave the league with no teams, refuse SaveFile, and stay
 * byte for byte as written. The smallest and largest images that should open are tried at their
 * exact sizes. Seeded random bodies behind a valid header must open exactly when they are long
 * enough, and must then answer within the header's counts.
 */
#include "ChpBuilder.h"
#include "LeagueFileLayout.h"
#include "LeagueTestSupport.h"

#include <random>

namespace {

// 6 teams, 10 matchdays and no records give 9356 bytes, ending at S().
QByteArray validFile() {
    return ChpBuilder(6, 10, 0).bytes;
}

// Takes the bytes by value, so each case changes its own copy of valid.
QByteArray withByte(QByteArray bytes, int offset, int value) {
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

QByteArray randomBytes(std::mt19937& random, qsizetype size) {
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

} // namespace

using LeagueFileBadInput = LeagueTest;

TEST_F(LeagueFileBadInput, IsRefusedAndLeftUntouched) {
    std::mt19937 random(7);
    const QByteArray valid = validFile();
    ChpBuilder layout(6, 10, 0);
    QByteArray randomFile = randomBytes(random, 4000);
    randomFile[0] = 0x17;
    QByteArray yearAtEnd = valid;
    // Both bytes, at 41 and 42, are set to 0xFF, which the case list names first year 65535.
    yearAtEnd[41] = yearAtEnd[42] = static_cast<char>(0xFF);
    QByteArray oversized = ChpBuilder(22, 44, 45).bytes;
    // The largest accepted image is 360557 bytes; one more byte makes it oversized.
    oversized.append('\0');

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"version only", QByteArray(1, 35)},
        {"truncated header", valid.left(44)},
        {"truncated areas", valid.left(valid.size() / 2)},
        {"shorter than its areas", valid.left(layout.E() + 28)},
        {"oversized", oversized},
        {"random", randomFile},
        {"version 34", withByte(valid, 0, 34)},
        {"0 teams", withByte(valid, 43, 0)},
        {"23 teams", withByte(valid, 43, 23)},
        {"0 matchdays", withByte(valid, 44, 0)},
        {"45 matchdays", withByte(valid, 44, 45)},
        {"first year 65535", yearAtEnd},
    };
    for (const auto& c : cases) {
        const QString path = folder_.write("bad.chp", c.bytes);
        for (const bool full : {true, false}) {
            data::TLeagueData league;
            EXPECT_FALSE(league.OpenFile(path, full)) << c.what;
            EXPECT_EQ(league.GetNumberTeams(), 0) << c.what;
            EXPECT_FALSE(league.SaveFile()) << c.what;
        }
        // The file is compared after every open and save attempt, so a failed open or save must
        // write nothing.
        EXPECT_EQ(testsupport::readFile(path), c.bytes) << c.what;
    }
    data::TLeagueData league;
    EXPECT_FALSE(league.OpenFile("missing", true));
}

TEST_F(LeagueFileBadInput, TheSmallestAndLargestFilesOpen) {
    ChpBuilder smallest(6, 10, 0);
    data::TLeagueData league;
    EXPECT_TRUE(
        league.OpenFile(folder_.write("small.chp", smallest.bytes.left(smallest.E() + 29)), true));
    ChpBuilder largest(22, 44, 45);
    largest.roundRobin();
    EXPECT_TRUE(league.OpenFile(folder_.write("large.chp", largest.bytes), true));
    // 22 teams give E() 32342 and S() 32372, and 45 records of 7293 bytes bring the total to
    // 360557, the maximum size.
    EXPECT_EQ(largest.bytes.size(), data::LeagueFileLayout::maximumFileSize());
    EXPECT_EQ(league.GetLastDay(), 44);
}

// Random contents behind a valid header: whatever opens answers within its
// bounds, and nothing reads past the image.
TEST_F(LeagueFileBadInput, RandomContentsBehindAValidHeaderAreReadSafely) {
    std::mt19937 random(2003);
    for (int round = 0; round < 40; ++round) {
        const int teams = 1 + static_cast<int>(random() % 22);
        const int days = 1 + static_cast<int>(random() % 44);
        ChpBuilder layout(teams, days, 0);
        // Sizes run from E() to E() + 29999, and the open must succeed exactly from E() + 29 bytes
        // on.
        const qsizetype size = layout.E() + static_cast<qsizetype>(random() % 30000);
        QByteArray bytes = randomBytes(random, size);
        bytes[0] = 35;
        bytes[43] = static_cast<char>(teams);
        bytes[44] = static_cast<char>(days);
        // Keeps byte 42 off the 0xFF that the first-year case refuses.
        bytes[42] = 0x07;
        data::TLeagueData league;
        // Even rounds open in full mode, odd rounds in the other mode.
        const bool opened = league.OpenFile(folder_.write("random.chp", bytes), round % 2 == 0);
        EXPECT_EQ(opened, size >= layout.E() + 29) << round;
        if (!opened)
            continue;
        EXPECT_LE(league.GetLastDay(), days);
        for (std::int16_t day = 1; day <= league.GetLastDay(); ++day) {
            std::int16_t home = 0;
            std::int16_t away = 0;
            league.GetFixtures(day, 1, home, away);
            EXPECT_LE(league.GetInfoTable(2, day, 1, 1), teams);
        }
        EXPECT_TRUE(league.SaveFile());
    }
}
