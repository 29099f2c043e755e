/*
 * Reads the entity table from an INI-style file into a list of character, entity name and code
 * point, looks entries up by character, and records the entries an export has used. Load must run
 * before Find and MarkUsed, because it empties both lists. The used list holds pointers into the
 * entity list, so it cannot outlive a reload. MarkupEntity works apart from the table and gives
 * fixed escapes for the markup characters.
 */
#include "EntityTable.h"

#include "IniFile.h"

#include <algorithm>

namespace {

const QString specialSection = QStringLiteral("Special character");
const QString unicodeSection = QStringLiteral("Unicode");

} // namespace

void TEntityTable::Load(const QString& fileName) {
    entities_.clear();
    // The used list points into the entity list, so it is emptied together with it; otherwise its
    // pointers would dangle.
    used_.clear();
    const platform::IniFile table(fileName);
    if (!table.exists())
        return;
    // Keys are compared byte for byte: "\xE9" (e acute) and "\xC9" (E acute)
    // are two characters, which a case-blind key lookup would take as one.
    const auto codePoints = table.entries(unicodeSection);
    // Only one-character keys become entries. The code point is taken from the Unicode entry with
    // the identical key, and is left empty when there is none.
    for (const auto& [key, value] : table.entries(specialSection)) {
        if (key.size() != 1)
            continue;
        const auto codePoint =
            std::find_if(codePoints.begin(), codePoints.end(),
                         [&key = key](const auto& entry) { return entry.first == key; });
        entities_.push_back({key.at(0), value.toStdString(),
                             codePoint == codePoints.end()
                                 ? std::string()
                                 : codePoint->second.trimmed().toStdString()});
    }
}

// Linear search: if a character appears twice, the entry loaded first wins.
const TEntityTable::Entity* TEntityTable::Find(char character) const {
    const auto found =
        std::find_if(entities_.begin(), entities_.end(),
                     [character](const Entity& e) { return e.character == character; });
    return found == entities_.end() ? nullptr : &*found;
}

void TEntityTable::MarkUsed(const Entity& entity) {
    // The linear check keeps each entity only once, so Used lists them in the order they were
    // first marked.
    if (std::find(used_.begin(), used_.end(), &entity) == used_.end())
        used_.push_back(&entity);
}

const char* TEntityTable::MarkupEntity(QChar character) {
    switch (character.unicode()) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return "";
    }
}
