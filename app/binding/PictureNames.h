#pragma once

#include <cstdint>
#include <QString>

// The file names of the pictures and animations the statistics windows draw.
// The user may name them in the sections "Images" and "Animations" of the
// settings key or, while the settings were never saved, of the picture-names
// INI file; the defaults lie in the pictures and animations folders.

// Pictures 1 to 10; empty for any other number.
QString GetPictureFileName(int picture);
// Animations 100 to 103: the base name that the caller completes for each
// frame, and the number of frames (the low 8 bits of the value read). Both
// are left alone for any other number.
void GetAnimationFile(int animation, QString& baseName, std::uint8_t& frameCount);
// True when the settings key has the section "Divers".
bool MiscSettingsKeyExists();
