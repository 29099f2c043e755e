#pragma once

#include "FormMDITmpl.h"

#include <cstdint>
#include <memory>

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

protected:
    // The title text of the page: the final one once every matchday is
    // played and no game is postponed, else the running one.
    virtual std::int32_t TitleTextId(bool finalRanking) const = 0;
    virtual std::int32_t EmptyTextId() const = 0;
    bool FinalRanking() const { return LastPlayedDay == CalendarDays && !HasPostponedGames; }
    // An empty ranking, shown when the window had no league to compute.
    TPrintTablePlayer& NoRanking();

private:
    std::unique_ptr<TPrintTablePlayer> noRanking_;
};
