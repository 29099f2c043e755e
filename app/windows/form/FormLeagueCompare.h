#pragma once

#include "binding/DicLeaguesEquivalence.h"
#include "LeagueSummary.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QStringList>

#include <vector>

// The league comparison (window kind 33): the open league's season figures
// beside those of the leagues of the same season that the settings' league
// comparison list names (mode 1), or the open league alone with its best and
// worst attacks and defences and its most and least attended games.
class TFormLeagueCompare : public TFormMDITmpl {
public:
    static constexpr int Kind = 33;
    explicit TFormLeagueCompare(const TWindowServices& services);

    // Computes every summary, once.
    void SetMode(int mode);

    bool CanSaveAsText() const override { return true; }
    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;

    bool Comparison() const { return comparison_; }
    const std::vector<TLeagueSummary>& Summaries() const { return summaries_; }
    // The listed pair names the league (country exact, league by name or
    // through the equivalence file) and it is neither the open league nor
    // one already collected.
    bool IsComparedLeague(const QString& country, const std::string& league) const;
    // The rows shown: 15 in the comparison, 29 in the summary.
    int RowCount() const;
    QString RowLabel(int row) const;
    // The row's value for a summary; "N/A" where it has none. left: a team
    // list or a game, drawn left-aligned.
    QString RowValue(const TLeagueSummary& summary, int row, bool& left) const;
    // The summaries in display order: the open league, then the others by
    // translated country.
    std::vector<int> DisplayOrder() const;
    QString TranslatedCountry(const TLeagueSummary& summary) const;
    // The flag fitted into a white square of that side, at scale square
    // pixels for each pixel of the flag where that fits.
    static bool FlagPicture(const TLeagueSummary& summary, QImage& bitmap, int size, double scale);

private:
    void CollectLeagues();
    void AddSummary(TLeagueDataExpanded& league, const QString& country, const std::string& name);
    void DrawPage(TCanvas& canvas, int x, int& y);
    // Whether a league has a flag: the page and the HTML export then have a
    // row of flags.
    bool AnyFlag() const;
    QString TeamList(const TLeagueSummary& summary, const TLeagueSummaryExtreme& extreme) const;
    QString GameText(const TLeagueSummary& summary, const TLeagueSummaryGame& game) const;

    bool comparison_ = false;
    std::vector<TLeagueSummary> summaries_;
    QStringList compareList_; // country, league, country, league...
    TDicLeaguesEquivalence equivalences_;
};

// The window kind's creator: P1 1 the comparison, any other value the summary.
TFormMDITmpl* CreateFormLeagueCompare(const TWindowServices& services, const TParam& parameters);
