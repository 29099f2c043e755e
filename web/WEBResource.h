#pragma once

#include <cstdint>
#include <map>
#include <string>

// The web library's own texts by number: contact address (0), the default base
// address of the server (1), the page of a newer version (2) and the links of
// the about box (100 to 103). A number not in the table gives an empty text.
class TWEBResource {
public:
    TWEBResource();
    std::string text(std::uint16_t id) const;

private:
    std::map<std::uint16_t, std::string> texts_;
};
