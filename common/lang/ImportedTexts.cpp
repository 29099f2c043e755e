/*
 * Converts texts entering a league into the code page a league file keeps, and records every way a
 * text was altered. Take and TakeBytes find what the page cannot hold, and keep records such a
 * text in changed_. Both then pass through store, which drops the outer blanks, cuts to the
 * field's length, and notes blank names, cut texts and team names in their lists. Refused, Refusal
 * and Changes only read those lists. Replaced drops a field's entries from three of them, and
 * Clear empties all six before the next import.
 */
#include "ImportedTexts.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "ListedItems.h"
#include "NameBlanks.h"

#include "CodePage.h"

#include <algorithm>

namespace {

// Text ids of the language tables for the boxes' headings and lines; a line's values fill its
// placeholders in order through FormatText.
constexpr int changedText = 63780;
// A text's line naming the characters it lost, those it holds in their
// Latin forms, or both.
constexpr int changedLineText = 63781;
constexpr int replacedLineText = 63960;
constexpr int replacedAndLeftOutLineText = 63961;
constexpr int refusedText = 63782;
constexpr int refusedLineText = 63783;
constexpr int moreTextsText = 63784;
constexpr int notImportedText = 63820;
constexpr int sameNameText = 63821;
constexpr int sameNameLineText = 63822;
constexpr int cutText = 63940;
constexpr int cutLineText = 63941;
constexpr int unreadText = 64420;
constexpr int unreadLineText = 64421;
constexpr int unreadNameLineText = 64422;
constexpr int blankNamesText = 64542;
constexpr int blankNameLineText = 64543;

constexpr int countryText = 63603;
constexpr int leagueText = 63604;
constexpr int teamText = 63608;
constexpr int stadiumText = 17700;
constexpr int cityText = 17600;
constexpr int playerText = 17306;
constexpr int refereeText = 15217;

// A box lists this many texts and counts the others, so that it keeps
// within the screen whatever the league holds.
constexpr std::size_t listedTexts = 20;

// The characters a league file keeps of a text of the kind: its country and
// league name 18, a team's name 19, the other names 29.
int fieldLength(TImportedTexts::Kind kind) {
    switch (kind) {
    case TImportedTexts::Kind::Country:
    case TImportedTexts::Kind::League:
        return 18;
    case TImportedTexts::Kind::Team:
        return 19;
    case TImportedTexts::Kind::Stadium:
    case TImportedTexts::Kind::City:
    case TImportedTexts::Kind::Player:
    case TImportedTexts::Kind::Referee:
        break;
    }
    return 29;
}

QString byteShown(char byte) {
    // The byte is read as unsigned and padded to two hex digits: 0x8D gives "\x8D", 0x05 gives
    // "\x05".
    return QStringLiteral("\\x") +
           QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
}

// A character as a box shows it: the controls U+0080 to U+009F, which show
// as nothing or a blank, by their code as a byte left undefined is ("\x85").
QString characterShown(char32_t character) {
    // Every code in this range fits one byte, so the cast to char keeps it whole.
    if (character >= 0x80 && character <= 0x9F)
        return byteShown(static_cast<char>(character));
    return QString::fromUcs4(&character, 1);
}

QString textShown(const QString& text) {
    QString shown;
    for (const char32_t character : text.toUcs4())
        shown += characterShown(character);
    return shown;
}

// A league cannot go without its country, its name or a team's name.
bool mustBeNamed(TImportedTexts::Kind kind) {
    return kind == TImportedTexts::Kind::Country || kind == TImportedTexts::Kind::League ||
           kind == TImportedTexts::Kind::Team;
}

bool holdsLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The first texts, one a line, and how many more there are.
template <typename Line>
QString listed(const TLangMgr& langMgr, const QString& heading, std::size_t count, Line line) {
    // Every line is built, even past the listed cap; ListedItems receives the cap and the
    // more-texts line.
    QStringList lines;
    for (std::size_t i = 0; i < count; ++i)
        lines << line(i);
    return ListedItems(heading, lines, langMgr.GetString(moreTextsText),
                       static_cast<qsizetype>(listedTexts));
}

} // namespace

std::string TImportedTexts::Take(const Field& field, const QString& text) {
    // A text the page holds whole skips the bookkeeping of keep and goes straight to store.
    const QString unheld = platform::unheldCharacters(text);
    if (unheld.isEmpty())
        return store(field, text, text);
    QStringList characters;
    QStringList replaced;
    QStringList leftOut;
    for (const char32_t character : unheld.toUcs4()) {
        characters << characterShown(character);
        // The held part keeps a character in its Latin form where it has one.
        if (platform::heldPart(QString::fromUcs4(&character, 1)).isEmpty())
            leftOut << characterShown(character);
        else
            replaced << characterShown(character);
    }
    // The box shows the text through textShown, so control characters appear by their codes.
    return keep({field, textShown(text), platform::heldPart(text), characters.join(u' '),
                 replaced.join(u' '), leftOut.join(u' ')});
}

std::string TImportedTexts::TakeBytes(const Field& field, std::string_view bytes) {
    // Without an undefined byte the text converts directly, shown and read alike.
    if (std::none_of(bytes.begin(), bytes.end(), platform::isUndefinedInAnsi))
        return store(field, platform::fromAnsi(bytes), platform::fromAnsi(bytes));
    std::string held;
    QString shown;
    QStringList leftOut;
    // Bytes "Ab", 0x81, "c", 0x81 give held "Abc", shown "Ab\x81c\x81", and a single "\x81" in
    // leftOut, which the contains check keeps from repeating.
    for (const char byte : bytes) {
        if (!platform::isUndefinedInAnsi(byte)) {
            held += byte;
            shown += platform::fromAnsi(std::string_view(&byte, 1));
            continue;
        }
        shown += byteShown(byte);
        if (!leftOut.contains(byteShown(byte)))
            leftOut << byteShown(byte);
    }
    // A byte has no Latin form, so replaced stays empty and characters equals leftOut.
    return keep(
        {field, shown, platform::fromAnsi(held), leftOut.join(u' '), {}, leftOut.join(u' ')});
}

std::string TImportedTexts::keep(Changed text) {
    // Runs of white space in the held part fold into single spaces. The entry's stored value is
    // then cut as store will cut it, so the box shows the value actually written.
    const QString held = text.stored.simplified();
    text.stored = WithoutOuterBlanks(held.left(fieldLength(text.field.kind)));
    changed_.push_back(text);
    // store receives the text as shown, so a cut or blank entry for it names the original text
    // with its codes.
    return store(text.field, text.text, held);
}

std::string TImportedTexts::store(const Field& field, const QString& shown, const QString& read) {
    const QString held = WithoutOuterBlanks(read);
    // An empty read is not recorded; only a text that had characters and lost them all to trimming
    // counts as blank.
    if (held.isEmpty() && !read.isEmpty() && mustBeNamed(field.kind))
        blank_.push_back({field, shown, held});
    // Trimming again after the cut drops a blank the cut left at the end; a 25-character team name
    // keeps its first 19 characters and goes to cut_.
    const QString stored = WithoutOuterBlanks(held.left(fieldLength(field.kind)));
    if (stored.size() < held.size())
        cut_.push_back({field, shown, stored});
    // Team names are compared in their stored form, after the cut, so names that differ only
    // beyond the 19th character collide.
    noteTeam(field, shown, stored);
    return platform::toAnsi(stored);
}

void TImportedTexts::noteTeam(const Field& field, const QString& shown, const QString& stored) {
    if (field.kind != Kind::Team)
        return;
    // A pair is recorded only when the stored names match but the texts differ; the team's own
    // earlier entry is skipped.
    for (const auto& [team, other] : teams_)
        if (team != field.team && other.stored == stored && other.text != shown)
            sameNames_.push_back({other, {field, shown, stored, {}, {}, {}}});
    // Taking a team's name again replaces its earlier entry, so only its latest name is compared
    // later.
    std::erase_if(teams_, [&field](const auto& named) { return named.first == field.team; });
    teams_.emplace_back(field.team, Changed{field, shown, stored, {}, {}, {}});
}

void TImportedTexts::Replaced(const Field& field) {
    // An entry matches on kind, team and number together; unread_, teams_ and sameNames_ keep
    // their entries.
    const auto same = [&field](const auto& text) {
        return text.field.kind == field.kind && text.field.team == field.team &&
               text.field.number == field.number;
    };
    std::erase_if(changed_, same);
    std::erase_if(cut_, same);
    std::erase_if(blank_, same);
}

void TImportedTexts::Unread(const Field& field, const QString& file, const QString& stored) {
    unread_.push_back({field, file, stored});
}

void TImportedTexts::Clear() {
    changed_.clear();
    cut_.clear();
    unread_.clear();
    blank_.clear();
    teams_.clear();
    sameNames_.clear();
}

bool TImportedTexts::Refused() const {
    // A changed text whose stored part has no letter refuses the import; cut or unread texts do
    // not.
    return !sameNames_.empty() || !blank_.empty() ||
           std::any_of(changed_.begin(), changed_.end(),
                       [](const Changed& text) { return !holdsLetter(text.stored); });
}

QString TImportedTexts::Refusal(const TLangMgr& langMgr) const {
    std::vector<const Changed*> refused;
    for (const Changed& text : changed_)
        if (!holdsLetter(text.stored))
            refused.push_back(&text);
    QStringList parts;
    // The refused-text heading, when present, opens the box. Otherwise the general not-imported
    // line does, and only when a blank or same-name entry exists.
    if (!refused.empty())
        parts << listed(langMgr, langMgr.GetString(refusedText), refused.size(),
                        [&](std::size_t i) {
                            return FormatText(langMgr.GetString(refusedLineText),
                                              {fieldName(refused[i]->field, langMgr),
                                               refused[i]->text, refused[i]->characters});
                        });
    else if (!sameNames_.empty() || !blank_.empty())
        parts << langMgr.GetString(notImportedText);
    if (!blank_.empty())
        parts << listed(
            langMgr, langMgr.GetString(blankNamesText), blank_.size(), [&](std::size_t i) {
                return FormatText(langMgr.GetString(blankNameLineText),
                                  {fieldName(blank_[i].field, langMgr), blank_[i].text});
            });
    // Two teams the league could not tell apart, as several of its windows,
    // imports and exports find a team by its name.
    if (!sameNames_.empty())
        parts << listed(
            langMgr, langMgr.GetString(sameNameText), sameNames_.size(), [&](std::size_t i) {
                // Each line fills five values: both fields and texts, then the one stored name.
                const auto& [first, second] = sameNames_[i];
                return FormatText(langMgr.GetString(sameNameLineText),
                                  {fieldName(first.field, langMgr), first.text,
                                   fieldName(second.field, langMgr), second.text, first.stored});
            });
    return parts.join(u'\n');
}

QString TImportedTexts::Changes(const TLangMgr& langMgr) const {
    QStringList parts;
    if (!changed_.empty())
        parts << listed(
            langMgr, langMgr.GetString(changedText), changed_.size(), [&](std::size_t i) {
                const Changed& text = changed_[i];
                QStringList values{fieldName(text.field, langMgr), text.text, text.stored};
                // The line is chosen by what the text lost. With no replaced characters, the
                // changed line gets field, text, stored and any left-out; with replaced only, four
                // values; with both, five.
                int line = changedLineText;
                if (!text.replaced.isEmpty()) {
                    values << text.replaced;
                    line = text.leftOut.isEmpty() ? replacedLineText : replacedAndLeftOutLineText;
                }
                if (!text.leftOut.isEmpty())
                    values << text.leftOut;
                return FormatText(langMgr.GetString(line), values);
            });
    if (!cut_.empty())
        parts << listed(langMgr, langMgr.GetString(cutText), cut_.size(), [&](std::size_t i) {
            const Cut& text = cut_[i];
            return FormatText(langMgr.GetString(cutLineText),
                              {fieldName(text.field, langMgr), text.text, text.stored,
                               QString::number(fieldLength(text.field.kind))});
        });
    if (!unread_.empty())
        parts << listed(langMgr, langMgr.GetString(unreadText), unread_.size(), [&](std::size_t i) {
            const Unreadable& text = unread_[i];
            const QString field = fieldName(text.field, langMgr);
            // A name stored in place of the unread text takes the longer line with three values.
            return text.stored.isEmpty()
                       ? FormatText(langMgr.GetString(unreadLineText), {field, text.file})
                       : FormatText(langMgr.GetString(unreadNameLineText),
                                    {field, text.file, text.stored});
        });
    return parts.join(u'\n');
}

// "Country", "Team 3", "Team 3, Stadium", "Team 3, Player 5", "Player 5", "Referee 2".
QString TImportedTexts::fieldName(const Field& field, const TLangMgr& langMgr) {
    const auto numbered = [&langMgr](int label, int number) {
        const QString text = langMgr.GetString(label);
        // A number of 0 leaves the label bare; a Team field with team 0 shows only the team label.
        return number > 0 ? text + u' ' + QString::number(number) : text;
    };
    // A player read without his team (a team's players document) has none.
    const QString team =
        field.team > 0 ? numbered(teamText, field.team) + QStringLiteral(", ") : QString();
    switch (field.kind) {
    case Kind::Country:
        return langMgr.GetString(countryText);
    case Kind::League:
        return langMgr.GetString(leagueText);
    case Kind::Team:
        return numbered(teamText, field.team);
    case Kind::Stadium:
        return team + langMgr.GetString(stadiumText);
    case Kind::City:
        return team + langMgr.GetString(cityText);
    case Kind::Player:
        return team + numbered(playerText, field.number);
    case Kind::Referee:
        return numbered(refereeText, field.number);
    }
    return {};
}
