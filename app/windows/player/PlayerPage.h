#pragma once

#include "Canvas.h"

using platform::TCanvas;

class TStatistiquesJoueur;

// One page of the player statistics window: it draws the window's gathered
// season through the page frame and writes it as HTML and, where it has
// one, as text. Pages read only.
class TPlayerPage {
public:
    explicit TPlayerPage(TStatistiquesJoueur& window) : window_(window) {}
    virtual ~TPlayerPage() = default;
    TPlayerPage(const TPlayerPage&) = delete;
    TPlayerPage& operator=(const TPlayerPage&) = delete;

    // Between the window's BeginPage and EndPage.
    virtual void Paint(TCanvas& canvas, int& x, int& y) = 0;
    // Between BeginHTMLFile and EndHTMLFile: registers its classes first.
    virtual void WriteHTML() = 0;
    // Between BeginTextFile and EndTextFile, for the page that has text.
    virtual void WriteText() {}

protected:
    TStatistiquesJoueur& Window() const { return window_; }

private:
    TStatistiquesJoueur& window_;
};
