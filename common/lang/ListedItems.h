#pragma once

#include <QString>
#include <QStringList>

// The names of files or folders a box names before it counts the others.
inline constexpr qsizetype ListedNamesShown = 50;

// The text of a box that names many items: what it means first, then one
// item a line, at most `shown` of them, then a line counting the items left
// unnamed, in the words of `more`, a language text whose "%d" takes that
// count.
QString ListedItems(const QString& meaning, const QStringList& items, const QString& more,
                    qsizetype shown);

// The same for files and folders named by their paths: each folder is named
// once, on a line of its own, with the names it holds below it, indented.
QString ListedPaths(const QString& meaning, const QStringList& paths, const QString& more,
                    qsizetype shown);
