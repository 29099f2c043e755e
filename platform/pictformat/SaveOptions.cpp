/*
 * Turns the INI-style options text into a TSaveOptions by reading it line by line, tracking the
 * current section and keeping only the four known section and key pairs whose values read as
 * integers. Lines without '=', unknown keys and values that do not parse are skipped, so their
 * fields keep their defaults.
 */
#include "SaveOptions.h"

#include <algorithm>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// Red is the low byte: 255 gives qRgb(255, 0, 0), and 0xFF0000 gives pure blue.
QRgb fromWindowsColour(unsigned value) {
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

TSaveOptions TSaveOptions::parse(std::string_view text) {
    TSaveOptions options;
    QString section;
    const QString all = QString::fromLatin1(text.data(), qsizetype(text.size()));
    for (QString line :
         all.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line.startsWith('[') && line.contains(']')) {
            // The section is lower-cased so "[FORMAT]" matches, and the text after ']' is kept so
            // "[Format]Index=2" still yields a key.
            section = line.mid(1, line.indexOf(']') - 1).trimmed().toLower();
            line = line.mid(line.indexOf(']') + 1).trimmed();
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        bool ok = false;
        // The number is read in decimal, so "0xFF" or an empty value fails and the line is
        // skipped.
        const long long value = line.mid(equals + 1).trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        if (section == QLatin1String("format") && key == QLatin1String("compression"))
            options.jpegQuality = int(std::clamp(value, 0LL, 100LL));
        else if (section == QLatin1String("format") && key == QLatin1String("index"))
            options.formatIndex = int(value);
        else if (section == QLatin1String("transparent") && key == QLatin1String("set"))
            options.transparent = value == 1;
        else if (section == QLatin1String("transparent") && key == QLatin1String("color"))
            options.transparentColour = fromWindowsColour(unsigned(value));
    }
    return options;
}
