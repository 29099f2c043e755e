#include "LangMgr.h"

#include "CodePage.h"
#include "FileName.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Buffer sizes the language library's exports fill.
constexpr std::size_t textBufferSize = 1025;
constexpr std::size_t shortBufferSize = 256;

constexpr int32_t decimalSeparatorText = 9021;

using IsUnicodeFunction = void (*)(uint16_t*);
using GetCharsetFunction = void (*)(uint8_t*);

// Calls an export that writes into the caller's buffer; the last byte stays 0
// so that an overlong answer cannot run past the buffer.
template <std::size_t size, typename Call> std::string askText(Call call) {
    char buffer[size] = {};
    char* pointer = buffer;
    call(&pointer);
    buffer[size - 1] = '\0';
    return std::string(buffer);
}

} // namespace

void TLangMgr::clearFunctions() {
    loadString_ = nullptr;
    isFeminine_ = nullptr;
    ordinalNumber_ = nullptr;
    stringDate_ = nullptr;
}

void TLangMgr::LoadLanguageLibrary(const std::string& fileName) {
    module_.unload();
    fileName_ = fileName;
    charset_ = defaultCharset;
    unicode_ = false;
    clearFunctions();
    if (fileName.empty() || !module_.load(platform::fromFileName(fileName)))
        return;
    loadString_ = module_.function<LoadStringFunction>("LoadStringLanguage");
    isFeminine_ = module_.function<IsFeminineFunction>("IsFeminine");
    ordinalNumber_ = module_.function<OrdinalFunction>("OrdinalNumber");
    stringDate_ = module_.function<StringDateFunction>("StringDate");
    if (auto isUnicode = module_.function<IsUnicodeFunction>("IsUnicode")) {
        uint16_t answer = 0;
        isUnicode(&answer);
        unicode_ = answer == 1;
    }
    if (auto getCharset = module_.function<GetCharsetFunction>("GetCharset"))
        getCharset(&charset_);
}

std::string TLangMgr::GetAnsiString(int32_t id) const {
    if (!loadString_)
        return {};
    return askText<textBufferSize>([&](char** buffer) { loadString_(id, buffer); });
}

QString TLangMgr::GetString(int32_t id) const {
    return LibraryTextToWide(GetAnsiString(id));
}

bool TLangMgr::IsFeminine(const std::string& word) const {
    if (!isFeminine_)
        return false;
    uint8_t answer = 0;
    isFeminine_(word.c_str(), &answer);
    return answer != 0;
}

QString TLangMgr::OrdinalNumber(int32_t number, bool feminine) const {
    if (!ordinalNumber_)
        return {};
    return LibraryTextToWide(askText<shortBufferSize>(
        [&](char** buffer) { ordinalNumber_(number, feminine ? 1 : 0, buffer); }));
}

QString TLangMgr::StringDate(uint8_t day, uint8_t month, int32_t year, bool withWeekday,
                             bool numeric) const {
    if (!stringDate_)
        return {};
    return LibraryTextToWide(askText<shortBufferSize>([&](char** buffer) {
        stringDate_(day, month, year, withWeekday ? 1 : 0, numeric ? 1 : 0, buffer);
    }));
}

// The width would only pad with leading blanks, which are dropped.
QString TLangMgr::FormatNumber(double value, uint8_t /*width*/, uint8_t decimals) const {
    if (decimals == 0) {
        // A fraction above one half rounds up; a half and every negative value
        // are truncated toward zero.
        double truncated = std::trunc(value);
        if (value - truncated > 0.5)
            truncated = std::trunc(value + 1);
        return AnsiToWide(std::to_string(static_cast<long long>(truncated)));
    }
    // Not printf: it would take the separator of the process locale, not the
    // language's.
    std::array<char, shortBufferSize> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return {};
    return AnsiToWide(std::string_view(digits.data(), written.ptr))
        .replace(QLatin1Char('.'), GetString(decimalSeparatorText));
}

QString TLangMgr::LibraryTextToWide(std::string_view text) const {
    if (unicode_)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return AnsiToWide(text);
}

QString TLangMgr::AnsiToWide(std::string_view text) {
    return platform::fromAnsi(text);
}
