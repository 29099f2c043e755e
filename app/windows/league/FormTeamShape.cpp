/*
 * Shows every team's results matchday by matchday, as coloured squares or as letters, with an
 * optional legend, and prints the grid or saves it as text or HTML. The constructor computes a
 * TTeamShape once from the league; it gives the team of each row and, through At with a 1-based
 * row and matchday, each result's kind and whether it was played at home. Two popup items toggle
 * ShowText and ShowCaption, and each toggle resyncs the checks and relays out, so DrawShape and
 * the savers read the flags again. Away results are marked by a line across the square, a dash in
 * HTML, or the second set of letters.
 */
#include "FormTeamShape.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QStringList>

#include <algorithm>

namespace {
constexpr std::uint32_t helpTopic = 2062;
constexpr int textText = 39310;
constexpr int captionText = 39311;
constexpr int finishedTitle = 39301;
constexpr int runningTitle = 39302;
constexpr int firstLetter = 39320;  // W T L, then w t l
constexpr int firstMeaning = 39326; // Win Tie Loss (home), then (away)
constexpr int firstCaption = 26600; // Win Draw Loss Not played Away
constexpr int resultColours = 2;
constexpr int firstResultColour = 4; // win, draw, loss
constexpr int notPlayedColours = 6;
// Fallback colours that all three results take when the configured win, draw and loss colours are
// not all different.
constexpr int standardColours[] = {13, 14, 10};
} // namespace

TFormTeamShape::TFormTeamShape(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    menu.BeginBuild();
    menu.AddItem(
        0, TextItem, [this](QAction*) { TextItemClick(); }, 0, 0, textText);
    menu.AddSeparator(0);
    menu.AddItem(
        0, CaptionItem, [this](QAction*) { CaptionItemClick(); }, 0, 0, captionText);
    menu.EndBuild();
    // The league must be loaded before the computation; with no league, shape_ is left uncomputed.
    LoadLeagueInfo();
    if (const TLeagueDataExpanded* league = League())
        shape_.Compute(*league, LastPlayedDay);
    LoadTeamBlazons(false);
    FinishCreate();
}

QString TFormTeamShape::ResultLetter(int kind, bool home) const {
    // Kinds other than win to loss, such as not played, get no letter.
    if (kind < TTeamShape::Win || kind > TTeamShape::Loss)
        return {};
    // Away results take the second set of three letters: the offset is 0 at home and 3 away, plus
    // the kind's distance from Win, so an away win reads firstLetter + 3.
    return Language().GetString(firstLetter + (home ? 0 : 3) + kind - TTeamShape::Win);
}

QColor TFormTeamShape::KindColour(int kind) const {
    const TPrmSoftwareBase& settings = Settings();
    // Anything outside win to loss uses the not-played colour.
    if (kind < TTeamShape::Win || kind > TTeamShape::Loss)
        return ColorRefToQColor(settings.GetColor(notPlayedColours, 1));
    const auto colour = [&settings](int n) {
        return settings.GetColor(resultColours, firstResultColour + n);
    };
    // If any two configured result colours are equal, e.g. win and draw set alike, all three kinds
    // take the standard colours rather than mixing configured and standard ones.
    const bool distinct =
        colour(0) != colour(1) && colour(1) != colour(2) && colour(0) != colour(2);
    const int n = kind - TTeamShape::Win;
    return ColorRefToQColor(distinct ? colour(n)
                                     : TPrmSoftwareBase::ColorFromIndex(standardColours[n]));
}

QString TFormTeamShape::Titre_Fenetre() const {
    const TLanguage& language = Language();
    // A finished season, where LastPlayedDay equals CalendarDays, gets its own title; otherwise
    // the running title names the last played matchday.
    const QString part =
        LastPlayedDay == CalendarDays
            ? language.GetString(finishedTitle)
            : formatWideText(language.GetString(runningTitle), {MatchdayOrdinal(LastPlayedDay)});
    return QStringLiteral("%1 - %2 - %3 - %4")
        .arg(part, TranslatedCountry, TLanguage::AnsiToWide(LeagueName),
             TGestLeague::FormatSeason(FirstYear, LastYear, true));
}

void TFormTeamShape::UpdatePopupChecks() {
    // With no popup there are no checks to sync.
    if (!PopupMenu())
        return;
    PopupMenu()->SetChecked(TextItem, ShowText);
    PopupMenu()->SetChecked(CaptionItem, ShowCaption);
}

void TFormTeamShape::TextItemClick() {
    // Each toggle flips its flag, syncs the checks from it and relays out, so the next draw uses
    // the new value.
    ShowText = !ShowText;
    UpdatePopupChecks();
    Relayout();
}

void TFormTeamShape::CaptionItemClick() {
    ShowCaption = !ShowCaption;
    UpdatePopupChecks();
    Relayout();
}

void TFormTeamShape::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    // DrawShape moves y past the grid and legend, so EndPage sees the full height.
    DrawShape(canvas, x, y);
    EndPage(canvas, x, y);
}

void TFormTeamShape::DrawShape(TCanvas& canvas, int x, int& y) {
    const int last = shape_.LastDay();
    const auto& rows = shape_.Rows();
    const int rowCount = int(rows.size());
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(true, false, false, false);
    // Cells are square, as large as a line or a bold W, whichever is taller.
    const int cell = std::max(LineHeight(), CanvasTextHeight(canvas, QStringLiteral("W")));
    canvas.SetFontStyle(false, false, false, false);

    // The header: the matchday numbers, upright from 10 matchdays on.
    UseLegendFont(canvas);
    const QString lastText = QString::number(last);
    const int step = std::max(cell, CanvasTextHeight(canvas, lastText));
    // Up to 9 matchdays the numbers lie flat and the header is one number high; from 10 on they
    // are turned upright, so the header is as tall as the last, widest number plus 2.
    const int header =
        last <= 9 ? CanvasTextHeight(canvas, lastText) : CanvasTextWidth(canvas, lastText) + 2;
    UseBodyFont(canvas);

    // Blazons are two units smaller than a line; the name column moves right only if at least one
    // team had a blazon.
    const int side = LineHeight() - 2;
    bool blazons = false;
    for (int r = 0; r < rowCount; ++r) {
        QImage blazon;
        if (TeamBlazonBitmap(rows[std::size_t(r)], Qt::white, blazon, side, side)) {
            canvas.Draw(x, y + header + r * cell, blazon);
            blazons = true;
        }
    }
    if (blazons)
        x += side + space;
    int names = 0;
    for (int r = 0; r < rowCount; ++r) {
        const int team = rows[std::size_t(r)];
        // Names are bold, and the favourite team gets one more style flag.
        canvas.SetFontStyle(true, false, team == FavoriteTeam, false);
        CanvasTextOut(canvas, x, y + header + r * cell, TeamName(team));
        names = std::max(names, CanvasTextWidth(canvas, TeamName(team)));
    }
    canvas.SetFontStyle(false, false, false, false);
    // The name column is as wide as the widest name plus two spaces.
    x += names + 2 * space;

    UseLegendFont(canvas);
    const TPrmSoftwareBase& settings = Settings();
    for (int k = 1; k <= last; ++k) {
        if (last <= 9) {
            canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
            // Flat numbers are centred in step-wide slots.
            CanvasTextOut(canvas, x + (k - 1) * step + step / 2, y, QString::number(k));
        } else {
            const QString number = QString::number(k);
            canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
            canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
            // Upright numbers are centred across their cell's width and placed at the header's
            // lower edge, y + header.
            TextOutAngle(canvas, x + (k - 1) * cell + (cell - CanvasTextHeight(canvas, number)) / 2,
                         y + header, 900, settings.GetFontBold(3), settings.GetFontItalic(3), false,
                         false, number);
        }
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    UseBodyFont(canvas);
    // y is now the top of the grid.
    y += header;

    bool notPlayed = false;
    for (int r = 0; r < rowCount; ++r) {
        const bool favourite = rows[std::size_t(r)] == FavoriteTeam;
        for (int k = 1; k <= last; ++k) {
            // At takes a 1-based row, hence r + 1.
            const TTeamShape::Cell& result = shape_.At(r + 1, k);
            // Records whether any match was not played, which adds a fifth legend square.
            notPlayed = notPlayed || result.kind == TTeamShape::NotPlayed;
            const int left = (k - 1) * cell + x;
            const int top = r * cell + y;
            // Text mode writes the result letter and skips the square and the away line.
            if (ShowText) {
                canvas.SetPen(Qt::black);
                canvas.SetBrush(Qt::white);
                canvas.SetFontStyle(favourite, false, false, false);
                CanvasTextOut(canvas, left + 2, top, ResultLetter(result.kind, result.home));
                continue;
            }
            canvas.SetPen(KindColour(result.kind));
            canvas.SetBrush(KindColour(result.kind));
            canvas.Rectangle(left, top, left + cell, top + cell);
            // Away results get a black line across the middle of the square.
            if (!result.home) {
                canvas.SetPen(Qt::black);
                canvas.MoveTo(left + 2, top + cell / 2);
                canvas.LineTo(left + cell - 2, top + cell / 2);
            }
        }
    }
    canvas.SetFontStyle(false, false, false, false);
    // Grid lines are drawn only in colour mode, last + 1 vertical and rowCount + 1 horizontal,
    // e.g. 3 matchdays and 2 teams give 4 and 3 lines.
    if (!ShowText) {
        canvas.SetPen(Qt::black);
        for (int j = 0; j <= last; ++j) {
            canvas.MoveTo(x + j * cell, y);
            canvas.LineTo(x + j * cell, y + rowCount * cell);
        }
        for (int r = 0; r <= rowCount; ++r) {
            canvas.MoveTo(x, y + r * cell);
            canvas.LineTo(x + last * cell, y + r * cell);
        }
    }
    // One empty cell row separates the grid from the legend.
    y += (rowCount + 1) * cell;
    // The grid's right edge is reported first; the legend extends the content again as it draws.
    ExtendContent(x + last * cell, y);
    if (ShowCaption)
        DrawLegend(canvas, y, notPlayed);
    canvas.SetBrush(Qt::white);
    ExtendContent(0, y);
}

QStringList TFormTeamShape::LetterLegend() const {
    const TLanguage& language = Language();
    QStringList lines;
    // Kind is the outer loop and home or away the inner one, so the home and away lines of each
    // kind sit together.
    for (int kind = 0; kind < 3; ++kind)
        for (int away = 0; away < 2; ++away)
            lines << QStringLiteral("%1: %2").arg(
                language.GetString(firstLetter + 3 * away + kind),
                language.GetString(firstMeaning + 3 * away + kind));
    return lines;
}

void TFormTeamShape::DrawLegend(TCanvas& canvas, int& y, bool notPlayed) {
    const int margin = Margin();
    // The cell size is computed as in DrawShape, so legend squares match the grid's.
    const int cell = std::max(LineHeight(), CanvasTextHeight(canvas, QStringLiteral("W")));
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const TLanguage& language = Language();
    if (ShowText) {
        const QStringList lines = LetterLegend();
        for (int n = 0; n < lines.size(); ++n) {
            CanvasTextOut(canvas, margin, y + n * cell, lines[n]);
            ExtendContent(margin + CanvasTextWidth(canvas, lines[n]), y + (n + 1) * cell);
        }
        // Six letter lines plus one blank line.
        y += 7 * cell;
        return;
    }
    // Win, draw, loss, away (a win's colour with the away line), not played.
    const int captions[] = {firstCaption, firstCaption + 1, firstCaption + 2, firstCaption + 4,
                            firstCaption + 3};
    // The not-played square appears only if DrawShape met a match that was not played.
    const int squares = notPlayed ? 5 : 4;
    for (int j = 0; j < squares; ++j) {
        // The away square reuses the configured win colour with the away line drawn over it; the
        // first three squares read the configured colours directly.
        const QColor colour = j == 4 ? KindColour(TTeamShape::NotPlayed)
                                     : ColorRefToQColor(Settings().GetColor(
                                           resultColours, firstResultColour + (j == 3 ? 0 : j)));
        const int top = y + j * cell;
        canvas.SetPen(colour);
        canvas.SetBrush(colour);
        canvas.Rectangle(margin, top, margin + cell, top + cell);
        if (j == 3) {
            canvas.SetPen(Qt::black);
            canvas.MoveTo(margin + 2, top + cell / 2);
            canvas.LineTo(margin + cell - 2, top + cell / 2);
        }
        canvas.SetBrush(Qt::white);
        canvas.SetPen(Qt::black);
        const QString text = language.GetString(captions[j]);
        CanvasTextOut(canvas, margin + cell + 2 * space, top, text);
        ExtendContent(margin + cell + 2 * space + CanvasTextWidth(canvas, text), top + cell);
    }
    // y moves past the squares and one blank row.
    y += (squares + 1) * cell;
}

void TFormTeamShape::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    int width = 0;
    // Names are padded to the longest name over all TeamCount teams, not only the rows shown.
    for (int team = 1; team <= TeamCount; ++team)
        width = std::max(width, int(TeamName(team).size()));
    for (std::size_t r = 0; r < shape_.Rows().size(); ++r) {
        const QString name = TeamName(shape_.Rows()[r]);
        QString line = name + SpacePadding(std::uint8_t(width), name);
        for (int k = 1; k <= shape_.LastDay(); ++k) {
            const TTeamShape::Cell& result = shape_.At(int(r) + 1, k);
            // Each matchday takes two characters, a space and the letter or two spaces when not
            // played, so the columns stay aligned.
            line += result.kind == TTeamShape::NotPlayed
                        ? QStringLiteral("  ")
                        : QStringLiteral(" ") + ResultLetter(result.kind, result.home);
        }
        WriteTextLine(line);
    }
    // The letter legend is always written, whatever ShowText and ShowCaption are.
    WriteTextLine(QString());
    for (const QString& line : LetterLegend())
        WriteTextLine(line);
    EndTextFile();
}

void TFormTeamShape::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The numbers later passed to cls are positions in this list, e.g. 20 is
    // clsCaptionGraphicWinTitle, and each Loved class sits right after its plain one.
    for (const char* name : {"clsTitleTeam",
                             "clsTitleDay",
                             "clsTeamName",
                             "clsLovedTeamName",
                             "clsFixtureWinGraphic",
                             "clsFixtureWinGraphicLoved",
                             "clsFixtureTieGraphic",
                             "clsFixtureTieGraphicLoved",
                             "clsFixtureLossGraphic",
                             "clsFixtureLossGraphicLoved",
                             "clsFixtureNotPlayedGraphic",
                             "clsFixtureNotPlayedGraphicLoved",
                             "clsFixtureWinText",
                             "clsFixtureWinTextLoved",
                             "clsFixtureTieText",
                             "clsFixtureTieTextLoved",
                             "clsFixtureLossText",
                             "clsFixtureLossTextLoved",
                             "clsFixtureNotPlayedText",
                             "clsFixtureNotPlayedTextLoved",
                             "clsCaptionGraphicWinTitle",
                             "clsCaptionGraphicWinText",
                             "clsCaptionGraphicTieTitle",
                             "clsCaptionGraphicTieText",
                             "clsCaptionGraphicLossTitle",
                             "clsCaptionGraphicLossText",
                             "clsCaptionGraphicAwayTitle",
                             "clsCaptionGraphicAwayText",
                             "clsCaptionGraphicNotPlayedTitle",
                             "clsCaptionGraphicNotPlayedText",
                             "clsCaptionTextWinTitle",
                             "clsCaptionTextWinText",
                             "clsCaptionTextTieTitle",
                             "clsCaptionTextTieText",
                             "clsCaptionTextLossTitle",
                             "clsCaptionTextLossText",
                             "clsCaptionTextAwayTitle",
                             "clsCaptionTextAwayText"})
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    const auto cls = [this](int position) { return HTMLClass(std::size_t(position)); };
    const auto cell = [&cls](int position, const std::string& text) {
        return "<td " + cls(position) + ">&nbsp;" + text + "&nbsp;</td>";
    };
    const TLanguage& language = Language();
    // The corner cell above the team names is blank; one title cell per matchday follows.
    std::string html = TableTag() + "<tr><td " + cls(0) + ">&nbsp;</td>";
    for (int k = 1; k <= shape_.LastDay(); ++k)
        html += cell(1, std::to_string(k));
    html += "</tr>";
    bool notPlayed = false;
    // The cell classes by kind (not played, win, draw, loss), then Loved.
    const int graphic[] = {10, 4, 6, 8};
    const int text[] = {18, 12, 14, 16};
    for (std::size_t r = 0; r < shape_.Rows().size(); ++r) {
        const int team = shape_.Rows()[r];
        const bool favourite = team == FavoriteTeam;
        html += "<tr>" + cell(favourite ? 3 : 2, EncodeHTML(TeamName(team)));
        for (int k = 1; k <= shape_.LastDay(); ++k) {
            const TTeamShape::Cell& result = shape_.At(int(r) + 1, k);
            notPlayed = notPlayed || result.kind == TTeamShape::NotPlayed;
            // kind - 1 indexes the arrays in the order their comment gives, and adding favourite
            // (0 or 1) picks the Loved class.
            const std::size_t kind = std::size_t(result.kind - 1);
            html += ShowText ? cell(text[kind] + favourite,
                                    EncodeHTML(ResultLetter(result.kind, result.home)))
                             : cell(graphic[kind] + favourite, result.home ? "" : "-");
        }
        html += "</tr>";
    }
    html += "</table>" + ParagraphBreak();
    if (ShowCaption) {
        html += TableTag();
        const auto row = [&](int title, const std::string& mark, int textClass, int meaning) {
            return "<tr><td " + cls(title) + ">&nbsp;" + mark + "</td>" +
                   cell(textClass, EncodeHTML(language.GetString(meaning))) + "</tr>";
        };
        // In text mode each kind gives a home row and an away row, both using that kind's caption
        // text classes 30 + 2 * kind and 31 + 2 * kind.
        if (ShowText) {
            for (int kind = 0; kind < 3; ++kind)
                for (int away = 0; away < 2; ++away)
                    html += "<tr>" +
                            cell(30 + 2 * kind,
                                 EncodeHTML(language.GetString(firstLetter + 3 * away + kind))) +
                            cell(31 + 2 * kind,
                                 EncodeHTML(language.GetString(firstMeaning + 3 * away + kind))) +
                            "</tr>";
        } else {
            for (int kind = 0; kind < 3; ++kind)
                html += row(20 + 2 * kind, "", 21 + 2 * kind, firstCaption + kind);
            // The away row shows the same dash used in the grid.
            html += row(26, "-&nbsp;", 27, firstCaption + 4);
            // The not-played row appears only if a match that was not played was met while
            // building the grid.
            if (notPlayed)
                html += row(28, "", 29, firstCaption + 3);
        }
        html += "</table>";
    }
    WriteOutput(html);
    EndHTMLFile();
}

TFormMDITmpl* CreateTeamShapeWindow(const TWindowServices& services, const TParam&) {
    // Takes no parameters; with no league, the constructor leaves the shape uncomputed.
    return new TFormTeamShape(services);
}
