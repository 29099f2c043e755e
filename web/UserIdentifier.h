#pragma once

#include <string>

// The user identifier sent with every league request, made from the user text
// given to Start: "#" becomes "%23", digits and ASCII letters stay, every
// other byte becomes "_". The result is safe in a query as it stands.
std::string userIdentifier(const std::string& userText);
