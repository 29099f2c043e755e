// An options library for the host's tests. Every call is appended, with its
// texts, to the file named like it with ".log". Its dialog copies the league
// list file it was given to the file named like it with ".leagues", and
// answers "changed" when the file named like it with ".answer" holds "1".
#include "ProbeLog.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string leagueList;

std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

PROBE_EXPORT void Start(void* window, const char* formerKey, const char* key) {
    log("Start " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) + "|" + formerKey +
        "|" + key);
}

PROBE_EXPORT void Stop() {
    log("Stop");
}

PROBE_EXPORT void SetLanguage(const char* file) {
    log(std::string("SetLanguage ") + file);
}

PROBE_EXPORT void SetHelpFileName(const char* file) {
    log(std::string("SetHelpFileName ") + file);
}

PROBE_EXPORT void SetLeagueFileName(const char* countryDictionary, const char* list) {
    leagueList = list;
    log(std::string("SetLeagueFileName ") + countryDictionary + "|" + list);
}

PROBE_EXPORT void ShowDialog(std::uint16_t* changed) {
    const bool present = !leagueList.empty() && std::ifstream(leagueList).good();
    log(std::string("ShowDialog ") + (present ? "list" : "no list"));
    if (present)
        std::ofstream(ownPath() + ".leagues", std::ios::binary) << read(leagueList);
    leagueList.clear();
    *changed = read(ownPath() + ".answer") == "1" ? 1 : 0;
}
