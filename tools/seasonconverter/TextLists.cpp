/*
 * Splits a list at a separator, ignoring any separator inside round brackets.
 */
#include "TextLists.h"

QStringList SplitOutsideBrackets(const QString& text, const QString& separator) {
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && QStringView(text).sliced(i).startsWith(separator)) {
            parts.push_back(text.mid(start, i - start).trimmed());
            start = i + separator.size();
            // After a split, i is set one before start, so the loop's ++i resumes just past the
            // separator.
            i = start - 1;
        }
    }
    // The last part is always added, so an empty text gives one empty part.
    parts.push_back(text.mid(start).trimmed());
    return parts;
}
