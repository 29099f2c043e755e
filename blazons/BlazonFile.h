#pragma once

#include "PictureFileLimit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

// The ".ecu" blazon file of a league: 22 size entries, 22 transparency
// bytes, then the BMP stream of every non-empty slot in slot order.
namespace BlazonFile {

constexpr int slotCount = 22;
constexpr int headerSize = slotCount * 4 + slotCount;
// The largest file: the header and a picture of the largest a picture file
// may be in every slot. A file stating more is refused unread.
constexpr qint64 sizeLimit = headerSize + qint64{slotCount} * picture::pictureFileLimit;

struct Content {
    std::array<int32_t, slotCount> sizes{};
    std::array<uint8_t, slotCount> flags{};
    std::array<QByteArray, slotCount> streams; // empty for an empty slot
};

// An empty file holds 22 empty slots. A file cut inside its header, or whose
// size entries reach past its end, is refused with the reason in `error`.
std::optional<Content> parse(const QByteArray& bytes, QString* error = nullptr);
// Sizes are taken from the streams.
QByteArray serialize(const Content& content);

} // namespace BlazonFile
