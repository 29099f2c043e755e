/*
 * Shortens team names to fit the league file's name field.
 */
#include "TeamName.h"

#include <CodePage.h>
#include <QStringList>

std::string ShortName(const QString& name, int capacity) {
    QStringList words = name.simplified().split(QLatin1Char(' '));
    std::string shortName = platform::toAnsi(words.join(QLatin1Char(' ')));
    // Length is measured after the 8-bit conversion, so it counts stored bytes; the first word is
    // never dropped, and substr cuts it.
    while (shortName.size() > std::size_t(capacity) && words.size() > 1) {
        words.removeLast();
        shortName = platform::toAnsi(words.join(QLatin1Char(' ')));
    }
    return shortName.substr(0, std::size_t(capacity));
}

std::string ShortTeamName(const QString& name) {
    return ShortName(name, TeamNameCapacity);
}
