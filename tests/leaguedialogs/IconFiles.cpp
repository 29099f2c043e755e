/*
 * Writes a 32 by 32 icon filled with one colour, named after the code, into the folder through
 * Qt's ico image writer.
 */
#include "IconFiles.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>

namespace leaguedialogstest {

bool writeIcon(const QString& folder, const QString& code, const QColor& colour) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(colour);
    QImageWriter writer(QDir(folder).filePath(code + ".ico"), "ico");
    return writer.write(icon);
}

} // namespace leaguedialogstest
