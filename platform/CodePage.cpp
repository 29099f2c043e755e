#include "CodePage.h"

#include <algorithm>
#include <iconv.h>

namespace platform {
namespace {

const char* iconvName(CodePage page) { return page == CodePage::Ansi ? "WINDOWS-1252" : "CP850"; }

// Converts one character at a time so that a character the target cannot
// hold is replaced instead of ending the conversion.
std::string convert(std::string_view input, const char* from, const char* to,
                    std::string_view replacement, std::size_t inputCharBytes) {
    std::string output;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return output;
    output.reserve(input.size() * 2);
    char buffer[16];
    std::size_t position = 0;
    while (position < input.size()) {
        char* in = const_cast<char*>(input.data() + position);
        std::size_t inLeft = input.size() - position;
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // One input character: a UTF-8 sequence or a single byte.
        std::size_t charBytes = inputCharBytes;
        if (inputCharBytes == 0) {
            const auto lead = static_cast<unsigned char>(input[position]);
            charBytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        }
        inLeft = std::min(inLeft, charBytes);
        const std::size_t taken = inLeft;
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            output.append(replacement);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            output.append(buffer, sizeof buffer - outLeft);
        }
        position += taken;
    }
    iconv_close(cd);
    return output;
}

} // namespace

QString fromCodePage(std::string_view bytes, CodePage page) {
    const std::string utf8 = convert(bytes, iconvName(page), "UTF-8", "\xEF\xBF\xBD", 1);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCodePage(const QString& text, CodePage page) {
    const QByteArray utf8 = text.toUtf8();
    return convert(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), "UTF-8",
                   iconvName(page), "?", 0);
}

} // namespace platform
