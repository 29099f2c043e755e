#pragma once

#include "ConsView.h"

#include <QString>
#include <QStringList>

// View 2 of the consultation window: the matchday in a few sentences (goals
// and their home and away shares, the first half, results, penalties and
// cards), the cards sentence optionally replaced by the referee picture with
// the two card counts written on it.
class TConsNumbersView : public TConsView {
public:
    using TConsView::TConsView;

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The sentences in order; a sentence that does not apply is empty. The
    // painted first-half sentence writes its share as "(n %)", the exports
    // as "(n%)".
    enum Sentence { Goals, FirstHalf, Results, Penalties, Cards, SentenceCount };
    QStringList Sentences(bool painted) const;

private:
    QString GoalsSentence() const;
    QString FirstHalfSentence(bool painted) const;
    QString ResultsSentence() const;
    QString Percent(int part, int total) const;
    // The count text first, first + 1 or first + 2 for none, one or more.
    QString CountText(int first, int count) const;
    void PaintRefereePicture(platform::TCanvas& canvas, int top, double scale);
};
