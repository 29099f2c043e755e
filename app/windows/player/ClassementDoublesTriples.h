#pragma once

#include "MultipleGoals.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// The multiple-goal games window (kind 9): page 1 the players who scored
// two goals in a game, page 2 three, page 3 every group of four or more,
// each with the matchdays, for all, home or away games.
class TClassementDoublesTriples : public TFormMDITmpl {
public:
    static constexpr int Kind = 9;
    static constexpr int Pages = 3;

    explicit TClassementDoublesTriples(const TWindowServices& services);

    QString Titre_Fenetre() const override;
    int PageCount() const override { return Pages; }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsXML() const override { return Page == 1 || Page == 2; }
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;
    void UpdatePopupChecks() override;

    // The groups shown on page 3: four goals or more, ascending.
    std::vector<int> LargeGroups() const;
    // "Number of players: n" of the group's table of the venue shown.
    QString Heading(int goals);

private:
    void PageClick(int item);
    bool AppendHeading(const QString& fileName, const std::string& before, const std::string& cells,
                       const std::string& after);
    std::string HeadingCell(int headingClass, const std::string& content);

    std::unique_ptr<TMultipleGoals> goals_;
};

// P1 the page (1 to 3), P2 the venue; out of range: page 1, all games.
TFormMDITmpl* CreateClassementDoublesTriples(const TWindowServices& services,
                                             const TParam& parameters);
