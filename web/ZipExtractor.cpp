#include "ZipExtractor.h"

#include "CodePage.h"
#include "LogFile.h"
#include "RegularFile.h"
#include "SafeFileName.h"
#include "ZipEntry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <string_view>
#include <vector>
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

// The extensions each kind of download accepts; none for any data file.
std::vector<std::string_view> expectedExtensions(TZipExtractor::Kind kind) {
    switch (kind) {
    case TZipExtractor::Kind::league:
        return {"chp"};
    case TZipExtractor::Kind::flag:
        return {"fgc"};
    case TZipExtractor::Kind::blazon:
        return {"ecu"};
    case TZipExtractor::Kind::leagueList:
        return {"ini", "txt"};
    case TZipExtractor::Kind::serverList:
        return {"ini"};
    case TZipExtractor::Kind::any:
        break;
    }
    return {};
}

} // namespace

bool TZipExtractor::isAcceptedName(const QString& name, Kind kind) {
    if (!platform::isSafeFileName(name))
        return false;
    const std::string lower = lowerCase(name.toStdString());
    if (lower.find(".so.") != std::string::npos) // versioned libraries, "libx.so.1"
        return false;
    const auto dot = lower.rfind('.');
    const std::string_view extension =
        dot == std::string::npos ? std::string_view() : std::string_view(lower).substr(dot + 1);
    const std::vector<std::string_view> expected = expectedExtensions(kind);
    if (!expected.empty())
        return std::find(expected.begin(), expected.end(), extension) != expected.end();
    return std::find(refusedExtensions.begin(), refusedExtensions.end(), extension) ==
           refusedExtensions.end();
}

bool TZipExtractor::unzip(const QString& folder, const QString& archive, Kind kind,
                          QString& name) const {
    log_("Extracting zip file " + platform::toAnsi(archive) + " in folder " +
             platform::toAnsi(folder),
         TLogFile::detail);
    const auto raise = [this] {
        log_("Exception raised while extracting zip file", TLogFile::error);
        return false;
    };
    bool notRegular = false;
    const zipentry::Archive zip = zipentry::openRegularArchive(archive, &notRegular);
    if (notRegular) {
        log_(platform::toAnsi(platform::notRegularMessage(archive)), TLogFile::error);
        return false;
    }
    if (!zip)
        return raise();
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count != 1) {
        log_(std::to_string(count) + " file(s) in zip file - Should be 1", TLogFile::error);
        return false;
    }
    zip_stat_t stat;
    if (zip_stat_index(zip.get(), 0, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        return raise();
    const std::optional<QString> stored = entryName(zip.get(), 0);
    if (!stored || !isAcceptedName(*stored, kind)) {
        log_("Refused file name in zip file: " + std::string(stat.name), TLogFile::detail);
        log_(extractionFailed, TLogFile::error);
        return false;
    }
    // Inflated straight into the file, so that memory holds a block at most;
    // an entry that declares or brings more than the limit is refused.
    QSaveFile file(QDir(folder).filePath(*stored));
    if (!file.open(QIODevice::WriteOnly))
        return raise();
    switch (zipentry::inflate(zip.get(), 0, file, sizeLimit)) {
    case zipentry::Outcome::written:
        if (file.commit())
            break;
        log_(extractionFailed, TLogFile::error);
        return false;
    case zipentry::Outcome::tooLarge:
        log_("File in zip file larger than " + std::to_string(sizeLimit) + " bytes",
             TLogFile::error);
        return false;
    case zipentry::Outcome::unreadable:
        return raise();
    }
    name = *stored;
    return true;
}
