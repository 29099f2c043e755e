/*
 * Converts between the file system's name bytes and QString, and turns names into text a message
 * can show. shownFileName walks the bytes one UTF-8 sequence at a time and writes any byte that
 * forms none, or that forms a control character, as "\xHH". unopenableNames builds on it and on
 * isUtf8's round trip: for a decoded name holding U+FFFD it walks the path part by part and, where
 * a part leads nowhere, looks in the folder reached so far for an entry whose undecoded bytes
 * decode to that part.
 */
#include "FileName.h"

#include "CodePage.h"
#include "FolderEntries.h"

#include <fcntl.h>
#include <optional>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString fromFileName(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString fromUtf8OrAnsi(std::string_view bytes) {
    return isUtf8(bytes) ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                         : fromAnsi(bytes);
}

namespace {

// Each byte becomes "\x" and two upper-case hexadecimal digits; the cast to unsigned char keeps a
// byte of 0x80 or more from widening to a negative number.
QString escapedBytes(std::string_view bytes) {
    QString shown;
    for (const char byte : bytes)
        shown += QStringLiteral("\\x") +
                 QStringLiteral("%1")
                     .arg(uint(static_cast<unsigned char>(byte)), 2, 16, QChar(u'0'))
                     .toUpper();
    return shown;
}

} // namespace

QString shownFileName(std::string_view bytes) {
    QString shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The lead byte fixes how many bytes to try, and a continuation byte or a lead of 0xC0 or
        // 0xC1 gets 2 and then fails isUtf8. For "a", 0xE9, "b" the slice at 0xE9 holds two bytes
        // where three are asked, so 0xE9 alone is escaped and the walk goes on at "b".
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view sequence = bytes.substr(at, length);
        if (sequence.size() == length && isUtf8(sequence)) {
            const QString letter =
                QString::fromUtf8(sequence.data(), static_cast<qsizetype>(length));
            // A control character (a line break, a tab, an escape) would break
            // or hide the text it is shown in: its bytes, as the disk holds them.
            shown +=
                letter.front().category() == QChar::Other_Control ? escapedBytes(sequence) : letter;
            at += length;
        } else {
            shown += escapedBytes(bytes.substr(at, 1));
            ++at;
        }
    }
    return shown;
}

QString shownFilePath(const QString& folder, std::string_view name) {
    std::string path = toFileName(folder);
    // An empty folder gives the bare name, and a folder already ending in a slash gets no second
    // one.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return shownFileName(path.append(name));
}

namespace {

constexpr char16_t strayByte = u'\uFFFD';

bool exists(const std::string& path) {
    struct stat status {};
    // lstat, so a link counts as there even when what it leads to is not.
    return ::lstat(path.c_str(), &status) == 0;
}

// The entry of `folder` that is no UTF-8 and reads as `name` once decoded.
std::optional<QByteArray> undecodedEntry(const std::string& folder, const QString& name) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> found;
    for (const QByteArray& entry : entryNames(descriptor))
        if (!isUtf8(entry.toStdString()) && QFile::decodeName(entry) == name) {
            found = entry;
            break;
        }
    ::close(descriptor);
    return found;
}

} // namespace

QStringList unopenableNames(std::string_view bytes) {
    if (!isUtf8(bytes))
        return {shownFileName(bytes)};
    const QString name = fromFileName(bytes);
    if (!name.contains(strayByte))
        return {};
    // Each part as the disk holds it, up to the first that leads nowhere;
    // `given` follows the name as given.
    std::string onDisk, given;
    bool undecoded = false;
    const QStringList parts = name.split(u'/');
    const auto rest = [&parts](qsizetype from) {
        std::string names;
        for (qsizetype i = from; i < parts.size(); ++i)
            names += '/' + toFileName(parts[i]);
        return names;
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            onDisk += '/';
            given += '/';
        }
        const std::string part = toFileName(parts[i]);
        const bool stray = parts[i].contains(strayByte);
        // The decoded part exists as given and an undecoded entry reads the same, so both are
        // named, the given path first, and the walk ends.
        if (stray && exists(given + part))
            if (const std::optional<QByteArray> twin = undecodedEntry(given, parts[i]))
                return {shownFileName(bytes),
                        shownFileName(given + twin->toStdString() + rest(i + 1))};
        given += part;
        // The empty first part of an absolute path, or a part that exists as it stands, is kept.
        if ((i == 0 && part.empty()) || exists(onDisk + part)) {
            onDisk += part;
            continue;
        }
        const std::optional<QByteArray> entry =
            stray ? undecodedEntry(onDisk, parts[i]) : std::nullopt;
        // There is no twin either, so the path leads nowhere: the rest is appended unchanged and
        // the walk stops.
        if (!entry) {
            onDisk += part + rest(i + 1);
            break;
        }
        onDisk += entry->toStdString();
        undecoded = true;
    }
    // Only a path with some part replaced by its undecoded entry is named. For example, "/d/x"
    // followed by U+FFFD, where "/d" holds "x" followed by byte 0xE9 and nothing of the decoded
    // name, is named "/d/x\xE9".
    if (!undecoded)
        return {};
    return {shownFileName(onDisk)};
}

bool isUtf8(std::string_view bytes) {
    // What is no UTF-8, a sequence cut at the end too, decodes as U+FFFD and
    // does not read back.
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(view).toUtf8() == view;
}

QString pageFileName(const QString& pattern, int page) {
    const qsizetype at = pattern.lastIndexOf(QLatin1String("%d"));
    // Only the last "%d" is replaced, so "a%d/p%d.bmp" for page 3 gives "a%d/p3.bmp"; a pattern
    // without one comes back as it is.
    return at < 0 ? pattern : QString(pattern).replace(at, 2, QString::number(page));
}

} // namespace platform
