/*
 * Writes an update report to an INI file named after the tick count. Each Add call writes one
 * numbered section holding the league's years, country, league, update date and time, plus notes
 * for an invalid or refused league or for a kept copy. Every call counts a section, but only Add
 * counts a fetched league. Each section is written inside its own beginUpdate/endUpdate pair.
 */
#include "UpdateReport.h"

#include "LeagueInfo.h"
#include "RefusalNames.h"
#include "TickCount.h"

namespace {

QString reportName(const QString& folder) {
    // The folder is joined as it is, so it must end with a separator; a tick count of 123456 gives
    // "update123456.ini".
    return folder + QStringLiteral("update%1.ini").arg(qint32(platform::tickCount()));
}

} // namespace

TUpdateReport::TUpdateReport(const QString& folder) : file_(reportName(folder)) {}

void TUpdateReport::Add(const TRecordLeagueInfo& league, const QString& otherLeagueKept) {
    ++fetched_;
    // An empty name means no other league's file was replaced, so no note is written.
    Write(league, otherLeagueKept.isEmpty()
                      ? Notes{}
                      : Notes{{QStringLiteral("OtherLeagueKeptAs"), otherLeagueKept, true}});
}

void TUpdateReport::AddInvalid(const TRecordLeagueInfo& league) {
    Write(league, {{QStringLiteral("Invalid"), QStringLiteral("1"), false}});
}

void TUpdateReport::AddRefused(const TRecordLeagueInfo& league,
                               const leaguereplacement::Installation& installation) {
    Write(league,
          {{QStringLiteral("NotUpdated"),
            QString::fromLatin1(leaguereplacement::RefusalName(installation.refusal)), false},
           {QStringLiteral("File"), installation.file, true}});
}

void TUpdateReport::Write(const TRecordLeagueInfo& league, const Notes& notes) {
    // Sections are numbered from 1 by the running count, whatever kind of call writes them.
    const QString section = QString::number(++count_);
    const QDate date = league.Date.date();
    const QTime time = league.Date.time();
    const std::pair<const char*, int> numbers[] = {
        {"UpdateYear", date.year()}, {"UpdateMonth", date.month()}, {"UpdateDay", date.day()},
        {"UpdateHour", time.hour()}, {"UpdateMin", time.minute()},  {"UpdateSec", time.second()},
    };
    file_.beginUpdate();
    file_.writeInteger(section, QStringLiteral("YearBegin"), league.YearBegin);
    file_.writeInteger(section, QStringLiteral("YearEnd"), league.YearEnd);
    file_.writeBytes(section, QStringLiteral("Country"), QByteArray::fromStdString(league.Country));
    file_.writeBytes(section, QStringLiteral("League"), QByteArray::fromStdString(league.League));
    for (const auto& [key, value] : numbers)
        file_.writeInteger(section, QString::fromLatin1(key), value);
    for (const Note& note : notes)
        if (note.isFileName)
            file_.writeFileName(section, note.key, note.value);
        else
            file_.writeString(section, note.key, note.value);
    file_.endUpdate();
}
