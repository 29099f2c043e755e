#pragma once

#include "DicCountry.h"
#include "PeriodGames.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// The games between two dates (window kind 25): day by day, the leagues and
// matchdays played and, on request, every game, in the open league or in
// every league of the catalogue whose season matches the period.
class TRencontresPeriode : public TFormMDITmpl {
public:
    static constexpr int Kind = 25;
    enum PopupItem : std::int32_t { LeaguesItem = 100, MatchesItem = 101 };

    explicit TRencontresPeriode(const TWindowServices& services);
    ~TRencontresPeriode() override;

    // Collects the games of the period, once.
    void SetPeriod(bool allLeagues, const QDate& first, const QDate& last);

    bool CanSaveAsText() const override { return true; }
    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

    void LeaguesClick();
    void MatchesClick();

    bool ShowLeagues = true;
    bool ShowMatches = true;
    const TPeriodGames& Games() const { return *games_; }

private:
    void CollectGames();
    std::vector<TPeriodGames::Row> Rows() const;
    QString DayText(const QDate& date) const;
    // The parts of a league line: country, league, ordinal, and the game
    // ("Home - Away") when the matches are shown.
    QStringList LeagueParts(const TPeriodGames::Row& row) const;

    bool allLeagues_ = false;
    QDate first_;
    QDate last_;
    std::unique_ptr<TPeriodGames> games_;
    TDicCountry countries_;
};

// The window kind's creator: P1 to P3 the first day, month and year, P4 to
// P6 the last, P7 1 for every league of the catalogue. A first day that is
// no date gives today, a last day that is none the first day + 7.
TFormMDITmpl* CreateRencontresPeriode(const TWindowServices& services, const TParam& parameters);
