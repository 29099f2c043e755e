#pragma once

#include <string_view>

// The head of the HTML pages the statistics windows write, one line of 8-bit
// text whose %-placeholders they fill.
std::string_view htmlHeadTemplate();
