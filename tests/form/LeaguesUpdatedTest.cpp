/*
 * Tests the window that lists the leagues of an update report. The report is an INI file with
 * numbered sections, and the window receives its path as the parameter text. Window writes the
 * given bytes to report.ini in the output folder, builds the window services around the open
 * league, and keeps the window in the fixture's window_. The tests check which sections are read
 * and their sort order, the update date, and the notes shown for invalid, refused or replacing
 * leagues.
 */
#include "windows/form/LeaguesUpdated.h"
#include "TableWindowFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace tabletest {
namespace {

class LeaguesUpdatedTest : public TableWindowTest {
protected:
    TFormLeaguesUpdated& Window(TLeagueDataExpanded& league, const QByteArray& report) {
        const QString file = out_.filePath(QStringLiteral("report.ini"));
        QFile ini(file);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(report);
        ini.close();
        TWindowServices services{*environment_->language, *environment_->settings};
        // The lambda holds the league by reference, so the league must outlive the window.
        services.openLeague = [&league] { return &league; };
        TParam parameters;
        parameters.text = file.toStdString();
        window_.reset(CreateLeaguesUpdatedWindow(services, parameters));
        return static_cast<TFormLeaguesUpdated&>(*window_);
    }
};

TEST_F(LeaguesUpdatedTest, ReadsTheReportUntilTheFirstSectionWithoutAYearAndSortsIt) {
    SmallLeague small;
    small.games = RoundRobin({{1, 0}});
    auto league = Open(small);
    // Section 4 is past a section without a first year: not read.
    TFormLeaguesUpdated& window =
        Window(*league, "[1]\nYearBegin=2025\nYearEnd=2026\nCountry=Spain\n"
                        "League=Segunda\nUpdateYear=2026\nUpdateMonth=3\n"
                        "UpdateDay=5\nUpdateHour=20\nUpdateMin=15\nUpdateSec=0\n"
                        "[2]\nYearBegin=2024\nYearEnd=2025\nCountry=England\n"
                        "League=Premier League\nUpdateYear=2026\nUpdateMonth=13\n"
                        "[3]\nYearBegin=2025\nYearEnd=2026\nCountry=England\n"
                        "League=Championship\n[5]\nYearBegin=2020\n");
    const auto& leagues = window.Leagues();
    ASSERT_EQ(leagues.size(), 3u);
    // Oldest season first, then the countries as translated, then the leagues.
    EXPECT_EQ(leagues[0].league, "Premier League");
    EXPECT_EQ(leagues[1].country, "England");
    EXPECT_EQ(leagues[2].country, "Spain");
    EXPECT_EQ(leagues[2].updated, QDateTime(QDate(2026, 3, 5), QTime(20, 15, 0)));
    // A date that does not exist gives the time of reading.
    EXPECT_GE(leagues[0].updated.date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(window.Titre_Fenetre(), QStringLiteral("List of leagues updated"));
    // This window offers only the HTML save.
    EXPECT_FALSE(window.CanSaveAsText());
    EXPECT_FALSE(window.CanSaveAsXML());
}

// A league whose file on the server was not that league was not updated:
// the window says so in place of its date.
TEST_F(LeaguesUpdatedTest, ALeagueRefusedAsInvalidIsShownAsSuch) {
    SmallLeague small;
    small.games = RoundRobin({{1, 0}});
    auto league = Open(small);
    TFormLeaguesUpdated& window =
        Window(*league, "[1]\nYearBegin=2026\nYearEnd=2027\nCountry=Spain\nLeague=Liga\n"
                        "UpdateYear=2026\nUpdateMonth=10\nUpdateDay=2\nUpdateHour=0\n"
                        "UpdateMin=0\nUpdateSec=0\nInvalid=1\n"
                        "[2]\nYearBegin=2026\nYearEnd=2027\nCountry=Spain\nLeague=Segunda\n"
                        "UpdateYear=2026\nUpdateMonth=10\nUpdateDay=2\nUpdateHour=0\n"
                        "UpdateMin=0\nUpdateSec=0\n");
    ASSERT_EQ(window.Leagues().size(), 2u);
    // Invalid=1 sets the flag; the section without it reads as valid.
    EXPECT_TRUE(window.Leagues()[0].invalid);
    EXPECT_FALSE(window.Leagues()[1].invalid);
    const QStringList lines = PageText(window).split('\n');
    // Gives the first page line holding the league's name with its whitespace collapsed, or an
    // empty string when none does.
    const auto line = [&lines](const QString& league) {
        for (const QString& line : lines)
            if (line.contains(league))
                return line.simplified();
        return QString();
    };
    EXPECT_TRUE(
        line(QStringLiteral("- Liga"))
            .endsWith(QStringLiteral("- Liga - The file on the server is not a valid league")))
        << line(QStringLiteral("- Liga")).toStdString();
    EXPECT_TRUE(line(QStringLiteral("- Segunda")).contains(QStringLiteral("2026")))
        << line(QStringLiteral("- Segunda")).toStdString();
}

// A league whose file here was left as it was says why and names the file;
// one whose file here held another league names where that one is kept.
TEST_F(LeaguesUpdatedTest, ALeagueNotUpdatedOrReplacingAnotherSaysSo) {
    SmallLeague small;
    small.games = RoundRobin({{1, 0}});
    auto league = Open(small);
    // The season and update fields shared by every section; each section adds its league name and
    // its own outcome.
    const QByteArray served = "YearBegin=2026\nYearEnd=2027\nCountry=Spain\nUpdateYear=2026\n"
                              "UpdateMonth=10\nUpdateDay=2\nUpdateHour=0\nUpdateMin=0\n"
                              "UpdateSec=0\n";
    TFormLeaguesUpdated& window =
        Window(*league, "[1]\nLeague=Liga\n" + served +
                            "NotUpdated=ReadOnly\nFile=/data/esp1_2026.chp\n"
                            "[2]\nLeague=Segunda\n" +
                            served +
                            "OtherLeagueKeptAs=/data/Replaced leagues/esp2_2026.chp\n"
                            "[3]\nLeague=Tercera\n" +
                            served + "NotUpdated=NotRegular\nFile=/data/esp3_2026.chp\n" +
                            "[4]\nLeague=Ultima\n" + served +
                            "NotUpdated=DiskFull\nFile=/data/esp4_2026.chp\n");
    ASSERT_EQ(window.Leagues().size(), 4u);
    // The path where the other league was kept comes back as written in the report, space
    // included.
    EXPECT_EQ(window.Leagues()[1].otherLeagueKept,
              QStringLiteral("/data/Replaced leagues/esp2_2026.chp"));
    // The page is cut at its width; the window itself scrolls to the end of its lines.
    QStringList lines = PageText(window).split('\n');
    for (QString& line : lines)
        line = line.simplified();
    const std::pair<const char*, const char*> cases[] = {
        {"- Liga - ",
         "- Liga - Not updated: the file /data/esp1_2026.chp on this computer is read-only."},
        {"- Segunda - ", " - The league file on this computer held another league"},
        {"- Tercera - ", "- Tercera - The file /data/esp3_2026.chp is not a regular file"},
        {"- Ultima - ", "- Ultima - Not updated: the disk is full; the file /data/esp4_2026.chp "
                        "on this computer is unchanged"},
    };
    // value(0) gives an empty string when no line holds the league, so a missing line fails the
    // check instead of going out of range.
    for (const auto& [league, text] : cases)
        EXPECT_TRUE(
            lines.filter(QString::fromLatin1(league)).value(0).contains(QString::fromLatin1(text)))
            << lines.join('\n').toStdString();
    // Updated all the same: its date on the server comes first.
    EXPECT_EQ(lines
                  .filter(QRegularExpression(
                      QStringLiteral("- Segunda - [^-]*2026[^-]* - The league file")))
                  .size(),
              1);
}

TEST_F(LeaguesUpdatedTest, AMissingReportShowsNoLeague) {
    SmallLeague small;
    small.games = RoundRobin({{1, 0}});
    auto league = Open(small);
    // An empty report has no section [1], so the list is empty.
    TFormLeaguesUpdated& window = Window(*league, "");
    EXPECT_TRUE(window.Leagues().empty());
}

} // namespace
} // namespace tabletest
