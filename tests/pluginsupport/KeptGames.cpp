// An update finds each game of the older copy by its teams within its
// matchday: what the user gave a game by hand stays where the file gives
// nothing, wherever the file places the game; the same file imported into
// an empty folder is the measure of what the file gives.
#include "ConvertTestSupport.h"

#include "GameRecord.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace plugintest {

// Opens `leagueFile` into the handle of a TOpenedLeague, writes the chosen hand values into game
// `game` of matchday `day` and saves. The setters run even when opening gave no handle; only the
// result tells, being false for no handle or a failed save. A crowd of 0 is not written, so the
// game keeps the crowd it had.
bool ConvertTest::EnterByHand(const QString& leagueFile, std::int16_t day, std::int16_t game,
                              const HandValues& values) {
    plugin::TOpenedLeague league(data());
    data().SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    plugin::TDataInterface& d = data();
    if (values.crowd != 0)
        d.SetCrowds(l, day, game, values.crowd);
    // Each side's scorers are numbered from 1 in the order given: sides 1, 2, 1 get entries 1, 1
    // and 2. `scorer.side` must be 1 or 2, as it indexes this array.
    std::int16_t entries[2] = {0, 0};
    for (const HandValues::Scorer& scorer : values.scorers) {
        const std::int16_t index = ++entries[scorer.side - 1];
        d.SetScorerName(l, day, game, scorer.side, index, std::uint16_t(scorer.player));
        d.SetScorerMinute(l, day, game, scorer.side, index, scorer.minute);
        d.SetScorerType(l, day, game, scorer.side, index, 255);
    }
    // A card on entry 5 of the home side, a line-up player, a player mark, a match mark, a referee
    // and added time: values EventsOfGame reads back.
    if (values.events) {
        d.SetEventEntry("SetCardName", l, day, game, 1, 5, 2);
        d.SetEventEntry("SetCardMinute", l, day, game, 1, 5, 20);
        d.SetEventEntry("SetCardType", l, day, game, 1, 5, 1);
        d.SetEventEntry("SetFullPlayer", l, day, game, 1, 1, 1);
        d.SetEventEntry("SetMarkPlayerMatch", l, day, game, 1, 1, 6);
        d.SetGameValue("SetMarkMatch", l, day, game, 7);
        d.SetGameValue("SetRefereeMatch", l, day, game, 1);
        d.SetAdditionnalTime(l, day, game, 2, 3);
    }
    // An away-side scorer on entry 21 of kind 2, apart from the numbered scorers above, which
    // start at entry 1.
    if (values.ownGoal) {
        d.SetScorerName(l, day, game, 2, 21, 1);
        d.SetScorerMinute(l, day, game, 2, 21, 30);
        d.SetScorerType(l, day, game, 2, 21, 2);
    }
    if (values.forfeit)
        d.SetGameValue("SetWithdrawalGame", l, day, game, 1);
    if (values.overturned)
        d.SetGameValue("SetOverturnedGame", l, day, game, 1);
    if (values.date)
        d.SetMatchDay(l, day, game, std::uint16_t(values.date->day()),
                      std::uint16_t(values.date->month()), std::uint16_t(values.date->year()));
    return l && d.SaveFile(l);
}

// Reads game `game` of matchday `day` of `leagueFile` back as one string of facts joined by "; ",
// so two games compare equal only when every value read here matches: six event lists of both
// sides, the match mark, three game values and the added time.
QString ConvertTest::EventsOfGame(const QString& leagueFile, std::int16_t day, std::int16_t game) {
    plugin::TOpenedLeague league(data());
    data().SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    const plugin::TDataInterface& d = data();
    QStringList facts;
    // A mark not given reads as 0 in a record never marked, as 255 (-1) in
    // one a mark was taken from.
    const auto mark = [](std::uint16_t stored) {
        return plugin::IsMark(std::int16_t(stored)) ? QString::number(stored) : QStringLiteral("-");
    };
    // One fact a list: the getter's name, then side 1's entries and side 2's joined by commas;
    // with `entries` 2 that is "GetCardName h1,h2,a1,a2". The getter is compared by its text, and
    // only player marks pass through `mark`.
    const auto list = [&](const char* getter, std::int16_t entries) {
        QStringList values;
        for (std::int16_t side = 1; side <= 2; ++side)
            for (std::int16_t index = 1; index <= entries; ++index) {
                const std::uint16_t value = d.GetEventEntry(getter, l, day, game, side, index);
                values << (getter == std::string_view("GetMarkPlayerMatch")
                               ? mark(value)
                               : QString::number(value));
            }
        facts << QString::fromLatin1(getter) + u' ' + values.join(u',');
    };
    list("GetCardName", 15);
    list("GetCardType", 15);
    list("GetFullPlayer", 11);
    list("GetMarkPlayerMatch", 14);
    list("GetPasseName", 20);
    list("GetPlayerNoPlay", 5);
    facts << QStringLiteral("GetMarkMatch ") + mark(d.GetGameValue("GetMarkMatch", l, day, game));
    for (const char* getter : {"GetRefereeMatch", "GetWithdrawalGame", "GetOverturnedGame"})
        facts << QStringLiteral("%1 %2").arg(getter).arg(d.GetGameValue(getter, l, day, game));
    facts << QStringLiteral("added %1+%2")
                 .arg(d.GetAdditionnalTime(l, day, game, 1))
                 .arg(d.GetAdditionnalTime(l, day, game, 2));
    return facts.join(QStringLiteral("; "));
}

// States the crowd, then each side's scorer entries up to plugin::goalEntries that name a player;
// an entry whose player reads 0 is left out, so empty entries do not tell games apart.
// GetScorerMinute returns the minute and fills `added` through its last argument, written as "at
// 30+2".
QString ConvertTest::CrowdAndGoals(const QString& leagueFile, std::int16_t day, std::int16_t game) {
    plugin::TOpenedLeague league(data());
    data().SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    QStringList facts{QStringLiteral("crowd %1").arg(data().GetCrowds(l, day, game))};
    for (std::int16_t side = 1; side <= 2; ++side)
        for (std::int16_t index = 1; index <= plugin::goalEntries; ++index)
            if (const std::uint16_t player = data().GetScorerName(l, day, game, side, index)) {
                std::uint16_t added = 0;
                const std::uint16_t minute =
                    data().GetScorerMinute(l, day, game, side, index, added);
                facts << QStringLiteral("side %1 by %2 at %3+%4 kind %5")
                             .arg(side)
                             .arg(player)
                             .arg(minute)
                             .arg(added)
                             .arg(data().GetScorerType(l, day, game, side, index));
            }
    return facts.join(QStringLiteral("; "));
}

// States a game's teams, date, score and the record's crowd, then each side's entries of every
// event list of the record and the record's single values, as facts joined by "; ".
QString ConvertTest::GameValues(const QString& leagueFile, std::int16_t day, std::int16_t game) {
    plugin::TOpenedLeague league(data());
    data().SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    std::uint8_t home = 0, away = 0;
    data().GetCalendarMatch(l, day, game, home, away);
    std::uint16_t dayOfMonth = 0, month = 0, year = 0;
    data().GetMatchDay(l, day, game, dayOfMonth, month, year);
    std::int8_t homeGoals = -1, awayGoals = -1;
    data().GetFixtures(l, day, game, homeGoals, awayGoals);
    const plugin::TGameRecord record = plugin::ReadGameRecord(data(), l, day, game);
    QStringList facts{QStringLiteral("%1-%2 on %3.%4.%5 %6:%7 crowd %8")
                          .arg(home)
                          .arg(away)
                          .arg(dayOfMonth)
                          .arg(month)
                          .arg(year)
                          .arg(homeGoals)
                          .arg(awayGoals)
                          .arg(record.crowd)};
    for (std::size_t list = 0; list < plugin::eventListCount; ++list)
        for (const std::vector<std::int16_t>& side : record.lists[list]) {
            QStringList entries;
            for (const std::int16_t entry : side)
                entries << QString::number(entry);
            facts << QStringLiteral("list %1: %2").arg(list).arg(entries.join(u','));
        }
    for (const std::int16_t value : record.values)
        facts << QString::number(value);
    return facts.join(QStringLiteral("; "));
}

// Imports `foreign` into an empty folder and then over `held`, and checks the update against both:
// the update's last box must be the fresh import's plus `lines`, and each listed game must keep
// the hand-entered events of its game in the older copy, or show the file's where it has none
// there.
void ConvertTest::ExpectAnUpdateKeeping(const QString& foreign, const QString& held,
                                        const std::vector<UpdatedGame>& games,
                                        const QStringList& lines, bool datesOfTheFile) {
    // The copy is taken before the import writes over `held`; an old copy is removed first because
    // QFile::copy does not overwrite an existing file.
    const QString copy = folder_.filePath(QStringLiteral("copy.chp"));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(held, copy));
    const QString fresh = folder_.filePath(QStringLiteral("fresh"));
    const QStringList boxes = ImportFreshThenOver(foreign, held);
    // boxes[0] ends the fresh import and boxes[1] the update; the update shows the same text with
    // `lines` added as further lines.
    EXPECT_EQ(boxes[1], (QStringList{boxes[0]} + lines).join(u'\n'));
    const QString made = fresh + u'/' + QFileInfo(held).fileName();
    // Only when the file gives the dates must the updated league's held facts equal those of the
    // league the file makes alone.
    if (datesOfTheFile)
        EXPECT_EQ(HeldFacts(data(), held), HeldFacts(data(), made));
    for (const UpdatedGame& game : games) {
        // `copyGame` is the game of the same matchday in the copy, 0 for none; `ofTheFile` says
        // the file gives the crowd and goals. For {5, 2, 7, false}, game 2 of matchday 5 must show
        // the events, crowd and goals of game 7 of matchday 5 in the copy.
        const auto [day, place, copyGame, ofTheFile] = game;
        SCOPED_TRACE(QStringLiteral("matchday %1, game %2").arg(day).arg(place).toStdString());
        EXPECT_EQ(EventsOfGame(held, day, place),
                  copyGame ? EventsOfGame(copy, day, copyGame) : EventsOfGame(made, day, place));
        EXPECT_EQ(CrowdAndGoals(held, day, place), copyGame && !ofTheFile
                                                       ? CrowdAndGoals(copy, day, copyGame)
                                                       : CrowdAndGoals(made, day, place));
    }
}

} // namespace plugintest
