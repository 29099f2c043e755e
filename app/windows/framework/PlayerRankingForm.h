#pragma once

#include "FormMDITmpl.h"

#include <cstdint>
#include <memory>
#include <vector>

class TPrintTablePlayer;

// A window that shows one player ranking at a time (chosen by its page and
// venue): the page is the ranking drawn by the engine, and the text, HTML
// and XML outputs are the engine's, under the window's title.
class TPlayerRankingForm : public TFormMDITmpl {
public:
    TPlayerRankingForm(const TWindowServices& services, int kind);
    ~TPlayerRankingForm() override;

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return true; }
    bool CanSaveAsXML() const override { return true; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;

    // The ranking of the page and venue shown.
    virtual TPrintTablePlayer& ShownTable() = 0;
    int PageCount() const override { return pageItems_.empty() ? 1 : int(pageItems_.size()); }
    // Checks the page item of the page shown (when the window has them) and
    // the venue item.
    void UpdatePopupChecks() override;
    // The factory's page and venue; out of range: page 1, all games.
    void ApplyParameters(int page, int venue);

protected:
    // The title text of the page: the final one once every matchday is
    // played and no game is postponed, else the running one.
    virtual std::int32_t TitleTextId(bool finalRanking) const = 0;
    virtual std::int32_t EmptyTextId() const = 0;
    bool FinalRanking() const { return LastPlayedDay == CalendarDays && !HasPostponedGames; }
    // An empty ranking, shown when the window had no league to compute.
    TPrintTablePlayer& NoRanking();
    // One popup item per page (items 100, 101, ...), each showing its page.
    void AddPageItems(const std::vector<std::int32_t>& captions);
    // The page shown: 1 when out of range.
    int ShownPage() const { return Page >= 1 && Page <= PageCount() ? Page : 1; }

private:
    static constexpr int pageItemBase_ = 100;
    void PageClick(int item);

    std::unique_ptr<TPrintTablePlayer> noRanking_;
    std::vector<std::int32_t> pageItems_;
};
