#pragma once

#include "BaseDLL.h"

#include <cstdint>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <string>

// The binding of the resource library "brezolres.dll": the program's icons by
// name, its bitmaps by number and its cursors by name. Each service of an
// invalid binding answers false and changes nothing.
class CResource : public TBaseDLL {
public:
    static constexpr std::uint16_t TraceModule = 10;

    CResource();

    // True also when the library has no such icon: the icon is then empty.
    // The icon's key colour, its top-left pixel, is transparent.
    bool LoadIcon(const std::string& name, QIcon& icon) const;
    // True also when the library has no such bitmap: it is then empty.
    bool LoadBitmap(int number, QImage& bitmap) const;
    // Bitmap number n on the colour: its top-left pixel's colour shows the
    // background.
    bool LoadBitmapOnColor(QImage& bitmap, int number, const QColor& colour) const;
    // False when the library has no such cursor.
    bool LoadCursor(const std::string& name, QCursor& cursor) const;
    // An entry of the application's internal text table.
    void GetInternalText(std::uint16_t id, std::string& text) const;
};
