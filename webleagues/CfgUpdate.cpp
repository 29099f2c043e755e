#include "CfgUpdate.h"

#include "CodePage.h"

namespace {

const QString section = QStringLiteral("UpdateLeague");
const QString frequencyKey = QStringLiteral("Frequency");
const QString lastAccessKey = QStringLiteral("LastAccess");
const QString setKey = QStringLiteral("Set");
constexpr int stampLength = 14;

QString numbered(const char* key, int n) {
    return QString::fromLatin1(key) + QString::number(n);
}

// One millisecond short of a day, so that a run stamped at one start is due
// again at the same time of the next day.
constexpr qint64 dayLessOneMillisecond = 24LL * 3600 * 1000 - 1;

} // namespace

TCfgUpdate::TCfgUpdate(const QString& settingsKey) : settingsKey_(settingsKey) {}

platform::IniFile TCfgUpdate::settings() const {
    return platform::IniFile::settingsKey(settingsKey_);
}

QString TCfgUpdate::StampText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QDateTime TCfgUpdate::DecodeStamp(const QString& text) {
    if (text.size() != stampLength)
        return {};
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return {};
    const auto part = [&text](int from, int length) { return text.mid(from, length).toInt(); };
    const QDate date(part(0, 4), part(4, 2), part(6, 2));
    const QTime time(part(8, 2), part(10, 2), part(12, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

bool TCfgUpdate::IsUpdateDue(const QDateTime& now) const {
    const platform::IniFile file = settings();
    const int frequency = file.readInteger(section, frequencyKey, never);
    qint64 interval = 0;
    switch (frequency) {
    case eachStart:
    case userAsk:
        interval = 1000;
        break;
    case oncePerDay:
        interval = dayLessOneMillisecond;
        break;
    case oncePerWeek:
        interval = 7 * dayLessOneMillisecond;
        break;
    default: // never, and values no setting gives
        return false;
    }
    const QDateTime last = DecodeStamp(file.readString(section, lastAccessKey));
    if (!last.isValid())
        return true;
    return last.msecsTo(now) >= interval;
}

void TCfgUpdate::StampLastAccess(const QDateTime& now) {
    settings().writeString(section, lastAccessKey, StampText(now));
}

void TCfgUpdate::Clear() {
    platform::IniFile file = settings();
    const bool set = file.readInteger(section, setKey, 0) == 1;
    file.beginUpdate();
    file.eraseSection(section);
    if (set)
        file.writeInteger(section, setKey, 1);
    file.endUpdate();
}

int TCfgUpdate::GetFrequency() const {
    return settings().readInteger(section, frequencyKey, never);
}

void TCfgUpdate::SetFrequency(int frequency) {
    settings().writeInteger(section, frequencyKey, frequency);
}

int TCfgUpdate::GetLeagueCount() const {
    const platform::IniFile file = settings();
    int count = 0;
    while (file.readInteger(section, numbered("YearBegin", count + 1), 0) != 0)
        ++count;
    return count;
}

TCfgUpdate::League TCfgUpdate::GetLeague(int n) const {
    const platform::IniFile file = settings();
    const auto text = [&](const char* key) {
        return platform::toAnsi(file.readString(section, numbered(key, n)));
    };
    League league;
    league.yearBegin =
        static_cast<std::uint16_t>(file.readInteger(section, numbered("YearBegin", n), 0));
    league.yearEnd =
        static_cast<std::uint16_t>(file.readInteger(section, numbered("YearEnd", n), 0));
    league.country = text("Country");
    league.league = text("League");
    league.authorName = text("AuthorName");
    return league;
}

void TCfgUpdate::AddLeague(const League& league) {
    const int n = GetLeagueCount() + 1;
    platform::IniFile file = settings();
    file.beginUpdate();
    file.writeInteger(section, numbered("YearBegin", n), league.yearBegin);
    file.writeInteger(section, numbered("YearEnd", n), league.yearEnd);
    // The league's texts are Windows-1252; the settings hold them in UTF-8.
    file.writeString(section, numbered("Country", n), platform::fromAnsi(league.country));
    file.writeString(section, numbered("League", n), platform::fromAnsi(league.league));
    file.writeString(section, numbered("AuthorName", n), platform::fromAnsi(league.authorName));
    file.endUpdate();
}

bool TCfgUpdate::FindLeague(const League& league) const {
    const int count = GetLeagueCount();
    for (int n = 1; n <= count; ++n) {
        const League followed = GetLeague(n);
        if (followed.yearBegin == league.yearBegin && followed.yearEnd == league.yearEnd &&
            followed.country == league.country && followed.league == league.league &&
            followed.authorName == league.authorName)
            return true;
    }
    return false;
}
