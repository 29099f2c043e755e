/*
 * Builds file chooser filters from description|pattern pairs and picks a starting filter from a
 * file name.
 */
#include "PictureFilter.h"

QStringList pictureNameFilters(const QString& pictureFilterText, const QString& flagDescription,
                               const QString& flagExtension) {
    const QString text =
        QStringLiteral("%1|%2 (*%3)|*%3").arg(pictureFilterText, flagDescription, flagExtension);
    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken two at a time, and a trailing unpaired part is dropped; a label that already
    // contains "(pattern)" is kept, otherwise the pattern is appended, so "BMP|*.bmp" gives "BMP
    // (*.bmp)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
        filters.append(parts[i].contains(pattern) ? parts[i]
                                                  : parts[i] + QLatin1Char(' ') + pattern);
    }
    return filters;
}

int filterIndexOf(const QString& fileName) {
    if (fileName.contains(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return 0;
    if (fileName.contains(QLatin1String(".gif"), Qt::CaseInsensitive))
        return 1;
    return 2;
}
