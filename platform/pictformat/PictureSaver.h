#pragma once

#include <string_view>

// Writes the destination picture from `count` bitmap frames. With one frame
// `source` is the bitmap file; with more it is a name pattern in which "%d"
// stands for the frame number, counted from 1. Only GIF keeps every frame;
// the other formats hold one picture and get the first. `options` is the INI
// text of TSaveOptions. The destination is replaced atomically; answers
// whether it was written. Names are 8-bit (Windows-1252).
bool savePicture(std::string_view source, int count, std::string_view destination,
                 std::string_view options);
