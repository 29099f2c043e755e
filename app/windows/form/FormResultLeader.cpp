/*
 * For the rank chosen in its popup menu, shows the records that TRankNextResults gives. Each
 * record has a matchday, team, result letter, opponent and opponent's rank. Below them come the
 * counts of wins, draws and defeats and, when there is one, an average. The constructor builds the
 * results and a menu whose item ids equal the ranks; PopupClick changes rank_, the title and the
 * layout. PrintCanvas, SaveAsText and SaveAsHTML each read Records(rank_) and share SummaryLine
 * and AverageLine.
 */
#include "FormResultLeader.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr std::uint32_t helpTopic = 2061;
constexpr int titleText = 62200;
constexpr int averageText = 62201;
// No, one, several: wins 62202-62204, draws 62205-62207, defeats 62208-62210.
constexpr int winsText = 62202;
constexpr int drawsText = 62205;
constexpr int defeatsText = 62208;
constexpr int homeText = 62211;
constexpr int awayText = 62212;
constexpr int winLetterText = 16303; // then draw, defeat
// Settings number giving the side in pixels of the blazon pictures in the HTML export.
constexpr int imageSizeNumber = 18;
// Settings colour group; entries winColour, winColour + 1 and winColour + 2 colour the win, draw
// and defeat letters.
constexpr int teamWindowColours = 2;
constexpr int winColour = 4; // then draw, defeat

// The page's classes in registration order, each normal one followed by
// its "Loved" twin where it has one.
const char* const htmlClasses[] = {
    "clsDay",      "clsDayLoved",      "clsTeam",         "clsTeamLoved",    "clsWin",
    "clsWinLoved", "clsTie",           "clsTieLoved",     "clsDefeat",       "clsDefeatLoved",
    "clsResults",  "clsPointsAverage", "clsOpponentHome", "clsOpponentAway", "clsOpponentRank"};
// Indices into htmlClasses as registered. Each Loved class is the normal one + 1, and win, tie and
// defeat start at 4, 6 and 8, so this enum must change with the array.
enum HtmlClass {
    ClsDay = 0,
    ClsTeam = 2,
    ClsWin = 4,
    ClsResults = 10,
    ClsAverage,
    ClsOpponentHome,
    ClsOpponentAway,
    ClsOpponentRank
};

// Picks the no, one or several text from firstText: count 0 gives firstText, count 1 gives
// firstText + 1, and count 3 gives firstText + 2 with %d replaced by 3.
QString CountPart(const TLanguage& language, int firstText, int count) {
    if (count <= 1)
        return language.GetString(firstText + count);
    return language.GetString(firstText + 2).replace(QStringLiteral("%d"), QString::number(count));
}
} // namespace

// League() is dereferenced, so an open league must exist. Ranks above the number of teams that are
// neither excluded nor withdrawn without score are disabled: with 20 teams of which 2 are
// excluded, items 19 and 20 are greyed. Item 1 starts checked when there is any team.
TFormResultLeader::TFormResultLeader(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    TLeagueDataExpanded& league = *League();
    results_ = std::make_unique<TRankNextResults>(league);
    int active = 0;
    for (int team = 1; team <= TeamCount; ++team)
        if (!league.IsTeamExcluded(team) && !league.IsTeamWithdrawnNoScore(team))
            ++active;
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    for (int rank = 1; rank <= TeamCount; ++rank) {
        // The item id is the rank itself, which SetChecked relies on here and in PopupClick.
        popup->AddTextItem(
            0, rank, [this, rank](QAction*) { PopupClick(rank); }, 0, QString(),
            QString::number(rank));
        popup->SetEnabled(rank, rank <= active);
    }
    popup->EndBuild();
    if (TeamCount > 0)
        popup->SetChecked(1, true);
    FinishCreate();
}

TFormResultLeader::~TFormResultLeader() = default;

// Unchecks the previous rank's item before checking the new one, then refreshes the title, which
// names the rank, and the layout.
void TFormResultLeader::PopupClick(int rank) {
    PopupMenu()->SetChecked(rank_, false);
    rank_ = rank;
    PopupMenu()->SetChecked(rank_, true);
    RefreshCaption();
    Relayout();
}

QString TFormResultLeader::Titre_Fenetre() const {
    return Language().GetString(titleText).replace(QStringLiteral("%s"), MatchdayOrdinal(rank_)) +
           LeagueSuffix();
}

// Concatenates the three count texts as they are, in win, draw, defeat order.
QString TFormResultLeader::SummaryLine() const {
    const TLanguage& language = Language();
    return CountPart(language, winsText, results_->Wins(rank_)) +
           CountPart(language, drawsText, results_->Draws(rank_)) +
           CountPart(language, defeatsText, results_->Defeats(rank_));
}

// A negative average means there is none and gives an empty line. PrintCanvas skips that line, and
// the exports test the average themselves.
QString TFormResultLeader::AverageLine() const {
    const double average = results_->Average(rank_);
    if (average < 0)
        return {};
    return Language()
        .GetString(averageText)
        .replace(QStringLiteral("%s"), Language().FormatRealTrimmed(5, 2, average));
}

// Lays out the columns left to right over the same rows. y stays at the first row until every
// column is drawn. It then moves past the rows and a blank line to the summary and average lines,
// each followed by a blank line.
void TFormResultLeader::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const std::vector<TRankNextResult> records = results_->Records(rank_);
    const int gap = 2 * SpaceWidth;
    const int lineHeight = LineHeight();
    // Draws one column. Its width is measured over all records first. Each row is then drawn at
    // its own y, with style applied inside a TCanvas::State held for that row only. Returns the
    // width so the caller can step x.
    const auto column = [&](const std::function<QString(const TRankNextResult&)>& text,
                            bool rightAligned,
                            const std::function<void(const TRankNextResult&)>& style) {
        int width = 0;
        for (const TRankNextResult& record : records)
            width = std::max(width, CanvasTextWidth(canvas, text(record)));
        int rowY = y;
        for (const TRankNextResult& record : records) {
            TCanvas::State kept(canvas);
            style(record);
            const QString cell = text(record);
            CanvasTextOut(canvas, rightAligned ? x + width - CanvasTextWidth(canvas, cell) : x,
                          rowY, cell);
            rowY += lineHeight;
        }
        return width;
    };
    const auto favouriteBold = [&](const TRankNextResult& record) {
        canvas.SetFontStyle(record.team == FavoriteTeam, false, false, false);
    };
    const auto plain = [](const TRankNextResult&) {};
    x += column([&](const TRankNextResult& r) { return MatchdayOrdinal(r.matchday); }, true,
                favouriteBold) +
         gap;
    if (HasBlazons(false)) {
        int rowY = y;
        // Blazons are squares 2 px shorter than a line, at least 1 px, drawn 1 px down.
        const int side = std::max(1, lineHeight - 2);
        for (const TRankNextResult& record : records) {
            QImage bitmap;
            if (TeamBlazonBitmap(record.team, Qt::white, bitmap, side, side))
                DrawGraphic(canvas, x, rowY + 1, bitmap);
            rowY += lineHeight;
        }
        x += side + gap;
    }
    x += column([&](const TRankNextResult& r) { return TeamName(r.team); }, false, favouriteBold) +
         gap;
    // Letters sit in three fixed slots, each as wide as the widest letter plus a gap: a draw
    // (result 2) goes at x + letterWidth + gap. Results outside 1-3 leave the row's slots empty.
    int letterWidth = 0;
    for (int kind = 0; kind < 3; ++kind)
        letterWidth = std::max(letterWidth,
                               CanvasTextWidth(canvas, Language().GetString(winLetterText + kind)));
    int rowY = y;
    for (const TRankNextResult& record : records) {
        if (record.result >= 1 && record.result <= 3) {
            TCanvas::State kept(canvas);
            favouriteBold(record);
            canvas.SetFontColor(ColorRefToQColor(
                Settings().GetColor(teamWindowColours, winColour + record.result - 1)));
            CanvasTextOut(canvas, x + (record.result - 1) * (letterWidth + gap), rowY,
                          Language().GetString(winLetterText + record.result - 1));
        }
        rowY += lineHeight;
    }
    x += 3 * letterWidth + 3 * gap;
    // The opponent is in italics when venue is 2.
    x += column(
        [&](const TRankNextResult& r) { return TeamName(r.opponent); }, false,
        [&](const TRankNextResult& r) { canvas.SetFontStyle(false, r.venue == 2, false, false); });
    ExtendContent(x, y);
    x += gap;
    x += column([](const TRankNextResult& r) { return QStringLiteral("(%1)").arg(r.opponentRank); },
                true, plain);
    ExtendContent(x, y);
    y += int(records.size() + 1) * lineHeight;
    for (const QString& line : {SummaryLine(), AverageLine()}) {
        if (line.isEmpty())
            continue;
        // The closing lines start again at the margin.
        x = Margin();
        CanvasTextOut(canvas, x, y, line);
        x += CanvasTextWidth(canvas, line);
        y += 2 * lineHeight;
        ExtendContent(x, y);
    }
    EndPage(canvas, x, y);
}

// Widths are counted in characters, from the longest cell in each of the five columns. Matchday,
// letter and rank are right-aligned by leading blanks, names left-aligned by trailing ones. Each
// line ends with the venue text: home for venue 2, away otherwise.
void TFormResultLeader::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    const std::vector<TRankNextResult> records = results_->Records(rank_);
    const auto letter = [&](const TRankNextResult& r) {
        return r.result >= 1 && r.result <= 3 ? Language().GetString(winLetterText + r.result - 1)
                                              : QString();
    };
    const auto rankText = [](const TRankNextResult& r) {
        return QStringLiteral("(%1)").arg(r.opponentRank);
    };
    int widths[5] = {};
    for (const TRankNextResult& r : records) {
        const QString cells[5] = {MatchdayOrdinal(r.matchday), TeamName(r.team), letter(r),
                                  TeamName(r.opponent), rankText(r)};
        for (int n = 0; n < 5; ++n)
            widths[n] = std::max(widths[n], int(cells[n].size()));
    }
    const auto pad = [&](int n, const QString& text, bool left) {
        // SpacePadding takes a uint8_t width, so widths are capped at 255.
        const QString blanks = SpacePadding(std::uint8_t(std::min(widths[n], 255)), text);
        return left ? blanks + text : text + blanks;
    };
    for (const TRankNextResult& r : records)
        WriteTextLine(QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(pad(0, MatchdayOrdinal(r.matchday), true),
                               pad(1, TeamName(r.team), false), pad(2, letter(r), true),
                               pad(3, TeamName(r.opponent), false), pad(4, rankText(r), true),
                               Language().GetString(r.venue == 2 ? homeText : awayText)));
    WriteTextLine(QString());
    WriteTextLine(SummaryLine());
    // Same test as AverageLine, so no empty line is written.
    if (results_->Average(rank_) >= 0)
        WriteTextLine(AverageLine());
    EndTextFile();
}

// Returns the letter only for the result matching the record, so each HTML row fills just one of
// its three result cells.
QString TFormResultLeader::Letter(const TRankNextResult& record, int result) const {
    return record.result == result ? Language().GetString(winLetterText + result - 1) : QString();
}

// Classes are registered before the file is begun, so their indices match HtmlClass.
void TFormResultLeader::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    for (const char* name : htmlClasses)
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    WriteRowsHTML(fileName);
    EndHTMLFile();
}

void TFormResultLeader::WriteRowsHTML(const QString& fileName) {
    const auto cell = [&](int htmlClass, const std::string& prefix, const std::string& content) {
        return "<td " + HTMLClass(std::size_t(htmlClass)) + ">" + prefix + content + "</td>";
    };
    const int size = Settings().GetNumber(imageSizeNumber);
    std::string page = TableTag();
    for (const TRankNextResult& r : results_->Records(rank_)) {
        // loved adds 1 to a class index: a draw for the favourite uses 4 + 2 + 1 = 7, clsTieLoved.
        const int loved = r.team == FavoriteTeam ? 1 : 0;
        page += "<tr>" + cell(ClsDay + loved, {}, EncodeHTML(MatchdayOrdinal(r.matchday)));
        if (HasBlazons(false)) {
            // A blazon that can't be saved leaves the cell with only its leading blank.
            const QString picture = SaveBlazonPicture(r.team, size, size, fileName);
            page +=
                cell(ClsTeam + loved, "&nbsp;",
                     picture.isEmpty()
                         ? std::string()
                         : ImageTag(picture, size, size, EncodeHTML(TeamName(r.team))) + "&nbsp;");
        }
        page += cell(ClsTeam + loved, "&nbsp;", EncodeHTML(TeamName(r.team)) + "&nbsp;");
        for (int result = 1; result <= 3; ++result) {
            const QString letter = Letter(r, result);
            page += cell(ClsWin + 2 * (result - 1) + loved, "&nbsp;",
                         letter.isEmpty() ? "&nbsp;" : EncodeHTML(letter));
        }
        page += cell(r.venue == 2 ? ClsOpponentHome : ClsOpponentAway, "&nbsp;",
                     EncodeHTML(TeamName(r.opponent)));
        page +=
            cell(ClsOpponentRank, "&nbsp;", "(" + std::to_string(r.opponentRank) + ")") + "</tr>";
    }
    // The summary and the average each go into a table of their own after the records.
    page += "</table><br /><br />" + TableTag() + "<tr>" +
            cell(ClsResults, {}, EncodeHTML(SummaryLine())) + "</tr></table>";
    if (results_->Average(rank_) >= 0)
        page += "<br />" + TableTag() + "<tr>" + cell(ClsAverage, {}, EncodeHTML(AverageLine())) +
                "</tr></table>";
    WriteOutput(page);
}

// Returns nullptr unless the openLeague service is set and reports an open league, which the
// constructor needs.
TFormMDITmpl* CreateResultLeaderWindow(const TWindowServices& services, const TParam&) {
    return services.openLeague && services.openLeague() ? new TFormResultLeader(services) : nullptr;
}
