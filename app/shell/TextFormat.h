#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills a format text of the internal table: each "%s" or "%d" takes the next
// argument, already written as text, and "%%" gives "%". A missing argument
// gives nothing, so a format never reads beyond what it was handed.
std::string formatText(std::string_view format, std::initializer_list<std::string_view> arguments);

class QString;
// The same for a wide format and wide arguments.
QString formatWideText(const QString& format, std::initializer_list<QString> arguments);
