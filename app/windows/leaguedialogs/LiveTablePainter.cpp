/*
 * Draws the live table column by column in the order the language gives, and measures it. Each
 * column is as wide as the widest of its header and its values, in the font each line uses, so a
 * call with draw off yields the same total width without painting. Lines follow the ranking of
 * TLiveTable, with one header line above place 1. Rows are looked up by team number. A line's
 * colour comes from ZoneColour, which sizes the zones from the league's qualification and barrage
 * counts and takes its colours from the program settings.
 */
#include "LiveTablePainter.h"

#include "binding/Language.h"
#include "binding/LeagueTableColumn.h"
#include "binding/PrmSoftware.h"
#include "LiveTable.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Text number of a column's header, or 0 for any other column. PaintColumns draws nothing for such
// a column unless it is the rank or team column.
std::int32_t HeaderText(std::uint8_t column) {
    switch (column) {
    case PlayedColumn:
        return 16302;
    case WonColumn:
        return 16303;
    case DrawnColumn:
        return 16304;
    case LostColumn:
        return 16305;
    case GoalsForColumn:
        return 16307;
    case GoalsAgainstColumn:
        return 16308;
    case GoalDifferenceColumn:
        return 16309;
    case PointsColumn:
        return 16301;
    default:
        return 0;
    }
}

// Text of one cell; any column not listed, points included, shows the points. The goal difference
// carries an explicit sign: 5 for and 2 against gives +3, 2 for and 5 against gives -3, and equal
// goals give 0.
QString Value(std::uint8_t column, const TStandingsRow& row) {
    switch (column) {
    case PlayedColumn:
        return QString::number(row.played);
    case WonColumn:
        return QString::number(row.won);
    case DrawnColumn:
        return QString::number(row.drawn);
    case LostColumn:
        return QString::number(row.Lost());
    case GoalsForColumn:
        return QString::number(row.goalsFor);
    case GoalsAgainstColumn:
        return QString::number(row.goalsAgainst);
    case GoalDifferenceColumn: {
        const int difference = row.goalsFor - row.goalsAgainst;
        const QString sign = difference > 0   ? QStringLiteral("+")
                             : difference < 0 ? QStringLiteral("-")
                                              : QString();
        return sign + QString::number(std::abs(difference));
    }
    default:
        return QString::number(row.points);
    }
}

// The zone colours of the settings' group 2.
constexpr int zoneColourGroup = 2;
// Item numbers of the zone colours within the settings group; ZoneColour uses 0 for a place in no
// zone.
enum ZoneItem : int {
    C1Zone = 7,
    C3Zone = 8,
    IntertotoZone = 9,
    PromotedZone = 10,
    RelegationPlayOffZone = 11,
    PromotionPlayOffZone = 12,
    RelegatedZone = 13,
};

// Room for the language's column order; the count it reports is clamped to this before use.
constexpr int columnOrderRoom = 256;

} // namespace

TLiveTablePainter::TLiveTablePainter(TLeagueDataExpanded& league, const TLanguage& language,
                                     Blazon blazon)
    : league_(league), language_(language), blazon_(std::move(blazon)) {}

// Zones are tested top first, so a place that fits both a top zone and a bottom zone in a small
// league gets the top one. A first league uses qualifications 1 to 3 at the top; any other league
// uses qualification 4 and barrage 1. Both use qualification 5 and barrage 2 at the bottom.
// Example: a first league of 20 teams with q1 = 3, q2 = 2, q3 = 1, q5 = 3, b2 = 1. Place 4 is C3
// (4 <= 5), 18 is relegated (18 > 17), 17 is relegation play-off (17 > 16) and 10 is in no zone.
QColor TLiveTablePainter::ZoneColour(int place) const {
    // Calls one of the league's count getters through a member pointer and turns the result into
    // an int.
    const auto count = [this](auto get, int zone) { return int((league_.*get)(zone)); };
    const int q1 = count(&TLeagueData::GetNumberTeamsQualification, 1);
    const int q2 = count(&TLeagueData::GetNumberTeamsQualification, 2);
    const int q3 = count(&TLeagueData::GetNumberTeamsQualification, 3);
    const int q4 = count(&TLeagueData::GetNumberTeamsQualification, 4);
    const int q5 = count(&TLeagueData::GetNumberTeamsQualification, 5);
    const int b1 = count(&TLeagueData::GetNumberTeamsBarrage, 1);
    const int b2 = count(&TLeagueData::GetNumberTeamsBarrage, 2);
    const bool first = league_.IsFirstLeague();
    const int teams = league_.GetTeamsCount();
    int item = 0;
    if (first && place <= q1)
        item = C1Zone;
    else if (!first && place <= q4)
        item = PromotedZone;
    else if (first && place <= q1 + q2)
        item = C3Zone;
    else if (first && place <= q1 + q2 + q3)
        item = IntertotoZone;
    else if (!first && place <= q4 + b1)
        item = PromotionPlayOffZone;
    else if (place > teams - q5)
        item = RelegatedZone;
    else if (place > teams - q5 - b2)
        item = RelegationPlayOffZone;
    // A line in no zone, or any line when the program settings are absent, is black.
    const TPrmSoftware* settings = globalSettings();
    if (item == 0 || !settings)
        return Qt::black;
    return ColorRefToQColor(settings->GetColor(zoneColourGroup, item));
}

// Lays out the columns left to right, starting at x = 2 * gap, each followed by 2 * gap, and
// returns the x after the last one, trailing gap included. Two columns 30 and 40 wide with a gap
// of 4 end at 8 + 38 + 48 = 94.
int TLiveTablePainter::PaintColumns(QPainter& painter, const TLiveTable& table, bool draw) const {
    const QFont normal = painter.font();
    QFont bold = normal;
    bold.setBold(true);
    const int lineHeight = QFontMetrics(normal).height();
    const int gap = QFontMetrics(normal).horizontalAdvance(QLatin1Char(' '));
    const TTeamOrder& order = table.Order();
    const int teams = int(order.size());
    const int loved = league_.GetLovedTeam();

    // Calls paint(place, team) for every shown line of the table.
    const auto forEachLine = [&](const auto& paint) {
        for (int place = 1; place <= teams; ++place) {
            const int team = order[std::size_t(place - 1)];
            // Only teams whose state is none are drawn or measured. A team in any other state
            // leaves its place blank but still takes its line, because a line's position comes
            // from the place.
            if (league_.GetTeamState(team).IsNone())
                paint(place, team);
        }
    };
    // Bold for the favourite team, pen in the colour of the place's zone.
    const auto setTeamStyle = [&](int place, int team) {
        painter.setFont(team == loved ? bold : normal);
        painter.setPen(ZoneColour(place));
    };
    const auto lineRect = [&](int x, int width, int place) {
        return QRect(x, (place + 1) * lineHeight, width, lineHeight);
    };

    std::int32_t count = 0;
    std::array<std::uint8_t, columnOrderRoom> columns{};
    language_.GetLeagueTableOrder(count, columns.data());
    // The blazon column appears only if at least one team of the league, shown or not, has a
    // blazon.
    const bool anyBlazon = [&] {
        for (int team = 1; team <= league_.GetTeamsCount(); ++team)
            if (!blazon_(team).isNull())
                return true;
        return false;
    }();

    int x = 2 * gap;
    const auto nextColumn = [&](int width) { x += width + 2 * gap; };
    for (int index = 0; index < std::clamp(count, 0, columnOrderRoom); ++index) {
        const std::uint8_t column = columns[std::size_t(index)];
        if (column == RankColumn) {
            const auto text = [](int place) { return QStringLiteral("%1.").arg(place); };
            // Width of the highest place's label, such as "20." for 20 teams; all labels are
            // right-aligned to it, in bold black, with no header.
            const int width = QFontMetrics(bold).horizontalAdvance(text(teams));
            if (draw) {
                painter.setFont(bold);
                painter.setPen(Qt::black);
                forEachLine([&](int place, int) {
                    painter.drawText(lineRect(x, width, place), Qt::AlignRight, text(place));
                });
            }
            nextColumn(width);
        } else if (column == TeamColumn) {
            if (anyBlazon) {
                int width = 0;
                forEachLine([&](int, int team) {
                    // The blazon column is as wide as the widest first listed size among the shown
                    // teams' icons.
                    const QList<QSize> sizes = blazon_(team).availableSizes();
                    if (!sizes.isEmpty())
                        width = std::max(width, sizes.first().width());
                });
                if (draw)
                    forEachLine([&](int place, int team) {
                        // Each blazon is drawn at its first available size at the top left of its
                        // line; a team without one leaves the cell empty.
                        const QIcon icon = blazon_(team);
                        if (!icon.isNull())
                            painter.drawPixmap(lineRect(x, width, place).topLeft(),
                                               icon.pixmap(icon.availableSizes().first()));
                    });
                nextColumn(width);
            }
            // Team names come from the league as narrow text and are widened for display.
            const auto name = [this](int team) {
                std::string text;
                league_.GetTeamName(std::uint8_t(team), text);
                return TLanguage::AnsiToWide(text);
            };
            int width = 0;
            forEachLine([&](int, int team) {
                width = std::max(
                    width,
                    QFontMetrics(team == loved ? bold : normal).horizontalAdvance(name(team)));
            });
            if (draw)
                forEachLine([&](int place, int team) {
                    setTeamStyle(place, team);
                    painter.drawText(lineRect(x, width, place), Qt::AlignLeft, name(team));
                });
            nextColumn(width);
        } else if (const std::int32_t header = HeaderText(column)) {
            const QString title = language_.GetString(header);
            const auto value = [&](int team) {
                // Rows are indexed by team number minus one, unlike Order, which is indexed by
                // place minus one.
                return Value(column, table.Rows()[std::size_t(team - 1)]);
            };
            // At least as wide as its bold title, and wider if any shown value needs it.
            int width = QFontMetrics(bold).horizontalAdvance(title);
            forEachLine([&](int, int team) {
                width = std::max(
                    width,
                    QFontMetrics(team == loved ? bold : normal).horizontalAdvance(value(team)));
            });
            if (draw) {
                painter.setFont(bold);
                painter.setPen(Qt::black);
                painter.drawText(QRect(x, lineHeight, width, lineHeight), Qt::AlignHCenter, title);
                forEachLine([&](int place, int team) {
                    setTeamStyle(place, team);
                    painter.drawText(lineRect(x, width, place), Qt::AlignRight, value(team));
                });
            }
            nextColumn(width);
        }
    }
    // Restores the painter's font as it was found; the pen keeps whatever the last line set.
    painter.setFont(normal);
    return x;
}
