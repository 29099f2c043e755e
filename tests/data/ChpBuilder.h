/*
 * Builds a zero-filled image whose size covers the header and areas up to S(), plus records of
 * recordSize() bytes each. The constructor then sets offset 0 to 35, the team count at 43, the
 * matchday count at 44, and every team's four withdrawal bytes to 255. The offset functions chain,
 * each area starting where the previous one ends, so P, A, E and S all grow with the team and
 * matchday counts. With 6 teams and 10 matchdays, P is 8236, A is 8357, E is 9326 and S is 9356.
 */
#pragma once

#include <cstdint>
#include <QByteArray>
#include <string>

// Builds ".chp" bytes by hand from the layout tables of the league file, with
// its own offsets, independent of the model's reader and writer.
class ChpBuilder {
public:
    ChpBuilder(int teams, int days, int records) : T(teams), D(days), G(teams / 2) {
        bytes.fill('\0', S() + records * recordSize());
        byte(0, 35);
        byte(43, T);
        byte(44, D);
        for (int t = 1; t <= T; ++t)
            for (int i = 0; i < 4; ++i)
                byte(withdrawal(t) + i, 255);
    }

    const int T;
    const int D;
    const int G;
    QByteArray bytes;

    int teamName(int t) const { return 286 + 20 * (t - 1); }
    int player(int t, int n) const { return 286 + 20 * T + 1240 * (t - 1) + 31 * (n - 1); }
    int stadium(int t) const { return 286 + 1260 * T + 30 * (t - 1); }
    int city(int t) const { return 286 + 1290 * T + 30 * (t - 1); }
    int withdrawal(int t) const { return 286 + 1320 * T + 4 * (t - 1); }
    int penalty(int t) const { return 286 + 1324 * T + (t - 1); }
    int P() const { return 286 + 1325 * T; }
    int calendar(int d, int g) const { return P() + (d - 1) * T + 2 * (g - 1); }
    int Q() const { return P() + D * T; }
    // Each game takes two bytes and each matchday holds G games; when T is even, the date area
    // ends at P() + 2·D·T, and A() starts one byte later.
    int date(int d, int g) const { return Q() + 2 * ((d - 1) * G + g - 1); }
    int A() const { return P() + 2 * D * T + 1; }
    int eMail() const { return A() + 49; }
    int referee(int r) const { return A() + 99 + 30 * (r - 1); }
    int E() const { return A() + 969; }
    // An odd team count adds one more byte after E(): with 6 teams S is E + 30, and with 7 it is E
    // + 31.
    int S() const { return E() + (T % 2 == 0 ? 30 : 31); }
    int recordSize() const { return G * 661 + T; }
    int record(int d) const { return S() + (d - 1) * recordSize(); }
    int result(int d, int g) const { return record(d) + 2 * (g - 1); }
    int game(int d, int g) const { return record(d) + T + 661 * (g - 1); }

    void byte(int offset, int value) { bytes[offset] = static_cast<char>(value & 0xFF); }
    // Values are little-endian, low byte first. int32 shifts an unsigned copy, so negative values
    // keep their two's complement bytes.
    void word(int offset, int value) {
        byte(offset, value);
        byte(offset + 1, value >> 8);
    }
    void int32(int offset, std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            byte(offset + i, static_cast<int>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
    void text(int offset, const std::string& text, int lengthByte = -1) {
        // lengthByte lets a test write a length prefix that disagrees with the text.
        byte(offset, lengthByte < 0 ? static_cast<int>(text.size()) : lengthByte);
        for (std::size_t i = 0; i < text.size(); ++i)
            byte(offset + 1 + static_cast<int>(i), static_cast<unsigned char>(text[i]));
    }
    // A calendar where matchday d pairs team 2g-1 with team 2g, home and away
    // swapped on even matchdays.
    void roundRobin() {
        for (int d = 1; d <= D; ++d)
            for (int g = 1; g <= G; ++g) {
                // Example: matchday 2, game 1 writes home 2 and away 1. An odd team count leaves
                // the last team without games, since G is T / 2.
                byte(calendar(d, g), d % 2 ? 2 * g - 1 : 2 * g);
                byte(calendar(d, g) + 1, d % 2 ? 2 * g : 2 * g - 1);
            }
    }
};
