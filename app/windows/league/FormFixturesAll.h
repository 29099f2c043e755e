#pragma once

#include "AllFixtures.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QColor>

// The all fixtures window (kind 28): every played matchday's games grouped
// under their dates with their scores, and beside them a small table of the
// standings after the matchday.
class TFormFixturesAll : public TFormMDITmpl {
public:
    static constexpr int Kind = 28;

    explicit TFormFixturesAll(const TWindowServices& services);

    const TAllFixtures& Fixtures() const { return fixtures_; }

    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    // "1st day" of a matchday.
    QString Heading(int matchday) const;
    QString LongDate(const QDate& date) const;
    // The game starts a new date line: the first listed game of its matchday
    // or another date than the listed game before it.
    static bool StartsDate(const TAllFixtures::Matchday& matchday, std::size_t index);
    // The colour of a team's name from its side of the score.
    QColor ResultColour(int goals, int opponentGoals) const;

    // Lays the page out (measuring the right end of the fixture lines into
    // rightmost) or draws it with the small tables at tableX.
    void DrawFixturesPage(TCanvas& canvas, int x0, int& y, bool draw, int& rightmost);
    void DrawFixtureLines(TCanvas& canvas, const TAllFixtures::Matchday& matchday, int x, int& y,
                          bool draw, int& rightmost);
    void DrawTableOfDay(TCanvas& canvas, const TAllFixtures::Matchday& matchday, int x, int y);

    TAllFixtures fixtures_;
};

// The window kind's creator; kind 28 takes no parameters.
TFormMDITmpl* CreateAllFixturesWindow(const TWindowServices& services, const TParam& parameters);
