#pragma once

#include "Canvas.h"

#include <QString>

#include <string>
#include <vector>

using platform::TCanvas;

class TStatistiquesEquipe;
class TTeamStatistics;

// The team's game of a matchday as the pages list it.
struct TTeamGame {
    int matchday = 0;
    QString label; // "%s matchday" of the page's text
    QString date;
    bool exempt = false;
    bool teamAtHome = false;
    QString home; // both sides' names; empty when exempt
    QString away;
};

// One page of the team statistics window: it draws the window's computed
// copy through the page frame and writes it as HTML and, where it has one,
// as text. Pages read only; nothing they do recomputes the team.
class TTeamPage {
public:
    explicit TTeamPage(TStatistiquesEquipe& window) : window_(window) {}
    virtual ~TTeamPage() = default;
    TTeamPage(const TTeamPage&) = delete;
    TTeamPage& operator=(const TTeamPage&) = delete;

    // Between the window's BeginPage and EndPage.
    virtual void Paint(TCanvas& canvas, int& x, int& y) = 0;
    // Between BeginHTMLFile and EndHTMLFile: registers its classes first.
    virtual void WriteHTML() = 0;
    virtual bool HasText() const { return false; }
    // Between BeginTextFile and EndTextFile.
    virtual void WriteText() {}

    // Of a ranked list, whether each row shows its count: the first row and
    // every row whose count differs from the row above.
    static std::vector<bool> CountShown(const std::vector<int>& counts);

protected:
    TStatistiquesEquipe& Window() const { return window_; }
    const TTeamStatistics& Stats() const;
    // The window's venue, 1 all games, 2 home games, 3 away games.
    int Venue() const;
    // Whether the team's game of a matchday is one of the venue's.
    bool InVenue(int matchday) const;
    // "%s matchday" of a text of the language with the matchday's ordinal.
    QString MatchdayLabel(int text, int matchday) const;
    // The day and month of the team's game of a matchday.
    QString DateText(int matchday) const;
    // The team's game of a matchday with the label of a "%s matchday" text.
    TTeamGame Game(int labelText, int matchday) const;
    // The ordinals of the matchdays, separated by ", ".
    QString MatchdayList(const std::vector<int>& matchdays) const;
    // A page's only sentence ("No card." and the like) at (x, y); y ends two
    // lines below it.
    void PaintNone(TCanvas& canvas, int x, int& y, int text) const;
    // "In ", "bold", ": ..." of three texts from the first, on one line at the
    // margin; y ends two lines below. The HTML gives the three texts alone.
    void PaintBoldLegend(TCanvas& canvas, int& y, int firstText) const;
    std::string BoldLegendHTML(int firstText) const;
    // The key of home and away games: the opponent of a home game in bold
    // and of an away game plain, beside the texts "Home match" and "Away
    // match" (homeText and the next); y ends two lines below.
    void PaintHomeAwayKey(TCanvas& canvas, int& y, const QString& home, const QString& away,
                          int homeText) const;
    // Registers the page's HTML classes, in order.
    void AddHTMLClasses(std::initializer_list<const char*> classes) const;

private:
    TStatistiquesEquipe& window_;
};
