#include "ProgramFolder.h"
#include "shell/factory/WindowKinds.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Windows that read a league's other seasons, written by windowdump with the
// catalogue of a data folder. The folder holds three consecutive seasons of
// a four-team league converted from tests/fixtures/seasons/tl-*.txt: 2022/23
// and 2023/24 played out, 2024/25 played up to matchday 4 of 6; and First
// League of England 2024/25 (t2-2024-25.txt), played up to matchday 2.
class SeasonsDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override { platform::setProgramFolder(QString()); }

    // A data folder of its own holding copies of the league files of a
    // folder (the data library may write beside them).
    QString DataFolder(const QString& from, const QStringList& leagues) {
        const QString folder = folder_.filePath(QStringLiteral("data"));
        QDir().mkpath(folder);
        for (const QString& league : leagues)
            EXPECT_TRUE(QFile::copy(QDir(from).filePath(league), QDir(folder).filePath(league)))
                << league.toStdString();
        return folder;
    }
    // One output (txt or html) of page 1 of the window, dumped with the arguments.
    QString Dump(const QString& league, int kind, const QStringList& more, const char* extension) {
        const QString out = folder_.filePath(QStringLiteral("out-%1-%2").arg(kind).arg(++dumps_));
        std::ostringstream errors;
        const QStringList arguments =
            QStringList{league, QString::number(kind), "--page", "1", "--out", out} + more;
        EXPECT_EQ(windowdump::Run(arguments, CWindowKinds::Program(), errors), windowdump::Made)
            << errors.str();
        return QString::fromUtf8(testsupport::readFile(
            QDir(out).filePath(QStringLiteral("%1-1.%2").arg(kind).arg(QLatin1String(extension)))));
    }
    QString ThreeSeasons() {
        return DataFolder(QStringLiteral(THREE_SEASONS_DIR),
                          {"tl-2022-23.chp", "tl-2023-24.chp", "tl-2024-25.chp", "t2-2024-25.chp"});
    }
    static QString Open(const QString& data, const char* league) {
        return QDir(data).filePath(QLatin1String(league));
    }

    testsupport::TempFolder folder_;
    int dumps_ = 0;
};

// The rows of the body of an HTML page as text: the cells of each row
// joined by blanks.
QStringList Rows(const QString& html) {
    QStringList rows;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QString body = html.mid(html.indexOf(QStringLiteral("<body>")));
    for (QString row : body.split(QStringLiteral("</tr>"))) {
        row.replace(tag, QStringLiteral(" "));
        row = QTextDocumentFragment::fromHtml(row).toPlainText().simplified();
        if (!row.isEmpty())
            rows << row;
    }
    return rows;
}

// Next matchdays 5 and 6 of 2024/25 (kind 2), page 101 chosen by its popup
// item: the earlier results of each coming pairing, from both seasons before.
TEST_F(SeasonsDumpTest, PreviousResultsOfTheComingGamesComeFromTheEarlierSeasons) {
    const QString data = ThreeSeasons();
    const QString league = Open(data, "tl-2024-25.chp");
    const QStringList rows =
        Rows(Dump(league, 2, {"--param", "100", "--item", "101", "--data", data}, "html"));
    // Matchday 5: Gamma v Alpha 1-3 in 2022/23 and 0-1 in 2023/24; Delta v
    // Beta 2-0 and 1-2; matchday 6: Delta v Alpha 1-2 and 2-2.
    for (const char* row :
         {"Gamma - Alpha 2022 - 5th - 1 3", "2023 - 5th - 0 1", "Delta - Beta 2022 - 5th - 2 0",
          "2023 - 5th - 1 2", "Delta - Alpha 2022 - 6th - 1 2", "2023 - 6th - 2 2"})
        EXPECT_TRUE(rows.filter(QLatin1String(row)).size() == 1) << row << "\n"
                                                                 << rows.join('\n').toStdString();

    // Without the catalogue there is no earlier season, and the page is not offered.
    std::ostringstream errors;
    EXPECT_EQ(windowdump::Run({league, "2", "--param", "100", "--item", "101", "--out",
                               folder_.filePath("none")},
                              CWindowKinds::Program(), errors),
              windowdump::Failed);
    EXPECT_NE(errors.str().find("popup item 101 is disabled"), std::string::npos) << errors.str();
    errors.str(std::string());
    EXPECT_EQ(windowdump::Run(
                  {league, "2", "--item", "7", "--data", data, "--out", folder_.filePath("none")},
                  CWindowKinds::Program(), errors),
              windowdump::Failed);
    EXPECT_NE(errors.str().find("no popup item 7"), std::string::npos) << errors.str();
    EXPECT_EQ(windowdump::Run({league, "2", "--data", folder_.filePath("missing"), "--out",
                               folder_.filePath("none")},
                              CWindowKinds::Program(), errors),
              windowdump::Failed);
}

// The table after matchday 4 (kind 26) against the season before at the same
// matchday; points after matchday 4 counted from the texts: 2023/24 Beta 10,
// Gamma 6, Alpha 4, Delta 1; 2024/25 Delta 10, Beta 7, Alpha 4, Gamma 1.
TEST_F(SeasonsDumpTest, TableGapComparesWithTheSeasonBefore) {
    const QString data = ThreeSeasons();
    const QString league = Open(data, "tl-2024-25.chp");
    const QString text = Dump(league, 26, {"--param", "1", "--data", data}, "txt");
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "League table gap of the 4th matchday, 2024/25 and 2023/24 - Testland - Test League\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("2023/24 2024/25 Point gap\n"
                                                "Alpha 4 (3°) 4 (3°) 0\n"
                                                "Beta 10 (1°) 7 (2°) -3\n"
                                                "Delta 1 (4°) 10 (1°) +9\n"
                                                "Gamma 6 (2°) 1 (4°) -5\n")))
        << text.toStdString();
    EXPECT_FALSE(Dump(league, 26, {"--param", "1"}, "txt").contains(QStringLiteral("Alpha")));
}

// League history (kind 31) of the best attack, each season counted over the
// open season's four played matchdays: 2022/23 Beta 6 goals, 2023/24 Alpha
// and Gamma 5, 2024/25 Delta 8.
TEST_F(SeasonsDumpTest, LeagueHistoryCountsEverySeason) {
    const QString data = ThreeSeasons();
    const QStringList rows =
        Rows(Dump(Open(data, "tl-2024-25.chp"), 31, {"--param", "11", "--data", data}, "html"));
    const QStringList seasons = rows.filter(QRegularExpression(QStringLiteral("^\\d{4}/\\d{4} ")));
    EXPECT_EQ(seasons, QStringList({"2022/2023 6", "2023/2024 5", "2024/2025 8"}))
        << rows.join('\n').toStdString();
}

// The form sheet of Gamma v Alpha, the first game of matchday 5 (kind 32):
// their meetings on matchday 5 of both earlier seasons, 1-3 and 0-1.
TEST_F(SeasonsDumpTest, FormSheetListsTheEarlierMeetings) {
    const QString data = ThreeSeasons();
    const QStringList rows = Rows(Dump(Open(data, "tl-2024-25.chp"), 32,
                                       {"--param", "2", "--param", "1", "--data", data}, "html"));
    const QString text = rows.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Fixture of the 2 previous games\n"
                                             "no win, no draw, 2 losses\n"
                                             "1 goal scored, 4 goals conceded\n"
                                             "2023/2024 - 5th - 0 1\n"
                                             "2022/2023 - 5th - 1 3\n")))
        << text.toStdString();
}

// The league comparison (kind 33) adds the other league of the season that
// the settings compare: First League, 8 goals in its 4 games played.
TEST_F(SeasonsDumpTest, LeagueComparisonAddsTheOtherLeagueOfTheSeason) {
    const QString data = ThreeSeasons();
    const QString text =
        Dump(Open(data, "tl-2024-25.chp"), 33, {"--param", "1", "--data", data}, "txt");
    EXPECT_TRUE(text.contains(QStringLiteral("Test League First League\nTotal goals 19 8\n")))
        << text.toStdString();
}

// The season under way of the sample leagues opens with its first matchday
// listed, and the earlier results of the coming opponents from the sample
// seasons before. Counted from the season texts: 8 of the 10 games of
// matchday 1 were played in 2015/16 or 2025/26 with the same home side (not
// Racing de Santander - Villarreal, Racing being promoted, nor Deportivo La
// Coruña - Elche CF, who were never in one season together).
TEST_F(SeasonsDumpTest, TheSeasonUnderWayListsItsNextMatchdayAndEarlierResults) {
    const QString data =
        DataFolder(testsupport::programDir() + QStringLiteral("/sample"),
                   {"es-2015-16.chp", "en-2011-12.chp", "es-2025-26.chp", "es-2026-27.chp"});
    const QString league = Open(data, "es-2026-27.chp");
    const QStringList matches = Rows(Dump(league, 2, {"--param", "100", "--data", data}, "html"));
    const qsizetype first = matches.indexOf(QStringLiteral("1st matchday - Outward match"));
    ASSERT_GE(first, 0) << matches.join('\n').toStdString();
    EXPECT_EQ(matches.at(first + 1), QStringLiteral("Sunday, August 16th 2026"));
    EXPECT_EQ(matches.at(first + 2), QString::fromUtf8("Atlético de Madrid Málaga CF"));
    EXPECT_EQ(matches.at(first + 3), QString::fromUtf8("Racing de Santander Villarreal"));
    EXPECT_EQ(matches.at(first + 8), QString::fromUtf8("Deportivo Alavés Getafe CF"));
    EXPECT_EQ(matches.at(first + 11), QString::fromUtf8("Valencia CF Real Betis"));

    const QStringList previous =
        Rows(Dump(league, 2, {"--param", "100", "--item", "101", "--data", data}, "html"));
    const qsizetype day1 =
        previous.indexOf(QStringLiteral("1st matchday - 08/16/2026 - Outward match"));
    const qsizetype day2 =
        previous.indexOf(QStringLiteral("2nd matchday - 08/23/2026 - Outward match"));
    ASSERT_GE(day1, 0) << previous.join('\n').toStdString();
    ASSERT_GT(day2, day1) << previous.join('\n').toStdString();
    // A game's row, then one row for each further meeting; the record closes its last row.
    const QStringList expected{
        QString::fromUtf8("Atlético de Madrid - Málaga CF 2015 - 35th - 1 0 1w. 0d. 0l."),
        QStringLiteral("Barcelona - Athletic Club 2015 - 20th - 6 0"),
        QStringLiteral("2025 - 13th - 4 0 2w. 0d. 0l."),
        QStringLiteral("Real Madrid - Real Sociedad 2015 - 17th - 3 1"),
        QStringLiteral("2025 - 24th - 4 1 2w. 0d. 0l."),
        QStringLiteral("RCD Espanyol - Levante UD 2015 - 14th - 1 1"),
        QStringLiteral("2025 - 32nd - 0 0 0w. 2d. 0l."),
        QStringLiteral("Sevilla - Rayo Vallecano 2015 - 6th - 3 2"),
        QStringLiteral("2025 - 27th - 1 1 1w. 1d. 0l."),
        QString::fromUtf8("Deportivo Alavés - Getafe CF 2025 - 23rd - 0 2 0w. 0d. 1l."),
        QStringLiteral("RC Celta - CA Osasuna 2025 - 23rd - 1 2 0w. 0d. 1l."),
        QStringLiteral("Valencia CF - Real Betis 2015 - 4th - 0 0"),
        QStringLiteral("2025 - 12th - 1 1 0w. 2d. 0l."),
    };
    EXPECT_EQ(previous.mid(day1 + 1, day2 - day1 - 1), expected);
}

} // namespace
