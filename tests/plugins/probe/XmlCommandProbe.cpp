// An XML-command plug-in for the host's tests. Its answers come from the
// file beside it named like it with ".answers" (one line per command name:
// name, tab, answer); "mode<tab>pointer" makes it answer through a text of
// its own. Every text it receives is appended to the file named like it with
// ".log": export, tab, its call number in this loaded instance, tab, text.
#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

int calls = 0;
std::string ownAnswer;

std::string ownPath() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&ownPath), &info);
    std::string path = info.dli_fname ? info.dli_fname : "";
    return path.substr(0, path.rfind('.'));
}

std::map<std::string, std::string> answers() {
    std::map<std::string, std::string> table;
    std::ifstream file(ownPath() + ".answers");
    std::string line;
    while (std::getline(file, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return table;
}

void log(const char* exportName, const char* text) {
    std::ofstream(ownPath() + ".log", std::ios::app)
        << exportName << '\t' << ++calls << '\t' << text << '\n';
}

std::string commandName(const std::string& text) {
    const auto begin = text.find("<name>");
    const auto end = text.find("</name>");
    return begin == std::string::npos || end == std::string::npos
               ? std::string()
               : text.substr(begin + 6, end - begin - 6);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void GetData(char** text) {
    log("GetData", *text);
    const auto table = answers();
    const auto found = table.find(commandName(*text));
    const std::string answer = found == table.end() ? std::string() : found->second;
    const auto mode = table.find("mode");
    if (mode != table.end() && mode->second == "pointer") {
        ownAnswer = answer;
        *text = ownAnswer.data();
        return;
    }
    std::strncpy(*text, answer.c_str(), 1024);
    (*text)[1024] = '\0';
}

extern "C" __attribute__((visibility("default"))) void SetData(char** text) {
    log("SetData", *text);
}
