/*
 * Keeps the automatic league update settings in the "UpdateLeague" section, and every method
 * reaches them through settings(), one settings file object per call. Followed leagues are
 * numbered keys ("YearBegin1", "Country1", …) counted from 1, and their texts move between the
 * library's Windows-1252 bytes and the settings' UTF-8 through settingsText and leagueText.
 * IsUpdateDue compares the 14-digit "LastAccess" stamp, written by StampLastAccess, against the
 * interval of the stored frequency.
 */
#include "CfgUpdate.h"

#include "CodePage.h"

namespace {

const QString section = QStringLiteral("UpdateLeague");
const QString frequencyKey = QStringLiteral("Frequency");
const QString lastAccessKey = QStringLiteral("LastAccess");
const QString setKey = QStringLiteral("Set");
// The length of "yyyyMMddHHmmss": 4 + 2 + 2 + 2 + 2 + 2 = 14.
constexpr int stampLength = 14;

// numbered("Country", 3) gives "Country3".
QString numbered(const char* key, int n) {
    return QString::fromLatin1(key) + QString::number(n);
}

// A league's text (Windows-1252) as the settings keep it, in UTF-8, and
// back. The bytes the page leaves undefined, which a league file may hold,
// stand as the control characters of their values (U+0081...), as browsers
// read that page: such a league is found again, never turned into "?".
QString settingsText(const std::string& text) {
    // Windows-1252 has one byte per character, so each byte is converted alone and front() takes
    // the single character it yields.
    QString converted;
    for (const char byte : text)
        converted += platform::isUndefinedInAnsi(byte)
                         ? QChar(static_cast<unsigned char>(byte))
                         : platform::fromAnsi(std::string_view(&byte, 1)).front();
    return converted;
}

std::string leagueText(const QString& text) {
    std::string converted;
    // Reverses settingsText: a character below 0x100 that matches an undefined byte goes back as
    // that byte, so a league round-trips unchanged. toUcs4 keeps characters above U+FFFF whole for
    // toAnsi.
    for (const char32_t character : text.toUcs4()) {
        const bool undefined =
            character < 0x100 && platform::isUndefinedInAnsi(static_cast<char>(character));
        converted += undefined ? std::string(1, static_cast<char>(character))
                               : platform::toAnsi(QString::fromUcs4(&character, 1));
    }
    return converted;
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
    // isDigit also accepts non-ASCII digits, so anything above 127 is refused as well, leaving
    // only '0' to '9'.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return {};
    const auto part = [&text](int from, int length) { return text.mid(from, length).toInt(); };
    const QDate date(part(0, 4), part(4, 2), part(6, 2));
    const QTime time(part(8, 2), part(10, 2), part(12, 2));
    // Refuses numbers that are digits but no moment, such as month 13, day 30 of February or hour
    // 24.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

bool TCfgUpdate::IsUpdateDue(const QDateTime& now) const {
    const platform::IniFile file = settings();
    // A missing Frequency reads as never, so an unset configuration is never due.
    const int frequency = file.readInteger(section, frequencyKey, never);
    qint64 interval = 0;
    switch (frequency) {
    case eachStart:
    case userAsk:
        // One second: a stamp from any earlier start is due, and only one written within the last
        // second is not.
        interval = 1000;
        break;
    case oncePerDay:
        interval = dayLessOneMillisecond;
        break;
    case oncePerWeek:
        // 7 × 86 399 999 = 604 799 993 ms, seven milliseconds short of a week.
        interval = 7 * dayLessOneMillisecond;
        break;
    default: // never, and values no setting gives
        return false;
    }
    const QDateTime last = DecodeStamp(file.readString(section, lastAccessKey));
    // A missing or malformed stamp counts as never run, so the update is due at once.
    if (!last.isValid())
        return true;
    // msecsTo is negative when the stamp lies after `now`, so such a stamp is not due.
    return last.msecsTo(now) >= interval;
}

void TCfgUpdate::StampLastAccess(const QDateTime& now) {
    settings().writeString(section, lastAccessKey, StampText(now));
}

void TCfgUpdate::Clear() {
    platform::IniFile file = settings();
    // "Set" is read before the section is erased, since erasing drops it too.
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
    // The count ends at the first missing or zero "YearBegin", so a league stored with YearBegin 0
    // ends the count there, and it and those after it are not counted.
    while (file.readInteger(section, numbered("YearBegin", count + 1), 0) != 0)
        ++count;
    return count;
}

// `n` runs from 1 to GetLeagueCount(); for a number with no entry the years read as 0.
TCfgUpdate::League TCfgUpdate::GetLeague(int n) const {
    const platform::IniFile file = settings();
    const auto text = [&](const char* key) {
        return leagueText(file.readString(section, numbered(key, n)));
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
    // Appends after the last counted entry and does not check for an equal one; FindLeague tells
    // whether a league is already followed.
    const int n = GetLeagueCount() + 1;
    platform::IniFile file = settings();
    file.beginUpdate();
    file.writeInteger(section, numbered("YearBegin", n), league.yearBegin);
    file.writeInteger(section, numbered("YearEnd", n), league.yearEnd);
    file.writeString(section, numbered("Country", n), settingsText(league.country));
    file.writeString(section, numbered("League", n), settingsText(league.league));
    file.writeString(section, numbered("AuthorName", n), settingsText(league.authorName));
    file.endUpdate();
}

bool TCfgUpdate::FindLeague(const League& league) const {
    const int count = GetLeagueCount();
    for (int n = 1; n <= count; ++n) {
        // GetLeague opens the settings again for each entry, and all five fields must match after
        // the text round trip.
        const League followed = GetLeague(n);
        if (followed.yearBegin == league.yearBegin && followed.yearEnd == league.yearEnd &&
            followed.country == league.country && followed.league == league.league &&
            followed.authorName == league.authorName)
            return true;
    }
    return false;
}
