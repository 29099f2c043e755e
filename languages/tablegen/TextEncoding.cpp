/*
 * Converts build-time UTF-8 text to a library's encoding: "utf8" passes it through, "ascii" passes
 * it only if no byte is above 0x7F, and any other name goes through iconv to Windows-1252. A
 * failure returns no value and puts the reason in problem. Callers check isKnownEncoding first,
 * since encodeText treats any other name as Windows-1252.
 */
#include "TextEncoding.h"

#include <iconv.h>

bool isKnownEncoding(const std::string& encoding) {
    return encoding == "cp1252" || encoding == "utf8" || encoding == "ascii";
}

std::optional<std::string> encodeText(const std::string& utf8, const std::string& encoding,
                                      std::string& problem) {
    if (encoding == "utf8")
        return utf8;
    if (encoding == "ascii") {
        for (unsigned char c : utf8) {
            if (c > 0x7F) {
                problem = "a character outside ASCII";
                return std::nullopt;
            }
        }
        return utf8;
    }
    iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        problem = "no Windows-1252 converter";
        return std::nullopt;
    }
    // Windows-1252 takes one byte per character and UTF-8 at least one, so an output as long as
    // the input is enough; the unused tail is cut off after conversion.
    std::string output(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    // A single call converts the whole text; a character that Windows-1252 lacks, or malformed
    // UTF-8, makes it fail.
    const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) {
        problem = "a character Windows-1252 cannot hold";
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}
