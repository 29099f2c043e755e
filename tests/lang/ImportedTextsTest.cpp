/*
 * Tests TImportedTexts, which turns each imported text into the Windows-1252 bytes a league file
 * stores, notes per field what it replaced or left out, and decides whether the import must be
 * refused. Texts go in through Take, from a QString, or TakeBytes, from bytes already in the code
 * page, each under a Field made of a Kind and team or player numbers. Refused, Changes and Refusal
 * then read the outcome, the last two worded through a TLangMgr with a language library loaded.
 * Clear starts a new import on the same rule, and Replaced marks a field the user typed a name
 * into.
 */
#include "ImportedTexts.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using Kind = TImportedTexts::Kind;

// Finds a language library such as "brezolen" beside the program folder, adding ".dll" to its
// name.
std::string library(const char* name) {
    return platform::resolveLibraryPath(QString::fromLatin1(name) + QStringLiteral(".dll"),
                                        testsupport::programDir())
        .toStdString();
}

// Each row gives the text, the bytes stored, whether the change box names it and whether it
// refuses the league; the "?" the user typed is kept, so a question mark never stands for a lost
// character.
TEST(ImportedTexts, KeepsWhatThePageHoldsAndNeverAQuestionMark) {
    const struct {
        QString text;
        std::string stored;
        bool changed;
        bool refused;
    } texts[] = {
        {QStringLiteral("Ligue é € ?"), "Ligue \xe9 \x80 ?", false, false},
        {QStringLiteral("Luka Modrić"), "Luka Modric", true, false},
        {QStringLiteral("AEK Αθηνών"), "AEK Athenon", true, false},
        {QStringLiteral("Ολυμπιακός"), "Olympiak\xf3s", true, false},
        {QStringLiteral("⚽🏆"), "", true, true},
        // Digits alone name nothing.
        {QStringLiteral("1925 ⚽"), "1925", true, true},
        {QStringLiteral("A\u0085B"), "AB", true, false},
    };
    // A fresh rule per row, so Refused and Changes answer for that one text alone.
    for (const auto& c : texts) {
        TImportedTexts rule;
        EXPECT_EQ(rule.Take({Kind::Team, 1}, c.text), c.stored) << c.text.toStdString();
        EXPECT_EQ(rule.Refused(), c.refused) << c.text.toStdString();
        EXPECT_EQ(rule.Changes(TLangMgr()).isEmpty(), !c.changed) << c.text.toStdString();
    }
    // Bytes are taken as already in the code page: defined ones such as 0xE9 and 0x80 stay as they
    // are, the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D are dropped, and a text left with nothing
    // is refused.
    const struct {
        std::string bytes;
        std::string stored;
        bool changed;
        bool refused;
    } bytes[] = {
        {"Caf\xe9 \x80 ?", "Caf\xe9 \x80 ?", false, false},
        {"Team\x81 1", "Team 1", true, false},
        {"\x81\x8d\x8f\x90\x9d", "", true, true},
    };
    for (const auto& c : bytes) {
        TImportedTexts rule;
        EXPECT_EQ(rule.TakeBytes({Kind::Team, 1}, c.bytes), c.stored) << c.bytes;
        EXPECT_EQ(rule.Refused(), c.refused) << c.bytes;
        EXPECT_EQ(rule.Changes(TLangMgr()).isEmpty(), !c.changed) << c.bytes;
    }
}

// One rule gathers texts of many fields: Changes lists only the changed ones, in the order taken,
// so the unchanged country is absent; a player of team 0 is named without a team.
TEST(ImportedTexts, TheBoxesNameEachTextByItsField) {
    TLangMgr english;
    english.LoadLanguageLibrary(library("brezolen"));
    TImportedTexts rule;
    rule.Take({Kind::Country}, QStringLiteral("Hrvatska"));
    rule.Take({Kind::League}, QStringLiteral("Prva HNL ⚽"));
    rule.Take({Kind::Team, 3}, QStringLiteral("Ολυμπιακός"));
    rule.Take({Kind::Stadium, 3}, QStringLiteral("Pol\u0085jud"));
    rule.Take({Kind::City, 3}, QStringLiteral("Łódź"));
    rule.Take({Kind::Player, 3, 12}, QStringLiteral("Modrić"));
    rule.Take({Kind::Player, 0, 2}, QStringLiteral("Çakır"));
    rule.Take({Kind::Player, 0, 3}, QStringLiteral("Λίγκα ⚽"));
    rule.TakeBytes({Kind::Referee, 0, 4}, "\x8d\x90");
    // Only the referee's text ends with no letter; the league keeps "Prva HNL" and stays out of
    // the refusal, yet one refused text is enough to refuse the whole import.
    EXPECT_TRUE(rule.Refused());
    EXPECT_EQ(
        rule.Changes(english),
        QStringLiteral("These texts hold characters a league file cannot hold, as its texts are "
                       "written in the Western European code page (Windows-1252): each was stored "
                       "as shown, those characters replaced by their Latin forms or, where they "
                       "have none, left out.\n"
                       "League: \"Prva HNL ⚽\" stored as \"Prva HNL\" (left out: ⚽)\n"
                       "Team 3: \"Ολυμπιακός\" stored as \"Olympiakós\" "
                       "(replaced: Ο λ υ μ π ι α κ ό ς)\n"
                       "Team 3, Stadium: \"Pol\\x85jud\" stored as \"Poljud\" (left out: \\x85)\n"
                       "Team 3, City: \"Łódź\" stored as \"Lódz\" (replaced: Ł ź)\n"
                       "Team 3, Player 12: \"Modrić\" stored as \"Modric\" (replaced: ć)\n"
                       "Player 2: \"Çakır\" stored as \"Çakir\" (replaced: ı)\n"
                       "Player 3: \"Λίγκα ⚽\" stored as \"Línka\" (replaced: Λ ί γ κ α; left "
                       "out: ⚽)\n"
                       "Referee 4: \"\\x8D\\x90\" stored as \"\" (left out: \\x8D \\x90)"));
    EXPECT_EQ(
        rule.Refusal(english),
        QStringLiteral("The league was not imported and nothing was written: these texts hold no "
                       "letter a league file can hold, as its texts are written in the Western "
                       "European code page (Windows-1252).\n"
                       "Referee 4: \"\\x8D\\x90\" (characters: \\x8D \\x90)"));
}

// 25 changed texts give a heading, 20 listed lines and one line counting the other 5, 22 lines in
// all.
TEST(ImportedTexts, ABoxListsTwentyTextsAndCountsTheOthers) {
    TLangMgr english;
    english.LoadLanguageLibrary(library("brezolen"));
    TImportedTexts rule;
    for (int player = 1; player <= 25; ++player)
        rule.Take({Kind::Player, 1, player}, QStringLiteral("Modrić"));
    const QStringList lines = rule.Changes(english).split(u'\n');
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[20], QStringLiteral("Team 1, Player 20: \"Modrić\" stored as \"Modric\" "
                                        "(replaced: ć)"));
    EXPECT_EQ(lines[21], QStringLiteral("... and 5 more texts."));
    // Clear forgets every text taken, so an empty Changes means no box.
    rule.Clear();
    EXPECT_TRUE(rule.Changes(english).isEmpty());
}

TEST(ImportedTexts, TheBoxesSpeakEachLanguage) {
    const struct {
        const char* library;
        QString changed;
        QString refused;
        QString more;
    } languages[] = {
        {"brezolen",
         QStringLiteral("Team 3, Player 12: \"Modrić\" stored as \"Modric\" (replaced: ć)"),
         QStringLiteral("Referee 4: \"⚽🏆\" (characters: ⚽ 🏆)"),
         QStringLiteral("... and 1 more texts.")},
        {"brezolfr",
         QStringLiteral(
             "Équipe 3, Joueur 12 : \"Modrić\" enregistré comme \"Modric\" (remplacés : ć)"),
         QStringLiteral("Arbitre 4 : \"⚽🏆\" (caractères : ⚽ 🏆)"),
         QStringLiteral("... et 1 autres textes.")},
        {"brezolde",
         QStringLiteral(
             "Mannschaft 3, Spieler 12: \"Modrić\" gespeichert als \"Modric\" (ersetzt: ć)"),
         QStringLiteral("Schiedsrichter 4: \"⚽🏆\" (Zeichen: ⚽ 🏆)"),
         QStringLiteral("... und 1 weitere Texte.")},
        {"brezolesp",
         QStringLiteral(
             "Equipo 3, Jugador 12: \"Modrić\" guardado como \"Modric\" (sustituidos: ć)"),
         QStringLiteral("Árbitro 4: \"⚽🏆\" (caracteres: ⚽ 🏆)"),
         QStringLiteral("... y 1 textos más.")},
        {"BrezolPort",
         QStringLiteral(
             "Equipa 3, Jogador 12: \"Modrić\" guardado como \"Modric\" (substituídos: ć)"),
         QStringLiteral("Árbitro 4: \"⚽🏆\" (caracteres: ⚽ 🏆)"),
         QStringLiteral("... e mais 1 textos.")},
        {"brezolgr",
         QStringLiteral(
             "Ομάδα 3, Παίκτης 12: \"Modrić\" αποθηκεύτηκε ως \"Modric\" (αντικαταστάθηκαν: ć)"),
         QStringLiteral("Διαιτητής 4: \"⚽🏆\" (χαρακτήρες: ⚽ 🏆)"),
         QStringLiteral("... και 1 ακόμη κείμενα.")},
        {"brezolgren",
         QStringLiteral(
             "Omada 3, Paiktis 12: \"Modrić\" apothikeftike os \"Modric\" (antikatastathikan: ć)"),
         QStringLiteral("Diaititis 4: \"⚽🏆\" (charaktires: ⚽ 🏆)"),
         QStringLiteral("... kai 1 akomi keimena.")},
    };
    // Built once and worded in each language: the player's text changes, and the referee's both
    // changes and refuses, so Changes holds a heading and two lines and Refusal a heading and one.
    TImportedTexts rule;
    rule.Take({Kind::Player, 3, 12}, QStringLiteral("Modrić"));
    rule.Take({Kind::Referee, 0, 4}, QStringLiteral("⚽🏆"));
    // 21 texts, one past the listed 20, so the last line counts 1 more.
    TImportedTexts many;
    for (int player = 1; player <= 21; ++player)
        many.Take({Kind::Player, 1, player}, QStringLiteral("Modrić"));
    for (const auto& language : languages) {
        TLangMgr langMgr;
        langMgr.LoadLanguageLibrary(library(language.library));
        const QStringList changes = rule.Changes(langMgr).split(u'\n');
        const QStringList refusal = rule.Refusal(langMgr).split(u'\n');
        ASSERT_EQ(changes.size(), 3) << language.library;
        ASSERT_EQ(refusal.size(), 2) << language.library;
        // The headings are the language's own, whole.
        EXPECT_FALSE(changes[0].isEmpty()) << language.library;
        EXPECT_FALSE(refusal[0].isEmpty()) << language.library;
        // A "%" left in a heading would be a placeholder the language's wording did not fill.
        EXPECT_FALSE(changes[0].contains(u'%') || refusal[0].contains(u'%')) << language.library;
        EXPECT_EQ(changes[1], language.changed) << language.library;
        EXPECT_EQ(refusal[1], language.refused) << language.library;
        EXPECT_EQ(many.Changes(langMgr).split(u'\n').last(), language.more) << language.library;
    }
}

// Teams found by their names must keep names apart: different texts stored
// as one name refuse the league, naming both; a name the file itself gives
// twice is the file's own.
TEST(ImportedTexts, TwoTeamsStoredUnderOneNameRefuseTheLeagueNamingBoth) {
    TLangMgr english;
    english.LoadLanguageLibrary(library("brezolen"));
    // "FC 😀" and the bytes "FC" are both stored as "FC" and refuse the league; the two teams given
    // "Ajax" as the same text do not, nor does a stadium named "FC", as it is no team.
    TImportedTexts rule;
    rule.Take({Kind::Team, 1}, QStringLiteral("FC 😀"));
    rule.Take({Kind::Team, 2}, QStringLiteral("Ajax"));
    rule.Take({Kind::Stadium, 2}, QStringLiteral("FC"));
    rule.TakeBytes({Kind::Team, 3}, "FC");
    rule.Take({Kind::Team, 4}, QStringLiteral("Ajax"));
    EXPECT_TRUE(rule.Refused());
    EXPECT_EQ(rule.Refusal(english),
              QStringLiteral("The league was not imported and nothing was written.\n"
                             "These teams' different names would be stored as one name, and the "
                             "league could not tell the teams apart:\n"
                             "Team 1: \"FC 😀\" and Team 3: \"FC\", both stored as \"FC\""));
    // Texts kept whole and texts kept in part meet alike; a cleared rule
    // forgets the teams of the last import.
    rule.Clear();
    // "FC\x81" loses its undefined byte and "FC 🎉" its emoji, both ending as "FC"; the team of "⚽"
    // alone has no letter left, and its section comes first, heading and line, before the clash
    // heading and its pair.
    rule.TakeBytes({Kind::Team, 1}, "FC\x81");
    rule.Take({Kind::Team, 2}, QStringLiteral("FC 🎉"));
    rule.Take({Kind::Team, 3}, QStringLiteral("⚽"));
    const QStringList lines = rule.Refusal(english).split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("Team 3: \"⚽\" (characters: ⚽)"));
    EXPECT_EQ(lines[3], QStringLiteral("Team 1: \"FC\\x81\" and Team 2: \"FC 🎉\", both stored as "
                                       "\"FC\""));
    // After Clear a lone "FC" has no earlier team to clash with.
    rule.Clear();
    rule.Take({Kind::Team, 1}, QStringLiteral("FC 🎉"));
    EXPECT_FALSE(rule.Refused());
}

// A text read loses the blanks around it, also those a cut to its field or
// the characters left out leave; a country, league or team name of blanks
// alone refuses the league, unless the user typed a name in its place.
TEST(ImportedTexts, ANameIsStoredWithoutTheBlanksAroundItAndNoneIsEmpty) {
    // Rows of field, bytes, stored bytes and refusal: blanks inside a name stay, and the
    // non-breaking space 0xA0 counts as a blank.
    TLangMgr english;
    english.LoadLanguageLibrary(library("brezolen"));
    const struct {
        TImportedTexts::Field field;
        std::string bytes;
        std::string stored;
        bool refused;
    } texts[] = {
        {{Kind::League}, "  Super League", "Super League", false},
        {{Kind::Team, 1}, "Olympiakos \t", "Olympiakos", false},
        {{Kind::Team, 1}, "AEK  Athens", "AEK  Athens", false},
        // Cut to its 19 characters, the name would end in a blank.
        {{Kind::Team, 1}, "Olympiakos Piraeus FC", "Olympiakos Piraeus", false},
        {{Kind::Country}, "   ", "", true},
        {{Kind::League}, "\xa0\t", "", true},
        {{Kind::Team, 2}, " \x81 ", "", true},
        // A league goes without a player's name or a stadium's.
        {{Kind::Player, 1, 1}, "  ", "", false},
        {{Kind::Stadium, 1}, " ", "", false},
    };
    // Each row on its own rule, so only that row's text can refuse.
    for (const auto& c : texts) {
        TImportedTexts rule;
        EXPECT_EQ(rule.TakeBytes(c.field, c.bytes), c.stored) << c.bytes;
        EXPECT_EQ(rule.Refused(), c.refused) << c.bytes;
    }
    // The emoji is left out first, then the blank it leaves in front is trimmed.
    EXPECT_EQ(TImportedTexts().Take({Kind::League}, QStringLiteral("⚽ Super League ")),
              "Super League");
    // The country holds a name, while the blank league and team 4 refuse the league; the box
    // quotes them as read, tab included.
    TImportedTexts rule;
    rule.Take({Kind::Country}, QStringLiteral("Hellas"));
    rule.Take({Kind::League}, QStringLiteral("  "));
    rule.TakeBytes({Kind::Team, 4}, " \t ");
    EXPECT_TRUE(rule.Refused());
    EXPECT_EQ(rule.Refusal(english),
              QStringLiteral("The league was not imported and nothing was written.\n"
                             "These names are empty once the blanks before and after them are "
                             "left out, and a league cannot go without them:\n"
                             "League: \"  \"\n"
                             "Team 4: \" \t \""));
    // Replaced marks both fields as filled by the user, which lifts the refusal.
    rule.Replaced({Kind::League});
    rule.Replaced({Kind::Team, 4});
    EXPECT_FALSE(rule.Refused());
}

} // namespace
