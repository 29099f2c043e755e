#pragma once

#include <functional>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <zip.h>

// A zip archive holding the given entries (stored name, content), as the
// server sends them; ZIP_FL_ENC_UTF_8 marks non-ASCII names as UTF-8. The
// entries are dated `date` when it is given, else now.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries,
                 zip_flags_t nameEncoding = ZIP_FL_ENC_RAW, const QDateTime& date = {});

// The archive with the UTF-8 mark of every entry taken off, as an archiver
// that writes 8-bit names leaves it.
QByteArray withoutUtf8Marks(QByteArray zip);

// The archive with a byte in the middle of its first entry's data changed,
// its directory as it was: an entry that no longer inflates to what the
// directory declares.
QByteArray withDamagedFirstEntry(QByteArray zip);

// A zip archive of one deflated entry of `size` zero bytes whose headers
// declare `declaredSize` bytes and the date `date` (local time): a small
// archive that inflates to much, honestly or not.
QByteArray zipOfZeros(const QByteArray& name, quint64 size, quint64 declaredSize,
                      const QDateTime& date);

// How many bytes the resident memory of a child process grows at most while
// it runs `work`, forked from this one; -1 when the child could not be run.
qint64 peakMemoryGrowth(const std::function<void()>& work);
