#pragma once

#include "FormMDITmpl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TPrintTable;

// The value of each team in one ranking (entry team - 1); none: the team
// has no row.
using TTeamRankingValues = std::vector<std::optional<double>>;

// A window that ranks the teams in one table per page and venue (and per
// matchday played, for a window with a matchday sub-menu), all filled when
// the window computes; its page, matchday and venue items only choose the
// table drawn (with bars), printed and written as text, HTML and XML.
class TTeamRankingForm : public TFormMDITmpl {
public:
    struct TPage {
        std::int32_t captionId = 0;    // the popup item; 0 for a window of one page
        std::int32_t finalTitleId = 0; // the title once every matchday is played
        bool integerValues = true;
        bool ascending = false; // the fewest first
        int styleVariant = 0;   // the HTML style sheet's page; 0: the page's number
    };
    static constexpr int VenueCount = 3;
    static constexpr int FirstPageItem = 100;
    static constexpr int MatchdayMenuItem = 300;

    TTeamRankingForm(const TWindowServices& services, int kind, std::vector<TPage> pages);
    ~TTeamRankingForm() override;

    QString Titre_Fenetre() const override;
    int PageCount() const override { return int(pages_.size()); }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return true; }
    bool CanSaveAsXML() const override { return true; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;
    void UpdatePopupChecks() override;

    // The table of the page, venue and matchday shown (out of range: 1, and
    // the last matchday).
    TPrintTable& ShownTable() const;
    // The factory's page and venue; out of range: page 1, all games.
    void ApplyParameters(int page, int venue);
    // The tables of a window with a matchday sub-menu: one per matchday
    // played, at least one.
    int MatchdayTables() const { return matchdays_; }
    // The matchday of a window with tables per matchday: 0 or out of range,
    // the last one.
    void SetMatchday(int matchday);

protected:
    // The league's facts and the popup (page items, the matchday sub-menu
    // under its caption when not 0, venue items); the derived window
    // computes, fills its tables, then calls FinishCreate.
    void CreateMenuAndLoadLeague(std::uint32_t helpTopic, std::int32_t matchdayCaption = 0);
    TPrintTable& Table(int page, int venue, int matchday = 1) const;
    int ShownPage() const;
    int ShownVenue() const;
    int ShownMatchday() const;
    // One row per team with a value, in team order, then the sort.
    void FillTable(int page, int venue, const TTeamRankingValues& values, int matchday = 1);
    // Computes the ranking over the open league, when there is one, and
    // fills every table with its Values(page, venue).
    template <class Ranking> void FillTables() {
        if (TLeagueDataExpanded* league = League())
            FillTables(Ranking(*league));
    }
    // Fills every table from a ranking the window keeps.
    template <class Ranking> void FillTables(const Ranking& ranking) {
        for (int page = 1; page <= PageCount(); ++page)
            for (int venue = 1; venue <= VenueCount; ++venue)
                FillTable(page, venue, ranking.Values(page, venue));
    }
    // Items of the window's own between the page items and the venue items.
    virtual void AddOwnItems() {}
    // Bars start at the settings' smallest bar width instead of 0.
    void SetBarsFromMinimum(bool fromMinimum) { barsFromMinimum_ = fromMinimum; }
    // "Total:" and the sum of the values under the table.
    void SetTotalLine(bool totalLine) { totalLine_ = totalLine; }
    // What an empty table writes in the text and HTML outputs.
    void SetEmptySaveText(std::int32_t textId) { emptySaveText_ = textId; }

private:
    void PageClick(int item);
    void MatchdayClick(int item);
    void PaintTotal(TCanvas& canvas, int& y);

    std::vector<TPage> pages_;
    int matchdays_ = 1;
    std::vector<std::unique_ptr<TPrintTable>> tables_; // by page, venue, then matchday
    bool barsFromMinimum_ = false;
    bool totalLine_ = false;
    std::int32_t emptySaveText_ = 0;
};
