/*
 * Builds the league comparison or single-league summary window and renders it to the canvas, a
 * text file and an HTML page. SetMode must run first. It loads the equivalence file and the
 * settings' compare list, then summarises the open league. In comparison mode it also adds each
 * catalogue league of the same first and last year that IsComparedLeague accepts. DrawPage,
 * SaveAsText and SaveAsHTML then share one grid: labels from the rows table, one column per
 * summary in DisplayOrder, and cells from RowValue. comparison_ limits the grid to the table's
 * first 15 rows; the summary uses all 29.
 */
#include "FormLeagueCompare.h"

#include "binding/GestFlag.h"
#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "CodePage.h"
#include "DicCountry.h"
#include "shell/Application.h"
#include "utilities/PictureFit.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {

constexpr std::uint32_t comparisonHelp = 2058;
constexpr std::uint32_t summaryHelp = 2072;
constexpr int comparisonTitle = 19500;
constexpr int summaryTitle = 19501;
constexpr int notAvailableText = 19549;
// File number handed to the settings' GetFileName to locate the league equivalence file read in
// CollectLeagues.
constexpr int equivalenceFile = 1;
// Colour group in the settings; its entry 1 is the fill colour of shaded rows.
constexpr int shadingGroup = 6;
// The comparison shows only the first 15 entries of rows and the summary all 29, so the comparison
// rows must stay first in the table.
constexpr int comparisonRows = 15;
constexpr int summaryRows = 29;
// Side in pixels of the flag pictures saved for the HTML export, fitted at scale 1.
constexpr int flagExportSize = 16;

// One grid row: the text id of its label, whether its band is shaded, and the HTML class names of
// its label and value cells.
struct RowEntry {
    int label;
    bool shaded;
    const char* labelClass;
    const char* valueClass;
};
// Entry order is the row number used by RowValue's switch. Rows 0-14 are the figures common to
// both modes. Rows 15-26 are the best and worst attacks and defences in groups of three (overall,
// home, away). Rows 27-28 are the most and least attended games.
constexpr RowEntry rows[summaryRows] = {
    {19550, false, "clsGoalsTotalTitle", "clsGoalsTotalValue"},
    {19551, true, "clsGoalsAverageTitle", "clsGoalsAverageValue"},
    {19552, false, "clsGoalsHomeTitle", "clsGoalsHomeValue"},
    {19553, false, "clsGoalsAwayTitle", "clsGoalsAwayValue"},
    {19562, true, "clsGoals1stHalfTitle", "clsGoals1stHalfValue"},
    {19563, true, "clsGoals2ndHalfTitle", "clsGoals2ndHalfValue"},
    {19554, false, "clsWinsHomeTitle", "clsWinsHomeValue"},
    {19555, false, "clsDrawsTitle", "clsDrawsValue"},
    {19556, false, "clsWinsAwayTitle", "clsWinsAwayValue"},
    {19557, true, "clsGamesPlayedTitle", "clsGamesPlayedValue"},
    {19558, true, "clsGamesRemainingTitle", "clsGamesRemainingValue"},
    {19559, false, "clsCardsYellowTitle", "clsCardsYellowValue"},
    {19564, false, "clsCards2xYellowTitle", "clsCards2xYellowValue"},
    {19560, false, "clsCardsRedTitle", "clsCardsRedValue"},
    {19561, false, "clsAttendanceTitle", "clsAttendanceValue"},
    {19565, true, "clsBestAttackTitle", "clsBestAttackValue"},
    {19566, true, "clsBestHomeAttackTitle", "clsBestHomeAttackValue"},
    {19567, true, "clsBestAwayAttackTitle", "clsBestAwayAttackValue"},
    {19568, false, "clsWorstAttackTitle", "clsWorstAttackValue"},
    {19569, false, "clsWorstHomeAttackTitle", "clsWorstHomeAttackValue"},
    {19570, false, "clsWorstAwayAttackTitle", "clsWorstAwayAttackValue"},
    {19571, true, "clsBestDefenseTitle", "clsBestDefenseValue"},
    {19572, true, "clsBestHomeDefenseTitle", "clsBestHomeDefenseValue"},
    {19573, true, "clsBestAwayDefenseTitle", "clsBestAwayDefenseValue"},
    {19574, false, "clsWorstDefenseTitle", "clsWorstDefenseValue"},
    {19575, false, "clsWorstHomeDefenseTitle", "clsWorstHomeDefenseValue"},
    {19576, false, "clsWorstAwayDefenseTitle", "clsWorstAwayDefenseValue"},
    {19577, true, "clsBestAttendedMatchTitle", "clsBestAttendedMatchValue"},
    {19578, true, "clsLeastAttendedMatchTitle", "clsLeastAttendedMatchValue"},
};
// Registered first in SaveAsHTML, so their class indices are 0 to 3, in the country, league, flag,
// blank order that the header rows use.
const char* const headerClasses[] = {"clsTitleCountry", "clsTitleLeague", "clsTitleFlag",
                                     "clsTitleEmpty"};
// The four header classes are registered before any row class, hence the offset 4.
constexpr int firstRowClass = 4; // row r: label 4 + 2r, value 5 + 2r

QString Wide(const std::string& text) {
    return TLanguage::AnsiToWide(text);
}

} // namespace

// Starts with the comparison help topic, which SetMode replaces in summary mode; the window has no
// summaries until SetMode runs.
TFormLeagueCompare::TFormLeagueCompare(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    StyleKind = Kind;
    HelpTopic = comparisonHelp;
    LoadLeagueInfo();
}

// Only 1 selects the comparison; any other value, 0 included, gives the summary. The summaries are
// collected before FinishCreate is called.
void TFormLeagueCompare::SetMode(int mode) {
    comparison_ = mode == 1;
    if (!comparison_)
        HelpTopic = summaryHelp;
    CollectLeagues();
    FinishCreate();
}

// Appends one column's data. Without a flags service the flag stays default-constructed; when
// GetAnimation fails it is reset to a null image, which FlagPicture and AnyFlag read as no flag.
// Compute gets true only in summary mode.
void TFormLeagueCompare::AddSummary(TLeagueDataExpanded& league, const QString& country,
                                    const std::string& name) {
    TLeagueSummary summary;
    summary.leagueName = name;
    summary.country = country;
    if (const TGestFlag* flags = Services().flags)
        if (!flags->GetAnimation(platform::toAnsi(country), 1, summary.flagTransparent,
                                 summary.flag))
            summary.flag = QImage();
    summary.Compute(league, !comparison_);
    summaries_.push_back(std::move(summary));
}

// The open league is added first, so it is always summary 0, which DisplayOrder keeps in front.
// Without an open league nothing is added and every view has no columns.
void TFormLeagueCompare::CollectLeagues() {
    const TPrmSoftwareBase& settings = Settings();
    equivalences_.LoadFromFile(settings.GetFileName(equivalenceFile));
    // Settings entries are numbered from 1; each adds a country and then a league, giving the flat
    // pair list that IsComparedLeague walks.
    for (int n = 1; n <= settings.GetLeagueCompareCount(); ++n) {
        QString country;
        QString league;
        settings.GetLeagueCompare(n, country, league);
        compareList_ << country << league;
    }
    TLeagueDataExpanded* open = League();
    if (!open)
        return;
    AddSummary(*open, TLanguage::AnsiToWide(Country), LeagueName);
    const TGestLeague* catalogue = Services().catalogue;
    // Summary mode shows the open league alone, and without a catalogue there is nothing to
    // compare.
    if (!comparison_ || !catalogue)
        return;
    // Catalogue entries are numbered from 1. Only entries whose first and last years both equal
    // the open league's are taken, that is, the same season.
    for (int entry = 1; entry <= catalogue->GetLeagueCount(); ++entry) {
        if (catalogue->GetEntryYear(entry, true) != FirstYear ||
            catalogue->GetEntryYear(entry, false) != LastYear)
            continue;
        std::string name;
        QString country;
        catalogue->GetEntryLeagueName(entry, name);
        catalogue->GetEntryCountry(entry, false, country);
        if (!IsComparedLeague(country, name))
            continue;
        // Each compared league is opened from its catalogue path only for Compute and released
        // when the iteration ends.
        TLeagueDataExpanded league(catalogue->GetEntryPath(entry));
        AddSummary(league, country, name);
    }
    // The leagues read here published their calendar: the open one's again.
    open->ReloadTeamStates();
}

// Walks compareList_ two entries at a time; n + 1 < size skips a trailing country with no league.
// A pair matches when the country is equal and the league is equal or matches through the
// equivalence file in either direction. The answer depends only on the arguments and summaries_,
// so every matching pair sets the same value; with no matching pair it stays false.
bool TFormLeagueCompare::IsComparedLeague(const QString& country, const std::string& league) const {
    bool answer = false;
    const std::string ownCountry = platform::toAnsi(country);
    for (qsizetype n = 0; n + 1 < compareList_.size(); n += 2) {
        if (compareList_[n] != country)
            continue;
        const std::string listed = platform::toAnsi(compareList_[n + 1]);
        // Example: pair (C, A) with the file renaming A to B in country C accepts league B, and
        // league B being renamed to A accepts it too.
        if (listed != league) {
            std::string renamedListed;
            std::string renamed;
            equivalences_.FindNewLeague(platform::toAnsi(compareList_[n]), listed, renamedListed);
            equivalences_.FindNewLeague(ownCountry, league, renamed);
            if (renamedListed != league && listed != renamed)
                continue;
        }
        // The open league is already summary 0.
        if (country == TLanguage::AnsiToWide(Country) && league == LeagueName)
            continue;
        // False when a summary with this country and league exists, so a league listed twice is
        // added once.
        answer =
            std::none_of(summaries_.begin(), summaries_.end(), [&](const TLeagueSummary& summary) {
                return summary.country == country && summary.leagueName == league;
            });
    }
    return answer;
}

QString TFormLeagueCompare::Titre_Fenetre() const {
    return Language().GetString(comparison_ ? comparisonTitle : summaryTitle) + LeagueSuffix();
}

int TFormLeagueCompare::RowCount() const {
    return comparison_ ? comparisonRows : summaryRows;
}

// Valid for 0 <= row < RowCount(); the row number indexes rows directly.
QString TFormLeagueCompare::RowLabel(int row) const {
    return Language().GetString(rows[row].label);
}

// Joins the names of the extreme's teams and appends its value: teams 3 and 5 with value 42 give
// "name3, name5 (42)". teamNames is indexed by team number, so numbers outside 1..teamCount are
// skipped; with none left, the text is a blank followed by the value.
QString TFormLeagueCompare::TeamList(const TLeagueSummary& summary,
                                     const TLeagueSummaryExtreme& extreme) const {
    QStringList names;
    for (int team : extreme.teams)
        if (team >= 1 && team <= summary.teamCount)
            names << Wide(summary.teamNames[std::size_t(team)]);
    return QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")),
                                         QString::number(extreme.value));
}

// Formats a game as home name, home goals, away goals, away name, then the crowd through
// FormatThousands in brackets, such as "home 2 - 1 away (crowd)". A team number out of range gives
// an empty name.
QString TFormLeagueCompare::GameText(const TLeagueSummary& summary,
                                     const TLeagueSummaryGame& game) const {
    const auto name = [&summary](int team) {
        return team >= 1 && team <= summary.teamCount ? Wide(summary.teamNames[std::size_t(team)])
                                                      : QString();
    };
    return QStringLiteral("%1 %2 - %3 %4 (%5)")
        .arg(name(game.home), QString::number(game.homeGoals), QString::number(game.awayGoals),
             name(game.away), Language().FormatThousands(game.crowd));
}

// Rows 15-26 of a league with no game played give the not-available text, right-aligned. Every
// other row from 15 up is left-aligned, except rows 27-28 when the game is missing. Rates and
// percents use FormatRealTrimmed(5, 2).
QString TFormLeagueCompare::RowValue(const TLeagueSummary& s, int row, bool& left) const {
    const TLanguage& language = Language();
    const QString none = language.GetString(notAvailableText);
    const auto real = [&language](double value) { return language.FormatRealTrimmed(5, 2, value); };
    const auto percent = [&real](double value) { return real(value) + QLatin1Char('%'); };
    // Per-game rate of a count, used by the card rows; a zero count or no games played gives the
    // not-available text.
    const auto average = [&](int count) {
        return count <= 0 || s.played <= 0 ? none : real(double(count) / s.played);
    };
    // The half percents are shares of the goals with a known half, not of totalGoals: 30 and 45
    // give 40% and 60%.
    const int halves = s.firstHalfGoals + s.secondHalfGoals;
    left = false;
    if (row >= comparisonRows && s.played <= 0 && row < 27)
        return none;
    left = row >= comparisonRows;
    switch (row) {
    case 0:
        return s.played <= 0 ? none : language.FormatThousands(s.totalGoals);
    case 1:
        return s.played <= 0 ? none : real(double(s.totalGoals) / s.played);
    case 2:
        return s.played <= 0 ? none : real(double(s.homeGoals) / s.played);
    case 3:
        return s.played <= 0 ? none : real(double(s.awayGoals) / s.played);
    case 4:
        return halves <= 0 ? none : percent(s.firstHalfGoals * 100.0 / halves);
    case 5:
        return halves <= 0 ? none : percent(s.secondHalfGoals * 100.0 / halves);
    case 6:
        return s.played <= 0 ? none : percent(s.homeWins * 100.0 / s.played);
    case 7:
        return s.played <= 0 ? none : percent(s.draws * 100.0 / s.played);
    case 8:
        return s.played <= 0 ? none : percent(s.awayWins * 100.0 / s.played);
    case 9:
        // Share of the season's games already played: 180 of 380 gives 47.37%. A season with no
        // games gives 0% rather than the not-available text.
        return s.seasonGames <= 0 ? QStringLiteral("0%")
                                  : percent(s.played * 100.0 / s.seasonGames);
    case 10:
        return language.FormatThousands(s.remaining);
    case 11:
        return average(s.yellowCards);
    case 12:
        return average(s.secondYellows);
    case 13:
        return average(s.redCards);
    case 14:
        // Average crowd per game that recorded one, divided as integers: 100000 over 3 games gives
        // 33333.
        return s.crowdTotal <= 0 || s.crowdGames <= 0
                   ? none
                   : language.FormatThousands(s.crowdTotal / s.crowdGames);
    case 27:
    case 28: {
        const TLeagueSummaryGame& game = row == 27 ? s.mostAttended : s.leastAttended;
        // A team number below 1 on either side means no such game; the cell then falls back to a
        // right-aligned not-available text.
        if (game.home < 1 || game.away < 1) {
            left = false;
            return none;
        }
        return GameText(s, game);
    }
    // Rows 15-26 split row - 15 into a group of three and a venue. Row 20 gives group 1 and venue
    // 2, so worstAttack[2], matching the table's worst away attack. The extremes array must follow
    // the table's order of groups.
    default: {
        const int venue = (row - comparisonRows) % 3;
        const int group = (row - comparisonRows) / 3;
        const std::array<TLeagueSummaryExtreme, 3>* extremes[] = {&s.bestAttack, &s.worstAttack,
                                                                  &s.bestDefence, &s.worstDefence};
        return TeamList(s, (*extremes[group])[std::size_t(venue)]);
    }
    }
}

// Loads the country dictionary file anew on each call, in the language's encoding, and translates
// the summary's country through it.
QString TFormLeagueCompare::TranslatedCountry(const TLeagueSummary& summary) const {
    TDicCountry dictionary;
    dictionary.LoadFromFile(
        QString::fromStdString(CApplication::CountryDictionaryFileName(Settings(), Language())),
        Language().IsUnicode());
    QString translated;
    dictionary.Translate(summary.country, translated);
    return translated;
}

// Index 0, the open league, stays first. The rest are stable-sorted by translated country,
// ignoring case, so leagues of one country keep their collection order. Example: [open, Spain,
// England] gives [0, 2, 1]. With two summaries or fewer there is nothing to reorder.
std::vector<int> TFormLeagueCompare::DisplayOrder() const {
    std::vector<int> order;
    for (std::size_t n = 0; n < summaries_.size(); ++n)
        order.push_back(int(n));
    if (order.size() > 2) {
        std::vector<QString> countries;
        for (const TLeagueSummary& summary : summaries_)
            countries.push_back(TranslatedCountry(summary));
        std::stable_sort(order.begin() + 1, order.end(), [&countries](int a, int b) {
            return QString::compare(countries[std::size_t(a)], countries[std::size_t(b)],
                                    Qt::CaseInsensitive) < 0;
        });
    }
    return order;
}

// Returns false and leaves bitmap untouched when there is no flag or size is not positive.
bool TFormLeagueCompare::FlagPicture(const TLeagueSummary& summary, QImage& bitmap, int size,
                                     double scale) {
    if (summary.flag.isNull() || size <= 0)
        return false;
    QImage flag = summary.flagTransparent ? summary.flag.convertToFormat(QImage::Format_ARGB32)
                                          : summary.flag;
    // A transparent flag's key colour is read from its top-left pixel. Every pixel of that colour
    // becomes opaque white, so it merges with the white square.
    if (summary.flagTransparent) {
        const QRgb corner = flag.pixel(0, 0);
        for (int y = 0; y < flag.height(); ++y)
            for (int x = 0; x < flag.width(); ++x)
                if (flag.pixel(x, y) == corner)
                    flag.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
    FitGraphicIntoBitmap(flag, bitmap, true, Qt::white, size, size, scale);
    return true;
}

// DrawPage leaves y at the bottom of the grid for EndPage.
void TFormLeagueCompare::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    DrawPage(canvas, x, y);
    EndPage(canvas, x, y);
}

bool TFormLeagueCompare::AnyFlag() const {
    return std::any_of(summaries_.begin(), summaries_.end(),
                       [](const TLeagueSummary& s) { return !s.flag.isNull(); });
}

// Draws the label column, then one column per summary in DisplayOrder. In comparison mode each
// column's header holds the upper-case country, the league, the flag area and a blank line, so the
// rows start 3 lines plus the flag height below the top. The flag height counts whenever any
// league has a flag, which keeps every column's rows aligned. y returns as the lowest bottom.
void TFormLeagueCompare::DrawPage(TCanvas& canvas, int x, int& y) {
    const int lineHeight = LineHeight();
    const int gap = 2 * SpaceWidth;
    const int flagHeight = lineHeight * 3 / 2;
    const bool anyFlag = AnyFlag();
    const std::vector<int> order = DisplayOrder();
    const QColor shading = ColorRefToQColor(Settings().GetColor(shadingGroup, 1));
    const int top = y;
    const int firstRow = top + (comparison_ ? 3 * lineHeight + (anyFlag ? flagHeight : 0) : 0);
    // Fills one shaded band, lineHeight tall, at the given row.
    const auto shade = [&](int left, int width, int rowY) {
        canvas.SetPen(shading);
        canvas.SetBrush(shading);
        canvas.FillRect(QRect(left, rowY, width, lineHeight));
        // The text over it keeps the shading.
        canvas.SetPen(Qt::white);
        canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
    };
    // Labels are bold, and the widest one fixes the label column's width.
    canvas.SetFontStyle(true, false, false, false);
    int labels = 0;
    for (int row = 0; row < RowCount(); ++row)
        labels = std::max(labels, CanvasTextWidth(canvas, RowLabel(row)));
    for (int row = 0; row < RowCount(); ++row) {
        const int rowY = firstRow + row * lineHeight;
        if (rows[row].shaded)
            shade(x, labels + gap, rowY);
        CanvasTextOut(canvas, x, rowY, RowLabel(row));
    }
    x += labels + gap;
    int bottom = firstRow + RowCount() * lineHeight;
    for (std::size_t column = 0; column < order.size(); ++column) {
        const TLeagueSummary& summary = summaries_[std::size_t(order[column])];
        const QString country = TranslatedCountry(summary).toUpper();
        const QString league = Wide(summary.leagueName);
        canvas.SetFontStyle(true, false, false, false);
        // A column is as wide as its widest text: the bold header lines in comparison mode, then
        // the values in the normal font.
        int width = comparison_ ? std::max(CanvasTextWidth(canvas, country),
                                           CanvasTextWidth(canvas, league))
                                : 0;
        canvas.SetFontStyle(false, false, false, false);
        // Values are formatted once, kept with their alignment flag, and reused for drawing once
        // the width is known.
        std::vector<std::pair<QString, bool>> values;
        for (int row = 0; row < RowCount(); ++row) {
            bool left = false;
            values.emplace_back(RowValue(summary, row, left), left);
            width = std::max(width, CanvasTextWidth(canvas, values.back().first));
        }
        y = top;
        if (comparison_) {
            canvas.SetFontStyle(true, false, false, false);
            for (const QString& text : {country, league}) {
                CanvasTextOut(canvas, x + (width - CanvasTextWidth(canvas, text)) / 2, y, text);
                y += lineHeight;
            }
            canvas.SetFontStyle(false, false, false, false);
            QImage flag;
            if (FlagPicture(summary, flag, flagHeight, PrintScale())) {
                canvas.Draw(x + (width - flag.width()) / 2, y, flag);
                TouchCanvas(canvas);
            }
            y += (anyFlag ? flagHeight : 0) + lineHeight;
        }
        const bool last = column + 1 == order.size();
        for (int row = 0; row < RowCount(); ++row) {
            // Bands reach over the gap to the next column so shaded rows run unbroken across the
            // grid, but stop at the last column's edge.
            if (rows[row].shaded)
                shade(x, width + (last ? 0 : gap), y);
            const auto& [text, left] = values[std::size_t(row)];
            // Left-aligned cells start at the column edge; the others are right-aligned to the
            // column width.
            CanvasTextOut(canvas, left ? x : x + width - CanvasTextWidth(canvas, text), y, text);
            y += lineHeight;
        }
        y += lineHeight;
        ExtendContent(x + width, y);
        bottom = std::max(bottom, y);
        x += width + gap;
    }
    // Puts back a solid white brush after the shading's clear one, and reports the tallest
    // column's bottom.
    canvas.SetBrush(Qt::white);
    y = bottom;
}

// Writes the title, then in comparison mode a line of countries and a line of leagues. Each row
// follows on its own line: its label and its values in display order, separated by single spaces
// without padding.
void TFormLeagueCompare::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    const std::vector<int> order = DisplayOrder();
    if (comparison_) {
        QStringList countries;
        QStringList leagues;
        for (int index : order) {
            countries << TranslatedCountry(summaries_[std::size_t(index)]);
            leagues << Wide(summaries_[std::size_t(index)].leagueName);
        }
        WriteTextLine(countries.join(QLatin1Char(' ')));
        WriteTextLine(leagues.join(QLatin1Char(' ')));
    }
    for (int row = 0; row < RowCount(); ++row) {
        QString line = RowLabel(row);
        for (int index : order) {
            bool left = false;
            line += QLatin1Char(' ') + RowValue(summaries_[std::size_t(index)], row, left);
        }
        WriteTextLine(line);
    }
    EndTextFile();
}

// Registers the header classes, then every row's label and value classes, before the file is
// begun. All 29 rows are registered even in comparison mode, so the class indices stay those
// firstRowClass assumes.
void TFormLeagueCompare::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    for (const char* name : headerClasses)
        AddHTMLClass(name);
    for (const RowEntry& row : rows) {
        AddHTMLClass(row.labelClass);
        AddHTMLClass(row.valueClass);
    }
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    // Turns a registered class index into a cell's class attribute.
    const auto cls = [this](int index) { return HTMLClass(std::size_t(index)); };
    const std::vector<int> order = DisplayOrder();
    std::string html = TableTag();
    if (comparison_) {
        // One header row: an empty cell above the labels, then a cell per column built by cell
        // from the summary and the 1-based column number.
        const auto headerRow = [&](int kind, const auto& cell) {
            html += "<tr><td " + cls(kind) + ">&nbsp;</td>";
            for (std::size_t column = 0; column < order.size(); ++column)
                html += "<td " + cls(kind) + ">" +
                        cell(summaries_[std::size_t(order[column])], int(column) + 1) + "</td>";
            html += "</tr>";
        };
        headerRow(0, [this](const TLeagueSummary& s, int) {
            return "&nbsp;" + EncodeHTML(TranslatedCountry(s)) + "&nbsp;";
        });
        headerRow(1, [this](const TLeagueSummary& s, int) {
            return "&nbsp;" + EncodeHTML(Wide(s.leagueName)) + "&nbsp;";
        });
        // The open league's flag too, as the page shows it.
        if (AnyFlag())
            headerRow(2, [&](const TLeagueSummary& s, int column) {
                QImage flag;
                if (!FlagPicture(s, flag, flagExportSize, 1.0))
                    return std::string("&nbsp;");
                // The 1-based column number is passed as the picture's number; an empty returned
                // name means nothing was saved, and the cell stays blank.
                const QString file = SaveHTMLPicture(flag, false, fileName, column);
                if (file.isEmpty())
                    return std::string("&nbsp;");
                return "&nbsp;" +
                       ImageTag(file, flag.width(), flag.height(),
                                EncodeHTML(TranslatedCountry(s))) +
                       "&nbsp;";
            });
        // A blank row of class 3 separates the headers from the figures.
        headerRow(3, [](const TLeagueSummary&, int) { return std::string("&nbsp;"); });
    }
    // Label class 4 + 2r and value class 5 + 2r: row 2 uses classes 8 and 9.
    for (int row = 0; row < RowCount(); ++row) {
        html += "<tr><td " + cls(firstRowClass + 2 * row) + ">&nbsp;" + EncodeHTML(RowLabel(row)) +
                "</td>";
        for (int index : order) {
            bool left = false;
            html += "<td " + cls(firstRowClass + 2 * row + 1) + ">&nbsp;" +
                    EncodeHTML(RowValue(summaries_[std::size_t(index)], row, left)) + "&nbsp;</td>";
        }
        html += "</tr>";
    }
    WriteOutput(html + "</table>");
    EndHTMLFile();
}

// parameters.values[0] is P1; the window is returned with its summaries already collected.
TFormMDITmpl* CreateFormLeagueCompare(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TFormLeagueCompare(services);
    window->SetMode(parameters.values[0]);
    return window;
}
