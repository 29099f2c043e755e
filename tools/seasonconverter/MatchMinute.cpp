#include "MatchMinute.h"

#include <algorithm>
#include <QRegularExpression>

namespace {

constexpr int HalfTime = 45;
constexpr int RegularTime = 90;
constexpr int LastSecondHalfMinute = 100;
constexpr int FirstHalfAddedBase = 100;
constexpr int LargestStoredMinute = 255;

const QRegularExpression minuteText(QStringLiteral(R"(^\s*(\d{1,3})(?:\+(\d{1,2}))?'\s*$)"));

} // namespace

std::optional<TMatchMinute> ReadMatchMinute(const QString& text) {
    const auto match = minuteText.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return TMatchMinute{match.captured(1).toInt(), match.captured(2).toInt()};
}

int StoredMinute(const TMatchMinute& time) {
    if (time.minute == HalfTime && time.added > 0)
        return std::min(FirstHalfAddedBase + time.added, LargestStoredMinute);
    const int minute = time.minute + time.added;
    return minute > RegularTime ? std::min(minute, LastSecondHalfMinute) : minute;
}
