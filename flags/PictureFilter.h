#pragma once

#include <QString>
#include <QStringList>

// The flag dialog's file chooser filters: the language's "description|pattern"
// pairs for BMP and GIF pictures, then flag files.
QStringList pictureNameFilters(const QString& pictureFilterText, const QString& flagDescription,
                               const QString& flagExtension);
// The filter the chooser opens with for a file name: 0 BMP, 1 GIF, else 2 flag files.
int filterIndexOf(const QString& fileName);
