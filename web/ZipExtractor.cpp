#include "ZipExtractor.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "LogFile.h"
#include "SafeFileName.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <zip.h>

namespace {

// Extensions of files the program or the system would load or run.
constexpr std::array<std::string_view, 7> refusedExtensions = {"so",  "dll", "exe", "com",
                                                               "bat", "cmd", "sh"};

constexpr const char* extractionFailed = "Error occured while decompressing zip file";

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// The entry's name as the archive means it: UTF-8 where the entry is flagged
// so, the server's 8-bit code page otherwise. Reading strictly converts only
// unflagged names that hold more than printable ASCII, so a name that reads
// the same both ways is UTF-8 or plain ASCII. Broken UTF-8 gives no name.
std::optional<QString> entryName(zip_t* zip, zip_uint64_t index) {
    const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return std::nullopt;
    const std::string bytes = raw;
    const char* strict = zip_get_name(zip, index, ZIP_FL_ENC_STRICT);
    if (!strict)
        return std::nullopt;
    if (bytes != strict)
        return platform::fromAnsi(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString name = decoder(QByteArray::fromStdString(bytes));
    if (decoder.hasError())
        return std::nullopt;
    return name;
}

} // namespace

bool TZipExtractor::isAcceptedName(const QString& name) {
    if (!platform::isSafeFileName(name))
        return false;
    const std::string lower = lowerCase(name.toStdString());
    if (lower.find(".so.") != std::string::npos) // versioned libraries, "libx.so.1"
        return false;
    const auto dot = lower.rfind('.');
    const std::string_view extension =
        dot == std::string::npos ? std::string_view() : std::string_view(lower).substr(dot + 1);
    return std::find(refusedExtensions.begin(), refusedExtensions.end(), extension) ==
           refusedExtensions.end();
}

bool TZipExtractor::unzip(const QString& folder, const QString& archive, QString& name) const {
    log_("Extracting zip file " + platform::toAnsi(archive) + " in folder " +
             platform::toAnsi(folder),
         TLogFile::detail);
    const auto raise = [this] {
        log_("Exception raised while extracting zip file", TLogFile::error);
        return false;
    };
    int error = 0;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error), zip_discard);
    if (!zip)
        return raise();
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count != 1) {
        log_(std::to_string(count) + " file(s) in zip file - Should be 1", TLogFile::error);
        return false;
    }
    zip_stat_t stat;
    if (zip_stat_index(zip.get(), 0, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
        return raise();
    const std::optional<QString> stored = entryName(zip.get(), 0);
    if (!stored || !isAcceptedName(*stored)) {
        log_("Refused file name in zip file: " + std::string(stat.name), TLogFile::detail);
        log_(extractionFailed, TLogFile::error);
        return false;
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip.get(), 0, 0),
                                                                  zip_fclose);
    if (!entry)
        return raise();
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (zip_fread(entry.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
        return raise();
    if (!platform::saveFileAtomically(QDir(folder).filePath(*stored), bytes)) {
        log_(extractionFailed, TLogFile::error);
        return false;
    }
    name = *stored;
    return true;
}
