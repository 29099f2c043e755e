#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>

namespace plugin {

// The resources of the plug-in module this code runs in ("MENU", the cursor
// "POINTEE"); empty or the default when the module does not carry them.
QByteArray ReadOwnResource(const char* name);
QImage OwnBitmap(const char* name);
QCursor OwnCursor(const char* name, Qt::CursorShape fallback);

} // namespace plugin
