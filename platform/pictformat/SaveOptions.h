#pragma once

#include <QRgb>
#include <string_view>

// The options text of a save, in the form of an INI file:
//   [Format] Compression=<JPEG quality> or Index=<1-based format index>
//   [Transparent] Set=1, Color=<Windows colour value 0x00BBGGRR, decimal>
// A section name may be followed by a key on the same line ("[Format]Index=2").
class TSaveOptions {
public:
    static TSaveOptions parse(std::string_view text);

    int formatIndex = 0;  // 0: chosen by the destination's extension
    int jpegQuality = -1; // -1: the writer's default
    bool transparent = false;
    QRgb transparentColour = 0;
};
