#pragma once

#include "ConsMatchSheet.h"
#include "ConsView.h"

#include <QString>

class TConsGameReport;

// View 10 of the consultation window: the analysis of every game of the
// matchday, one block after the other, or the match sheet of the game the
// window shows (TCons::ShownGame), which has no text export.
class TConsAnalysisView : public TConsView {
public:
    explicit TConsAnalysisView(TCons& window) : TConsView(window), sheet_(window) {}

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    bool CanSaveAsText() const override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The line-up line of a team: its name upper-cased (every letter on the
    // page, only a to z in text files), ": " and the starters.
    QString LineUpLine(const TConsGameReport& report, int slot, bool textFile) const;

private:
    void PaintGame(platform::TCanvas& canvas, const TConsGameReport& report, int x, int& y,
                   int& right);
    void WriteGameText(const TConsGameReport& report);
    void WriteGameHTML(const TConsGameReport& report, int position);

    TConsMatchSheet sheet_;
};
