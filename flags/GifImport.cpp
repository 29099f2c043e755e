/*
 * Turns a GIF into numbered BMP frame files in the temporary folder, ready for a flag file.
 */
#include "GifImport.h"

#include "BmpStream.h"
#include "GifAnimation.h"
#include "GifPicture.h"
#include "ProcessTempFolder.h"

#include <QFileInfo>

TGifImport importGif(const QString& gifFile, int maximumFrames) {
    TGifImport result{gifFile, std::nullopt, {}};
    picture::GifPicture gif;
    if (!gif.load(gifFile, picture::flagFrameLimit))
        return result;
    if (gif.hasTransparentImage())
        result.transparentColour = gif.backgroundColour();
    // The last four characters of the file name are dropped, so "flag.gif" leaves "flag".
    const QString base =
        platform::processTempFolder() + QLatin1Char('/') + QFileInfo(gifFile).fileName().chopped(4);
    const auto frames = picture::gifFrames(gif, static_cast<std::size_t>(maximumFrames));
    // A single frame is saved unnumbered as "flag.bmp"; several become "flag1.bmp", "flag2.bmp"
    // and so on.
    if (frames.size() == 1) {
        const QString file = base + QStringLiteral(".bmp");
        if (picture::saveBmpFile(frames.front(), file)) {
            result.temporaryFiles.append(file);
            result.picture = file;
        }
        return result;
    }
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QString file = base + QString::number(k + 1) + QStringLiteral(".bmp");
        // A failed save stops here with picture still set to the GIF's name, while temporaryFiles
        // lists what was written so the caller can delete it.
        if (!picture::saveBmpFile(frames[k], file))
            return result;
        result.temporaryFiles.append(file);
    }
    result.picture = result.temporaryFiles.front();
    return result;
}
