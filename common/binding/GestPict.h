#pragma once

#include "Library.h"

#include <cstdint>
#include <string>

class QWidget;

// The binding of the picture-format library "brezolpict.dll", created for one
// use: Start, SetLanguage, format queries or one Save, Stop, then freed. It
// reports nothing when the library is missing or not acceptable; callers then
// offer no picture format.
class TGestPict {
public:
    // Every caller passes interface 1, version 1.0.
    TGestPict(std::uint16_t interfaceNumber, std::uint16_t major, std::uint16_t minor);
    TGestPict(const TGestPict&) = delete;
    TGestPict& operator=(const TGestPict&) = delete;

    bool IsValid() const { return valid_; }
    // 0 without the export.
    std::uint16_t GetInterfaceNumber() const;
    bool CheckVersion(std::uint16_t major, std::uint16_t minor) const;

    // Only when valid.
    void Start(QWidget* window) const;
    void Stop() const;
    void SetLanguage(const std::string& languageFile) const;
    // 0 without the export.
    std::uint16_t GetFormatNumber() const;
    // Entry index (from 1) of a file dialog filter: a description, "|" and
    // the pattern; empty without the export.
    std::string GetFormatName(std::uint16_t index) const;
    // Writes destination from frameCount bitmap frames (above 1, source is a
    // pattern with "%d" for the frame number); options are INI text.
    bool Save(const std::string& source, std::uint16_t frameCount, const std::string& destination,
              const std::string& options) const;

private:
    template <typename Function> Function Export(const char* name) const {
        return library_.function<Function>(name);
    }

    platform::Library library_;
    bool valid_ = false;
};
