/*
 * Text helpers for padding, accent-folded sorting and capitalisation. SwapIfGreaterNoAccent
 * compares characters through FoldAccent.
 */
#include "TextUtilities.h"

#include "CodePage.h"

#include <algorithm>

// Width 5 with text "abc" gives two fill characters; a text of five or more characters gives an
// empty result.
QString PaddingFor(std::uint8_t width, const QString& text, char fill) {
    if (width <= text.size())
        return QString();
    const QString fillCharacter = platform::fromAnsi(std::string(1, fill));
    return fillCharacter.repeated(width - text.size());
}

QString SpacePadding(std::uint8_t width, const QString& text) {
    return PaddingFor(width, text, ' ');
}

// Only the listed codes change. Every other byte, plain letters included, comes back as it is.
char FoldAccent(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 194:
    case 196:
        return 'A';
    case 202:
    case 203:
        return 'E';
    case 206:
    case 207:
        return 'I';
    case 212:
    case 214:
        return 'O';
    case 219:
    case 220:
        return 'U';
    case 224:
    case 226:
    case 228:
        return 'a';
    case 231:
        return 'c';
    case 232:
    case 233:
    case 234:
    case 235:
        return 'e';
    case 238:
    case 239:
        return 'i';
    case 244:
    case 246:
        return 'o';
    case 249:
    case 251:
    case 252:
        return 'u';
    default:
        return c;
    }
}

// Empty texts, equal texts and texts that agree over the shorter length are never swapped, so a
// text that begins a longer one keeps its place. For a "ba" and b "ab", the first folded
// characters differ and b's is smaller, so the two are exchanged.
bool SwapIfGreaterNoAccent(std::string& a, std::string& b) {
    if (a.empty() || b.empty() || a == b)
        return false;
    // Texts longer than 255 characters are compared on their whole shorter
    // length rather than on that length modulo 256.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(FoldAccent(a[i]));
        const auto y = static_cast<unsigned char>(FoldAccent(b[i]));
        if (x == y)
            continue;
        if (x < y)
            return false;
        std::swap(a, b);
        return true;
    }
    return false;
}

QString CapitalizeFirst(const QString& text) {
    // An empty text comes back unchanged.
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}
