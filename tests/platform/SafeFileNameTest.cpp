/*
 * Checks that platform::safeFileName turns any text into a plain name of one path part, and that
 * platform::isSafeFileName accepts a text exactly when safeFileName would leave it unchanged. The
 * first test runs a table of inputs through both functions. The second checks that a name over 255
 * bytes on disk loses the end of its stem, whole characters at a time, and keeps its extension.
 */
#include "SafeFileName.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>

TEST(SafeFileName, MakesOutsideTextsIntoPlainVisibleNames) {
    const struct {
        QString text;
        QString safe;
    } cases[] = {
        {"fr li2005.chp", "fr li2005.chp"},
        {QString::fromUtf8("Équipe été.fgc"), QString::fromUtf8("Équipe été.fgc")},
        {"Ge\tLi\n2005\r.chp", "Ge_Li_2005_.chp"},
        {"Del\x7f.fgc", "Del_.fgc"},
        {QString(QChar(0x85)) + "x", "_x"},
        {"....2005.chp", "_...2005.chp"},
        {".", "_"},
        {"..", "_."},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"a\\b/c.ecu", "a_b_c.ecu"},
        {"::::::::::", "_:::::::::"},
        {"a:b.chp", "a:b.chp"},
        {"", "_"},
    };
    for (const auto& [text, safe] : cases) {
        EXPECT_EQ(platform::safeFileName(text), safe) << text.toStdString();
        // A text counts as safe only when making it safe changes nothing, so every row of the
        // table also checks isSafeFileName.
        EXPECT_EQ(platform::isSafeFileName(text), text == safe) << text.toStdString();
    }
}

TEST(SafeFileName, ALongNameLosesTheEndOfItsStemAndKeepsItsExtension) {
    const QString ascii = platform::safeFileName(QString(300, u'a') + ".chp");
    // 300 letters and ".chp" take 304 bytes, so the stem keeps 251 letters and the name is exactly
    // 255.
    EXPECT_EQ(ascii, QString(251, u'a') + ".chp");

    // Two bytes on disk per letter, and a letter outside the 16-bit range at the cut.
    const QString accents(125, QChar(0xe9));
    // 125 two-byte letters take 250 bytes. The emoji's four bytes and ".fgc" would bring the name
    // to 258, so the emoji is dropped whole and 254 bytes remain.
    const QString cut = platform::safeFileName(accents + QString::fromUtf8("\U0001F600") + ".fgc");
    EXPECT_EQ(cut, accents + ".fgc");
    EXPECT_TRUE(platform::isSafeFileName(cut));

    const QString exact = QString(255, u'b');
    EXPECT_EQ(platform::safeFileName(exact), exact);
    // A name without an extension is cut in the same way, here from 256 letters down to 255.
    EXPECT_EQ(platform::safeFileName(exact + "b"), exact);
}
