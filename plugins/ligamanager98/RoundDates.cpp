#include "RoundDates.h"

#include "DottedDate.h"
#include "Lm98Keys.h"

#include "IniFile.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace ligamanager98 {

namespace {

// The most characters a damage may have changed in a date the export wrote.
constexpr int changedCharacters = 3;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An integer, with or without a sign, as a team or goal key holds it.
bool isNumber(const QByteArray& value) {
    bool read = false;
    value.toLongLong(&read, 10);
    return read;
}

// The game 1..matches whose row key (its number written without leading
// zeros) `folded` is; 0 for any other key.
int rowGame(const QString& folded, int matches) {
    static const QString rowKeys[] = {keys::homeTeam(0), keys::awayTeam(0), keys::homeGoals(0),
                                      keys::awayGoals(0), keys::note(0)};
    const QString number = folded.mid(2);
    bool read = false;
    const int game = number.toInt(&read, 10);
    if (!read || game < 1 || game > matches || number != QString::number(game))
        return 0;
    for (const QString& key : rowKeys)
        if (folded.left(2) == key.left(2).toCaseFolded())
            return game;
    return 0;
}

bool isNoteKey(const QString& folded) {
    return folded.startsWith(keys::note(0).left(2).toCaseFolded());
}

// A date written as the export writes one, of digits and dots alone, and a
// day of the calendar: the reading of a date takes a number with blanks
// around it too, which no export writes, and stores a day the calendar
// lacks ("02.18.2015") as none.
bool writtenDate(const QString& text) {
    if (!IsDottedDate(text) ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || c == u'.'; }))
        return false;
    const TDottedDate date = ParseDottedDate(text, 0);
    return QDate(date.year, date.month, date.day).isValid();
}

// A note that is no date but a date the export wrote ("07.01.1973") with a
// few characters changed, or with the next line joined after it: no note a
// user wrote.
bool damagedDate(const QString& note) {
    if (writtenDate(note))
        return false;
    static const QString shape = QStringLiteral("00.00.0000");
    int changed = 0;
    for (qsizetype at = 0; at < shape.size(); ++at) {
        const QChar c = at < note.size() ? note[at] : QChar();
        changed += shape[at] == u'.' ? c != u'.' : !isDigit(c);
    }
    return changed <= changedCharacters;
}

// A value holding the line after it, its line end lost, where that line was
// no date's: a team or goal key of a game and a number.
bool teamOrGoalLineJoined(const QByteArray& value, int matches) {
    static const QRegularExpression joined(
        QStringLiteral("(?:%1|%2|%3|%4)([1-9][0-9]*)=[-+]?[0-9]+$")
            .arg(keys::homeTeam(0).left(2), keys::awayTeam(0).left(2), keys::homeGoals(0).left(2),
                 keys::awayGoals(0).left(2)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = joined.match(QString::fromLatin1(value));
    return match.hasMatch() && match.captured(1).toInt() <= matches;
}

} // namespace

std::vector<bool> UnprovenDates(const platform::IniFile& ini, const QString& section, int matches) {
    std::map<QString, int> standing;
    // The notes standing elsewhere than after their game's other keys, as
    // the export writes them: another game's key a damage turned into theirs.
    std::vector<bool> misplaced(std::size_t(matches) + 1, false);
    int lastGame = 0;
    bool lineTaken = ini.unreadableLines(section) > 0;
    // Once a key stands twice, the lines after it may be another round's,
    // whose header a damage took: their notes are no dates of this round.
    bool repeated = false;
    for (const auto& [key, value] : ini.entries(section)) {
        const QString folded = QString::fromLatin1(key).toCaseFolded();
        const int game = rowGame(folded, matches);
        const bool roundKey = game > 0 || folded == keys::firstDate.toCaseFolded() ||
                              folded == keys::secondDate.toCaseFolded();
        const bool twice = ++standing[folded] > 1;
        repeated = repeated || twice;
        const bool joined = value.contains('=') && !teamOrGoalLineJoined(value, matches);
        const bool note = game > 0 && isNoteKey(folded);
        const bool noteElsewhere = note && game != lastGame;
        misplaced[std::size_t(game)] =
            misplaced[std::size_t(game)] || noteElsewhere || (note && repeated);
        lastGame = game > 0 ? game : lastGame;
        lineTaken =
            lineTaken || twice || joined || noteElsewhere || (!roundKey && !isNumber(value));
    }
    const bool roundDateReads = !ini.hasKey(section, keys::secondDate) ||
                                writtenDate(ini.readString(section, keys::secondDate));
    std::vector<bool> unproven;
    for (int game = 1; game <= matches; ++game) {
        const QString noteKey = keys::note(game);
        const QString note = ini.readString(section, noteKey);
        if (standing[noteKey.toCaseFolded()] > 1 || misplaced[std::size_t(game)] ||
            damagedDate(note))
            unproven.push_back(true);
        else
            unproven.push_back(!writtenDate(note) && (lineTaken || !roundDateReads));
    }
    return unproven;
}

} // namespace ligamanager98
