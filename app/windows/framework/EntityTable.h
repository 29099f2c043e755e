#pragma once

#include <QString>

#include <string>
#include <vector>

// The HTML entity table of the exports ("html.txt"): for each 8-bit
// character its entity name and its code point, and the characters an XML
// export replaced so far, in the order of first use.
class TEntityTable {
public:
    struct Entity {
        char character;
        std::string name;
        std::string codePoint; // hexadecimal
    };

    // A missing or unreadable file leaves the table empty.
    void Load(const QString& fileName);
    // The entity of the 8-bit character; null when the table has none.
    const Entity* Find(char character) const;
    const std::vector<Entity>& Entities() const { return entities_; }

    void ClearUsed() { used_.clear(); }
    void MarkUsed(const Entity& entity);
    const std::vector<const Entity*>& Used() const { return used_; }

    // The five characters markup needs escaped, escaped whatever the table
    // says: empty for any other character.
    static const char* MarkupEntity(QChar character);

private:
    std::vector<Entity> entities_;
    std::vector<const Entity*> used_;
};
