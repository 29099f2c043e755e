#pragma once

#include "PictureFileLimit.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>
#include <string>

// The fields of a ".fgc" flag file, read field by field from versions 0 and 1
// and written in version 1.
struct TFlagFileData {
    uint8_t version = 1;
    std::string creator1; // 8-bit texts of at most 40 bytes
    std::string creator2;
    bool transparent = false;
    // Version 1 only: the transparent colour's red, green and blue.
    std::optional<uint32_t> transparentColour;
    uint8_t frameCount = 1;
    bool gif = false; // the picture is a GIF stream, else a BMP stream
    QByteArray picture;
};

namespace FlagFile {

constexpr uint8_t kind = 1;
constexpr int maximumFrames = 255;
constexpr int transparencyOffset = 86;
// The fields before the picture, in version 1, the longer.
constexpr int headerSize = 92;
// The largest file: the header and the largest strip, as a BMP stream or as
// a GIF of the largest picture file.
constexpr qint64 sizeLimit = headerSize + std::max(picture::bmpStreamLimit(picture::flagStripLimit),
                                                   picture::pictureFileLimit);

// The bytes of the flag file `path`; nothing when it is not a regular file,
// or states more than sizeLimit (then unread).
std::optional<QByteArray> read(const QString& path);

// Refuses truncated files, other kinds and versions, and a frame count of 0,
// with the reason in `error`.
std::optional<TFlagFileData> parse(const QByteArray& bytes, QString* error = nullptr);
QByteArray serialize(const TFlagFileData& data);

} // namespace FlagFile
