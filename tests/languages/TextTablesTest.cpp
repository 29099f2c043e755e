#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <set>

namespace {

const char* const otherTables[] = {"brezolgr",   "brezolgren", "brezolesp",
                                   "BrezolPort", "brezolfr",   "brezolde"};

// Number -> text of one source table (escapes kept; they hold no placeholder).
std::map<int, QString> readTable(const char* name) {
    QFile file(QDir(QStringLiteral(LANGUAGE_TEXTS_DIR)).filePath(QString(name) + ".txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    std::map<int, QString> table;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int tab = line.indexOf('\t');
        table[line.left(tab).toInt()] = line.mid(tab + 1);
    }
    return table;
}

// The printf placeholders of a text in order: "%s", "%d", "%5.2f"...; "%%" is none.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("%(%|[-+ #0]*\\d*(?:\\.\\d+)?[a-zA-Z])"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text)) {
        if (match.captured(1) != "%")
            found << match.captured(0);
    }
    return found;
}

TEST(TextTables, PlaceholdersMatchTheEnglishTable) {
    EXPECT_EQ(placeholders("%d%% of %s, %5.2f"), (QStringList{"%d", "%s", "%5.2f"}));
    const auto english = readTable("brezolen");
    for (const char* name : otherTables) {
        for (const auto& [number, text] : readTable(name)) {
            const auto found = english.find(number);
            if (found != english.end()) {
                EXPECT_EQ(placeholders(text), placeholders(found->second)) << name << ' ' << number;
            }
        }
    }
}

TEST(TextTables, AllTablesCarryTheSameNumbers) {
    const auto english = readTable("brezolen");
    for (const char* name : otherTables) {
        const auto table = readTable(name);
        for (const auto& entry : table)
            EXPECT_TRUE(english.count(entry.first))
                << name << " has " << entry.first << ", the English table does not";
        for (const auto& entry : english)
            EXPECT_TRUE(table.count(entry.first))
                << name << " lacks " << entry.first << ", the English table has it";
    }
}

// French names a league "championnat" throughout; "Ligue" stands only in the
// name of the Champions League.
TEST(TextTables, FrenchCallsALeagueChampionnat) {
    const auto english = readTable("brezolen");
    for (const auto& [number, text] : readTable("brezolfr")) {
        const auto found = english.find(number);
        if (found == english.end() || !found->second.contains(u"league", Qt::CaseInsensitive))
            continue;
        QString rest = text;
        rest.remove(QStringLiteral("Ligue des champions"));
        EXPECT_FALSE(rest.contains(u"ligue", Qt::CaseInsensitive))
            << number << ' ' << text.toStdString();
    }
}

// The access key of a text: the character after its first single "&".
QChar accessKey(const QString& text) {
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text[at + 1] != u'&')
            return text[at + 1];
    }
    return {};
}

// An access key is typed with Alt and one key of the language's keyboard: a
// letter its keyboard types only through a dead accent key (every accented
// Greek letter, "á" in Spanish or Portuguese) answers no key at all.
TEST(TextTables, AccessKeysStandOnLettersTypedWithOneKey) {
    EXPECT_EQ(accessKey(QStringLiteral("R&&D &Options")), u'O');
    const std::map<const char*, QString> ownKeys = {{"brezolen", {}},
                                                    {"brezolgr", {}},
                                                    {"brezolgren", {}},
                                                    {"brezolesp", QStringLiteral("ñç")},
                                                    {"BrezolPort", QStringLiteral("ç")},
                                                    {"brezolfr", QStringLiteral("éèàçù")},
                                                    {"brezolde", QStringLiteral("äöü")}};
    for (const auto& [name, own] : ownKeys)
        for (const auto& [number, text] : readTable(name)) {
            const QChar key = accessKey(text).toLower();
            EXPECT_TRUE(key.decomposition().isEmpty() || own.contains(key))
                << name << ' ' << number << ": " << text.toStdString();
        }
}

} // namespace
