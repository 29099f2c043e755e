#pragma once

#include "shell/factory/Param.h"
#include "TeamShape.h"
#include "windows/framework/FormMDITmpl.h"

#include <QColor>

// The team shape window (kind 27): a grid of every team's results per
// played matchday, as coloured squares (a line through an away game) or as
// letters (capitals at home), with a legend. Read once at creation; the two
// popup options only repaint.
class TFormTeamShape : public TFormMDITmpl {
public:
    static constexpr int Kind = 27;
    enum Item : std::int32_t { TextItem = 100, CaptionItem = 101 };

    explicit TFormTeamShape(const TWindowServices& services);

    const TTeamShape& Shape() const { return shape_; }
    bool ShowText = false;
    bool ShowCaption = true;
    // "W", "w", "T", "t", "L", "l" by kind and venue; empty when not played.
    QString ResultLetter(int kind, bool home) const;
    // The grid's colour of a kind: the settings' win, draw and loss colours
    // when they differ, else blue, fuchsia and red; not played in grey.
    QColor KindColour(int kind) const;

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return true; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

    void TextItemClick();
    void CaptionItemClick();

private:
    void DrawShape(TCanvas& canvas, int x, int& y);
    void DrawLegend(TCanvas& canvas, int& y, bool notPlayed);
    // The six "letter: meaning" lines of the text legend.
    QStringList LetterLegend() const;

    TTeamShape shape_;
};

TFormMDITmpl* CreateTeamShapeWindow(const TWindowServices& services, const TParam& parameters);
