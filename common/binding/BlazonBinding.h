#pragma once

#include "Library.h"

#include <cstdint>
#include <QColor>
#include <QImage>
#include <string>

// The binding of the blazon library "brezolblazon.dll" that the main program
// and the data library share: the library is accepted only when it loads,
// answers the expected interface number and a version not below the minimum,
// and exports all twelve functions. Nothing is reported when it is not; every
// service then answers false or an empty text. Each program adds the
// operations it uses.
class TBlazonBinding {
public:
    using Handle = std::uint32_t;
    // What both programs ask of the library.
    static constexpr std::uint16_t InterfaceNumber = 2;
    static constexpr std::uint16_t MinimumMajor = 1;
    static constexpr std::uint16_t MinimumMinor = 1;

    TBlazonBinding(std::uint16_t interfaceNumber, std::uint16_t major, std::uint16_t minor);
    virtual ~TBlazonBinding() = default;
    TBlazonBinding(const TBlazonBinding&) = delete;
    TBlazonBinding& operator=(const TBlazonBinding&) = delete;

    void SetValid(bool valid) { valid_ = valid; }
    bool IsValid() const { return valid_; }
    // 0 without the export.
    std::uint16_t GetInterfaceNumber() const;
    bool CheckVersion(std::uint16_t major, std::uint16_t minor) const;

    // The blazon file of a league: the full name of its league file, its
    // number of teams, country and league as stored, and its season years.
    bool SetFileName(const std::string& leagueFile, std::uint16_t teams, const std::string& country,
                     const std::string& league, std::uint16_t firstYear, std::uint16_t lastYear,
                     Handle& handle) const;
    // The team's blazon (teams count from 1) as a temporary bitmap file that
    // the caller loads and deletes; bitmapFile holds the caller's value before.
    bool GetBlazon(Handle handle, std::uint16_t team, bool& transparent,
                   std::string& bitmapFile) const;
    // The team's blazon fitted to width x height on the background colour.
    bool GetBlazonBitmap(Handle handle, std::uint16_t team, bool& transparent, QImage& target,
                         const QColor& background, int width, int height) const;
    std::string GetFileName(Handle handle) const;

    // The source centred in a width x height target, scaled down with its
    // proportions kept when it does not fit; with transparent, the source's
    // top-left colour is the background and becomes transparent.
    static bool FitBlazonBitmap(const QImage& source, QImage& target, int width, int height,
                                QColor background, bool transparent);

protected:
    // Null while the binding is invalid.
    void* Export(const char* name) const;

private:
    platform::Library library_;
    bool valid_ = false;
};
