#pragma once

#include <cstdint>
#include <vector>

class TWebLibrary;

// Compares the version the caller gives with the one the server publishes in
// its version file: the delivery (major, minor, release) or the development
// version (major, minor, development, release).
class TVersionCheck {
public:
    explicit TVersionCheck(TWebLibrary& library) : library_(library) {}

    // `numbers` in, the server's numbers out when `read` comes back 1.
    void checkDelivery(std::vector<std::uint16_t*> numbers, std::uint16_t& read,
                       std::uint16_t& newer);
    void checkDevelopment(std::vector<std::uint16_t*> numbers, std::uint16_t& read,
                          std::uint16_t& newer);

private:
    void check(const char* section, const std::vector<const char*>& keys,
               const std::vector<std::uint16_t*>& numbers, std::uint16_t& read,
               std::uint16_t& newer);

    TWebLibrary& library_;
};
