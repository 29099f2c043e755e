#pragma once

#include "MessageForm.h"

#include <QString>

#include <cstdint>

// Opens the help file at the page of a help context: the help pages are
// HTML, their anchors the context numbers. Nothing without a help file.
// When no browser can show the page, the user is told in a message box
// captioned by the texts, which names the help file; answers whether the page
// was handed to a browser.
bool OpenHelpPage(const MessageTexts& texts, const QString& helpFile, std::int32_t context);
bool OpenHelpPage(const TLangMgr& langMgr, const QString& helpFile, std::int32_t context);
