/*
 * Extra values are dropped once no placeholder is left.
 */
#include "FormatText.h"

#include <QRegularExpression>

QString FormatText(QString pattern, const QStringList& values) {
    static const QRegularExpression placeholder(QStringLiteral("%[ds]"));
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = pattern.indexOf(placeholder, from);
        if (at < 0)
            break;
        pattern.replace(at, 2, value);
        // The search resumes past the inserted value, so a value holding "%s" is never filled.
        from = at + value.size();
    }
    return pattern;
}
