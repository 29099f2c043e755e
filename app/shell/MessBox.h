#pragma once

#include "MessageForm.h"

#include <cstdint>
#include <QString>
#include <string>

class TLanguage;

// The main program's message box: the libraries' box (common/lang) with its
// title and button captions taken from the main program's language access,
// so that it speaks the current language. Dialog types, button bits and
// modal results are those of MessageForm.h.

TMessageForm* BuildMessageForm(const TLanguage& language, const QString& text, int dialogType,
                               std::uint16_t buttons);
// Left and top below 0 keep the box centred; the help context and file serve
// its Help button.
int ShowMessageFormPos(const TLanguage& language, const QString& text, int dialogType,
                       std::uint16_t buttons, std::int32_t helpContext, int left, int top,
                       const std::string& helpFile);
// A question whose Yes gives the user's work up preselects No
// (`defaultButton`, as in MessageForm.h).
int ShowMessageForm(const TLanguage& language, const QString& text, int dialogType,
                    std::uint16_t buttons, std::int32_t helpContext,
                    std::uint16_t defaultButton = 0);
