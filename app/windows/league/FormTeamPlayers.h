#pragma once

#include "shell/factory/Param.h"
#include "TeamPlayers.h"
#include "windows/framework/FormMDITmpl.h"

#include <QImage>

#include <array>
#include <memory>

// The players of a team window (kind 29): each player's position picture,
// name and the totals of the columns the popup shows, ordered by name, by
// position or by a column.
class TFormTeamPlayers : public TFormMDITmpl {
public:
    static constexpr int Kind = 29;
    // Popup items: column c at 100 + c (3-10), the sort menu and its items.
    enum Item : int {
        ColumnItem = 100,
        SortMenu = 200,
        AlphaItem = 201,
        PositionItem = 202,
        SortColumnItem = 203 // + column
    };

    explicit TFormTeamPlayers(const TWindowServices& services);
    ~TFormTeamPlayers() override;

    void SetTeam(int team);
    const TTeamPlayers& Players() const { return *players_; }
    // Player numbers in the order of the rows.
    const std::vector<int>& DisplayOrder() const { return order_; }
    bool IsColumnShown(int column) const;

    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    void BuildPopup();
    void MenuClick(int item);
    void SortPlayers();
    QString Header(int column) const;
    QString Cell(const TTeamPlayers::Player& player, int column) const;
    QString PositionLetter(int position) const;
    std::vector<int> ShownColumns() const;

    std::unique_ptr<TTeamPlayers> players_;
    std::vector<int> order_;
    QString teamName_;
    std::array<QImage, 4> jobPictures_;
};

// The window kind's creator: P1 the team.
TFormMDITmpl* CreateTeamPlayersWindow(const TWindowServices& services, const TParam& parameters);
