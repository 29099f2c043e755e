/*
 * Builds the matchday sentences of the numbers view from the consultation data and writes them
 * three ways: painted on a canvas, as plain text lines and as HTML tables. Sentences fills one
 * string per Sentence slot and leaves a slot empty when its setting or its data rules it out, and
 * every writer skips the empty slots. Painting also stores the screen or printer line height in
 * the window, so that a print can scale the referee picture by the ratio of the two. When that
 * picture is shown, it takes the place of the cards sentence.
 */
#include "ConsNumbersView.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <cmath>

using platform::TCanvas;

namespace {

// Indexes passed to GetStatDay; each one switches on one optional sentence.
constexpr int halfTimeStatDay = 1;
constexpr int penaltiesStatDay = 2;
constexpr int cardsStatDay = 3;
// noGoalText and the two ids after it give the none, one and many forms of a goal count.
constexpr int noGoalText = 10300;
constexpr int sharesText = 10303;
constexpr int halfTimeText = 10304;
// Where the referee picture leaves room for the red and the yellow count.
constexpr int redCountX = 13;
// Offsets in unscaled picture pixels; Scaled applies the print scale before they are used. countY
// is the vertical centre of the counts, since the text is raised by half its height.
constexpr int yellowCountX = 58;
constexpr int countY = 17;

// Rounds to the nearest pixel, so at scale 1.5 the red offset of 13 becomes 19.5 and rounds to 20.
int Scaled(double scale, int pixels) {
    return int(std::lround(scale * pixels));
}

} // namespace

// For example, 3 home goals out of 8 give 37.5 before formatting.
QString TConsNumbersView::Percent(int part, int total) const {
    // A share of nothing is 0: a matchday without goals has no shares to show.
    return Window().Language().FormatRealTrimmed(5, 2, total == 0 ? 0.0 : part * 100.0 / total);
}

// A count of 0 picks first, 1 picks first + 1, and 7 picks first + 2 with "7" filled into the
// text.
QString TConsNumbersView::CountText(int first, int count) const {
    const int id = count == 0 ? first : count == 1 ? first + 1 : first + 2;
    return formatWideText(Window().Text(id), {QString::number(count)});
}

// The away goals are the total minus the home goals. For example, 10 goals with 6 at home give the
// many form with 10, then 6 (60) and 4 (40) as shares of all goals.
QString TConsNumbersView::GoalsSentence() const {
    const TCons& window = Window();
    const TConsData& data = Data();
    const int goals = data.TotalGoals;
    if (goals == 0)
        return CapitalizeFirst(window.Text(noGoalText));
    const TLanguage& language = window.Language();
    QString text =
        goals == 1 ? window.Text(noGoalText + 1)
                   : formatWideText(window.Text(noGoalText + 2), {language.FormatThousands(goals)});
    const int away = goals - data.HomeGoals;
    return text +
           formatWideText(window.Text(sharesText),
                          {language.FormatThousands(data.HomeGoals), Percent(data.HomeGoals, goals),
                           language.FormatThousands(away), Percent(away, goals)});
}

QString TConsNumbersView::FirstHalfSentence(bool painted) const {
    const TCons& window = Window();
    const TConsData& data = Data();
    const int goals = data.TotalGoals;
    // The sentence is left empty unless the half-time setting is on, at least one goal was scored
    // and goal times are known.
    if (!window.Settings().GetStatDay(halfTimeStatDay) || goals == 0 || !data.HasGoalTimes)
        return {};
    const TLanguage& language = window.Language();
    const int first = data.FirstHalfGoals;
    QString text = window.Text(halfTimeText);
    // With no first-half goal the sentence ends with the none form and carries no shares.
    if (first == 0)
        return text + window.Text(noGoalText);
    text += first == 1
                ? window.Text(noGoalText + 1)
                : formatWideText(window.Text(noGoalText + 2), {language.FormatThousands(first)});
    const QString share = Percent(first, goals);
    text = painted ? QStringLiteral("%1 (%2 %)").arg(text, share) : text + " (" + share + "%)";
    // These shares are of first-half goals, not of all goals. For example, 4 first-half goals with
    // 3 at home give 75 and 25.
    const int home = data.FirstHalfHomeGoals;
    return text +
           formatWideText(window.Text(sharesText),
                          {language.FormatThousands(home), Percent(home, first),
                           language.FormatThousands(first - home), Percent(first - home, first)});
}

QString TConsNumbersView::ResultsSentence() const {
    const TConsData& data = Data();
    return CountText(10305, data.HomeWins) + CountText(10308, data.Draws) +
           CountText(10311, data.AwayWins);
}

// Goals and results are always filled, and the first half may still be empty. Penalties need both
// their setting and goal times, and cards need their setting and at least one card.
QStringList TConsNumbersView::Sentences(bool painted) const {
    const TConsData& data = Data();
    const TPrmSoftwareBase& settings = Window().Settings();
    QStringList sentences(SentenceCount);
    sentences[Goals] = GoalsSentence();
    sentences[FirstHalf] = FirstHalfSentence(painted);
    sentences[Results] = ResultsSentence();
    if (settings.GetStatDay(penaltiesStatDay) && data.HasGoalTimes)
        sentences[Penalties] = CountText(10314, data.PenaltyGoalCount);
    if (settings.GetStatDay(cardsStatDay) && (data.YellowCardCount > 0 || data.RedCardCount > 0))
        sentences[Cards] =
            CountText(10317, data.YellowCardCount) + CountText(10320, data.RedCardCount);
    return sentences;
}

// Each written sentence moves y down one line and widens the content to the sentence plus the
// margin. An extra line separates the groups, and x is reset to the margin only before the
// penalties sentence.
void TConsNumbersView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const int lh = window.LineHeight();
    const int margin = window.Margin();
    const QStringList sentences = Sentences(true);
    const auto write = [&](const QString& sentence) {
        CanvasTextOut(canvas, margin, y, sentence);
        window.ExtendContent(CanvasTextWidth(canvas, sentence) + margin, 0);
        y += lh;
    };
    write(sentences[Goals]);
    if (!sentences[FirstHalf].isEmpty())
        write(sentences[FirstHalf]);
    y += lh;
    write(sentences[Results]);
    if (!sentences[Penalties].isEmpty()) {
        y += lh;
        x = margin;
        write(sentences[Penalties]);
    }
    // Scale stays 1 on screen; when printing, it is the printer line height over the last screen
    // line height.
    double scale = 1.0;
    if (window.Printing) {
        window.PrinterLineHeight = lh;
        // A print before any screen paint keeps the picture's own size.
        if (window.ScreenLineHeight > 0)
            scale = double(window.PrinterLineHeight) / window.ScreenLineHeight;
    } else {
        window.ScreenLineHeight = lh;
    }
    // The picture needs a cards sentence, the option switched on and a loaded image; otherwise the
    // cards sentence is written as text.
    const bool picture =
        !sentences[Cards].isEmpty() && window.ShowRefereePicture && !window.RefereePicture.isNull();
    int top = 0;
    if (picture) {
        // Room is reserved for the scaled picture, with a line above and below. The picture itself
        // is drawn only after the content height has been extended.
        top = y + lh;
        y = top + Scaled(scale, window.RefereePicture.height()) + lh;
    } else if (!sentences[Cards].isEmpty()) {
        y += lh;
        write(sentences[Cards]);
    }
    y += lh;
    window.ExtendContent(0, y);
    if (picture)
        PaintRefereePicture(canvas, top, scale);
}

// The picture is centred on the content width. For example, content 600, picture 200 and scale 1
// give left = 200. The counts are drawn red and yellow at their offsets, and afterwards the
// alignment and body font are restored for later text.
void TConsNumbersView::PaintRefereePicture(TCanvas& canvas, int top, double scale) {
    TCons& window = Window();
    const QImage& picture = window.RefereePicture;
    const int left = Scaled(scale, window.ContentWidth() - picture.width()) / 2;
    canvas.StretchDraw(
        QRect(left, top, Scaled(scale, picture.width()), Scaled(scale, picture.height())), picture);
    window.ExtendContent(picture.width() + window.Margin(), 0);
    canvas.SetFont(QStringLiteral("Tahoma"), 12, false, false);
    canvas.SetFontColor(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignCenter);
    const QString red = QString::number(Data().RedCardCount);
    const QString yellow = QString::number(Data().YellowCardCount);
    const int y = top + Scaled(scale, countY) - CanvasTextHeight(canvas, red) / 2;
    canvas.SetBrush(Qt::red);
    CanvasTextOut(canvas, left + Scaled(scale, redCountX), y, red);
    canvas.SetBrush(Qt::yellow);
    CanvasTextOut(canvas, left + Scaled(scale, yellowCountX), y, yellow);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    window.UseBodyFont(canvas);
}

// Writes one line per non-empty sentence, with no blank lines between the groups.
void TConsNumbersView::WriteText() {
    for (const QString& sentence : Sentences(false))
        if (!sentence.isEmpty())
            Window().WriteTextLine(sentence);
}

// Each sentence goes in its own one-cell table. The class is added before any cell asks for class
// index 0.
void TConsNumbersView::WriteHTML(const QString&) {
    TCons& window = Window();
    window.AddHTMLClass("clsPageMain");
    const QStringList sentences = Sentences(false);
    const auto write = [&window](const QString& sentence) {
        window.WriteOutput(TFenetreMDI::TableTag() + "<tr><td " + window.HTMLClass(0) + ">" +
                           window.EncodeHTML(sentence) + "</td></tr></table>");
    };
    write(sentences[Goals]);
    if (!sentences[FirstHalf].isEmpty()) {
        window.WriteOutput(TFenetreMDI::ParagraphBreak());
        write(sentences[FirstHalf]);
    }
    // Paragraph breaks separate the goals, results, penalties and cards groups, as the blank lines
    // do when painting.
    window.WriteOutput(TFenetreMDI::ParagraphBreak() + "\n");
    write(sentences[Results]);
    window.WriteOutput(TFenetreMDI::ParagraphBreak());
    if (!sentences[Penalties].isEmpty()) {
        write(sentences[Penalties]);
        window.WriteOutput(TFenetreMDI::ParagraphBreak());
    }
    if (!sentences[Cards].isEmpty())
        write(sentences[Cards]);
}
