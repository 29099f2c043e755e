#pragma once

#include <optional>
#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes frames as one GIF (animated and looping when there are several),
// each frame with its own colour table of at most 256 colours. Pixels of the
// transparent colour, when given, become transparent. Empty on failure.
QByteArray encodeGif(const QList<QImage>& frames, std::optional<QRgb> transparent);
