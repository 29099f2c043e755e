// Turns the country table (UTF-8, see languages/dictionaries/README.md) into
// the country dictionary of one language library:
//   languagedictgen <countries.txt> <library> <cp1252|utf8|ascii> <output.dic>
// The dictionary is a file of line pairs: the country as league files store
// it (Windows-1252), then its name in the library's encoding. Fails on a
// missing column, an empty cell, a country listed twice or a character the
// encoding cannot hold.
#include "TextEncoding.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// League files store country names in Windows-1252.
constexpr const char* storedEncoding = "cp1252";

[[noreturn]] void fail(const std::string& where, const std::string& reason) {
    std::cerr << where << ": " << reason << '\n';
    std::exit(1);
}

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');)
        result.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        result.emplace_back();
    return result;
}

std::string encode(const std::string& utf8, const std::string& encoding, const std::string& where) {
    if (utf8.empty())
        fail(where, "an empty cell");
    std::string problem;
    std::optional<std::string> bytes = encodeText(utf8, encoding, problem);
    if (!bytes)
        fail(where, problem);
    return *bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: languagedictgen <countries.txt> <library> <cp1252|utf8|ascii> "
                     "<output.dic>\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string library = argv[2];
    const std::string encoding = argv[3];
    if (!isKnownEncoding(encoding))
        fail(source, "unknown encoding " + encoding);
    std::ifstream input(source);
    if (!input)
        fail(source, "cannot be read");

    std::size_t columns = 0;
    std::size_t column = 0;
    std::set<std::string> countries;
    std::string dictionary;
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        const std::string where = source + ":" + std::to_string(lineNumber);
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> row = cells(line);
        if (columns == 0) {
            columns = row.size();
            for (column = 1; column < columns && row[column] != library; ++column) {
            }
            if (column == columns)
                fail(where, "no column for " + library);
            continue;
        }
        if (row.size() != columns)
            fail(where, "expected " + std::to_string(columns) + " cells");
        const std::string country = encode(row[0], storedEncoding, where);
        if (!countries.insert(country).second)
            fail(where, "the country " + row[0] + " is listed twice");
        dictionary += country + "\r\n" + encode(row[column], encoding, where) + "\r\n";
    }
    if (columns == 0)
        fail(source, "no header line");

    std::ofstream output(argv[4], std::ios::binary);
    output << dictionary;
    if (!output)
        fail(argv[4], "cannot be written");
    return 0;
}
