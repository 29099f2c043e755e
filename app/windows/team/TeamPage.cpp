/*
 * Supplies the helpers shared by the team pages: reads of the window's statistics and venue,
 * labels and dates of a matchday, the team's game on a matchday, and the painting of recurring
 * one-line notices and keys. Matchdays are 1-based and index the statistics' per-matchday arrays
 * at matchday - 1, so callers must pass a matchday within the season. The painting helpers take y
 * by reference, extend the window's content over what they drew and leave y two lines below it.
 */
#include "TeamPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <QStringList>

#include <algorithm>

// E.g. counts 5, 5, 3 give true, false, true, so the second row of the tie shows no count; an
// empty list gives an empty result.
std::vector<bool> TTeamPage::CountShown(const std::vector<int>& counts) {
    std::vector<bool> shown(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        shown[i] = i == 0 || counts[i] != counts[i - 1];
    return shown;
}

const TTeamStatistics& TTeamPage::Stats() const {
    return window_.Stats();
}

int TTeamPage::Venue() const {
    // A filter outside 1..3 is clamped, so anything below 1 counts as all games and anything above
    // 3 as away games.
    return std::clamp<int>(window_.PlaceFilter, 1, 3);
}

bool TTeamPage::InVenue(int matchday) const {
    const int venue = Venue();
    // Venue 1 accepts every matchday whatever this flag says.
    const bool home = Stats().HomeFlags[std::size_t(matchday - 1)];
    return venue == 1 || (venue == 2 && home) || (venue == 3 && !home);
}

QString TTeamPage::MatchdayLabel(int text, int matchday) const {
    return formatWideText(window_.Text(text), {window_.Ordinal(matchday)});
}

QString TTeamPage::DateText(int matchday) const {
    const TTeamStatistics::Date& date = Stats().Dates[std::size_t(matchday - 1)];
    return window_.Language().ShortStringDate(std::uint8_t(date.day), std::uint8_t(date.month));
}

TTeamGame TTeamPage::Game(int labelText, int matchday) const {
    const TTeamStatistics& s = Stats();
    const auto i = std::size_t(matchday - 1);
    TTeamGame game;
    game.matchday = matchday;
    game.label = MatchdayLabel(labelText, matchday);
    game.date = DateText(matchday);
    game.exempt = s.NoGameFlags[i];
    game.teamAtHome = s.HomeFlags[i];
    // An exempt matchday has no opponent, so home and away stay empty while teamAtHome still
    // copies the flag.
    if (!game.exempt) {
        const QString team = window_.TeamName(s.Team);
        const QString opponent = window_.TeamName(s.Opponents[i]);
        game.home = game.teamAtHome ? team : opponent;
        game.away = game.teamAtHome ? opponent : team;
    }
    return game;
}

QString TTeamPage::MatchdayList(const std::vector<int>& matchdays) const {
    QStringList ordinals;
    for (int d : matchdays)
        ordinals << window_.Ordinal(d);
    // E.g. matchdays 3 and 7 give their two ordinals joined by a comma and a space; an empty list
    // gives an empty string.
    return ordinals.join(QStringLiteral(", "));
}

void TTeamPage::AddHTMLClasses(std::initializer_list<const char*> classes) const {
    for (const char* cls : classes)
        window_.AddHTMLClass(cls);
}

void TTeamPage::PaintNone(TCanvas& canvas, int x, int& y, int text) const {
    const QString none = window_.Text(text);
    CanvasTextOut(canvas, x, y, none);
    // The content is extended to the sentence's right end on its own line, then y moves two lines
    // down, leaving a blank line.
    window_.ExtendContent(x + CanvasTextWidth(canvas, none), y + window_.LineHeight());
    y += 2 * window_.LineHeight();
    window_.ExtendContent(x, y);
}

void TTeamPage::PaintBoldLegend(TCanvas& canvas, int& y, int firstText) const {
    int x = window_.Margin();
    for (int part = 0; part < 3; ++part) {
        // Only the middle of the three parts is bold; each width is measured after its part's
        // style is set, so x advances by the width as drawn.
        canvas.SetFontStyle(part == 1, false, false, false);
        const QString text = window_.Text(firstText + part);
        CanvasTextOut(canvas, x, y, text);
        x += CanvasTextWidth(canvas, text);
    }
    canvas.SetFontStyle(false, false, false, false);
    window_.ExtendContent(x, y + window_.LineHeight());
    y += 2 * window_.LineHeight();
}

std::string TTeamPage::BoldLegendHTML(int firstText) const {
    std::string text;
    for (int part = 0; part < 3; ++part)
        text += window_.EncodeHTML(window_.Text(firstText + part));
    return text;
}

void TTeamPage::PaintHomeAwayKey(TCanvas& canvas, int& y, const QString& home, const QString& away,
                                 int homeText) const {
    const int lh = window_.LineHeight();
    int x = window_.Margin();
    canvas.SetFontStyle(true, false, false, false);
    CanvasTextOut(canvas, x, y, home);
    int names = CanvasTextWidth(canvas, home);
    canvas.SetFontStyle(false, false, false, false);
    CanvasTextOut(canvas, x, y + lh, away);
    names = std::max(names, CanvasTextWidth(canvas, away));
    // The text column starts one space after the wider of the two names, the home name measured in
    // bold and the away name plain.
    x += window_.SpaceWidth + names;
    int texts = 0;
    for (int row = 0; row < 2; ++row) {
        const QString text = window_.Text(homeText + row);
        CanvasTextOut(canvas, x, y + row * lh, text);
        texts = std::max(texts, CanvasTextWidth(canvas, text));
    }
    window_.ExtendContent(x + texts, y + 2 * lh);
    y += 2 * lh;
}
