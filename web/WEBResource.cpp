#include "WEBResource.h"

namespace {

// The contact address, the default server and its download page are
// placeholders under example.org: a real server is named by the setting
// "WEB"/"URL". The about box links name the libraries the downloads are made
// with.
struct Entry {
    std::uint16_t id;
    const char* text;
};
constexpr Entry entries[] = {
    {0, "brezolant@example.org"},
    {1, "https://brezolant.example.org/"},
    {2, "https://brezolant.example.org/download/"},
    {100, "https://curl.se/"},
    {101, "libcurl"},
    {102, "https://libzip.org/"},
    {103, "libzip"},
};

} // namespace

TWEBResource::TWEBResource() {
    for (const Entry& entry : entries)
        texts_.emplace(entry.id, entry.text);
}

std::string TWEBResource::text(std::uint16_t id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::string() : found->second;
}
