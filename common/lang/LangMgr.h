#pragma once

#include "Library.h"

#include <cstdint>
#include <QString>
#include <string>
#include <string_view>

// The language manager of a library that shows text: binds the current language
// library export by export and turns its 8-bit texts into QString. Every export
// is optional; a missing one (or a library that does not load) gives empty
// texts and false answers.
class TLangMgr {
public:
    TLangMgr() = default;
    TLangMgr(const TLangMgr&) = delete;
    TLangMgr& operator=(const TLangMgr&) = delete;

    // Frees the library loaded before and loads the named one ("brezolen.dll",
    // "brezolen", or a path). The name is kept even when loading fails.
    void LoadLanguageLibrary(const std::string& fileName);
    const std::string& GetLanguageFileName() const { return fileName_; }

    // Language text `id`, decoded by LibraryTextToWide; empty without a text.
    QString GetString(int32_t id) const;
    // The same text exactly as the library answers it (its own encoding).
    std::string GetAnsiString(int32_t id) const;

    // `word` is 8-bit text in the library's encoding (usually GetAnsiString(4000)).
    bool IsFeminine(const std::string& word) const;
    QString OrdinalNumber(int32_t number, bool feminine) const;
    QString StringDate(uint8_t day, uint8_t month, int32_t year, bool withWeekday,
                       bool numeric) const;
    // `value` with `decimals` decimals and the language's decimal separator
    // (text 9021); with 0 decimals it is rounded, a half going down.
    QString FormatNumber(double value, uint8_t width, uint8_t decimals) const;

    uint8_t GetCharset() const { return charset_; }
    bool IsUnicode() const { return unicode_; }

    // UTF-8 when the library answered IsUnicode = 1, Windows-1252 otherwise.
    QString LibraryTextToWide(std::string_view text) const;
    // Windows-1252 whatever the library.
    static QString AnsiToWide(std::string_view text);

private:
    using LoadStringFunction = void (*)(int32_t, char**);
    using IsFeminineFunction = void (*)(const char*, uint8_t*);
    using OrdinalFunction = void (*)(int32_t, uint8_t, char**);
    using StringDateFunction = void (*)(uint8_t, uint8_t, int32_t, uint8_t, uint8_t, char**);

    void clearFunctions();

    platform::Library module_;
    std::string fileName_;
    uint8_t charset_ = defaultCharset;
    bool unicode_ = false;
    LoadStringFunction loadString_ = nullptr;
    IsFeminineFunction isFeminine_ = nullptr;
    OrdinalFunction ordinalNumber_ = nullptr;
    StringDateFunction stringDate_ = nullptr;

    static constexpr uint8_t defaultCharset = 1;
};
