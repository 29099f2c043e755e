#pragma once

#include <memory>
#include <zip.h>

class QIODevice;
class QString;

// A zip archive opened for reading, and one of its entries inflated into a
// device, block by block, so that no more than a block of it is ever held in
// memory.
namespace zipentry {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The archive at `path`, open for reading, only when it is a regular file: a
// device or a FIFO is no archive, and libzip would wait on it or read it
// without end. Nothing when it cannot be opened; `notRegular`, when given,
// then tells whether it was refused as no regular file.
Archive openRegularArchive(const QString& path, bool* notRegular = nullptr);

enum class Outcome {
    written,
    tooLarge,   // declared or found larger than the limit
    unreadable, // damaged, or the device refused the bytes
};

// An entry whose directory declares more than `limit` bytes is refused before
// anything is inflated; one that brings more than it declared, or more than
// `limit`, is refused as soon as it does. What was written before a refusal
// stays in the device, for the caller to throw away.
Outcome inflate(zip_t* archive, zip_uint64_t index, QIODevice& device, zip_uint64_t limit);

} // namespace zipentry
