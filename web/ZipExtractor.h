#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <string>

// Unzips the archives the server sends, each holding exactly one file. The
// file lands in the target folder under its stored name only when that name is
// a safe file name (platform/SafeFileName) that is not a library or program
// file, so that an archive can never write elsewhere, hide a file or plant
// code the program would load or run. The file replaces an old one of the
// same name atomically.
class TZipExtractor {
public:
    using Log = std::function<void(const std::string& text, std::uint16_t level)>;

    explicit TZipExtractor(Log log) : log_(std::move(log)) {}

    // Extracts the archive's one file into the folder; true with the file's
    // stored name in `name`.
    bool unzip(const QString& folder, const QString& archive, QString& name) const;

    static bool isAcceptedName(const QString& name);

private:
    Log log_;
};
