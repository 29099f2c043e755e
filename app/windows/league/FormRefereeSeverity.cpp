/*
 * Lists per-referee values as totals or per-game averages, drawn on the canvas or saved as text or
 * HTML. The constructor only builds the two-item popup menu. SetTable then picks the table,
 * computes referees_ from the league and sorts, and it must come before any drawing. order_ holds
 * the referee indices in display order and Columns gives the value codes shown, and every output
 * walks the two in the same way. Toggling either menu option re-sorts and lays the window out
 * again.
 */
#include "FormRefereeSeverity.h"

#include "binding/Language.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
constexpr int sortedText = 24500;
constexpr int averageText = 24501;
constexpr int firstTitleText = 24550;
constexpr int nameText = 24570;
constexpr int firstColumnText = 24571; // the titles of values 1 to 5
constexpr std::uint32_t firstHelpTopic = 2023;
// There are tables 1 to 5; any other number becomes table 1.
constexpr int tables = 5;
// The HTML classes: the name's title and cell, then each value's.
constexpr const char* refereeClasses[] = {
    "clsNameTitle",        "clsName",        "clsSeverityTitle", "clsSeverity",
    "clsYellowCardsTitle", "clsYellowCards", "clsRedCardsTitle", "clsRedCards",
    "clsPenaltiesTitle",   "clsPenalties",   "clsDaysTitle",     "clsDays",
};
} // namespace

TFormRefereeSeverity::TFormRefereeSeverity(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    menu.BeginBuild();
    // Both items route to MenuItemClick with their own id.
    menu.AddItem(
        0, SortedItem, [this](QAction*) { MenuItemClick(SortedItem); }, 0, 0, sortedText);
    menu.AddItem(
        0, AverageItem, [this](QAction*) { MenuItemClick(AverageItem); }, 0, 0, averageText);
    menu.EndBuild();
}

void TFormRefereeSeverity::SetTable(int table, bool average, bool sorted) {
    // An out-of-range table falls back to 1, which keeps the title and help offsets in range.
    table_ = table >= 1 && table <= tables ? table : 1;
    average_ = average;
    sorted_ = sorted;
    HelpTopic = firstHelpTopic + std::uint32_t(table_ - 1);
    LoadLeagueInfo();
    // referees_ is computed only when a league is open; the sort and FinishCreate run either way.
    if (const TLeagueDataExpanded* league = League())
        referees_.Compute(*league, LastPlayedDay);
    SortReferees();
    FinishCreate();
}

std::vector<int> TFormRefereeSeverity::Columns() const {
    std::vector<int> columns;
    // Table 1 shows four values. Tables 2 to 5 show the single value table_ - 1, so table 3 shows
    // value 2. Totals add the games column and averages leave it out.
    if (table_ == 1)
        columns = {TRefereeSeverity::Cards, TRefereeSeverity::Yellow, TRefereeSeverity::Red,
                   TRefereeSeverity::Penalties};
    else
        columns = {table_ - 1};
    if (!average_)
        columns.push_back(TRefereeSeverity::Games);
    return columns;
}

QString TFormRefereeSeverity::ValueText(int referee, int value) const {
    // Totals print as integers and averages with two decimals.
    if (!average_)
        return QString::number(referees_.ValueOf(referee, value));
    return Language().FormatRealTrimmed(5, 2, referees_.AverageOf(referee, value));
}

void TFormRefereeSeverity::SortReferees() {
    // The sort key is the first value for table 1 and the table's own value for the others; the
    // averages option is passed too.
    order_ =
        referees_.RowOrder(table_ == 1 ? TRefereeSeverity::Cards : table_ - 1, sorted_, average_);
}

QString TFormRefereeSeverity::Titre_Fenetre() const {
    return Language().GetString(firstTitleText + table_ - 1) + LeagueSuffix();
}

void TFormRefereeSeverity::UpdatePopupChecks() {
    // The menu may not exist, so nothing is checked in that case.
    if (!PopupMenu())
        return;
    PopupMenu()->SetChecked(SortedItem, sorted_);
    PopupMenu()->SetChecked(AverageItem, average_);
}

void TFormRefereeSeverity::MenuItemClick(std::int32_t item) {
    // Any item other than SortedItem toggles the average option.
    bool& option = item == SortedItem ? sorted_ : average_;
    option = !option;
    UpdatePopupChecks();
    // Re-sorting follows either toggle because RowOrder depends on both options.
    SortReferees();
    Relayout();
}

void TFormRefereeSeverity::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const int lh = LineHeight();
    const TLanguage& language = Language();
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(true, false, false, false);
    CanvasTextOut(canvas, x, y, language.GetString(nameText));
    int width = CanvasTextWidth(canvas, language.GetString(nameText));
    canvas.SetFontStyle(false, false, false, false);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const QString name = TLanguage::AnsiToWide(referees_.Name(order_[i]));
        CanvasTextOut(canvas, x, y + int(i + 1) * lh, name);
        width = std::max(width, CanvasTextWidth(canvas, name));
    }
    // Columns are separated by twice the width of two spaces in the plain font.
    const int gap = 2 * CanvasTextWidth(canvas, QStringLiteral("  "));
    for (int value : Columns()) {
        // Each column starts after the previous column's widest text plus the gap.
        x += width + gap;
        const QString title = language.GetString(firstColumnText + value - 1);
        canvas.SetFontStyle(true, false, false, false);
        CanvasTextOut(canvas, x, y, title);
        width = CanvasTextWidth(canvas, title);
        canvas.SetFontStyle(false, false, false, false);
        // The width covers the title and every value, so right-aligning at x + width lines the
        // numbers up.
        for (int referee : order_)
            width = std::max(width, CanvasTextWidth(canvas, ValueText(referee, value)));
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        for (std::size_t i = 0; i < order_.size(); ++i)
            CanvasTextOut(canvas, x + width, y + int(i + 1) * lh, ValueText(order_[i], value));
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    }
    // y moves past the header row, the referee rows and one blank line.
    y += int(order_.size() + 2) * lh;
    // x + width is the right edge of the last column.
    ExtendContent(x + width, y);
    EndPage(canvas, x, y);
}

void TFormRefereeSeverity::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    const TLanguage& language = Language();
    // Widths are counted as the length of EncodeText's result, so padding matches what the file
    // holds.
    const auto length = [this](const QString& text) { return int(EncodeText(text).size()); };
    // The padding never goes negative: text wider than its column gets no padding.
    const auto pad = [](int width, int used) { return QString(std::max(0, width - used), ' '); };
    const QString name = language.GetString(nameText);
    int nameWidth = length(name);
    for (int referee : order_)
        nameWidth = std::max(nameWidth, length(TLanguage::AnsiToWide(referees_.Name(referee))));
    const std::vector<int> columns = Columns();
    std::vector<int> widths;
    QString header = name + pad(nameWidth, length(name)) + QStringLiteral("  ");
    for (int value : columns) {
        const QString title = language.GetString(firstColumnText + value - 1);
        int width = length(title);
        for (int referee : order_)
            width = std::max(width, length(ValueText(referee, value)));
        widths.push_back(width);
        // Titles are left aligned with padding after them. Values are right aligned with padding
        // before them, so width 5 and value "12" give three spaces then "12". Both add two spaces,
        // so rows match the header.
        header += title + QStringLiteral("  ") + pad(width, length(title));
    }
    WriteTextLine(header);
    for (int referee : order_) {
        const QString text = TLanguage::AnsiToWide(referees_.Name(referee));
        QString line = text + pad(nameWidth, length(text)) + QStringLiteral("  ");
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QString value = ValueText(referee, columns[c]);
            line += pad(widths[c], length(value)) + value + QStringLiteral("  ");
        }
        WriteTextLine(line);
    }
    EndTextFile();
}

void TFormRefereeSeverity::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    for (const char* name : refereeClasses)
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    const TLanguage& language = Language();
    const auto cell = [this](int position, const std::string& text) {
        // HTMLClass indices follow refereeClasses: 0 and 1 are the name's title and cell, and
        // 2*value and 2*value+1 are each value's. Example: value 3 uses classes 6 and 7.
        return "<td " + HTMLClass(std::size_t(position)) + ">&nbsp;" + text + "&nbsp;</td>";
    };
    const std::vector<int> columns = Columns();
    std::string html = TableTag() + "<tr>" + cell(0, EncodeHTML(language.GetString(nameText)));
    for (int value : columns)
        html += cell(2 * value, EncodeHTML(language.GetString(firstColumnText + value - 1)));
    html += "</tr>";
    for (int referee : order_) {
        html += "<tr>" + cell(1, EncodeHTML(TLanguage::AnsiToWide(referees_.Name(referee))));
        for (int value : columns)
            html += cell(2 * value + 1, EncodeHTML(ValueText(referee, value)));
        html += "</tr>";
    }
    WriteOutput(html + "</table>");
    EndHTMLFile();
}

TFormMDITmpl* CreateRefereesWindow(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TFormRefereeSeverity(services);
    const auto& p = parameters.values;
    // P1 is the table, P2 equal to 1 turns on averages and P3 equal to 1 turns on sorting; any
    // other value means off.
    window->SetTable(p[0], p[1] == 1, p[2] == 1);
    return window;
}
