#pragma once

#include "NextMatchdays.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <utility>

// The next matchdays window (kind 2): page 100 lists the coming games of the
// matchdays after a chosen one with the teams' places and the first legs;
// page 101 the results of earlier seasons between the coming opponents.
class TProchainesJournees : public TFormMDITmpl {
public:
    static constexpr int Kind = 2;
    enum Page : std::uint8_t { MatchesPage = 100, PreviousResultsPage = 101 };

    explicit TProchainesJournees(const TWindowServices& services);

    // Page 101 shows the previous results; any other page the matches.
    void SetPage(int page) {
        page_ = page == PreviousResultsPage ? PreviousResultsPage : MatchesPage;
    }
    void SetCurrentDay(int matchday) { current_ = matchday; }
    // Computes the matchdays and the earlier results; the last step of the set-up.
    void SetDaysCount(int count);

    int CurrentPage() const { return page_; }
    const TNextMatchdays& Next() const { return next_; }
    // The heading of a matchday on page 100 or 101.
    QString Heading(const TNextMatchdays::Matchday& matchday, bool previousResults) const;
    // The teams named on the exempt line, joined by ", "; empty without one.
    QString ExemptEntries(const TNextMatchdays::Matchday& matchday) const;
    // The two first-leg columns of a game on page 100: " (h " and "- a)", or
    // "not played" and nothing; both empty when the matchday shows no first legs.
    std::pair<QString, QString> FirstLegColumns(const TNextMatchdays::Matchday& matchday,
                                                const TNextMatchdays::Game& game) const;

    QString Titre_Fenetre() const override;
    void UpdatePopupChecks() override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    QString Text(int id) const;
    QString Team(int team) const;
    QString Place(int team, bool withSpaces) const;
    bool ReturnMatchday(int number, int days) const;
    bool ShowsFirstLegs(const TNextMatchdays::Matchday& matchday) const;
    void PaintMatches(TCanvas& canvas, int x, int& y);
    void PaintPreviousResults(TCanvas& canvas, int x, int& y);
    void WriteMatchesHTML();
    void WritePreviousResultsHTML();
    std::vector<std::string> PreviousSeasonFiles() const;

    TNextMatchdays next_;
    int page_ = MatchesPage;
    int current_ = 0;
};

// The window kind's creator: P1 the page (101, else 100), P2 the matchday after
// which games are listed (0: the last played one), P3 the number of
// matchdays (0: settings number 2).
TFormMDITmpl* CreateNextMatchdaysWindow(const TWindowServices& services, const TParam& parameters);
