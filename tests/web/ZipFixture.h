#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <zip.h>

// A zip archive holding the given entries (stored name, content), as the
// server sends them; ZIP_FL_ENC_UTF_8 marks non-ASCII names as UTF-8.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries,
                 zip_flags_t nameEncoding = ZIP_FL_ENC_RAW);

// The archive with the UTF-8 mark of every entry taken off, as an archiver
// that writes 8-bit names leaves it.
QByteArray withoutUtf8Marks(QByteArray zip);
