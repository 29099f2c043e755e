#pragma once

#include "ConsData.h"
#include "ConsView.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QImage>

#include <array>
#include <memory>

// The consultation window (window kind 1): one matchday of the open league
// in ten views chosen from its popup menu. The matchday is read once into
// TConsData; each view is a TConsView that paints and writes from it.
class TCons : public TFormMDITmpl {
public:
    static constexpr int Kind = 1;
    static constexpr int ViewCount = 10;
    enum PopupItem : std::int32_t {
        ResultsItem = 100,
        NumbersItem = 101,
        CrowdsItem = 102,
        ScorersItem = 103,
        CardsMenuItem = 104,
        YellowCardsItem = 105,
        RedCardsItem = 106,
        PassesItem = 107,
        BestPlayersItem = 108,
        GoalDistributionItem = 109,
        AnalysisMenuItem = 110,
        AnalysisItem = 111, // 111 + k: the match sheet of display position k
        BorderItem = 201,
        RefereePictureItem = 202,
        ScorerLinesItem = 203,
        CardLinesItem = 204,
        PlayerMarksItem = 205,
    };

    explicit TCons(const TWindowServices& services);
    ~TCons() override;

    // Builds the popup menu and reads the matchday (1..CalendarDays).
    void SetMatchday(int matchday);

    bool CanSaveAsText() const override;
    void UpdatePopupChecks() override;
    QString Titre_Fenetre() const override;
    int PageCount() const override { return ViewCount; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupMenu() override;

    // A click on a view item (100 to 111 + GameCount) or an option item.
    void PopupClick(int item);

    const TConsData& Data() const { return data_; }
    int Matchday() const { return data_.Matchday; }
    bool Played() const { return data_.Played(); }
    // View 10: 0 the analysis of all games, k the match sheet of position k.
    int ShownGame = 0;
    bool ShowBorder = true;
    bool ShowRefereePicture = true;
    bool ShowPlayerMarks = true;
    // The Scorers and Cards items' check marks.
    bool ScorerLinesChecked() const;
    bool CardLinesChecked() const;
    QImage RefereePicture; // null: none
    QImage EventPicture;
    std::array<QImage, 5> PositionPictures; // by position 1..4

    // The picture with the colour of its top-left pixel made transparent.
    static QImage TransparentOnCorner(const QImage& picture);
    // The status word of a slot's game that has no score or value.
    QString GameStatusText(int slot, const QString& defaultText) const;
    // A league text (team, player, city...) as the window shows it.
    static QString Wide(const std::string& text);
    // The language text by number.
    QString Text(int id) const;
    // A line of the page encoded for HTML, its degree signs as the entity.
    std::string HTMLLine(const QString& line) const;
    // The image tag of a picture written beside the page.
    std::string PictureTag(const QString& file, int width, int height,
                           const QString& altText) const;
    // A mark on the league's scale: a whole mark as an integer, any other
    // with two decimals.
    QString MarkText(double value) const;

private:
    void BuildPopupMenu();
    void AddMatchSheetItems();
    void DisableEmptyViews();
    int ViewItem() const;
    void SelectView(int item);
    void ToggleOption(int item);
    void SaveStatDay(int index, bool on) const;
    TConsView* CurrentView() const;

    TConsData data_;
    std::array<std::unique_ptr<TConsView>, ViewCount + 1> views_;
};

// The window kind's creator: P1 the view (1 to 10; another gives 1), P2 the
// matchday (outside the calendar: the last played one). Without a league
// or a calendar it opens nothing.
TFormMDITmpl* CreateConsWindow(const TWindowServices& services, const TParam& parameters);
