#pragma once

#include "TeamPlayerLists.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// A window that lists, under each team, the players of a count (the best
// scorers, the players who missed a penalty...) for all, home or away
// games: it draws its page itself and writes it as HTML only. The lists
// are computed at creation; the venue items only choose the one shown.
class TTeamPlayerListForm : public TFormMDITmpl {
public:
    struct Texts {
        int finalTitle = 0; // the running title follows it
        int nothing = 0;    // nothing counted at all
        int none = 0;       // a team without a listed player
        int expelled = 0;   // a team excluded or withdrawn without a score
    };

    // Page (only the style sheet's name, the window has page 1) and venue;
    // out of range: page 1 and all games.
    void ApplyParameters(int page, int venue);
    const TTeamPlayerLists& Lists() const { return *lists_; }

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsHTML(const QString& fileName) override;

protected:
    TTeamPlayerListForm(const TWindowServices& services, int kind, std::uint32_t helpTopic,
                        const Texts& texts);
    // Builds the popup, copies the league and its blazons; then the window
    // computes its lists (null without a league) and calls FinishCreate.
    TLeagueDataExpanded* CreateMenuAndLoadLeague();
    void SetLists(std::unique_ptr<TTeamPlayerLists> lists) { lists_ = std::move(lists); }

    // The teams in the order the page shows them.
    virtual std::vector<int> PaintOrder() const;
    virtual bool StrikeOutExpelled() const { return false; }
    // The line of a listed player on the page.
    virtual QString PlayerLine(const TListedPlayer& player) const = 0;
    // Below the teams on the page, from y.
    virtual void PaintEnd(TCanvas&, int& y) { y += LineHeight(); }
    // HTML: the classes, the cells after the team's cell of a listed player
    // and of a team without one, the end after the table.
    virtual void RegisterHTMLClasses() = 0;
    virtual std::string TeamCellEnd() const = 0;
    virtual std::string PlayerCellsHTML(const TListedPlayer& player) = 0;
    virtual std::string EmptyCellsHTML(bool expelled) = 0;
    virtual void WriteHTMLEnd() {}

    // The ordinals of a player's matchdays joined by the separator.
    QString DayList(const TListedPlayer& player, const QString& separator) const;

private:
    Texts texts_;
    std::unique_ptr<TTeamPlayerLists> lists_;
};
