/*
 * Draws a page listing, under each team, the players of one count for the venue held in
 * PlaceFilter, and writes the same lists as an HTML table. Subclasses supply each player's line,
 * the HTML classes and cells, and may reorder the teams or add a closing part. Creation runs
 * CreateMenuAndLoadLeague first, then the caller builds the lists and hands them over with
 * SetLists; until then both outputs show the nothing text. PaintOrder, StrikeOutExpelled and
 * PaintEnd shape only the page, while the HTML goes in team number order.
 */
#include "TeamPlayerListForm.h"

#include "binding/Language.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "windows/framework/CanvasText.h"

TTeamPlayerListForm::TTeamPlayerListForm(const TWindowServices& services, int kind,
                                         std::uint32_t helpTopic, const Texts& texts)
    : TFormMDITmpl(services, kind), texts_(texts) {
    HelpTopic = helpTopic;
}

// The popup is created before its build begins and the venue items are added; the league and
// blazons are loaded afterwards, and the returned league is what the caller computes the lists
// from.
TLeagueDataExpanded* TTeamPlayerListForm::CreateMenuAndLoadLeague() {
    CreatePopupMenu();
    PopupMenu()->BeginBuild();
    AddPlaceFilterItems();
    // Venue 1, all games; PlaceFilter is later passed to List as the venue, so it has to stay
    // within 1..3.
    PlaceFilter = 1;
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    return League();
}

// Any page other than 1 becomes 1, and a venue outside 1..3 becomes 1: ApplyParameters(2, 4) gives
// page 1 and all games.
void TTeamPlayerListForm::ApplyParameters(int page, int venue) {
    SetPage(page == 1 ? page : 1);
    SetPlaceFilter(venue >= 1 && venue <= 3 ? venue : 1);
}

QString TTeamPlayerListForm::Titre_Fenetre() const {
    // The final title appears only once every calendar matchday is played and nothing is
    // postponed; otherwise the next string number is used, so with finalTitle 500 the running
    // title is string 501.
    const bool finalRanking = LastPlayedDay == CalendarDays && !HasPostponedGames;
    return Language().GetString(finalRanking ? texts_.finalTitle : texts_.finalTitle + 1) +
           TitleSuffix();
}

std::vector<int> TTeamPlayerListForm::PaintOrder() const {
    std::vector<int> teams;
    for (int team = 1; team <= TeamCount; ++team)
        teams.push_back(team);
    return teams;
}

// The matchdays are a std::set, so the ordinals come out in increasing matchday order, each once;
// a player without matchdays gives an empty string.
QString TTeamPlayerListForm::DayList(const TListedPlayer& player, const QString& separator) const {
    QStringList days;
    for (const int matchday : player.matchdays)
        days << MatchdayOrdinal(matchday);
    return days.join(separator);
}

void TTeamPlayerListForm::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const int lh = LineHeight();
    // Without lists, or with nothing counted, the page holds one line of the nothing text followed
    // by a blank line.
    if (!lists_ || lists_->Empty()) {
        const QString nothing = Language().GetString(texts_.nothing);
        CanvasTextOut(canvas, x, y, nothing);
        ExtendContent(x + CanvasTextWidth(canvas, nothing), y + lh);
        y += 2 * lh;
        EndPage(canvas, x, y);
        return;
    }
    const QFont plain = canvas.Font();
    // Names are bold, and struck out only when the subclass asks for it and the team is excluded
    // or withdrawn without a score.
    const auto nameFont = [&](int team) {
        QFont font = plain;
        font.setBold(true);
        font.setStrikeOut(StrikeOutExpelled() && lists_->Expelled(team));
        return font;
    };
    // The widest name is measured over every team in its own font, so the player column starts at
    // the same x for all teams.
    int nameWidth = 0;
    for (int team = 1; team <= TeamCount; ++team) {
        canvas.SetFont(nameFont(team));
        UpdateMaxWidth(canvas, nameWidth, TeamName(team));
    }
    canvas.SetFont(plain);
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const bool blazons = HasBlazons(false);
    // With blazons the names move right past the lh - 2 square plus a space, less 2: with lh 16
    // and a space of 4, nameX is Margin() + 18.
    const int nameX = Margin() + (blazons ? lh + space - 2 : 0);
    const int playerX = nameX + nameWidth + 2 * space;
    int playerWidth = 0;
    // The team name shares its row with its first player; y moves down only per player line or
    // placeholder, so each team takes at least one row.
    for (const int team : PaintOrder()) {
        QImage blazon;
        // The blazon fills the line less one pixel above and below; when no bitmap is made, the
        // name is still drawn.
        if (blazons && TeamBlazonBitmap(team, Qt::white, blazon, lh - 2, lh - 2)) {
            canvas.Draw(Margin(), y + 1, blazon);
            TouchCanvas(canvas);
        }
        canvas.SetFont(nameFont(team));
        CanvasTextOut(canvas, nameX, y, TeamName(team));
        canvas.SetFont(plain);
        const auto& players = lists_->List(PlaceFilter, team);
        for (const TListedPlayer& player : players) {
            const QString line = PlayerLine(player);
            CanvasTextOut(canvas, playerX, y, line);
            UpdateMaxWidth(canvas, playerWidth, line);
            y += lh;
        }
        // A team without listed players gets an italic placeholder on its name's row, telling an
        // expelled team from one with nobody counted.
        if (players.empty()) {
            QFont italic = plain;
            italic.setItalic(true);
            canvas.SetFont(italic);
            const QString text =
                Language().GetString(lists_->Expelled(team) ? texts_.expelled : texts_.none);
            CanvasTextOut(canvas, playerX, y, text);
            UpdateMaxWidth(canvas, playerWidth, text);
            canvas.SetFont(plain);
            y += lh;
        }
    }
    // The content reaches the right edge of the widest player line; the second extension, after
    // PaintEnd, covers the height that PaintEnd added.
    ExtendContent(playerX + playerWidth, y);
    PaintEnd(canvas, y);
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

// The base save runs before anything is written here; when the file cannot be started, nothing
// more is written.
void TTeamPlayerListForm::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    RegisterHTMLClasses();
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    if (!lists_ || lists_->Empty()) {
        WriteOutput(EncodeHTML(Language().GetString(texts_.nothing)) + "\n");
        EndHTMLFile();
        return;
    }
    WriteOutput("<center>" + TableTag());
    for (int team = 1; team <= TeamCount; ++team) {
        // The favourite team's cell uses class 0 and every other team's cell uses class 1; the
        // cell is built once and serves both the first player row and the empty row.
        const std::string teamCell = "<tr><td " + HTMLClass(team == FavoriteTeam ? 0 : 1) +
                                     ">&nbsp;" + EncodeHTML(TeamName(team)) + TeamCellEnd();
        const auto& players = lists_->List(PlaceFilter, team);
        // Only the first player's row carries the team's name; later rows start with a blank
        // class-1 cell so that the columns line up.
        for (std::size_t n = 0; n < players.size(); ++n)
            WriteOutput((n == 0 ? teamCell : "<tr><td " + HTMLClass(1) + ">&nbsp;</td>") +
                        PlayerCellsHTML(players[n]) + "\n");
        if (players.empty())
            WriteOutput(teamCell + EmptyCellsHTML(lists_->Expelled(team)) + "\n");
    }
    WriteOutput("</table></center>");
    WriteHTMLEnd();
    EndHTMLFile();
}
