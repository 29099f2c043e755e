/*
 * Reads minutes written as 45' or 45+2' and converts them to the stored minute form.
 */
#include "MatchMinute.h"

#include <QRegularExpression>
#include <StoredMinute.h>

namespace {

const QRegularExpression minuteText(QStringLiteral(R"(^\s*(\d{1,3})(?:\+(\d{1,2}))?'\s*$)"));

} // namespace

std::optional<TMatchMinute> ReadMatchMinute(const QString& text) {
    const auto match = minuteText.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Without added time the second capture is empty and reads as 0, so 45' becomes {45, 0}.
    return TMatchMinute{match.captured(1).toInt(), match.captured(2).toInt()};
}

int StoredMinute(const TMatchMinute& time) {
    return storedminute::StoredMinute(time.minute, time.added);
}
