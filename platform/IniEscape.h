#pragma once

#include <QByteArray>

namespace platform::iniescape {

// What an INI line cannot hold as it stands is written as "\xHH" (two
// upper-case hexadecimal digits): control characters anywhere, blanks at
// either end, "=" and a leading ";" or "[" in key names, "]" in section names,
// and a backslash that would otherwise read as such a sequence. Reading turns
// back only the sequences of those characters, so plain files read as before.
QByteArray encodeValue(const QByteArray& value);
QByteArray encodeKey(const QByteArray& key);
QByteArray encodeSection(const QByteArray& section);
QByteArray decode(const QByteArray& text);

} // namespace platform::iniescape
