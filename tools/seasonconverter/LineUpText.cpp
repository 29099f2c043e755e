/*
 * Parses a line-up text into a side's players, each tagged with the formation line it stands in,
 * from 1 at the goalkeeper. Bracketed substitutions are read recursively and collected in the
 * side's list.
 */
#include "LineUpText.h"

#include "MatchMinute.h"
#include "TextLists.h"

#include <optional>
#include <QRegularExpression>

namespace {

const QString lineSeparator = QStringLiteral(" - ");
const QString playerSeparator = QStringLiteral(",");
const QString captainMark = QStringLiteral("[c]");
// Matches a minute such as 79' or 90+3', then whitespace, then the rest: the player coming on,
// with any nested substitution of their own.
const QRegularExpression substitutionText(QStringLiteral(R"(^(\d+(?:\+\d+)?')\s+(.*)$)"));

// "A [c] (79' B (89' C))": answers A and adds B for A, C for B.
std::optional<QString> ReadPlayer(const QString& text,
                                  std::vector<TSubstitutionEvent>& substitutions) {
    // Only the first bracket counts; the name is whatever precedes it, with the captain mark
    // removed and spaces squeezed.
    const qsizetype open = text.indexOf(QLatin1Char('('));
    QString name = open < 0 ? text : text.left(open);
    name = name.remove(captainMark).simplified();
    if (name.isEmpty())
        return std::nullopt;
    if (open < 0)
        return name;
    if (!text.endsWith(QLatin1Char(')')))
        return std::nullopt;
    // Drops the outer brackets, so "A [c] (79' B (89' C))" is matched as "79' B (89' C)".
    const auto match = substitutionText.match(text.mid(open + 1, text.size() - open - 2).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const auto playerOn = ReadPlayer(match.captured(2).trimmed(), substitutions);
    if (!playerOn)
        return std::nullopt;
    // The nested substitution is pushed first, so in the example C for B comes before B for A.
    substitutions.push_back({*playerOn, name, *ReadMatchMinute(match.captured(1))});
    return name;
}

} // namespace

bool ReadLineUp(const QString& text, TSideEvents& side) {
    const QStringList lines = SplitOutsideBrackets(text.simplified(), lineSeparator);
    side.lines = int(lines.size());
    for (qsizetype line = 0; line < lines.size(); ++line) {
        for (const QString& entry : SplitOutsideBrackets(lines[line], playerSeparator)) {
            const auto player = ReadPlayer(entry, side.substitutions);
            if (!player)
                return false;
            // Only the player read at this level joins the line-up; players coming on appear only
            // in the substitutions.
            side.lineUp.push_back({*player, int(line) + 1});
        }
    }
    return true;
}
