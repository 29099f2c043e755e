#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLangMgr;

// The one rule for the texts that enter a league from outside (league and
// players documents, foreign files): a league file keeps its texts in its
// 8-bit code page (Windows-1252). A text the page holds is kept whole. One
// it cannot hold is kept as its held part ("Modrić" as "Modric"), which the
// import's box names field by field, with the characters replaced by their
// Latin forms and those left out; where that part keeps no letter (a
// name wholly in another script), the import is refused, naming the texts
// and their characters, never stored as "?". A text longer than its field
// of a league file is stored cut to the field's length, which the box names
// too. A text loses the blanks before and after it; a league whose
// country, name or team's name is then empty, or whose two teams'
// different names would be stored as one name, once cut, is refused.
class TImportedTexts {
public:
    enum class Kind { Country, League, Team, Stadium, City, Player, Referee };
    // Where a text goes: team and number count from 1, 0 where the kind has
    // none (a stadium or a city is its team's, a player has both).
    struct Field {
        Kind kind;
        int team = 0;
        int number = 0;
    };

    // The text as the league file keeps it, in Windows-1252.
    std::string Take(const Field& field, const QString& text);
    // An 8-bit Windows-1252 text of a foreign file: the five bytes the page
    // leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are no characters, and
    // are left out as the characters of Take are, named as "\x81".
    std::string TakeBytes(const Field& field, std::string_view bytes);

    // Some text kept no letter, a name the league needs is blanks alone, or
    // two teams would be stored under one name: the import is to be refused.
    bool Refused() const;
    // The box that refuses the import: the texts that kept no letter, each
    // with its field and the characters left out; the names of blanks
    // alone; the teams that would be stored under one name, with their texts.
    QString Refusal(const TLangMgr& langMgr) const;
    // The lines that name every text kept in part, with its field and what
    // was stored: those the page could not hold, then those cut to their
    // field, then those not read; empty when every text was kept whole.
    QString Changes(const TLangMgr& langMgr) const;
    // The text of the field could not be read from `file`, and was left
    // out; a team's name, which a league cannot go without, is `stored` in
    // its place. The box names each.
    void Unread(const Field& field, const QString& file, const QString& stored = {});
    // The text taken for the field was replaced by one the user typed: it
    // is no longer named.
    void Replaced(const Field& field);
    void Clear();

private:
    struct Changed {
        Field field;
        QString text;
        QString stored;
        // The characters the page lacks, each shown once; those of them the
        // stored text holds in their Latin forms, and those it left out.
        QString characters;
        QString replaced;
        QString leftOut;
    };

    // A text with characters replaced by their Latin forms or left out.
    std::string keep(Changed text);
    // The text as the field stores it: `read` without the blanks around it,
    // cut to the field's length.
    std::string store(const Field& field, const QString& shown, const QString& read);
    // A team's name, as read and as stored, kept to find another team that
    // a different text would store under the same name.
    void noteTeam(const Field& field, const QString& shown, const QString& stored);
    static QString fieldName(const Field& field, const TLangMgr& langMgr);

    // A text cut to its field's length, as read and as stored.
    struct Cut {
        Field field;
        QString text;
        QString stored;
    };

    // A text not read, with its file and what was stored in its place.
    struct Unreadable {
        Field field;
        QString file;
        QString stored;
    };

    std::vector<Changed> changed_;
    std::vector<Cut> cut_;
    std::vector<Unreadable> unread_;
    // The names that are blanks alone, which a league cannot go without.
    std::vector<Cut> blank_;
    // Each team's name by its number, as read and as stored.
    std::vector<std::pair<int, Changed>> teams_;
    // Two teams whose different texts would be stored as one name.
    std::vector<std::pair<Changed, Changed>> sameNames_;
};
