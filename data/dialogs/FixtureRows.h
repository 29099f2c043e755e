#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class QFontMetrics;
class QListWidget;

// The rows of the league editor's fixture list: the home team's picture and
// name, the away team's picture and name, then the date of a complete game,
// in columns that line up on every row.
class TFixtureRowDelegate : public QStyledItemDelegate {
public:
    enum Role { HomeName = Qt::UserRole + 1, AwayName, DateText, HomePicture, AwayPicture };

    explicit TFixtureRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    // Each name column is as wide as the widest of the names plus two
    // blanks, each picture column as the widest picture plus one blank; no
    // picture column when the width is 0.
    void SetColumns(const QFontMetrics& metrics, const QStringList& names, int pictureWidth);
    // Where the date column begins, from the row's left edge.
    int DateLeft() const { return 2 * (pictureWidth_ + nameWidth_); }
    // Rows are as high as the given height when it is above a picture row's.
    void SetRowHeight(int height) { rowHeight_ = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int nameWidth_ = 0;
    int pictureWidth_ = 0;
    int rowHeight_ = 0;
};

// A fixture row; the away team's name and the date are empty while the game
// has no away team. Its plain text joins the three texts.
void AddFixtureRow(QListWidget* list, const QString& home, const QPixmap& homePicture,
                   const QString& away, const QPixmap& awayPicture, const QString& date);
