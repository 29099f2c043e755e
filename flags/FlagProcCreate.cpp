/*
 * Builds flag files for the catalogue from BMP or GIF pictures and changes the transparency of
 * existing ones. CreateFlag and MigrateLegacyFlags both pass a picture to WriteFlagFile.
 * WriteFlagFile gathers the picture's numbered frame files, joins them side by side into one
 * strip, encodes it and saves the flag file atomically in folder_. It returns the file's name
 * relative to that folder, or an empty string on any failure. CreateFlag first turns a GIF into
 * temporary BMP frames and afterwards points the country at the new file, while
 * ModifyTransparentFlag rewrites one byte of the country's current flag file.
 */
#include "FlagProc.h"

#include "AtomicFile.h"
#include "BmpStream.h"
#include "CodePage.h"
#include "FlagFile.h"
#include "FrameFileName.h"
#include "FrameStrip.h"
#include "GifImport.h"
#include "GifWriter.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

const QString catalogueSection = QStringLiteral("Drapeaux");
// The older settings form: a count and numbered picture, country and
// transparency values.
const QString legacyCount = QStringLiteral("Nombre");
const QString legacyPicture = QStringLiteral("Bitmap%1");
const QString legacyCountry = QStringLiteral("Pays%1");
const QString legacyTransparent = QStringLiteral("Transparent%1");

// The picture and its numbered frame files, as many as a flag file holds.
std::vector<QString> framePictures(const QString& picture) {
    // Frames are looked up from 1 upward, and the search stops at the first name frameFileName
    // refuses or the first missing file, so a gap ends the animation: with flag1.bmp, flag2.bmp
    // and flag4.bmp present, "flag1.bmp" gives only the first two.
    std::vector<QString> files;
    for (int n = 1; n <= FlagFile::maximumFrames; ++n) {
        const QString file = frameFileName(picture, n);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            break;
        files.push_back(file);
    }
    // A picture with no numbered frames, such as "flag.bmp", or one whose own file is missing, is
    // returned alone; a missing file then fails when it is loaded.
    if (files.empty())
        files.push_back(picture);
    return files;
}

} // namespace

void TFlagProc::MigrateLegacyFlags() {
    // If the key is present but holds zero or less, the loop runs zero times and the key is still
    // deleted; only a missing key leaves the settings untouched.
    const int count = settings_.readInteger(catalogueSection, legacyCount, 0);
    if (count <= 0 && !settings_.hasKey(catalogueSection, legacyCount))
        return;
    settings_.beginUpdate();
    for (int i = 1; i <= count; ++i) {
        const QString picture = settings_.readFileName(catalogueSection, legacyPicture.arg(i));
        if (!picture.isEmpty()) {
            const QString country = settings_.readString(catalogueSection, legacyCountry.arg(i));
            // The settings' own creator1_ is passed as the second creator, where CreateFlag passes
            // creator2_; no colour is given, so the strip's top-left pixel becomes the transparent
            // colour.
            const bool transparent =
                settings_.readInteger(catalogueSection, legacyTransparent.arg(i), 0) != 0;
            const QString file =
                WriteFlagFile(country, picture, creator1_, std::nullopt, transparent);
            // Each converted flag is stored in the same section, with the country's name as its
            // key.
            if (!file.isEmpty())
                settings_.writeFileName(catalogueSection, country, file);
        }
        // The numbered keys are removed whether or not the conversion worked, so a picture that
        // fails to convert is dropped from the settings.
        settings_.deleteKey(catalogueSection, legacyTransparent.arg(i));
        settings_.deleteKey(catalogueSection, legacyCountry.arg(i));
        settings_.deleteKey(catalogueSection, legacyPicture.arg(i));
    }
    settings_.deleteKey(catalogueSection, legacyCount);
    settings_.endUpdate();
}

QString TFlagProc::WriteFlagFile(const QString& country, const QString& picture,
                                 const QString& secondCreator, std::optional<QRgb> colour,
                                 bool transparent) {
    if (country.isEmpty())
        return {};
    std::vector<QImage> frames;
    qint64 pixels = 0;
    // A frame that fails to load, or that pushes the running pixel total past the strip limit,
    // abandons the flag; the total is checked after each frame, so oversized input stops loading
    // early.
    for (const QString& file : framePictures(picture)) {
        auto frame = picture::loadBmpFile(file, picture::flagFrameLimit);
        if (!frame)
            return {};
        // Width and height are multiplied in 64 bits, so large frames cannot overflow the total.
        pixels += qint64(frame->width()) * frame->height();
        frames.push_back(std::move(*frame));
        if (pixels > picture::flagStripLimit.pixels)
            return {};
    }
    // The strip takes the first frame's size for every frame.
    if (!picture::flagStripLimit.admits(qint64(frames.size()) * frames.front().width(),
                                        frames.front().height()))
        return {};
    // frames is not empty here, because framePictures returns at least one file and every failed
    // load has already returned.
    const QImage strip = picture::joinFrames(frames);
    if (strip.isNull())
        return {};

    TFlagFileData data;
    data.creator1 = platform::toAnsi(creator1_);
    data.creator2 = platform::toAnsi(secondCreator);
    data.transparent = transparent;
    // An explicit colour wins, otherwise the strip's top-left pixel is used; the mask keeps red,
    // green and blue and drops alpha, so 0xFF123456 is stored as 0x123456.
    data.transparentColour = (colour ? *colour : strip.pixel(0, 0)) & 0xFFFFFF;
    data.frameCount = static_cast<uint8_t>(frames.size());
    data.gif = picture::isPalettePicture(strip);
    data.picture = data.gif ? picture::encodeGif(strip) : picture::encodeBmp(strip);
    if (data.picture.isEmpty())
        return {};
    // The old flag stays whole until the new one is written.
    const QString name = flagFileNameOf(country);
    // Only the name is returned, not folder_ plus name, so callers record it relative to the flag
    // folder.
    if (!platform::saveFileAtomically(folder_ + name, FlagFile::serialize(data)))
        return {};
    return name;
}

QString TFlagProc::CreateFlag(const QString& country, const QString& picture, int option) {
    // option is the transparency choice, 0 for opaque and 1 for transparent; any other value
    // writes nothing.
    if (country.isEmpty() || (option != 0 && option != 1))
        return {};
    // Only names whose last three letters are GIF, in any case, are imported; any other picture
    // keeps its own name, no colour and no temporary files.
    TGifImport import{picture, std::nullopt, {}};
    if (picture.right(3).compare(QLatin1String("GIF"), Qt::CaseInsensitive) == 0)
        import = importGif(picture, FlagFile::maximumFrames);
    const QString file =
        WriteFlagFile(country, import.picture, creator2_, import.transparentColour, option == 1);
    if (!file.isEmpty())
        SetFlag(country, file);
    // Temporary frames are removed after success and failure alike, once WriteFlagFile has read
    // them.
    for (const QString& temporary : import.temporaryFiles)
        QFile::remove(temporary);
    return file;
}

void TFlagProc::ModifyTransparentFlag(const QString& country, int value) {
    if (country.isEmpty())
        return;
    // The country becomes current even when it has no flag file, and in that case the current flag
    // is cleared.
    currentCountry_ = country;
    const QString file = FileOfCountry(country);
    if (file.isEmpty()) {
        clearCurrentFlag();
        return;
    }
    const QString path = folder_ + file;
    // A failed read yields empty bytes, and ReadFlagFile must accept the bytes before anything is
    // written.
    QByteArray bytes = FlagFile::read(path).value_or(QByteArray());
    if (!ReadFlagFile(bytes))
        return;
    // Any value other than 1 stores 0, so 2 counts as opaque; transparent_ changes only after the
    // file is saved.
    bytes[FlagFile::transparencyOffset] = static_cast<char>(value == 1 ? 1 : 0);
    if (platform::saveFileAtomically(path, bytes))
        transparent_ = value == 1;
}
