#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// The 8-bit code pages texts cross library boundaries in: Windows-1252 is the
// "ANSI" code page, code page 850 the OEM one. Characters a page cannot hold
// become '?'.
enum class CodePage { Ansi, Oem };

QString fromCodePage(std::string_view bytes, CodePage page = CodePage::Ansi);
std::string toCodePage(const QString& text, CodePage page = CodePage::Ansi);

// The characters of the text that the page cannot hold, each once, in the
// order they first come; empty when the page holds the whole text.
QString unheldCharacters(const QString& text, CodePage page = CodePage::Ansi);

// The text as far as the page can hold it: each run of characters it lacks
// in its Latin form ("Łódź" as "Lódz", "Спартак" as "Spartak", "北京" as
// "bei jing", a blank kept between such syllables and their neighbours), and
// without what has no such form (an emoji): for names made from a text, which
// may hold nothing but what the user typed.
QString heldPart(const QString& text, CodePage page = CodePage::Ansi);

// Whether the byte is one of the five that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D): no character of the page stands for it,
// and fromAnsi reads it as U+FFFD.
bool isUndefinedInAnsi(char byte);

// Whether every character is ASCII, which both pages hold as its own byte
// (and UTF-8 too, for the bytes).
bool isAscii(QStringView text);
bool isAscii(std::string_view bytes);

// Shorthands for the ANSI page, used wherever 8-bit texts meet Qt.
inline QString fromAnsi(std::string_view bytes) {
    return fromCodePage(bytes, CodePage::Ansi);
}
inline std::string toAnsi(const QString& text) {
    return toCodePage(text, CodePage::Ansi);
}

} // namespace platform
