/*
 * Builds the identifier byte by byte: "Jo #1!" gives "Jo_%231_", and each non-ASCII byte gives one
 * "_".
 */
#include "UserIdentifier.h"

std::string userIdentifier(const std::string& userText) {
    std::string identifier;
    for (const char c : userText) {
        if (c == '#')
            identifier += "%23";
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            identifier += c;
        else
            identifier += '_';
    }
    return identifier;
}
