#include "ZipExtractor.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "LogFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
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

} // namespace

bool TZipExtractor::isAcceptedName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const unsigned char c : name) {
        if (c < ' ' || c == '/' || c == '\\')
            return false;
    }
    const std::string lower = lowerCase(name);
    if (lower.find(".so.") != std::string::npos) // versioned libraries, "libx.so.1"
        return false;
    const auto dot = lower.rfind('.');
    const std::string_view extension =
        dot == std::string::npos ? std::string_view() : std::string_view(lower).substr(dot + 1);
    return std::find(refusedExtensions.begin(), refusedExtensions.end(), extension) ==
           refusedExtensions.end();
}

bool TZipExtractor::unzip(const QString& folder, const QString& archive, std::string& name) const {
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
    const std::string stored = stat.name;
    if (!isAcceptedName(stored)) {
        log_("Refused file name in zip file: " + stored, TLogFile::detail);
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
    if (!platform::saveFileAtomically(QDir(folder).filePath(platform::fromAnsi(stored)), bytes)) {
        log_(extractionFailed, TLogFile::error);
        return false;
    }
    name = stored;
    return true;
}
