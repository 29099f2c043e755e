#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QTimer;
class QWidget;
class TAnimFlag;
struct TMenuContext;

// The league panels of the main window's status bar: season, country,
// league (with its author as hint) and last matchday played, found by name
// under the status area; the animated flag of the open league's country;
// the language, data-type and connection symbols. The paint boxes are labels
// that show their picture; their hints are tooltips.
class TStatusBarMgr {
public:
    // Connection states 1-5 of the web library.
    static constexpr int ConnectionStates = 5;

    TStatusBarMgr(TMenuContext& context, QWidget& statusArea);
    ~TStatusBarMgr();

    void UpdateStatusBar();
    // The text of the last-matchday panel for the open league.
    QString LastMatchdayText() const;

    void UpdateCountryFlag();
    // Draws the country name and the flag's current frame, then steps the
    // flag; run by the flag timer.
    void PaintCountryName();
    void RepaintCountryPanel();

    void LoadLanguageSymbol();
    void PaintLanguageSymbol();
    // -1 keeps the current symbol's width or height.
    void LoadDataSymbol(int width, int height);
    void PaintDataSymbol();
    // The web library's picture strip "CONNECTION" through SetConnectionStrip.
    void LoadConnectionSymbol(int width, int height);
    // The strip holds a column per connection state; the symbol is width x
    // height.
    void SetConnectionStrip(const QImage& strip, int width, int height);
    // False, changing nothing, without a picture strip or for a state
    // outside 1-5; the same state again redraws only when forced.
    bool SetConnectionState(int state, bool force);
    void UpdateConnectionHint();
    void PaintConnectionSymbol();

private:
    void SetPanel(QLabel* panel, const QString& text) const;
    int BlankWidth() const;

    TMenuContext& context_;
    QLabel* season_;
    QLabel* country_;
    QLabel* league_;
    QLabel* lastMatchday_;
    QLabel* flagBox_;
    QLabel* countryName_;
    QLabel* languageBox_;
    QWidget* dataPanel_;
    QLabel* dataBox_;
    QLabel* connectionBox_;
    QTimer* flagTimer_;
    std::unique_ptr<TAnimFlag> flag_;
    QImage languageSymbol_;
    QImage dataSymbol_;
    QImage connectionStrip_;
    QImage connectionSymbol_;
    int connectionState_ = -1;
};
