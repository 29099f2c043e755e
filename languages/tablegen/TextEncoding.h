#pragma once

#include <optional>
#include <string>

// The build tools' conversion of UTF-8 sources to a language library's
// encoding: "cp1252" (Windows-1252), "utf8" or "ascii".
bool isKnownEncoding(const std::string& encoding);
// Empty when the text holds a character the encoding cannot hold; `problem`
// then says why.
std::optional<std::string> encodeText(const std::string& utf8, const std::string& encoding,
                                      std::string& problem);
