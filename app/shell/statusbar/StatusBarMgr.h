#pragma once

#include <QString>

class QLabel;
class QWidget;
struct TMenuContext;

// The league panels of the main window's status bar: season, country,
// league (with its author as hint) and last matchday played, found by name
// under the status area.
class TStatusBarMgr {
public:
    TStatusBarMgr(TMenuContext& context, QWidget& statusArea);

    void UpdateStatusBar();
    // The text of the last-matchday panel for the open league.
    QString LastMatchdayText() const;

private:
    void SetPanel(QLabel* panel, const QString& text) const;

    TMenuContext& context_;
    QLabel* season_;
    QLabel* country_;
    QLabel* league_;
    QLabel* lastMatchday_;
};
