// Turns a language text file (UTF-8, "number<TAB>text" a line, see
// languages/README.md) into the C++ table of a library, in its encoding:
//   languagetablegen <texts.txt> <cp1252|utf8|ascii> <output.cpp>
// Fails on a malformed line, a number out of order, a character the encoding
// cannot hold or a text longer than the 1023 bytes a caller's buffer takes.
#include "TextEncoding.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t longestText = 1023;
constexpr long largestNumber = 65535;

struct Text {
    long number;
    std::string bytes;
};

[[noreturn]] void fail(const std::string& where, const std::string& reason) {
    std::cerr << where << ": " << reason << '\n';
    std::exit(1);
}

std::string unescape(const std::string& text, const std::string& where) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        if (++i == text.size())
            fail(where, "a backslash ends the line");
        switch (text[i]) {
        case 'n':
            result += '\n';
            break;
        case 't':
            result += '\t';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            fail(where, std::string("unknown escape \\") + text[i]);
        }
    }
    return result;
}

std::string encode(const std::string& utf8, const std::string& encoding, const std::string& where) {
    std::string problem;
    std::optional<std::string> bytes = encodeText(utf8, encoding, problem);
    if (!bytes)
        fail(where, problem);
    return *bytes;
}

std::string cLiteral(const std::string& bytes) {
    std::string literal = "\"";
    char octal[8];
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            literal += static_cast<char>(c);
        } else {
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            literal += octal;
        }
    }
    return literal + '"';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: languagetablegen <texts.txt> <cp1252|utf8|ascii> <output.cpp>\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string encoding = argv[2];
    if (!isKnownEncoding(encoding))
        fail(source, "unknown encoding " + encoding);
    std::ifstream input(source);
    if (!input)
        fail(source, "cannot be read");

    std::vector<Text> texts;
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        const std::string where = source + ":" + std::to_string(lineNumber);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab)
            fail(where, "expected a number, a tab and the text");
        const long number = std::stol(line.substr(0, tab));
        if (number > largestNumber)
            fail(where, "number out of range");
        if (!texts.empty() && number <= texts.back().number)
            fail(where, "numbers must rise from line to line");
        std::string bytes = encode(unescape(line.substr(tab + 1), where), encoding, where);
        if (bytes.size() > longestText)
            fail(where, "text longer than 1023 bytes");
        texts.push_back({number, std::move(bytes)});
    }

    std::ostringstream out;
    out << "// Generated from " << source << "; do not edit.\n"
        << "#include \"TextTable.h\"\n\nnamespace {\nconst TTextEntry entries[] = {\n";
    for (const Text& text : texts)
        out << "    {" << text.number << ", " << cLiteral(text.bytes) << "},\n";
    out << "    {0, nullptr}};\n} // namespace\n\n"
        << "extern const TTextTable languageTextTable;\n"
        << "const TTextTable languageTextTable = {entries, " << texts.size() << "};\n";

    std::ofstream output(argv[3], std::ios::binary);
    output << out.str();
    if (!output)
        fail(argv[3], "cannot be written");
    return 0;
}
