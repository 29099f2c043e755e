#pragma once

#include <cstdint>
#include <QPixmap>
#include <QString>

class QListWidget;

// The minute lists of the matchday editor. Items run in the order of play:
// 1..45, 45 (+1)..45 (+10), 46..90, 90 (+1)..90 (+10), after an optional
// "N/S" (no minute) item; each stands for a stored event minute: 1..90
// plain, 91..100 the 90th minute plus 1..10, 101..110 the 45th plus 1..10.
class TMinuteList {
public:
    // regularTime 90 and lastStoredMinute 100 give the items above.
    TMinuteList(int regularTime, int lastStoredMinute)
        : regular_(regularTime), last_(lastStoredMinute) {}

    // Fills the list; `format` is "%d (+%d)", `none` the "N/S" text (only
    // used withNone).
    void Fill(QListWidget* list, bool withNone, const QString& none, const QPixmap& plainIcon,
              const QPixmap& addedIcon) const;
    // The stored minute of the selected item; 0 for "N/S" or no selection.
    std::int16_t MinuteOfSelectedItem(const QListWidget* list, bool withNone) const;
    // Selects the item of a stored minute; false (and the first item) when the
    // list has none. Without "N/S", minute 0 leaves no item selected.
    bool SelectMinuteItem(QListWidget* list, int minute, bool withNone) const;

private:
    int half() const { return regular_ / 2; }
    int added() const { return last_ - regular_; }

    int regular_;
    int last_;
};
