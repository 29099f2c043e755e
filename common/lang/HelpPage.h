#pragma once

#include <QString>

#include <cstdint>

// Opens the help file at the page of a help context: the help pages are
// HTML, their anchors the context numbers. Nothing without a help file.
void OpenHelpPage(const QString& helpFile, std::int32_t context);
