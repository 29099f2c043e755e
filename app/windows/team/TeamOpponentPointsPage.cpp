/*
 * Builds one row per opponent from the window's team order and the team's statistics, then renders
 * those rows three ways: painted as columns of blazon, name, points and share, written as an HTML
 * table, and written as aligned text. Rows() is the single source for all three, so a change to
 * which opponents appear or how their state is chosen shows in every output. Each row is either a
 * points row, with won, at stake and a formatted share, or carries a state whose text is looked up
 * among consecutive language texts.
 */
#include "TeamOpponentPointsPage.h"

#include "binding/Language.h"
#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
// First of three consecutive texts, in the order of State after Points: expelled, withdrawal, not
// played.
constexpr int expelledText = 30500;
// Colour indices handed to the window's ResultColor: the win colour marks a row where every point
// at stake was won, the loss colour one where none was.
constexpr int winColour = 4;
constexpr int lossColour = 6;
} // namespace

std::vector<TTeamOpponentPointsPage::Row> TTeamOpponentPointsPage::Rows() const {
    const TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    std::vector<Row> rows;
    // Venue 1 to 3 becomes OpponentPoints index 0 to 2.
    const auto v = std::size_t(Venue() - 1);
    // TeamOrder is read from index 1, so entry 0 is never used; the loop stops at T positions or
    // at the end of the order, whichever comes first.
    for (int position = 1; position <= s.T && position < int(w.TeamOrder.size()); ++position) {
        const int team = w.TeamOrder[std::size_t(position)];
        // The team itself and any number outside 1..T are skipped, so there are at most T - 1
        // rows.
        if (team == s.Team || team < 1 || team > s.T)
            continue;
        const auto t = std::size_t(team - 1);
        Row row;
        row.team = team;
        row.name = w.TeamName(team);
        // An empty points table for the venue leaves both counts at zero, so the row ends up
        // NotPlayed unless the opponent is expelled or withdrawn.
        row.won = s.OpponentPoints[v].empty() ? 0 : s.OpponentPoints[v][t][0];
        row.atStake = s.OpponentPoints[v].empty() ? 0 : s.OpponentPoints[v][t][1];
        // Expelled wins over withdrawal, and both win over an unplayed opponent; only a row
        // reaching the last branch keeps State::Points and gets a share, and there atStake is
        // above zero. E.g. 4 won of 6 hands 66.666… to the formatter.
        if (s.TeamExcluded[t])
            row.state = State::Expelled;
        else if (s.TeamHasState[t])
            row.state = State::Withdrawal;
        else if (row.atStake == 0)
            row.state = State::NotPlayed;
        else
            row.share = w.Language().FormatRealTrimmed(5, 2, row.won * 100.0 / row.atStake);
        rows.push_back(row);
    }
    return rows;
}

QString TTeamOpponentPointsPage::StateText(State state) const {
    // Expelled maps to expelledText, Withdrawal to the next text and NotPlayed to the one after.
    return Window().Text(expelledText + int(state) - int(State::Expelled));
}

void TTeamOpponentPointsPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = Rows();
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };

    // Each drawn blazon sets the column width to its own width plus a space, so the last one drawn
    // decides it; with none drawn, the names start at the original x.
    int blazonWidth = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QImage blazon;
        if (lh > 2 && w.TeamBlazonBitmap(rows[r].team, Qt::white, blazon, lh - 2, lh - 2)) {
            canvas.Draw(x, rowY(r), blazon);
            blazonWidth = blazon.width() + sw;
            w.TouchCanvas(canvas);
        }
    }
    x += blazonWidth;

    int width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Names are bold, and an expelled opponent's name also gets the fourth style flag.
        canvas.SetFontStyle(true, false, false, rows[r].state == State::Expelled);
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        w.UpdateMaxWidth(canvas, width, rows[r].name);
    }
    canvas.SetFontStyle(false, false, false, false);
    x += 2 * sw + width;

    width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        // State rows show their text in black with the second style flag and get no share.
        if (row.state != State::Points) {
            canvas.SetFontColor(Qt::black);
            canvas.SetFontStyle(false, true, false, false);
            CanvasTextOut(canvas, x, rowY(r), StateText(row.state));
            w.UpdateMaxWidth(canvas, width, StateText(row.state));
            continue;
        }
        canvas.SetFontStyle(false, false, false, false);
        // The won == 0 test comes first, and a points row always has atStake above zero, so the
        // loss and win colours never compete for the same row.
        canvas.SetFontColor(row.won == 0             ? w.ResultColor(lossColour)
                            : row.won == row.atStake ? w.ResultColor(winColour)
                                                     : QColor(Qt::black));
        const QString points = QStringLiteral("%1/%2").arg(row.won).arg(row.atStake);
        CanvasTextOut(canvas, x, rowY(r), points);
        w.UpdateMaxWidth(canvas, width, points);
    }
    canvas.SetFontColor(Qt::black);
    canvas.SetFontStyle(false, false, false, false);
    x += 2 * sw + width;

    width = 0;
    // The share column is right-aligned: x first moves to the right edge of the widest share with
    // its percent sign, then every share is drawn ending at that edge.
    for (const Row& row : rows)
        if (row.state == State::Points)
            w.UpdateMaxWidth(canvas, width, row.share + QLatin1Char('%'));
    x += width;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].state == State::Points)
            CanvasTextOut(canvas, x, rowY(r), rows[r].share + QLatin1Char('%'));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // One blank line is left below the last row.
    y += int(rows.size() + 1) * lh;
    w.ExtendContent(x, y);
}

void TTeamOpponentPointsPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    w.WriteOutput(w.TableTag());
    // The order fixes the indices HTMLClass uses below: 0 expelled name, 1 name, 2 to 4 the points
    // cases, 5 percentage, 6 to 8 the three states.
    AddHTMLClasses({"clsTeamEvicted", "clsTeamName", "clsPointsNone", "clsPointsAll", "clsPoints",
                    "clsPercentage", "clsEvicted", "clsWithdrawal", "clsNotPlayed"});
    for (const Row& row : Rows()) {
        std::string line = "<tr><td " + w.HTMLClass(row.state == State::Expelled ? 0 : 1) +
                           ">&nbsp;" + w.EncodeHTML(row.name) + "&nbsp;</td>";
        if (row.state != State::Points) {
            // 5 + state picks class 6, 7 or 8 for Expelled, Withdrawal and NotPlayed; the empty
            // third cell takes the percentage class.
            line += "<td " + w.HTMLClass(std::size_t(5 + int(row.state))) + ">&nbsp;" +
                    w.EncodeHTML(StateText(row.state)) + "&nbsp;</td><td " + w.HTMLClass(5) +
                    ">&nbsp;</td></tr>";
        } else {
            // The same choice as the painted colour: 2 when none is won, 3 when everything is won,
            // 4 otherwise.
            const std::size_t cls = row.won == 0 ? 2 : row.won == row.atStake ? 3 : 4;
            line += "<td " + w.HTMLClass(cls) + ">&nbsp;" + std::to_string(row.won) + "/" +
                    std::to_string(row.atStake) + "&nbsp;</td><td " + w.HTMLClass(5) + ">&nbsp;" +
                    w.EncodeHTML(row.share) + "%&nbsp;</td></tr>";
        }
        w.WriteOutput(line);
    }
    w.WriteOutput("</table>");
}

void TTeamOpponentPointsPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const std::vector<Row> rows = Rows();
    // Gives the longest text's length in characters, over every row or, with pointsOnly, over the
    // points rows alone.
    const auto widest = [&](auto text, bool pointsOnly) {
        int width = 0;
        for (const Row& row : rows)
            if (!pointsOnly || row.state == State::Points)
                width = std::max(width, int(text(row).size()));
        return std::uint8_t(width);
    };
    const auto won = [](const Row& r) { return QString::number(r.won); };
    const auto stake = [](const Row& r) { return QString::number(r.atStake); };
    const std::uint8_t nameWidth = widest([](const Row& r) { return r.name; }, false);
    const std::uint8_t wonWidth = widest(won, true);
    const std::uint8_t stakeWidth = widest(stake, true);
    const std::uint8_t shareWidth = widest([](const Row& r) { return r.share; }, true);
    for (const Row& row : rows) {
        // Padding goes before the won count and the share and after the stake; a state row ends
        // right after its text.
        QString line = row.name + SpacePadding(nameWidth, row.name) + QLatin1Char(' ');
        if (row.state != State::Points)
            line += StateText(row.state);
        else
            line += SpacePadding(wonWidth, won(row)) + won(row) + QLatin1Char('/') + stake(row) +
                    SpacePadding(stakeWidth, stake(row)) + QLatin1Char(' ') +
                    SpacePadding(shareWidth, row.share) + row.share + QLatin1Char('%');
        w.WriteTextLine(line);
    }
}
