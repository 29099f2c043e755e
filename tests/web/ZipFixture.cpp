/*
 * Builds zip archives for the tests in three ways. zipOf builds them through libzip from given
 * entries. Two helpers patch bytes of such an archive, clearing the UTF-8 flags or corrupting the
 * first entry's data. zipOfZeros writes every header by hand around a raw deflate stream of zeros,
 * so the declared size can differ from the real one. peakMemoryGrowth runs work in a forked child
 * and reads the child's peak resident growth back through a pipe.
 */
#include "ZipFixture.h"

#include "KilledChild.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries, zip_flags_t nameEncoding,
                 const QDateTime& date) {
    // libzip writes the archive to a file, so it is built in a temporary folder and read back as
    // bytes before the folder is deleted.
    const testsupport::TempFolder folder;
    const QByteArray path = folder.filePath(QStringLiteral("fixture.zip")).toLocal8Bit();
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    if (!zip)
        return {};
    for (const auto& [name, content] : entries) {
        // With freep 0 libzip does not take ownership of the buffer and reads it at zip_close,
        // which still falls within the lifetime of entries.
        zip_source_t* source = zip_source_buffer(zip, content.constData(),
                                                 static_cast<zip_uint64_t>(content.size()), 0);
        const zip_int64_t index = zip_file_add(zip, name.constData(), source, nameEncoding);
        EXPECT_GE(index, 0) << name.data();
        if (date.isValid())
            zip_file_set_mtime(zip, zip_uint64_t(index), time_t(date.toSecsSinceEpoch()), 0);
    }
    EXPECT_EQ(zip_close(zip), 0);
    return testsupport::readFile(QString::fromLocal8Bit(path));
}

QByteArray withoutUtf8Marks(QByteArray zip) {
    // The flags are little-endian, and bit 11 is 0x0800, whose high byte 0x08 sits one byte past
    // the flags' offset; hence the + 1 below.
    constexpr char utf8Mark = 0x08; // bit 11 of the general purpose flags
    // Local headers hold the flags at offset 6, central directory entries at 8.
    for (const auto& [signature, offset] :
         {std::pair{QByteArray("PK\x03\x04"), 6 + 1}, std::pair{QByteArray("PK\x01\x02"), 8 + 1}}) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1))
            zip[at + offset] = static_cast<char>(zip[at + offset] & ~utf8Mark);
    }
    return zip;
}

QByteArray withDamagedFirstEntry(QByteArray zip) {
    // The local header of the first entry: its compressed size at offset 18,
    // the lengths of its name and extra field at 26 and 28, its data after
    // its 30 bytes, name and extra field.
    const auto number = [&zip](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(zip.at(at + i));
        return qsizetype(value);
    };
    EXPECT_TRUE(zip.startsWith("PK\x03\x04"));
    const qsizetype size = number(18, 4);
    EXPECT_GT(size, 0);
    // For example, a 5-byte name, no extra field and 10 compressed bytes: the data starts at 35,
    // and byte 40 is XORed with 0x55, which flips four of its bits.
    const qsizetype data = 30 + number(26, 2) + number(28, 2);
    zip[data + size / 2] = char(zip.at(data + size / 2) ^ 0x55);
    return zip;
}

namespace {

void put16(QByteArray& bytes, quint32 value) {
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& bytes, quint32 value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// The raw deflate stream of `size` zero bytes and their CRC.
QByteArray deflatedZeros(quint64 size, quint32& crc) {
    z_stream stream{};
    // Negative window bits make zlib write raw deflate with no header or trailer, which is the
    // form zip entries hold.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    char block[64 * 1024];
    uLong sum = crc32(0, nullptr, 0);
    quint64 left = size;
    int flush = Z_NO_FLUSH;
    do {
        // The same megabyte of zeros is fed in each round, so 2.5 MiB goes in as 1 MiB, 1 MiB,
        // then 0.5 MiB with Z_FINISH. A size of 0 makes one round of 0 bytes that only finishes
        // the stream.
        const uInt piece = uInt(std::min<quint64>(left, quint64(zeros.size())));
        left -= piece;
        sum = crc32(sum, reinterpret_cast<const Bytef*>(zeros.constData()), piece);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // Output is drained into 64 KiB blocks until deflate leaves room in one, meaning it has
        // nothing more to give for this input.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(block);
            stream.avail_out = sizeof block;
            deflate(&stream, flush);
            out.append(block, qsizetype(sizeof block - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    crc = quint32(sum);
    return out;
}

} // namespace

QByteArray zipOfZeros(const QByteArray& name, quint64 size, quint64 declaredSize,
                      const QDateTime& date) {
    quint32 crc = 0;
    const QByteArray data = deflatedZeros(size, crc);
    const QDate day = date.date();
    const QTime time = date.time();
    // DOS time stores the seconds halved: 13:45:30 gives 13 << 11 | 45 << 5 | 15 = 28079.
    const quint32 dosTime = quint32(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
    const quint32 dosDate = quint32((day.year() - 1980) << 9 | day.month() << 5 | day.day());
    // What the local header and the directory entry share, from the version
    // needed on.
    QByteArray common;
    put16(common, 20);
    put16(common, 0);
    put16(common, Z_DEFLATED);
    put16(common, dosTime);
    put16(common, dosDate);
    put32(common, crc);
    put32(common, quint32(data.size()));
    // The uncompressed size written is declaredSize, not size, so the archive can claim a size
    // other than what it inflates to. Each size keeps only its low 32 bits.
    put32(common, quint32(declaredSize));
    put16(common, quint32(name.size()));
    put16(common, 0);
    QByteArray zip;
    put32(zip, 0x04034b50);
    zip += common + name + data;
    // The central directory's offset, which the end record below needs.
    const quint32 directoryAt = quint32(zip.size());
    put32(zip, 0x02014b50);
    // This is the version made by; common then continues from the version needed, as the directory
    // entry lays out its fields.
    put16(zip, 20);
    zip += common;
    for (int i = 0; i < 3; ++i) // comment length, disk, internal attributes
        put16(zip, 0);
    put32(zip, 0); // external attributes
    // Offset 0 holds because the single entry starts the archive.
    put32(zip, 0); // the local header's offset
    zip += name;
    const quint32 directorySize = quint32(zip.size()) - directoryAt;
    put32(zip, 0x06054b50);
    put32(zip, 0); // disks
    // After 4 zero bytes covering both disk numbers come the entries on this disk and the entries
    // in total, 1 each.
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, directorySize);
    put32(zip, directoryAt);
    put16(zip, 0);
    return zip;
}

qint64 peakMemoryGrowth(const std::function<void()>& work) {
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = testsupport::forkTiedChild();
    // Only the child runs work, so whatever memory it takes never counts against the test process.
    if (child == 0) {
        ::close(channel[0]);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        work();
        ::getrusage(RUSAGE_SELF, &after);
        // Kilobytes on Linux.
        const qint64 growth = qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
        const bool sent = ::write(channel[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    qint64 growth = -1;
    if (child < 0 || ::read(channel[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(channel[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return growth;
}
