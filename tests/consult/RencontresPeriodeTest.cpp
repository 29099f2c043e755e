/*
 * Exercises the window that lists the games played between two dates, either across the leagues of
 * a catalogue or in the open league only. AddLeague writes four-team leagues with a file writer
 * and registers each one in a catalogue that Catalogue() builds on first use. Period() must come
 * after AddLeague, because it hands the window catalogue_ as a raw pointer, which is null if no
 * league was added. Period() builds the window from seven parameters, and Text() exports it and
 * joins the lines. Each test compares that text after toggling the display of matches and leagues,
 * and TearDown frees the window before the catalogue it points to.
 */
#include "windows/consult/RencontresPeriode.h"
#include "binding/GestLeague.h"
#include "ConsWindowFixture.h"
#include "menus/HMIPopupMenu.h"

#include <ProgramFolder.h>

namespace tabletest {
namespace {

// Joining with '|' turns the whole export into one string, so a failure prints every line; an
// empty QString becomes an empty field, which is the blank line between two days.
std::string Joined(const QStringList& lines) {
    return lines.join(QLatin1Char('|')).toStdString();
}

// Leagues of four teams written into the test's data folder and listed in
// a catalogue of their own; each game is (matchday, date).
class RencontresPeriodeTest : public ConsWindowTest {
protected:
    // Names one game to move: its matchday, then slot 1 for the game of team 1 or slot 2 for the
    // other, and the date it gets.
    struct Game {
        int matchday;
        int game;
        QDate date;
    };
    // Every game of the double round robin is written (game 1 the one of
    // team 1), on 15 March of the season's second year unless given; a
    // league holds day and month, the year following from the month of its
    // first game.
    std::string AddLeague(const std::string& country, const std::string& name, int firstYear,
                          const std::vector<Game>& games) {
        const QString file = NewFileName();
        TLeagueFileWriter& w = *writer_;
        // The league has four teams and six matchdays, so the double round robin holds twelve
        // games, two per matchday; that is why RoundRobin is given twelve entries below.
        EXPECT_TRUE(w.Create(country, name, firstYear, firstYear + 1, 4, 6, file));
        for (int team = 1; team <= 4; ++team)
            w.SetTeamName(team, name + " " + std::to_string(team));
        w.SetPoints(1, 3); // win, draw, loss
        w.SetPoints(2, 1);
        w.SetPoints(3, 0);
        w.SetRules({2, 9, 7});
        for (const SmallLeague::Game& planned : RoundRobin(std::vector<std::pair<int, int>>(12))) {
            const int matchday = planned.matchday;
            const int game = planned.home == 1 || planned.away == 1 ? 1 : 2;
            // A game not named in games keeps 15 March of the second year; when several entries
            // name the same game, the last one wins.
            QDate date(firstYear + 1, 3, 15);
            for (const Game& given : games)
                if (given.matchday == matchday && given.game == game)
                    date = given.date;
            w.SetCalendarMatch(matchday, game, planned.home, planned.away);
            w.SetMatchDay(matchday, game, date.day(), date.month(), date.year());
            w.SetFixtures(matchday, game, 1, 0);
        }
        EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
        // The first call here also creates the catalogue, with the program folder moved to the
        // test's folder.
        Catalogue().AddCatalogueEntry(std::uint16_t(firstYear), std::uint16_t(firstYear + 1),
                                      QString::fromStdString(country), name, false, "",
                                      file.toStdString(), "", "");
        return file.toStdString();
    }

    TGestLeague& Catalogue() {
        if (!catalogue_) {
            // The catalogue is constructed while the program folder points at out_, so it starts
            // from the test's folder. The folder is set back straight after, and the catalogue is
            // built only once per test.
            platform::setProgramFolder(out_.path());
            catalogue_ = std::make_unique<TGestLeague>(*environment_->settings, nullptr);
            platform::setProgramFolder(testsupport::programDir());
        }
        return *catalogue_;
    }

    TRencontresPeriode* Period(const QDate& first, const QDate& last, bool all,
                               TLeagueDataExpanded* open) {
        TWindowServices services{*environment_->language, *environment_->settings};
        services.openLeague = [open] { return open; };
        services.catalogue = catalogue_.get();
        TParam parameters;
        // Order read by the window: first day, month and year, then last day, month and year, then
        // 1 to list every catalogued league or 0 for the open league only.
        parameters.values = {first.day(),  first.month(), first.year(), last.day(),
                             last.month(), last.year(),   all ? 1 : 0};
        parameters.count = 7;
        // Resetting destroys the previous window first, so each call leaves exactly one window,
        // the one Text() exports.
        period_.reset(
            static_cast<TRencontresPeriode*>(CreateRencontresPeriode(services, parameters)));
        return period_.get();
    }

    // The lines of the text export, one text for readable failures.
    std::string Text() {
        // Each export overwrites the same period.txt, so Text() shows the window's current
        // display.
        const QString file = out_.filePath(QStringLiteral("period.txt"));
        period_->SaveAsText(file);
        QFile exported(file);
        EXPECT_TRUE(exported.open(QIODevice::ReadOnly));
        return ViewLines(exported.readAll()).join(QLatin1Char('|')).toStdString();
    }

    // Day headings use StringDate with flags true, false and the title uses false, true; the
    // expected lines must be built the same way.
    QString Day(int day, int month, int year) const {
        return environment_->language->StringDate(std::uint8_t(day), std::uint8_t(month), year,
                                                  true, false);
    }

    // The window is reset first because it holds the catalogue through a raw pointer.
    void TearDown() override {
        period_.reset();
        catalogue_.reset();
        ConsWindowTest::TearDown();
    }

    std::unique_ptr<TGestLeague> catalogue_;
    std::unique_ptr<TRencontresPeriode> period_;
};

TEST_F(RencontresPeriodeTest, AllLeaguesAreListedDayByDayByCountry) {
    const std::string alpha = AddLeague("Testland", "Alpha", 2004,
                                        {{1, 1, QDate(2004, 12, 28)},
                                         {1, 2, QDate(2004, 12, 28)},
                                         {2, 1, QDate(2004, 12, 30)},
                                         {2, 2, QDate(2005, 1, 4)},
                                         {3, 1, QDate(2005, 1, 3)}});
    AddLeague("Otherland", "Delta", 2004, {{3, 1, QDate(2004, 12, 30)}});
    Catalogue().AddCatalogueEntry(2004, 2005, QStringLiteral("Testland"), "Missing", false, "",
                                  out_.filePath(QStringLiteral("missing.chp")).toStdString(), "",
                                  "");
    auto open = OpenFile(QString::fromStdString(alpha));
    ASSERT_TRUE(open);
    // The period runs from 28 Dec 2004 to 3 Jan 2005. Alpha has both games of matchday 1 on 28
    // Dec, one on 30 Dec and one on 3 Jan, while its 4 Jan and March games fall outside. Delta
    // adds one on 30 Dec, giving 5. The Missing entry, whose file was never written, adds none.
    TRencontresPeriode* window = Period(QDate(2004, 12, 28), QDate(2005, 1, 3), true, open.get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Titre_Fenetre(),
              QStringLiteral("Matches played between the %1 and the %2")
                  .arg(environment_->language->StringDate(28, 12, 2004, false, true),
                       environment_->language->StringDate(3, 1, 2005, false, true)));
    EXPECT_EQ(window->Games().Games().size(), 5u) << "both ends of the period are included";
    // Countries in alphabetical order within a day; the games of one day in
    // the order found, the later found first.
    EXPECT_EQ(
        Text(),
        Joined({Day(28, 12, 2004), QStringLiteral("Testland - Alpha - 1st - Alpha 3 - Alpha 4"),
                QStringLiteral("Testland - Alpha - 1st - Alpha 1 - Alpha 2"), QString(),
                Day(30, 12, 2004), QStringLiteral("Otherland - Delta - 3rd - Delta 1 - Delta 4"),
                QStringLiteral("Testland - Alpha - 2nd - Alpha 1 - Alpha 3"), QString(),
                Day(3, 1, 2005), QStringLiteral("Testland - Alpha - 3rd - Alpha 1 - Alpha 4")}));
    // Without the matches, one line per league matchday of a day.
    window->MatchesClick();
    // The two Alpha games of 28 December now collapse into the single line of matchday 1.
    EXPECT_EQ(Text(),
              Joined({Day(28, 12, 2004), QStringLiteral("Testland - Alpha - 1st"), QString(),
                      Day(30, 12, 2004), QStringLiteral("Otherland - Delta - 3rd"),
                      QStringLiteral("Testland - Alpha - 2nd"), QString(), Day(3, 1, 2005),
                      QStringLiteral("Testland - Alpha - 3rd")}));
    // Without the leagues, the days alone; the matches item is disabled.
    window->LeaguesClick();
    EXPECT_FALSE(window->PopupMenu()->IsEnabled(TRencontresPeriode::MatchesItem));
    EXPECT_EQ(Text(), Joined({Day(28, 12, 2004), QString(), Day(30, 12, 2004), QString(),
                              Day(3, 1, 2005)}));
    const QString html = out_.filePath(QStringLiteral("period.html"));
    window->SaveAsHTML(html);
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray body = page.readAll();
    // Three days give three date title cells and two separators, matching the blank lines of the
    // text export.
    EXPECT_EQ(body.count("<td class=\"clsDateTitle\" colspan=\"1\">"), 3);
    EXPECT_EQ(body.count("<td class=\"clsSeparator\" colspan=\"1\">"), 2);
}

TEST_F(RencontresPeriodeTest, PeriodOverTwoSeasonsSearchesTheLeaguesOfBoth) {
    // From the end of the 2004/05 seasons to the start of the 2005/06 ones;
    // a season that began in 2003 is not searched.
    const TPeriodGames period(QDate(2005, 5, 25), QDate(2005, 8, 10));
    EXPECT_TRUE(period.SearchesSeason(2004));
    EXPECT_TRUE(period.SearchesSeason(2005));
    EXPECT_FALSE(period.SearchesSeason(2003));
    const std::string alpha = AddLeague("Testland", "Alpha", 2004,
                                        {{1, 1, QDate(2004, 8, 14)}, {6, 2, QDate(2005, 5, 28)}});
    AddLeague("Testland", "Alpha", 2005, {{1, 1, QDate(2005, 8, 5)}});
    auto open = OpenFile(QString::fromStdString(alpha));
    ASSERT_TRUE(open);
    Period(QDate(2005, 5, 25), QDate(2005, 8, 10), true, open.get());
    EXPECT_EQ(Text(), Joined({Day(28, 5, 2005),
                              QStringLiteral("Testland - Alpha - 6th - Alpha 3 - Alpha 2"),
                              QString(), Day(5, 8, 2005),
                              QStringLiteral("Testland - Alpha - 1st - Alpha 1 - Alpha 2")}));
}

TEST_F(RencontresPeriodeTest, OpenLeagueOnlyAndEmptyPeriods) {
    const std::string alpha = AddLeague("Testland", "Alpha", 2004, {{1, 1, QDate(2004, 12, 28)}});
    AddLeague("Testland", "Beta", 2004, {{1, 1, QDate(2004, 12, 28)}});
    auto open = OpenFile(QString::fromStdString(alpha));
    ASSERT_TRUE(open);
    // With the flag at 0 only the open league is searched, so Beta's game on the same day is
    // absent.
    Period(QDate(2004, 12, 1), QDate(2004, 12, 31), false, open.get());
    EXPECT_EQ(Text(), Joined({Day(28, 12, 2004),
                              QStringLiteral("Testland - Alpha - 1st - Alpha 1 - Alpha 2")}));
    // A period without games, and one whose first day is after its last.
    for (const auto& [first, last] : {std::pair(QDate(2005, 2, 1), QDate(2005, 2, 7)),
                                      std::pair(QDate(2004, 12, 31), QDate(2004, 12, 1))}) {
        Period(first, last, true, open.get());
        EXPECT_EQ(Text(), "No match");
    }
    // Parameters that make no date open a period from today.
    TWindowServices services{*environment_->language, *environment_->settings};
    services.openLeague = [&open] { return open.get(); };
    TParam parameters;
    // Day 40 and month 13 make no valid first date, and the last date is all zeros;
    // services.catalogue is left unset here.
    parameters.values = {40, 13, 2004, 0, 0, 0, 1};
    period_.reset(static_cast<TRencontresPeriode*>(CreateRencontresPeriode(services, parameters)));
    EXPECT_TRUE(period_->Titre_Fenetre().contains(environment_->language->StringDate(
        std::uint8_t(QDate::currentDate().day()), std::uint8_t(QDate::currentDate().month()),
        QDate::currentDate().year(), false, true)));
}

} // namespace
} // namespace tabletest
