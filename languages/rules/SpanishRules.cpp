#include "SpanishRules.h"

namespace {

// The degree sign in Windows-1252.
constexpr char degreeSign[] = "\xB0";

// Lower case of a Windows-1252 text: ASCII letters and the accented capitals
// 0xC0-0xDE (except the multiplication sign 0xD7).
std::string lowerCase(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            c = static_cast<char>(byte + 0x20);
    }
    return text;
}

} // namespace

std::string TSpanishRules::OrdinalNumber(int32_t number, bool) const {
    return std::to_string(number) + degreeSign;
}

std::string TSpanishRules::longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                    int32_t year) const {
    std::string result = std::to_string(day) + " de " + lowerCase(monthName(texts, month));
    if (year != 0)
        result += " de " + std::to_string(year);
    return result;
}
