#include "UpdateReport.h"

#include "LeagueInfo.h"
#include "TickCount.h"

namespace {

QString reportName(const QString& folder) {
    return folder + QStringLiteral("update%1.ini").arg(qint32(platform::tickCount()));
}

} // namespace

TUpdateReport::TUpdateReport(const QString& folder) : file_(reportName(folder)) {}

void TUpdateReport::Add(const TRecordLeagueInfo& league) {
    ++fetched_;
    Write(league, false);
}

void TUpdateReport::AddInvalid(const TRecordLeagueInfo& league) {
    Write(league, true);
}

void TUpdateReport::Write(const TRecordLeagueInfo& league, bool invalid) {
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
    if (invalid)
        file_.writeInteger(section, QStringLiteral("Invalid"), 1);
    file_.endUpdate();
}
