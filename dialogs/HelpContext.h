#pragma once

#include <cstdint>
#include <string>

// Opens the help file (8-bit name) at the page of a context number.
void showHelpContext(const std::string& helpFile, int32_t context);
