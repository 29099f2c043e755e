/*
 * Checks the platform code-page conversions: text to bytes and back for the Ansi and Oem pages,
 * the question marks that replace characters a page lacks, and the split of a text into its unheld
 * characters and a held part. Most tests run a table of cases through the functions under test and
 * tag each failure with the text that caused it.
 */
#include "CodePage.h"

#include <gtest/gtest.h>

using platform::CodePage;

// Each row must hold both ways, so its bytes must decode back to exactly its text; the empty
// QString row requires empty output in both directions.
TEST(CodePage, AnsiAndOemBytesOfAccentedLetters) {
    const struct {
        QString text;
        CodePage page;
        std::string bytes;
    } cases[] = {
        {QStringLiteral("Österreich"), CodePage::Ansi, "\xD6sterreich"},
        {QStringLiteral("Österreich"), CodePage::Oem, "\x99sterreich"},
        {QStringLiteral("Málaga €"), CodePage::Ansi, "M\xE1laga \x80"},
        {QStringLiteral("ß"), CodePage::Oem, "\xE1"},
        {QString(), CodePage::Ansi, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::toCodePage(c.text, c.page), c.bytes) << c.text.toStdString();
        EXPECT_EQ(platform::fromCodePage(c.bytes, c.page), c.text) << c.text.toStdString();
    }
}

// Each character the page lacks becomes one question mark: the six Greek letters give six, while
// the blank and the 'a' stay.
TEST(CodePage, CharactersThePageCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(platform::toAnsi(QStringLiteral("Ελλάδα a")), "?????? a");
    EXPECT_EQ(platform::toCodePage(QStringLiteral("€"), CodePage::Oem), "?");
}

// Byte 0 is left out. The 255 other bytes must decode to 255 characters, so no byte is dropped or
// merged with its neighbour.
TEST(CodePage, EveryAnsiByteReadsAsOneCharacter) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(platform::fromAnsi(all).size(), 255);
}

// The unheld part lists the lacking characters in order, without the blanks between them. For
// example, "Ball ⚽ 🏆" gives "⚽🏆", and its held part keeps both blanks as "Ball  ".
TEST(CodePage, CharactersThePageCannotHoldAreNamedAndLeftOutOfNames) {
    const struct {
        QString text;
        CodePage page;
        QString unheld;
        QString held;
    } cases[] = {
        {QStringLiteral("José Müller €"), CodePage::Ansi, QString(),
         QStringLiteral("José Müller €")},
        {QStringLiteral("Σούπερ Λίγκα"), CodePage::Ansi, QStringLiteral("ΣούπερΛίγκα"),
         QStringLiteral("Soúper Línka")},
        {QStringLiteral("Łukasz Żółć"), CodePage::Ansi, QStringLiteral("ŁŻłć"),
         QStringLiteral("Lukasz Zólc")},
        {QStringLiteral("Ball ⚽ 🏆"), CodePage::Ansi, QStringLiteral("⚽🏆"),
         QStringLiteral("Ball  ")},
        {QStringLiteral("€ ß"), CodePage::Oem, QStringLiteral("€"), QStringLiteral(" ß")},
        // A question mark typed is the user's own.
        {QStringLiteral("Who?"), CodePage::Ansi, QString(), QStringLiteral("Who?")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::unheldCharacters(c.text, c.page), c.unheld) << c.text.toStdString();
        EXPECT_EQ(platform::heldPart(c.text, c.page), c.held) << c.text.toStdString();
        // The held part must round-trip unchanged through the page, so it contains only characters
        // the page can hold.
        EXPECT_EQ(platform::fromCodePage(platform::toCodePage(c.held, c.page), c.page), c.held);
    }
}

// Each run of characters the page lacks turns into Latin letters; what the
// page holds stays as it is.
TEST(CodePage, TheHeldPartKeepsEveryLetterInItsLatinForm) {
    const struct {
        QString text;
        QString held;
    } cases[] = {
        {QStringLiteral("Łódź"), QStringLiteral("Lódz")},
        {QStringLiteral("Çakır"), QStringLiteral("Çakir")},
        {QStringLiteral("Ολυμπιακός"), QStringLiteral("Olympiakós")},
        {QStringLiteral("Спартак Москва"), QStringLiteral("Spartak Moskva")},
        // Tone marks the page partly holds are all dropped, not some kept.
        {QStringLiteral("北京国安"), QStringLiteral("bei jing guo an")},
        // Syllables written without blanks keep one against their neighbours.
        {QStringLiteral("FC北京"), QStringLiteral("FC bei jing")},
        {QStringLiteral("北京FC"), QStringLiteral("bei jing FC")},
        {QStringLiteral("北京 FC"), QStringLiteral("bei jing FC")},
        {QStringLiteral("(北京)"), QStringLiteral("(bei jing)")},
        // Nothing of an emoji or a C1 control is kept.
        {QStringLiteral("FC 😀"), QStringLiteral("FC ")},
        {QStringLiteral("A\u0085B"), QStringLiteral("AB")},
        {QStringLiteral("😀"), QString()},
    };
    // The single-argument heldPart uses the page the header declares as its default.
    for (const auto& c : cases)
        EXPECT_EQ(platform::heldPart(c.text), c.held) << c.text.toStdString();
    // On the Oem page, the Greek letters are turned into Latin forms and the "€" is dropped, while
    // the blank before it stays.
    EXPECT_EQ(platform::heldPart(QStringLiteral("Ελλάδα €"), CodePage::Oem),
              QStringLiteral("Elláda "));
}
