/*
 * Builds league files for the editor tests through the league model and reads back what the saved
 * file holds. WriteLeague creates the file, names the teams from a fixed list, fills every
 * matchday's calendar from fixture, and then runs a caller's shape on the model before saving;
 * PlayFirstMatchday and UseLongTexts are such shapes. ScoreInFile skips the model and reads the
 * raw bytes at the offset a ChpBuilder layout gives. MessageAnswer polls every 10 ms for a modal
 * dialog with a "Message" label, records its text and answers it.
 */
#include "EditDayLeague.h"

#include "../data/ChpBuilder.h"
#include "AnswerByEnter.h"
#include "DataSettings.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>

namespace datadialogstest {

namespace {

const char* const teamNames[] = {"Lyon", "Malaga", "Bayern", "Ajax", "Porto", "Celtic"};

// Indexed as [day - 1][game - 1][home, away] with 1-based team numbers; every pair meets once each
// way, e.g. day 1 game 1 is 1-2 and day 4 game 1 is 2-1.
const int fourTeams[6][2][2] = {{{1, 2}, {3, 4}}, {{4, 1}, {2, 3}}, {{1, 3}, {2, 4}},
                                {{2, 1}, {4, 3}}, {{1, 4}, {3, 2}}, {{3, 1}, {4, 2}}};

// Day and game are 1-based; with four teams, day must be 1 to 6 and game 1 or 2. Any other team
// count pairs 2g - 1 with 2g on every day, so with six teams game 3 is always 5 against 6.
std::pair<int, int> fixture(int teams, int day, int game) {
    if (teams == 4)
        return {fourTeams[day - 1][game - 1][0], fourTeams[day - 1][game - 1][1]};
    return {2 * game - 1, 2 * game};
}

} // namespace

QString WriteLeague(const QString& folder, int teams,
                    const std::function<void(data::TLeagueData&)>& shape) {
    data::DataSettings::current().setDataFolder(folder);
    data::TLeagueData league;
    QString fileName = QStringLiteral("liga.chp");
    // Two rounds of teams - 1 matchdays each: four teams give 6 days, which matches the table's
    // rows, and six teams give 10.
    const int days = 2 * (teams - 1);
    EXPECT_TRUE(league.CreateFile("Land", "Liga", 2003, 2004, static_cast<std::int16_t>(teams),
                                  static_cast<std::int16_t>(days), fileName));
    // teamNames holds six names, so teams must not exceed six.
    for (int team = 1; team <= teams; ++team)
        league.SetTeamName(static_cast<std::int16_t>(team), teamNames[team - 1]);
    for (int day = 1; day <= days; ++day) {
        for (int game = 1; game <= teams / 2; ++game) {
            const auto [home, away] = fixture(teams, day, game);
            league.SetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                    static_cast<std::int16_t>(home),
                                    static_cast<std::int16_t>(away));
        }
    }
    // shape runs after the calendar is filled and before the save, so its scores, players or
    // renames replace the defaults and reach the file.
    if (shape)
        shape(league);
    EXPECT_TRUE(league.SaveFile());
    // The name is taken from the model after the save, not from fileName, and callers use it as
    // the file's path.
    return league.GetLeagueFileName();
}

QString LyonPlayer(int number) {
    // Number 1 gives 'A' and 14 gives 'N'.
    return QStringLiteral("Player %1").arg(QChar('A' + number - 1));
}

void PlayFirstMatchday(data::TLeagueData& league) {
    league.SetFixtures(1, 1, 2, 1);
    league.SetFixtures(1, 2, 0, 0);
    // Only player 1 gets position 1; the rest cycle 2 + n % 3, so n = 2, 3, 4 give 4, 2, 3.
    for (std::int16_t n = 1; n <= 14; ++n)
        league.SetPlayerName(1, n, static_cast<std::uint8_t>(n == 1 ? 1 : 2 + n % 3),
                             LyonPlayer(n).toStdString());
    league.SetPlayerName(2, 1, 1, "Casillas");
    league.SetPlayerName(2, 2, 4, "Raul");
    league.SetMarkPlayer(1, 10);
    league.SetMarkPlayer(2, 21);
    league.SetDefaultMarkPlayer(12);
    league.SetRefereeName(1, "Merk");
    league.SetRefereeName(2, "Collina");
}

void UseLongTexts(data::TLeagueData& league) {
    // In the file's code page, Windows-1252.
    const char* const names[] = {"Real Racing Club de", "Deportivo Alav\xe9s", "Rayo Vallecano de",
                                 "Club Atl\xe9tico de"};
    for (int team = 1; team <= 4; ++team)
        league.SetTeamName(static_cast<std::int16_t>(team), names[team - 1]);
    // Uses the model's own day and game counts, so every game gets the same date for any team
    // count.
    for (int day = 1; day <= league.GetNumberDays(); ++day)
        for (int game = 1; game <= league.GetNumberGames(); ++game)
            league.SetMatchDay(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game), 23,
                               9, 2026);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that can't be opened yields an empty array, which ScoreInFile then treats as too
    // short.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::pair<int, int> ScoreInFile(const QString& path, int teams, int days, int matchday, int game) {
    const ChpBuilder layout(teams, days, 0);
    const QByteArray bytes = FileBytes(path);
    const int offset = layout.result(matchday, game);
    // Both score bytes must lie inside the data; a missing or short file gives {-1, -1}, a pair no
    // stored byte can produce.
    if (offset + 1 >= bytes.size())
        return {-1, -1};
    // Cast through unsigned char so a byte of 255 reads as 255 and not as a negative number.
    return {static_cast<unsigned char>(bytes[offset]),
            static_cast<unsigned char>(bytes[offset + 1])};
}

MessageAnswer::MessageAnswer(const char* button) {
    const QString name = QLatin1String(button);
    // timer_ is a member, so the connection ends when the object is destroyed and the lambda never
    // outlives this.
    QObject::connect(&timer_, &QTimer::timeout, [this, name] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const auto* text = box ? box->findChild<QLabel*>(QStringLiteral("Message")) : nullptr;
        // A tick with no modal dialog, no "Message" label or a dialog not yet shown is skipped;
        // the next tick tries again.
        if (!text || !box->isVisible())
            return;
        messages.append(text->text());
        if (name == QLatin1String(pressEnter)) {
            testsupport::AnswerByEnter(*box);
            return;
        }
        // An empty name and a name with no matching button both end in reject.
        auto* answer = name.isEmpty() ? nullptr : box->findChild<QAbstractButton*>(name);
        if (answer)
            answer->click();
        else
            box->reject();
    });
    // Started in the constructor, so the object must exist before the dialog it answers opens.
    timer_.start(10);
}

} // namespace datadialogstest
