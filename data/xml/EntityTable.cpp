/*
 * Builds the entity table from an INI file and escapes 8-bit text for XML documents. load keeps
 * only entries whose key is a single byte that is not a markup character, whose name is valid, and
 * whose code in the Unicode section is hexadecimal. For a repeated character, the first such entry
 * wins. escape turns each byte into a predefined entity, a table entity, itself or its UTF-8 form.
 * It records each table entity it uses once in used_, so the document can declare exactly those.
 */
#include "EntityTable.h"

#include <algorithm>
#include <CodePage.h>
#include <IniFile.h>

namespace data {
namespace {

const QString SpecialSection = QStringLiteral("Special character");
const QString UnicodeSection = QStringLiteral("Unicode");
constexpr qsizetype MaximumCodeDigits = 6;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A name must start with an ASCII letter and hold only ASCII letters and digits. The five names
// XML predefines are refused.
bool isEntityName(const QByteArray& name) {
    static const QByteArrayList predefined{"amp", "lt", "gt", "quot", "apos"};
    if (name.isEmpty() || !isLetter(name.front()) || predefined.contains(name))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// Up to six hexadecimal digits of either case: "00e9" passes, while an empty code or "1234567"
// fails.
bool isCode(const QByteArray& code) {
    return !code.isEmpty() && code.size() <= MaximumCodeDigits &&
           std::all_of(code.begin(), code.end(), [](char c) {
               return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

// Markup characters never come from the table: the document declares no
// entity for them and they must be escaped whatever the table holds.
const char* markupEntity(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    default:
        return nullptr;
    }
}

// XML 1.0 holds no control character but tab, line feed and carriage
// return, not even as a reference: a document with one could not be read.
bool isForbiddenControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

} // namespace

void EntityTable::load(const QString& fileName) {
    // used_ holds pointers into entities_, so it is emptied together with it.
    entities_.clear();
    used_.clear();
    if (fileName.isEmpty())
        return;
    const platform::IniFile file(fileName);
    const auto codes = file.entries(UnicodeSection);
    for (const auto& [key, name] : file.entries(SpecialSection)) {
        if (key.size() != 1 || markupEntity(key.front()) || !isEntityName(name))
            continue;
        // Captured under a name of its own: clang 14 cannot capture a structured binding.
        const auto code =
            std::find_if(codes.begin(), codes.end(),
                         [&special = key](const auto& entry) { return entry.first == special; });
        // Looking up the key in the partly built table makes a later entry for the same character
        // lose to the first one.
        if (code == codes.end() || !isCode(code->second) || find(key.front()))
            continue;
        entities_.push_back({key.front(), name.toStdString(), code->second.toStdString()});
    }
}

const EntityTable::Entity* EntityTable::find(char character) const {
    const auto found =
        std::find_if(entities_.begin(), entities_.end(),
                     [character](const Entity& entity) { return entity.character == character; });
    return found == entities_.end() ? nullptr : &*found;
}

std::string EntityTable::escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Each byte is handled alone, in this order of tests: forbidden control, markup character,
    // table entity, ASCII, and then any other byte.
    for (const char c : text) {
        if (isForbiddenControl(c))
            continue;
        if (const char* markup = markupEntity(c)) {
            escaped += markup;
        } else if (const Entity* entity = find(c)) {
            escaped += '&' + entity->name + ';';
            // used_ lists each entity once, in the order of first use; clearUsed empties it
            // between documents.
            if (std::find(used_.begin(), used_.end(), entity) == used_.end())
                used_.push_back(entity);
        } else if (static_cast<unsigned char>(c) < 0x80) {
            escaped += c;
        } else {
            // A byte of 0x80 or more is converted through fromAnsi as a one-byte text, then
            // written as UTF-8.
            escaped += platform::fromAnsi(std::string_view(&c, 1)).toStdString();
        }
    }
    return escaped;
}

} // namespace data
