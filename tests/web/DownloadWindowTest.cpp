// The download window shows its whole line in the languages with the longest
// texts: the address of a download, its counts and its failure with its cause.
#include "ClippedTexts.h"
#include "FormatText.h"
#include "FormHTTP.h"
#include "LangMgr.h"
#include "LibraryResolver.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <QScreen>

#include <cstdlib>

namespace {

constexpr int cancelText = 63;
constexpr int failureFormatText = 13001;
constexpr int unreachableText = 63620;

TEST(DownloadWindow, ShowsTheWholeLineOfADownloadItsCountsAndItsFailure) {
    testsupport::ensureGuiApplication();
    QStringList clipped;
    for (const char* language : {"brezolfr", "brezolgr"}) {
        TLangMgr texts;
        texts.LoadLanguageLibrary(
            platform::resolveLibraryPath(language, testsupport::programDir()).toStdString());
        ASSERT_FALSE(texts.GetString(cancelText).isEmpty()) << language;
        const QString failure = texts.GetString(failureFormatText)
                                    .replace(QStringLiteral("%d"), QStringLiteral("404"))
                                    .replace(QStringLiteral("%s"), QStringLiteral("Not Found"));
        TFormHTTP window([] {});
        window.setDisplayMode(2);
        const auto look = [&] {
            for (const QString& text : testsupport::ClippedTexts(window))
                clipped << language + (" / " + text);
        };
        window.beginDownload(QStringLiteral("download/leaguelist.php?lang=fr&userid="),
                             texts.GetString(cancelText));
        look();
        window.showProgress(1048576, 52428800);
        look();
        window.showFailure(failure, FormatText(texts.GetString(unreachableText),
                                               {QStringLiteral("https://brezolant.example.org/")}));
        look();
        window.hide();
    }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

// The window stands centred on the screen, however wide its line makes it,
// and never grows wider than the screen: a longer line wraps, still whole.
TEST(DownloadWindow, StaysCentredOnTheScreenAndWithinIt) {
    testsupport::ensureGuiApplication();
    TFormHTTP window([] {});
    window.setDisplayMode(2);
    const QRect screen = window.screen()->availableGeometry();
    const QString address = QStringLiteral("download/league.php?idname=");
    for (const QString& title : {address, address + QStringLiteral(" Liga").repeated(300)}) {
        window.beginDownload(title, QStringLiteral("Cancel"));
        const QRect frame = window.frameGeometry();
        EXPECT_LE(frame.width(), screen.width()) << title.size();
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1) << title.size();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << title.size();
        EXPECT_EQ(testsupport::ClippedTexts(window), QStringList()) << title.size();
        window.endDownload();
    }
}

// Counts as wide as the last leave the window where it stands, with no
// relayout on each progress update; a line that widens it centres it again.
TEST(DownloadWindow, FitsAndCentresAgainOnlyWhenTheLineChangesItsWidth) {
    testsupport::ensureGuiApplication();
    TFormHTTP window([] {});
    window.setDisplayMode(2);
    const QRect screen = window.screen()->availableGeometry();
    window.beginDownload(QStringLiteral("download/league.php?idname=fra1_2005"),
                         QStringLiteral("Cancel"));
    window.showProgress(1234567, 9999999);
    const QPoint moved = window.pos() + QPoint(40, 30);
    window.move(moved);
    window.showProgress(7654321, 9999999); // the same digits
    EXPECT_EQ(window.pos(), moved);
    window.showFailure(QStringLiteral("Error 404: Not Found").repeated(4),
                       QStringLiteral("The server cannot be reached."));
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
    EXPECT_EQ(testsupport::ClippedTexts(window), QStringList());
}

} // namespace
