#pragma once

#include <QString>
#include <span>

// A picture format the library writes.
struct TPictureFormat {
    const char* filter;     // file dialog filter entry: description, "|", patterns
    const char* writerName; // format name for QImageWriter; "gif" is written by giflib
};

std::span<const TPictureFormat> pictureFormats();

// The format that a save writes: the 1-based index when it is in range,
// otherwise the one whose pattern matches the destination's extension
// (letter case ignored); null when none does.
const TPictureFormat* formatForSave(int index, const QString& destination);
