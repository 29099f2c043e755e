#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Small text routines the program's windows and menus share.

// Width - length copies of fill (a Windows-1252 character) when the text is
// shorter than width, else an empty text: only the fill, which callers put
// before or after the text themselves.
QString PaddingFor(std::uint8_t width, const QString& text, char fill);
QString SpacePadding(std::uint8_t width, const QString& text);

// The plain letter of the accented Windows-1252 vowels and c-cedilla the
// program's sorts fold (the capitals of A-grave, C-cedilla, E-grave and
// E-acute are not among them); any other character as it is.
char FoldAccent(char c);

// One step of an accent-insensitive, case-sensitive sort: exchanges a and b
// and answers true when a comes after b at the first position (within the
// shorter length) where their folded characters differ.
bool SwapIfGreaterNoAccent(std::string& a, std::string& b);

// The first character upper-cased, the rest as it is.
QString CapitalizeFirst(const QString& text);
