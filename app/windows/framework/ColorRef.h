#pragma once

#include <QColor>

#include <cstdint>

// A colour of the settings (0x00BBGGRR) as Qt knows it.
inline QColor ColorRefToQColor(std::uint32_t colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
