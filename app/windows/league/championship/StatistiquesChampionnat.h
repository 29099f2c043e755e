#pragma once

#include "ChampionshipPage.h"
#include "ChampionshipStatistics.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QImage>

#include <array>
#include <map>
#include <memory>

// The championship statistics window (kind 16): the whole open league on one
// of its pages. The tables are computed once when the window is created; the
// popup's page and display choices only repaint that copy.
class TStatistiquesChampionnat : public TFormMDITmpl {
public:
    static constexpr int Kind = 16;
    static constexpr int ChampionshipPageCount = 14;
    static constexpr int GeneralPage = 2;
    // Popup items of the display options.
    enum Item : std::int32_t {
        PercentItem = 601,
        HomeAwayItem = 602,
        CaptionItem = 604,
    };

    explicit TStatistiquesChampionnat(const TWindowServices& services);
    ~TStatistiquesChampionnat() override;

    // Copies the league, computes the tables, builds the popup and decides
    // which pages the data allows.
    void Create();
    // Pages outside 1..14, and pages the data does not allow, open the
    // general page.
    void SetStartPage(int page);
    const TChampionshipStatistics& Stats() const { return stats_; }

    bool ShowCaption = true;
    bool PercentOption = false;
    bool HomeAwayOption = false;

    // Texts the pages share: an ordinal with the gender of text 4000
    // "matchday", the ordinals of a set of matchdays joined with ", ", a text
    // of the language.
    QString MatchdayList(const std::set<int>& matchdays) const;
    QString Text(int id) const;
    // The ordinal of a matchday with the word for matchday.
    QString DayText(int matchday) const;
    // The page class of a page, null for a page without one.
    TChampionshipPage* PageOf(int page) const;
    bool PageAvailable(int page) const;
    // The chart markers of the resource library (20 the plain one, 21..34
    // the coloured ones) and the pictures of a yellow and a red card, empty
    // when missing.
    const QImage& Marker(int bitmap) const;
    const QImage& CardPicture(bool red) const { return cardPictures_[red ? 1 : 0]; }

    QString Titre_Fenetre() const override;
    int PageCount() const override { return ChampionshipPageCount; }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupMenu() override;
    void UpdatePopupChecks() override;

    // Popup handlers.
    void PageItemClick(std::int32_t item);
    void OptionClick(std::int32_t item);

private:
    void BuildPopupMenu();
    void UpdatePageAvailability();
    void CheckPageItem(bool checked);
    void LoadPictures();

    TChampionshipStatistics stats_;
    std::array<std::unique_ptr<TChampionshipPage>, ChampionshipPageCount> pages_;
    std::map<int, QImage> markers_;
    std::array<QImage, 2> cardPictures_;
};

// The window kind's creator: P1 the start page (0 takes the settings'
// default), P2 and P3 the percentage and home/away options when given.
TFormMDITmpl* CreateChampionshipStatisticsWindow(const TWindowServices& services,
                                                 const TParam& parameters);
