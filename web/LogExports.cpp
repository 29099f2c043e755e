/*
 * Exported C functions that let callers create, configure, clear and read in-memory logs through
 * 16-bit handles from the library's log registry. A caller gets a handle from SetLogFile, then may
 * read back GetLogCount entries one by one with GetLogEntry by index.
 */
#include "ExportSupport.h"
#include "WebLibrary.h"
#include "WebModule.h"

#include <cstdint>

using namespace webexports;

namespace {

// "yyyymmddhhnnss" of the callers: year, month, day, hour, minute, second.
const QString entryTimeFormat = QStringLiteral("yyyyMMddHHmmss");

} // namespace

BREZOL_EXPORT void SetLogFile(const char* name, std::uint16_t* handle) {
    guarded([&] {
        if (!handle)
            return;
        // Without a library the handle is 0.
        TWebLibrary* library = webmodule::library();
        *handle = library ? library->logs().create(text(name)) : 0;
    });
}

BREZOL_EXPORT void RemoveLogFile(std::uint16_t handle) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->logs().remove(handle);
    });
}

BREZOL_EXPORT void SetLogLevel(std::uint16_t handle, std::uint16_t mask) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->logs().with(handle, [mask](TLogFile& log) { log.setLevelMask(mask); });
    });
}

BREZOL_EXPORT void ClearLogFile(std::uint16_t handle) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->logs().with(handle, [](TLogFile& log) { log.clear(); });
    });
}

BREZOL_EXPORT void GetLogCount(std::uint16_t handle, std::uint16_t* count) {
    guarded([&] {
        // *count is set to 0 first, so it reads 0 unless the count below is written.
        if (!count)
            return;
        *count = 0;
        if (TWebLibrary* library = webmodule::library())
            library->logs().with(handle, [count](TLogFile& log) {
                *count = static_cast<std::uint16_t>(log.entries().size());
            });
    });
}

// A text or a date is copied only when it fits the caller's buffer with its
// terminating zero; the level comes back in any case.
BREZOL_EXPORT void GetLogEntry(std::uint16_t handle, std::uint16_t index, std::uint16_t textSize,
                               char** textBuffer, std::uint16_t dateSize, char** dateBuffer,
                               std::uint16_t* level) {
    guarded([&] {
        // The text buffer is emptied before anything else, so an absent library or an index past
        // the last entry returns an empty text while the date and level are left as they were.
        if (textSize == 0 || !textBuffer || !*textBuffer)
            return;
        **textBuffer = '\0';
        TWebLibrary* library = webmodule::library();
        if (!library)
            return;
        library->logs().with(handle, [&](TLogFile& log) {
            if (index >= log.entries().size())
                return;
            const TLogFile::Entry& entry = log.entries()[index];
            copyIfFits(textBuffer, textSize, entry.text);
            // The format yields 14 characters, so dateSize must be at least 15 to hold the date
            // with its terminating zero.
            copyIfFits(dateBuffer, dateSize, entry.time.toString(entryTimeFormat).toStdString());
            if (level)
                *level = entry.level;
        });
    });
}
