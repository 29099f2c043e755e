#include "ClippedTexts.h"
#include "DialogTest.h"
#include "FilesPastTheirLimit.h"
#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "TipsFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QString hintText(QWidget* dialog) {
    return dialog->findChild<QLabel*>("LabelHint")->text();
}
QCheckBox* showBox(QWidget* dialog) {
    return dialog->findChild<QCheckBox*>("CheckBoxShow");
}

using HintTest = DialogTest;

const char* const languageStems[] = {"brezolen",   "brezolfr", "brezolde",  "brezolesp",
                                     "BrezolPort", "brezolgr", "brezolgren"};

QString shippedTips(const char* stem) {
    return QDir(testsupport::programDir()).filePath(QString::fromLatin1(stem) + ".txt");
}

// The texts of a box shown cut, and its buttons that leave less than a
// character of room on either side of their text.
QStringList clippedTexts(const QWidget& box) {
    QStringList clipped = testsupport::ClippedTexts(box);
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
        const QFontMetrics metrics = button->fontMetrics();
        const int text = std::max(metrics.horizontalAdvance(button->text()),
                                  metrics.boundingRect(button->text()).width());
        if (button->width() - text < 2 * metrics.averageCharWidth())
            clipped << QStringLiteral("%1 \"%2\": %3 for %4")
                           .arg(button->objectName(), button->text())
                           .arg(button->width())
                           .arg(text);
    }
    return clipped;
}

TEST_F(HintTest, StatisticWindowAnswersTheBoxWhenClosedWithItsButton) {
    for (uint16_t given : {uint16_t(0), uint16_t(1)}) {
        uint16_t dontShow = given;
        ModalDriver driver([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Did you know?");
            EXPECT_TRUE(hintText(d).startsWith("This is a multi-page window."));
            const QImage picture = d->findChild<QLabel*>("PictureHint")->pixmap().toImage();
            // Drawn on the white panel, not on the picture's key colour.
            EXPECT_FALSE(picture.isNull());
            if (!picture.isNull()) {
                EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
                EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
            }
            EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(showBox(d)->isChecked(), given == 1);
            showBox(d)->click();
            click(d, "ButtonOK");
        });
        library().StatisticWindow(dontShow);
        EXPECT_EQ(dontShow, given == 1 ? 0 : 1);
    }
}

TEST_F(HintTest, TipOfTheDayShowsTheTipsInTurn) {
    const testsupport::TempFolder folder;
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList tips;
    } files[] = {
        {"ansi.txt", "caf\xE9\r\nsecond\r\nthird\r\n", {"caf\u00e9", "second", "third"}},
        {"utf8.txt",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\nsecond",
         {"caf\u00e9", "second"}},
        {"utf16le.txt",
         QByteArray("\xFF\xFE"
                    "a\0\n\0b\0",
                    8),
         {"a", "b"}},
        {"utf16be.txt", QByteArray("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
        {"one.txt", "only tip\n", {"only tip"}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        uint16_t showAtStart = 1;
        QStringList shown;
        ModalDriver driver([&](QWidget* d) {
            auto* next = d->findChild<QPushButton*>("ButtonNextTip");
            EXPECT_TRUE(next->isEnabled());
            for (qsizetype i = 0; i <= f.tips.size(); ++i) {
                shown << hintText(d);
                next->click();
            }
            showBox(d)->click();
            click(d, "ButtonOK");
        });
        library().HintDay(folder.write(f.name, f.bytes).toStdString(), showAtStart);
        EXPECT_EQ(showAtStart, 0);
        // From a random first tip, each next one in turn, the first after the last.
        const qsizetype first = f.tips.indexOf(shown.value(0));
        ASSERT_GE(first, 0) << shown.value(0).toStdString();
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], f.tips[(first + i) % f.tips.size()]);
    }
}

TEST_F(HintTest, TipOfTheDayWithoutTipsStillShows) {
    const testsupport::TempFolder folder;
    for (const QString& path : {folder.write("empty.txt", ""), folder.filePath("missing.txt")}) {
        uint16_t showAtStart = 0;
        ModalDriver driver([](QWidget* d) {
            EXPECT_EQ(hintText(d), "");
            EXPECT_FALSE(d->findChild<QPushButton*>("ButtonNextTip")->isEnabled());
            EXPECT_EQ(d->windowTitle(), "Tip of the day");
            click(d, "ButtonOK");
        });
        library().HintDay(path.toStdString(), showAtStart);
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(showAtStart, 0);
    }
}

// The tips shipped beside the program: the same tips in every language, so
// one line too many or too few in a translation shows as a different count.
// Each starts with the UTF-8 byte-order mark: without it the reader takes
// the file for ANSI and the accented and Greek letters come out garbled.
TEST(ShippedTips, EveryLanguageHasTheSameTips) {
    const QStringList english = readTipsFile(shippedTips("brezolen"));
    ASSERT_FALSE(english.isEmpty());
    for (const char* stem : languageStems) {
        SCOPED_TRACE(stem);
        const QString path = shippedTips(stem);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(3) == "\xEF\xBB\xBF");
        const QStringList tips = readTipsFile(path);
        EXPECT_EQ(tips.size(), english.size());
        for (const QString& tip : tips) {
            EXPECT_FALSE(tip.trimmed().isEmpty());
            EXPECT_FALSE(tip.contains(QChar::ReplacementCharacter)) << tip.toStdString();
        }
    }
}

// A tips file that is a device or a FIFO gives no tips, unread and without
// waiting.
TEST(TipsFile, ADeviceOrAFifoGivesNoTips) {
    testsupport::expectEachRefusesNonRegularFiles(
        {{"tips.txt", [](const QString& path) { return !readTipsFile(path).isEmpty(); }}});
}

// A tips file holds a few kilobytes of short texts: one larger than 4 MB
// gives no tips, unread.
TEST(TipsFile, AFileLargerThanAnyTipsFileGivesNoTips) {
    testsupport::expectEachRefusesFilesPastItsLimit(
        {{"tips.txt", 4 * 1024 * 1024, "One tip.\nAnother.\n",
          [](const QString& path) { return readTipsFile(path).size() == 2; }}});
}

// The tip of the day over such a file shows, in place of a tip, the refusal
// naming the file and the limit.
TEST_F(HintTest, TipOfTheDayNamesATipsFileRefusedForItsSize) {
    const testsupport::TempFolder folder;
    const QString path = folder.write("tips.txt", {});
    ASSERT_TRUE(QFile::resize(path, 3LL * 1024 * 1024 * 1024));
    uint16_t showAtStart = 1;
    ModalDriver driver([&](QWidget* d) {
        EXPECT_EQ(hintText(d), "The file " + path +
                                   " is larger than 4 MB, more than any file of its kind needs: "
                                   "it is not read.");
        EXPECT_FALSE(d->findChild<QPushButton*>("ButtonNextTip")->isEnabled());
        click(d, "ButtonOK");
    });
    library().HintDay(path.toStdString(), showAtStart);
    EXPECT_TRUE(driver.acted());
}

// Every shipped tip, shown in its language, is whole in a box that keeps its
// size from tip to tip, and the buttons leave room around their texts.
TEST_F(HintTest, EveryShippedTipIsShownWhole) {
    for (const char* stem : languageStems) {
        SCOPED_TRACE(stem);
        library().SetLanguage(std::string(stem) + ".dll");
        const qsizetype count = readTipsFile(shippedTips(stem)).size();
        QStringList clipped;
        QList<QSize> sizes;
        ModalDriver driver([&](QWidget* d) {
            for (qsizetype i = 0; i < count; ++i) {
                clipped << clippedTexts(*d);
                sizes << d->size();
                d->findChild<QPushButton*>("ButtonNextTip")->click();
            }
            click(d, "ButtonOK");
        });
        uint16_t showAtStart = 1;
        library().HintDay(shippedTips(stem).toStdString(), showAtStart);
        EXPECT_TRUE(driver.acted());
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        EXPECT_EQ(sizes.count(sizes.value(0)), count);
    }
}

TEST_F(HintTest, EscapeLeavesTheValueUntouched) {
    uint16_t dontShow = 1;
    ModalDriver driver([](QWidget* d) {
        showBox(d)->click();
        closeDialog(d, false);
    });
    library().StatisticWindow(dontShow);
    EXPECT_EQ(dontShow, 1);
}

} // namespace
