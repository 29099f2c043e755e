#pragma once

#include "BlazonFileBound.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QByteArray>
#include <QString>

// The ".ecu" blazon file of a league: 22 size entries, 22 transparency
// bytes, then the BMP stream of every non-empty slot in slot order.
namespace BlazonFile {

constexpr int slotCount = picture::blazonSlotCount;
constexpr int headerSize = picture::blazonHeaderSize;
constexpr qint64 sizeLimit = picture::blazonFileLimit;

struct Header {
    std::array<int32_t, slotCount> sizes{};
    std::array<uint8_t, slotCount> flags{};
};

struct Content {
    std::array<uint8_t, slotCount> flags{};
    std::array<QByteArray, slotCount> streams; // empty for an empty slot
};

// Each non-empty slot's stream, handed over as it is read (slots count from
// 0); false refuses it and ends the read.
using StreamTaker = std::function<bool(int slot, const QByteArray& stream)>;

// Reads the file at `path`: its header into `header`, then the stream of each
// non-empty slot in slot order, handed to `take` and kept nowhere else, so
// that the read holds one stream at a time and never the whole file. An empty
// file holds 22 empty slots. False, with the reason in `error`, for a file that
// is not regular or states more than sizeLimit (refused unread), a file cut
// inside its header, a size entry larger than any blazon's stream or reaching
// past the end, a failed read and a stream that `take` refuses.
bool read(const QString& path, Header& header, const StreamTaker& take, QString* error = nullptr);
// Sizes are taken from the streams.
QByteArray serialize(const Content& content);

} // namespace BlazonFile
