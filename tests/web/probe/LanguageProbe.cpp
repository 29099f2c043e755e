// A language library with the texts the web library asks for: the language
// code of web addresses, the connection states, the formats of a failed and
// of a cut download, and the causes of a failure.
#include <cstdint>
#include <cstring>

namespace {

struct Text {
    int32_t id;
    const char* text;
};
constexpr Text texts[] = {
    {37, "en"},
    {54, "No available internet connection"},
    {55, "Internet connection closed"},
    {13001, "Failed: %d %s"},
    {13002, "Cut at its limit of %d bytes"},
    {63620, "The server %s cannot be reached."},
    {63621, "The server %s answered with the HTTP error %d."},
    {63622, "The answer of the server %s did not come in full."},
    {63623, "The server %s sent more than this download may hold."},
    {63624, "The download could not be written into the folder %s."},
    {63625, "The archive sent by the server %s could not be unpacked."},
    {63626, "The address %s is not on the server %s."},
};

} // namespace

extern "C" __attribute__((visibility("default"))) void LoadStringLanguage(int32_t id,
                                                                          char** buffer) {
    const char* found = "";
    for (const Text& text : texts)
        if (text.id == id)
            found = text.text;
    std::strcpy(*buffer, found);
}
