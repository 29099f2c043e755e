/*
 * Fills "%s", "%d" and "%%" in format texts from a list of arguments already written as text. A
 * single template walk serves both entry points; the wide one converts its format and arguments to
 * UTF-8 std::string, fills, and converts the result back.
 */
#include "TextFormat.h"

#include <QString>

#include <vector>

namespace {

template <typename Arguments>
std::string fill(std::string_view format, const Arguments& arguments) {
    std::string text;
    auto next = arguments.begin();
    for (std::size_t index = 0; index < format.size(); ++index) {
        const char letter = format[index];
        // Past the last character, following is '\0', so a trailing lone '%' is copied as it is.
        const char following = index + 1 < format.size() ? format[index + 1] : '\0';
        // Any other '%' pair, such as "%x", falls through and is copied literally. Example: "%s of
        // %d%%" with {"3"} gives "3 of %", the second placeholder having no argument left.
        if (letter == '%' && (following == 's' || following == 'd')) {
            if (next != arguments.end())
                text += *next++;
            // The placeholder letter is skipped even when no argument is left, so it never shows
            // in the output.
            ++index;
        } else if (letter == '%' && following == '%') {
            text += '%';
            ++index;
        } else {
            text += letter;
        }
    }
    return text;
}

} // namespace

std::string formatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
    return fill(format, arguments);
}

QString formatWideText(const QString& format, std::initializer_list<QString> arguments) {
    // The converted strings are held here so fill can iterate over stable std::string objects.
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toStdString());
    return QString::fromStdString(fill(format.toStdString(), bytes));
}
