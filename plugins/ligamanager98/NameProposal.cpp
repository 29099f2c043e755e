/*
 * Splits a league file's Name into country, league and the two years of the season, and builds the
 * Name text back from those values. The split is by position: first space, then the last ten
 * characters.
 */
#include "NameProposal.h"

#include "CodePage.h"

namespace ligamanager98 {

namespace {

// " 2001/2002": the space before the years and the season's nine characters.
constexpr qsizetype seasonLength = 10;
constexpr qsizetype yearsLength = 9;

} // namespace

plugin::TLeagueNameValues ProposeLeagueName(const QByteArray& name) {
    plugin::TLeagueNameValues proposal;
    const qsizetype space = name.indexOf(' ');
    // When no space exists (-1) or the name starts with a space (0), the proposal stays empty.
    if (space < 1)
        return proposal;
    proposal.country = name.left(space).toStdString();
    const QByteArray rest = name.mid(space + 1);
    // "Italia Serie A 2001/2002" leaves the rest "Serie A 2001/2002" (17 characters), so the
    // league is "Serie A" and the years are "2001/2002".
    if (rest.size() <= seasonLength)
        return proposal;
    proposal.league = rest.left(rest.size() - seasonLength).toStdString();
    const QByteArray years = rest.right(yearsLength);
    bool firstOk = false, secondOk = false;
    const uint first = years.left(4).toUInt(&firstOk);
    // The second year starts after the separator at index 4, which is not checked. Years that fail
    // to read leave both years at their defaults.
    const uint second = years.mid(5, 4).toUInt(&secondOk);
    if (firstOk && secondOk && first <= 65535 && second <= 65535) {
        proposal.firstYear = static_cast<std::uint16_t>(first);
        proposal.secondYear = static_cast<std::uint16_t>(second);
    }
    return proposal;
}

QString LeagueNameText(const plugin::TLeagueNameValues& league) {
    return QStringLiteral("%1 %2 %3/%4")
        .arg(platform::fromAnsi(league.country), platform::fromAnsi(league.league),
             QString::number(league.firstYear), QString::number(league.secondYear));
}

} // namespace ligamanager98
