#pragma once

#include "Canvas.h"

using platform::TCanvas;

class TStatistiquesChampionnat;
class TChampionshipStatistics;

// One page of the championship statistics window: it draws the window's
// computed copy through the page frame and writes it as HTML and, where it
// has one, as text. Pages read only; nothing they do recomputes the league.
class TChampionshipPage {
public:
    explicit TChampionshipPage(TStatistiquesChampionnat& window) : window_(window) {}
    virtual ~TChampionshipPage() = default;
    TChampionshipPage(const TChampionshipPage&) = delete;
    TChampionshipPage& operator=(const TChampionshipPage&) = delete;

    // Between the window's BeginPage and EndPage.
    virtual void Paint(TCanvas& canvas, int& x, int& y) = 0;
    // Between BeginHTMLFile and EndHTMLFile: registers its classes first.
    virtual void WriteHTML() = 0;
    virtual bool HasText() const { return false; }
    // Between BeginTextFile and EndTextFile.
    virtual void WriteText() {}

protected:
    TStatistiquesChampionnat& Window() const { return window_; }
    const TChampionshipStatistics& Stats() const;

private:
    TStatistiquesChampionnat& window_;
};
