#include "WEBResource.h"

namespace {

// The server's address, the contact address and the download page belong to
// whoever runs a server: they come from the settings ("WEB"/"URL"), never from
// here. The about box links name the libraries the downloads are made with.
struct Entry {
    std::uint16_t id;
    const char* text;
};
constexpr Entry entries[] = {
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
