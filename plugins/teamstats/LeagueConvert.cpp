/*
 * Exports the played games of an open league as a TeamStats results text. Export first shows the
 * shared file dialog without a team row. The dialog proposes a name that MakeFileName builds from
 * country, league and first year, placed in the remembered folder; Cancel ends the export with
 * nothing written. Export then walks every matchday and game, skips games without a score, writes
 * a day/month line whenever the date changes, and writes one line per game with names passed
 * through CleanTeamName. The whole text goes out in a single WriteExport call.
 */
#include "LeagueConvert.h"

#include "FormLeagueName.h"
#include "PluginDescription.h"
#include "ProcData.h"

#include "CodePage.h"
#include "FileName.h"

#include <QByteArray>

namespace teamstats {

namespace {

// Lower-cases the name, turns each character that is not an ASCII digit or letter into an
// underscore, and keeps at most three: "Ligue 1" gives "lig", "Île" gives "_le" and "UK" gives
// just "uk".
QString code(const QString& name) {
    QString text;
    for (const QChar c : name.toLower())
        text += (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ? c : u'_';
    return text.left(3);
}

} // namespace

// Traced: "Saint-Etienne" gives "Saint Etienne", and "Paris  SG" loses its second blank. A hyphen
// after a blank is still kept as a blank, so "A - B" gives "A  B" with two blanks.
QString TLeagueConvert::CleanTeamName(const QString& name) {
    QString clean;
    QChar previous;
    for (const QChar c : name) {
        if (c == u' ' && (previous == u' ' || previous == u'-')) {
            previous = c;
            continue;
        }
        clean += c == u'-' ? u' ' : c;
        previous = c;
    }
    return clean;
}

// The year is taken modulo 100 and padded to two digits, so 2010 gives "10" and 2005 gives "05".
QString TLeagueConvert::MakeFileName(const QString& country, const QString& league, int firstYear) {
    return code(country) + code(league) +
           QStringLiteral("%1.txt").arg(firstYear % 100, 2, 10, QLatin1Char('0'));
}

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle l) {
    // GetYear fills both years, but only the first goes into the file name.
    std::uint16_t firstYear = 0, secondYear = 0;
    data().GetYear(l, firstYear, secondYear);

    // false means no team row, so the name comes from SetFileName rather than from a team list.
    textexport::TFormLeagueName form(description(), langMgr(),
                                     textexport::TFormLeagueName::SettingsFolder() +
                                         QStringLiteral("/brezolts.ini"),
                                     false, plugin::TProcData::ApplicationWindow());
    // Calling SetFileName before LoadFolder does no harm: UpdateFileName writes nothing while the
    // folder is empty, and LoadFolder then shows folder plus proposed name.
    form.SetFileName(MakeFileName(platform::fromAnsi(data().GetCountryName(l)),
                                  platform::fromAnsi(data().GetLeagueName(l)), firstYear));
    form.LoadFolder(platform::fromFileName(plugin::CompletedFolder(targetFolder)));
    if (form.exec() != QDialog::Accepted)
        return TExportOutcome::Cancelled;

    QByteArray text;
    QString lastDate;
    // Matchdays and games are 1-based, and the output follows matchday order, then game order
    // within a day.
    for (std::int16_t day = 1; day <= data().GetLastDay(l); ++day)
        for (std::int16_t game = 1; game <= data().GetNumberGames(l); ++game) {
            std::uint8_t home = 0, away = 0;
            data().GetCalendarMatch(l, day, game, home, away);
            std::int8_t homeGoals = 0, awayGoals = 0;
            data().GetFixtures(l, day, game, homeGoals, awayGoals);
            // A score of -1 on either side marks an unplayed game; it writes nothing and leaves
            // lastDate unchanged.
            if (homeGoals == -1 || awayGoals == -1)
                continue;
            std::uint16_t dd = 0, mm = 0, yy = 0;
            data().GetMatchDay(l, day, game, dd, mm, yy);
            // The year is part of the key, so 5/9 in two different years writes two date lines
            // even though the line itself shows only day and month.
            const QString date = QStringLiteral("%1/%2|%3").arg(dd).arg(mm).arg(yy);
            // The date is compared with the last written game, so one date gets a single line only
            // while its games follow each other.
            if (date != lastDate)
                text += QByteArray::number(dd) + '/' + QByteArray::number(mm) + "\r\n";
            lastDate = date;
            // Names are converted from ANSI to Unicode for CleanTeamName and back, so the file
            // stays in the encoding platform::toAnsi gives.
            const auto name = [&](std::uint8_t team) {
                return QByteArray::fromStdString(platform::toAnsi(
                    CleanTeamName(platform::fromAnsi(data().GetTeamName(l, team)))));
            };
            // For example, "Lyon  -  Nice  2  -  1", with two blanks around each hyphen.
            text += name(home) + "  -  " + name(away) + "  " + QByteArray::number(homeGoals) +
                    "  -  " + QByteArray::number(awayGoals) + "\r\n";
        }
    // The only write: the outcome of WriteExport becomes the outcome of the export.
    return WriteExport({{form.fileName(), text}});
}

} // namespace teamstats
