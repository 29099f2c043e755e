#pragma once

class TFormStatForm;
namespace platform {
class TCanvas;
}

// The page of the check of predictions: the average share of right
// predictions above a bar chart, one bar per matchday for the league or one
// per game (1 right, 0 wrong) for the team the popup picks.
class TPredictionCheckPage {
public:
    TPredictionCheckPage(TFormStatForm& window, platform::TCanvas& canvas);
    void Draw(int& x, int& y);

private:
    TFormStatForm& w_;
    platform::TCanvas& canvas_;
};
