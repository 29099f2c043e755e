/*
 * Reads a tab-separated picture table line by line, draws each row with drawMotif and writes the
 * result to a path chosen by the row's kind. A row gives kind, name, width, height, motif and
 * argument in fields 0 to 5, and must have at least seven fields. setSvgFolder is called before
 * the first drawing so the SVG motifs find their sources. The first row that cannot be placed,
 * drawn or written stops the run with exit code 1; pictures already written stay on disk.
 */
#include "Motifs.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

// picturegen <table> <resource folder> <program folder>
// Draws every picture of the table: bitmaps into <resource folder>/bitmaps,
// icons and cursors into .../icons and .../cursors (to be compiled into the
// module that owns the table), picture files under the program folder.
namespace {

QString outputPath(const QString& kind, const QString& name, const QString& resourceFolder,
                   const QString& programFolder) {
    // Only the resource kinds drop every '#' from the name, so "#12" as a bitmap becomes
    // bitmaps/12.bmp; the "file" kind keeps the name as written.
    const QString bare = QString(name).remove('#');
    if (kind == QLatin1String("bitmap"))
        return resourceFolder + "/bitmaps/" + bare + ".bmp";
    if (kind == QLatin1String("icon"))
        return resourceFolder + "/icons/" + bare + ".png";
    if (kind == QLatin1String("cursor"))
        return resourceFolder + "/cursors/" + bare + ".png";
    if (kind == QLatin1String("file"))
        return programFolder + '/' + name;
    // An unknown kind gives an empty path, which main reports as a failed row.
    return {};
}

// The image is taken by value, so the hot-spot texts are set on this copy only.
bool writePicture(QImage image, const QString& kind, const QString& path) {
    // Creates any missing folders of the target path first, since the writer does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == QLatin1String("cursor")) {
        // Cursor pictures carry the hand's hot spot as PNG text keys HotSpotX and HotSpotY.
        image.setText(QStringLiteral("HotSpotX"), QString::number(handHotSpotX));
        image.setText(QStringLiteral("HotSpotY"), QString::number(handHotSpotY));
    }
    // The format follows the extension alone: only a path ending in ".png" is written as PNG, and
    // every other path, including a "file" row with any other extension, gets BMP data.
    QImageWriter writer(path, path.endsWith(QLatin1String(".png")) ? "PNG" : "BMP");
    return writer.write(image);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is made, so the program draws without a display; it overrides any
    // platform already given in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: picturegen <table> <resource folder> <program folder>\n");
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "picturegen: cannot read %s\n", argv[1]);
        return 1;
    }
    // The SVG sources lie in the folder "icons" beside the table.
    setSvgFolder(QFileInfo(table.fileName()).absolutePath() + QStringLiteral("/icons"));
    QTextStream in(&table);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        // Empty lines and lines starting with '#' are skipped but still counted, so reported
        // numbers match the table's lines.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // QStringList::value answers an empty string for a missing field, so a short row gives 0
        // for width or height instead of a crash.
        const QStringList fields = line.split('\t');
        const QString path =
            outputPath(fields.value(0), fields.value(1), QString::fromLocal8Bit(argv[2]),
                       QString::fromLocal8Bit(argv[3]));
        const QImage image = drawMotif(fields.value(4), fields.value(5), fields.value(2).toInt(),
                                       fields.value(3).toInt());
        // The field count is checked only after drawing, so a row with fewer than seven fields is
        // still drawn before it is refused.
        if (fields.size() < 7 || path.isEmpty() || image.isNull() ||
            !writePicture(image, fields.value(0), path)) {
            std::fprintf(stderr, "picturegen: line %d of the table cannot be drawn\n", lineNumber);
            return 1;
        }
    }
    return 0;
}
