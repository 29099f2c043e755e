/*
 * Checks FlagFile's parser and writer against flag file bytes built independently by flagBytes. It
 * then checks that each flag shipped with the program parses and holds a three-frame GIF strip.
 * parse answers an optional result and can fill an error text; serialize writes the version 1
 * layout.
 */
#include "FlagFile.h"
#include "GifPicture.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Builds flag file bytes field by field from the layout, apart from the writer.
QByteArray flagBytes(uint8_t kind, uint8_t version, const char* creator1, const char* creator2,
                     uint8_t transparent, uint8_t frames, uint8_t format, const QByteArray& picture,
                     QByteArray colourBgr = QByteArray("\x30\x20\x10", 3)) {
    // Version 1 offsets: kind 0, version 1, four filler bytes 2–5, creator1 6–45, creator2 46–85,
    // transparent 86, colour 87–89, frame count 90, format 91, picture from 92. Version 0 has no
    // colour, so its later fields sit three bytes earlier.
    QByteArray bytes;
    // The filler is 0x7f here and parse accepts it; the writer's zeros are compared in
    // WritesTheLayoutAndReadsItBack.
    bytes.append(char(kind)).append(char(version)).append(4, '\x7f');
    QByteArray text1(creator1), text2(creator2);
    // With truncation on, leftJustified pads a short creator with NULs and cuts a long one to
    // exactly 40 bytes.
    bytes.append(text1.leftJustified(40, '\0', true)).append(text2.leftJustified(40, '\0', true));
    bytes.append(char(transparent));
    if (version == 1)
        bytes.append(colourBgr);
    bytes.append(char(frames)).append(char(format)).append(picture);
    return bytes;
}

TEST(FlagFile, ReadsVersionOneFieldByField) {
    const auto data = FlagFile::parse(flagBytes(1, 1, "Brezolant", "Ann", 1, 3, 0, "PIC"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version, 1);
    EXPECT_EQ(data->creator1, "Brezolant");
    EXPECT_EQ(data->creator2, "Ann");
    EXPECT_TRUE(data->transparent);
    EXPECT_EQ(data->transparentColour, 0x102030u); // stored blue, green, red
    EXPECT_EQ(data->frameCount, 3);
    EXPECT_FALSE(data->gif);
    EXPECT_EQ(data->picture, "PIC");
}

TEST(FlagFile, ReadsVersionZeroWithoutColour) {
    const auto data = FlagFile::parse(flagBytes(1, 0, "Old", "Old", 1, 2, 1, "GIFDATA"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version, 0);
    EXPECT_FALSE(data->transparentColour);
    EXPECT_EQ(data->frameCount, 2);
    EXPECT_TRUE(data->gif);
    EXPECT_EQ(data->picture, "GIFDATA");
}

TEST(FlagFile, WritesTheLayoutAndReadsItBack) {
    TFlagFileData data;
    data.creator1 = std::string(50, 'x'); // cut to 40 bytes, no terminator
    data.creator2 = "User";
    data.transparent = true;
    data.transparentColour = 0xA1B2C3;
    data.frameCount = 255;
    data.gif = true;
    data.picture = "stream";
    const QByteArray bytes = FlagFile::serialize(data);
    // The expectation starts from an empty creator1 and 0x7f filler, then puts 40 'x' at bytes
    // 6–45 and zeros at bytes 2–5. The colour 0xA1B2C3 is stored as C3 B2 A1.
    EXPECT_EQ(bytes, flagBytes(1, 1, "", "User", 1, 255, 1, "stream", QByteArray("\xC3\xB2\xA1", 3))
                         .replace(6, 40, QByteArray(40, 'x'))
                         .replace(2, 4, QByteArray(4, '\0')));
    const auto back = FlagFile::parse(bytes);
    ASSERT_TRUE(back);
    // Forty bytes with no NUL read back whole; the ten cut from the 50 are gone.
    EXPECT_EQ(back->creator1, std::string(40, 'x'));
    EXPECT_EQ(back->transparentColour, 0xA1B2C3u);
    EXPECT_EQ(back->picture, "stream");
}

TEST(FlagFile, RefusesBadInputWithAReason) {
    const QByteArray good = flagBytes(1, 1, "a", "b", 0, 1, 0, "P");
    // good is 93 bytes long. Cutting it at 60 stops inside creator2, at 88 just after the colour's
    // first byte, and at 92 just before the picture.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"two bytes", good.left(2)},
        {"cut in the creators", good.left(60)},
        {"cut in the colour", good.left(88)},
        {"no picture", good.left(good.size() - 1)},
        {"kind 2", flagBytes(2, 1, "a", "b", 0, 1, 0, "P")},
        {"version 2", flagBytes(1, 2, "a", "b", 0, 1, 0, "P")},
        {"no frames", flagBytes(1, 1, "a", "b", 0, 0, 0, "P")},
    };
    for (const auto& bad : cases) {
        QString error;
        EXPECT_FALSE(FlagFile::parse(bad.bytes, &error)) << bad.name;
        EXPECT_FALSE(error.isEmpty()) << bad.name;
    }
    EXPECT_TRUE(FlagFile::parse(good));
}

} // namespace

namespace {

TEST(StarterFlags, EveryCountryOfTheProgramHasAnAnimatedFlag) {
    // Each country's file in the program's Flags folder must parse, hold three frames and carry a
    // GIF that loads within the flag strip limit.
    const QDir folder(testsupport::programDir() + "/Flags");
    for (const char* country : {"Allemagne", "Angleterre", "Autriche", "Espagne", "France", "Grèce",
                                "Portugal", "Royaume-Uni"}) {
        const auto data = FlagFile::parse(
            testsupport::readFile(folder.filePath(QString::fromUtf8(country) + ".fgc")));
        ASSERT_TRUE(data) << country;
        EXPECT_EQ(data->frameCount, 3) << country;
        picture::GifPicture gif;
        EXPECT_TRUE(data->gif && gif.loadFromData(data->picture, picture::flagStripLimit)) << country;
    }
}

} // namespace
