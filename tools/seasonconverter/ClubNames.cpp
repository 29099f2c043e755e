/*
 * Reads the club-name table line by line from a UTF-8 file and stops at the first bad line,
 * putting its path and one-based line number in error.
 */
#include "ClubNames.h"

#include "TeamName.h"

#include <CodePage.h>
#include <QFile>
#include <QStringList>

std::optional<TClubNames> ReadClubNames(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    // Splitting on '\n' alone is enough: trimmed() below drops the '\r' of Windows line ends.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    TClubNames names;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The empty optional it returns converts to the function's std::optional<TClubNames>.
        const auto fail = [&](const QString& reason) {
            error = QStringLiteral("%1 line %2: %3").arg(path, QString::number(n + 1), reason);
            return std::nullopt;
        };
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at < 0)
            return fail(QStringLiteral("no \"=\""));
        const QString textName = line.left(at).simplified();
        const QString leagueName = line.mid(at + 1).simplified();
        if (textName.isEmpty() || leagueName.isEmpty())
            return fail(QStringLiteral("a name is missing"));
        // The limit is counted in bytes after conversion to the ANSI code page, the form a league
        // file stores.
        if (platform::toAnsi(leagueName).size() > std::size_t(TeamNameCapacity))
            return fail(QStringLiteral("\"%1\" is longer than the %2 characters of a league file")
                            .arg(leagueName, QString::number(TeamNameCapacity)));
        // emplace reports false for a text name already present; the whole read then fails.
        if (!names.emplace(textName, leagueName).second)
            return fail(QStringLiteral("\"%1\" is listed twice").arg(textName));
    }
    return names;
}
