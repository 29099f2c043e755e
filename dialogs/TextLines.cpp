/*
 * Splits decoded text into lines at any break form and drops the empty piece a final break leaves.
 */
#include "TextLines.h"

#include <QRegularExpression>

QStringList splitLines(const QString& content) {
    // CR LF is tried first, so it makes one break and not an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = content.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
