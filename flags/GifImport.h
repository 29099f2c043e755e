#pragma once

#include <optional>
#include <QRgb>
#include <QString>
#include <QStringList>

// A GIF made ready for a flag file: its frames as BMP files in the private
// temporary folder, numbered so that frameFileName() finds them.
struct TGifImport {
    // The first frame's file; the GIF's own name when the import failed.
    QString picture;
    // The GIF's background colour, when one of its images is transparent.
    std::optional<QRgb> transparentColour;
    // Every file written, for the caller to delete.
    QStringList temporaryFiles;
};

TGifImport importGif(const QString& gifFile, int maximumFrames);
