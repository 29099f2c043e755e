#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The special characters of the entity table ("html.txt"): the keys of
// section "Special character" in file order with their entity names, and the
// code points of section "Unicode". Escaping a text collects the characters it
// used so that the document can declare exactly those entities.
class EntityTable {
public:
    struct Entity {
        char character = 0;
        std::string name;
        std::string code; // hexadecimal digits
    };

    // A missing file gives an empty table. Entries that could not be declared
    // in a well-formed document (a key longer than one byte, a name that is no
    // XML name or a predefined one, a missing or non-hexadecimal code) are left
    // out; their characters are written as text.
    void load(const QString& fileName);

    // Starts a new document: forgets the characters used so far.
    void clearUsed() { used_.clear(); }
    const std::vector<const Entity*>& used() const { return used_; }

    // The 8-bit (Windows-1252) text as document text in UTF-8: markup
    // characters as predefined entities, table characters as their entities,
    // control characters that XML cannot hold dropped, everything else as the
    // UTF-8 form of the character.
    std::string escape(std::string_view text);

private:
    const Entity* find(char character) const;

    std::vector<Entity> entities_;
    std::vector<const Entity*> used_;
};

} // namespace data
