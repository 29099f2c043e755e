#pragma once

#include "Canvas.h"

using platform::TCanvas;

class TStatistiquesEquipe;
class TTeamStatistics;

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

protected:
    TStatistiquesEquipe& Window() const { return window_; }
    const TTeamStatistics& Stats() const;

private:
    TStatistiquesEquipe& window_;
};
