/*
 * Shows one team's players as a table that can be printed on the canvas or saved as text or HTML:
 * a position picture, the name, then the count columns the popup leaves checked. SetTeam builds
 * the TTeamPlayers data and must run before any drawing or saving, since every output reads
 * players_ and order_. The popup holds all view state: column items toggle columns, and a sort
 * submenu picks name, position or one column order with only one choice checked at a time. Each
 * click re-sorts order_, the list of 1-based player numbers, and relays the window out.
 */
#include "FormTeamPlayers.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint32_t helpTopic = 2064;
constexpr int titleText = 62150;
constexpr int nameHeader = 62160; // then goals ... game time (columns 2-10)
constexpr int positionHeader = 62169;
constexpr int positionLetters = 62180; // G, D, M, F
constexpr int sortText = 62190, alphaText = 62191, positionText = 62192;
constexpr int jobBitmaps = 50; // positions 1-4
// Columns 1 (position) and 2 (name) are always shown; only the columns from firstColumn to
// lastColumn can be hidden or sorted on.
constexpr int firstColumn = TTeamPlayers::GoalsColumn, lastColumn = TTeamPlayers::TimeColumn;

// Title and cell classes of columns 1 (job) to 10, in registration order.
const char* const htmlClasses[] = {
    "clsJobTitle",      "clsJob",      "clsNameTitle",        "clsName",
    "clsGoalsTitle",    "clsGoals",    "clsYellowCardsTitle", "clsYellowCards",
    "clsRedCardsTitle", "clsRedCards", "clsPassesTitle",      "clsPasses",
    "clsTitularTitle",  "clsTitular",  "clsSubstituteTitle",  "clsSubstitute",
    "clsNoPlayTitle",   "clsNoPlay",   "clsTimeTitle",        "clsTime"};
// The title class of a column (the cell class follows it).
int TitleClass(int column) {
    // Returns an index into htmlClasses whose next entry is the cell class, e.g. column 2 gives 2
    // (clsNameTitle) and its cells use 3 (clsName); the default case maps StartedColumn to 12 and
    // each later column two entries further, so StartedColumn + 1 gives 14, clsSubstituteTitle.
    switch (column) {
    case 1:
        return 0;
    case 2:
        return 2;
    case TTeamPlayers::GoalsColumn:
        return 4;
    case TTeamPlayers::PassesColumn:
        return 10;
    case TTeamPlayers::YellowCardsColumn:
        return 6;
    case TTeamPlayers::RedCardsColumn:
        return 8;
    default: // started, substitute, not selected, time
        return 12 + 2 * (column - TTeamPlayers::StartedColumn);
    }
}
} // namespace

TFormTeamPlayers::TFormTeamPlayers(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    // BuildPopup sets the default checks that SortPlayers reads later in SetTeam.
    BuildPopup();
    // Without a resource service the four pictures stay null, and the print and HTML code skip
    // null pictures.
    if (const CResource* resource = Services().resource)
        for (int position = 1; position <= 4; ++position)
            resource->LoadBitmapOnColor(jobPictures_[std::size_t(position - 1)],
                                        jobBitmaps + position - 1, Qt::white);
}

TFormTeamPlayers::~TFormTeamPlayers() = default;

void TFormTeamPlayers::BuildPopup() {
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    // Each callback is built per item, so MenuClick receives the item number it was made for.
    const auto click = [this](int item) { return [this, item](QAction*) { MenuClick(item); }; };
    for (int column = firstColumn; column <= lastColumn; ++column)
        popup->AddItem(0, ColumnItem + column, click(ColumnItem + column), 0, 0,
                       nameHeader + column - 2);
    popup->AddSeparator(0);
    // SortMenu has no callback; it is only the parent of the sort items added under it.
    popup->AddItem(0, SortMenu, nullptr, 0, 0, sortText);
    popup->AddItem(SortMenu, AlphaItem, click(AlphaItem), 0, 0, alphaText);
    popup->AddItem(SortMenu, PositionItem, click(PositionItem), 0, 0, positionText);
    popup->AddSeparator(SortMenu);
    for (int column = firstColumn; column <= lastColumn; ++column)
        popup->AddItem(SortMenu, SortColumnItem + column, click(SortColumnItem + column), 0, 0,
                       nameHeader + column - 2);
    popup->EndBuild();
    // Checks can only be set after EndBuild: every column starts shown and the list starts in
    // position order.
    for (int column = firstColumn; column <= lastColumn; ++column)
        popup->SetChecked(ColumnItem + column, true);
    popup->SetChecked(PositionItem, true);
}

void TFormTeamPlayers::SetTeam(int team) {
    LoadLeagueInfo();
    // A team outside 1..TeamCount, such as 0, falls back to team 1.
    if (team < 1 || team > TeamCount)
        team = 1;
    teamName_ = TeamName(team);
    LoadTeamBlazons(false);
    // players_ must exist before SortPlayers, which dereferences it; FinishCreate runs only once
    // the data and the order are ready.
    players_ = std::make_unique<TTeamPlayers>(*League(), team);
    SortPlayers();
    FinishCreate();
}

bool TFormTeamPlayers::IsColumnShown(int column) const {
    // Columns below firstColumn are always shown; the rest follow their popup check.
    return column < firstColumn || PopupMenu()->IsChecked(ColumnItem + column);
}

std::vector<int> TFormTeamPlayers::ShownColumns() const {
    std::vector<int> columns;
    for (int column = firstColumn; column <= lastColumn; ++column)
        if (IsColumnShown(column))
            columns.push_back(column);
    return columns;
}

void TFormTeamPlayers::MenuClick(int item) {
    THMIPopupMenu* popup = PopupMenu();
    // Clears every sort check and then checks only sortItem, so exactly one sort choice stays
    // checked.
    const auto checkSort = [popup](int sortItem) {
        for (int other : {int(AlphaItem), int(PositionItem)})
            popup->SetChecked(other, false);
        for (int column = firstColumn; column <= lastColumn; ++column)
            popup->SetChecked(SortColumnItem + column, false);
        popup->SetChecked(sortItem, true);
    };
    // Sort items are numbered from AlphaItem up and column items lie below it, so one comparison
    // tells the two kinds apart.
    if (item >= AlphaItem) {
        checkSort(item);
    } else {
        const bool shown = !popup->IsChecked(item);
        popup->SetChecked(item, shown);
        // A hidden column no longer orders the list.
        const int column = item - ColumnItem;
        // Hiding the column that orders the list, e.g. sorting by goals and then hiding goals,
        // moves the list to position order.
        if (!shown && popup->IsChecked(SortColumnItem + column))
            checkSort(PositionItem);
    }
    SortPlayers();
    Relayout();
}

void TFormTeamPlayers::SortPlayers() {
    // Every order starts from name order, which is also what remains when AlphaItem is checked;
    // the position and column orders are computed from it.
    order_ = players_->AlphabeticalOrder();
    THMIPopupMenu* popup = PopupMenu();
    if (popup->IsChecked(PositionItem)) {
        order_ = players_->OrderByPosition(order_);
        return;
    }
    // The first checked column found scanning down from lastColumn decides the order; if none is
    // checked, name order stays.
    for (int column = lastColumn; column >= firstColumn; --column)
        if (popup->IsChecked(SortColumnItem + column)) {
            order_ = players_->OrderByColumn(order_, column);
            return;
        }
}

QString TFormTeamPlayers::Titre_Fenetre() const {
    return formatWideText(Language().GetString(titleText), {teamName_}) + LeagueSuffix();
}

QString TFormTeamPlayers::Header(int column) const {
    // Column 1 has its own header; columns 2 to 10 read consecutive strings from nameHeader, e.g.
    // column 3 reads nameHeader + 1.
    return Language().GetString(column == 1 ? positionHeader : nameHeader + column - 2);
}

QString TFormTeamPlayers::PositionLetter(int position) const {
    return position >= 1 && position <= 4 ? Language().GetString(positionLetters + position - 1)
                                          : QString();
}

QString TFormTeamPlayers::Cell(const TTeamPlayers::Player& player, int column) const {
    switch (column) {
    case 1:
        return PositionLetter(player.position);
    case 2:
        return TLanguage::AnsiToWide(player.name);
    // Only the time column gets thousands grouping; the other counts print as plain numbers.
    case TTeamPlayers::TimeColumn:
        return Language().FormatThousands(player.Value(column));
    default:
        return QString::number(player.Value(column));
    }
}

void TFormTeamPlayers::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const int L = LineHeight();
    const int S = SpaceWidth;
    // Pictures are a line high less a scaled margin, and at least 1 unit.
    const int picture = std::max(1, int(std::lround(L - 2 * PrintScale())));
    std::vector<const TTeamPlayers::Player*> rows;
    // order_ holds 1-based player numbers; slots with an empty name are left out of the printed
    // rows.
    for (int p : order_)
        if (!players_->Players()[std::size_t(p - 1)].name.empty())
            rows.push_back(&players_->Players()[std::size_t(p - 1)]);
    const auto bold = [&](bool on) { canvas.SetFontStyle(on, false, false, false); };
    const auto headerWidth = [&](int column) {
        bold(true);
        const int width = CanvasTextWidth(canvas, Header(column));
        bold(false);
        return width;
    };
    // The position column prints no text under its header, only pictures, so it is as wide as the
    // larger of a picture and its bold header.
    const int jobWidth = std::max(picture, headerWidth(1));
    bold(true);
    CanvasTextOut(canvas, x, y, Header(1));
    bold(false);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int position = rows[n]->position;
        if (position >= 1 && position <= 4 && !jobPictures_[std::size_t(position - 1)].isNull())
            canvas.StretchDraw(
                QRect(x + (jobWidth - picture) / 2, y + int(n + 1) * L, picture, picture),
                jobPictures_[std::size_t(position - 1)]);
    }
    int column = x + jobWidth + 2 * S;
    // The name column always comes first, followed by the shown count columns in order.
    for (int type : [&] {
             std::vector<int> columns{2};
             const std::vector<int> shown = ShownColumns();
             columns.insert(columns.end(), shown.begin(), shown.end());
             return columns;
         }()) {
        int width = headerWidth(type);
        for (const TTeamPlayers::Player* player : rows)
            width = std::max(width, CanvasTextWidth(canvas, Cell(*player, type)));
        bold(true);
        // The name is left aligned; headers and counts are right aligned by starting at the
        // column's right edge minus the text width.
        CanvasTextOut(canvas,
                      type == 2 ? column : column + width - CanvasTextWidth(canvas, Header(type)),
                      y, Header(type));
        bold(false);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const QString text = Cell(*rows[n], type);
            CanvasTextOut(canvas,
                          type == 2 ? column : column + width - CanvasTextWidth(canvas, text),
                          y + int(n + 1) * L, text);
        }
        // x keeps the right edge of the last column for ExtendContent; the next column starts two
        // spaces further right.
        x = column + width;
        column = x + 2 * S;
    }
    // The height covers the header, every row and one blank line.
    y += int(rows.size() + 2) * L;
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

void TFormTeamPlayers::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    // Widths in characters over every player slot, deleted ones too.
    int widths[lastColumn + 1] = {};
    // Index 0 of widths is unused; columns index it directly from 1 to lastColumn, and every
    // column is measured, shown or not.
    for (int column = 1; column <= lastColumn; ++column) {
        widths[column] = int(Header(column).size());
        for (const TTeamPlayers::Player& player : players_->Players())
            widths[column] = std::max(widths[column], int(Cell(player, column).size()));
    }
    const auto pad = [&](int column, const QString& text, bool right) {
        // SpacePadding takes a uint8_t, so widths are capped at 255 before the cast instead of
        // wrapping around.
        const QString blanks = SpacePadding(std::uint8_t(std::min(widths[column], 255)), text);
        // Right alignment puts the blanks first; every cell ends with one separating space.
        return (right ? blanks + text : text + blanks) + QLatin1Char(' ');
    };
    const std::vector<int> shown = ShownColumns();
    // Headers are all left aligned, while the count cells under them are right aligned.
    QString header = pad(1, Header(1), false) + pad(2, Header(2), false);
    for (int column : shown)
        header += pad(column, Header(column), false);
    WriteTextLine(header);
    // This loop writes a line for each entry of order_, including slots with an empty name.
    for (int p : order_) {
        const TTeamPlayers::Player& player = players_->Players()[std::size_t(p - 1)];
        QString line = pad(1, Cell(player, 1), false) + pad(2, Cell(player, 2), false);
        for (int column : shown)
            line += pad(column, Cell(player, column), true);
        WriteTextLine(line);
    }
    EndTextFile();
}

void TFormTeamPlayers::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // Classes are registered in htmlClasses order, which is the order TitleClass's indices follow.
    for (const char* name : htmlClasses)
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    // The position pictures beside the page.
    std::array<std::string, 4> pictures;
    for (int position = 1; position <= 4; ++position) {
        const QImage& bitmap = jobPictures_[std::size_t(position - 1)];
        if (bitmap.isNull())
            continue;
        // A picture whose returned file name is empty leaves that position's cells blank; the
        // position letter becomes the image's alternative text.
        const QString file = SaveHTMLPicture(bitmap, true, fileName, position);
        if (!file.isEmpty())
            pictures[std::size_t(position - 1)] = ImageTag(file, bitmap.width(), bitmap.height(),
                                                           EncodeHTML(PositionLetter(position)));
    }
    const auto cell = [&](int htmlClass, const std::string& content) {
        return "<td " + HTMLClass(std::size_t(htmlClass)) + ">" + content + "</td>";
    };
    const std::vector<int> shown = ShownColumns();
    std::string page = TableTag() + "<tr>";
    // The position and name headers come first, as in print, then the shown columns.
    for (int column : {1, 2})
        page += cell(TitleClass(column), "&nbsp;" + EncodeHTML(Header(column)) + "&nbsp;");
    for (int column : shown)
        page += cell(TitleClass(column), "&nbsp;" + EncodeHTML(Header(column)) + "&nbsp;");
    page += "</tr>";
    for (int p : order_) {
        const TTeamPlayers::Player& player = players_->Players()[std::size_t(p - 1)];
        if (player.name.empty())
            continue;
        const int position = player.position;
        page += "<tr>" +
                cell(TitleClass(1) + 1, position >= 1 && position <= 4
                                            ? pictures[std::size_t(position - 1)]
                                            : std::string()) +
                cell(TitleClass(2) + 1, "&nbsp;" + EncodeHTML(Cell(player, 2)) + "&nbsp;");
        for (int column : shown)
            page += cell(TitleClass(column) + 1,
                         "&nbsp;" + EncodeHTML(Cell(player, column)) + "&nbsp;");
        page += "</tr>";
    }
    WriteOutput(page + "</table>");
    EndHTMLFile();
}

TFormMDITmpl* CreateTeamPlayersWindow(const TWindowServices& services, const TParam& parameters) {
    // No window is made unless the open-league service exists and returns true.
    if (!services.openLeague || !services.openLeague())
        return nullptr;
    // The unique_ptr deletes the window if SetTeam throws; release hands ownership to the caller.
    auto window = std::make_unique<TFormTeamPlayers>(services);
    window->SetTeam(parameters.values[0]);
    return window.release();
}
