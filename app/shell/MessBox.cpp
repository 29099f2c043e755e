/*
 * Wraps the libraries' message box so that each function takes the main program's language access.
 * A local helper turns that access into a MessageTexts lookup, and each function forwards to the
 * MessageForm.h function of the same name, except ShowMessageForm, which goes through
 * ShowMessageFormPos.
 */
#include "MessBox.h"

#include "binding/Language.h"

namespace {

// The lambda keeps a reference to the language, so the returned lookup may be called only while
// that language object lives.
MessageTexts textsOf(const TLanguage& language) {
    return [&language](std::int32_t id) { return language.GetString(id); };
}

} // namespace

TMessageForm* BuildMessageForm(const TLanguage& language, const QString& text, int dialogType,
                               std::uint16_t buttons) {
    return BuildMessageForm(textsOf(language), text, dialogType, buttons);
}

int ShowMessageFormPos(const TLanguage& language, const QString& text, int dialogType,
                       std::uint16_t buttons, std::int32_t helpContext, int left, int top,
                       const std::string& helpFile) {
    return ShowMessageFormPos(textsOf(language), text, dialogType, buttons, helpContext, left, top,
                              helpFile);
}

int ShowMessageForm(const TLanguage& language, const QString& text, int dialogType,
                    std::uint16_t buttons, std::int32_t helpContext, std::uint16_t defaultButton) {
    return ShowMessageFormPos(textsOf(language), text, dialogType, buttons, helpContext, -1, -1, {},
                              defaultButton);
}
