/*
 * Paints fixture rows in aligned columns from the item data roles that AddFixtureRow stores.
 * SetColumns must run with the list's names and picture width before painting, because paint and
 * sizeHint place the columns from nameWidth_ and pictureWidth_. The date takes whatever width is
 * left at the right.
 */
#include "FixtureRows.h"

#include "PictureRows.h"

#include <algorithm>
#include <QListWidget>
#include <QPainter>

void TFixtureRowDelegate::SetColumns(const QFontMetrics& metrics, const QStringList& names,
                                     int pictureWidth) {
    const QString blank = QStringLiteral(" ");
    nameWidth_ = 0;
    for (const QString& name : names)
        nameWidth_ = std::max(nameWidth_, metrics.horizontalAdvance(name + blank + blank));
    // A width of 0 or less leaves pictureWidth_ at 0, so paint advances by nothing for the
    // pictures.
    pictureWidth_ = pictureWidth > 0 ? pictureWidth + metrics.horizontalAdvance(blank) : 0;
}

void TFixtureRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    // The pen PaintRowBackground returns is used for all of the row's text.
    painter->setPen(PaintRowBackground(painter, option));
    painter->setFont(option.font);
    const QRect rect = option.rect;
    int left = rect.left();
    const auto picture = [&](Role role) {
        const auto shown = index.data(role).value<QPixmap>();
        if (!shown.isNull())
            painter->drawPixmap(left, rect.top() + (rect.height() - shown.height()) / 2, shown);
        // The column advances even for a null picture, so the names stay lined up.
        left += pictureWidth_;
    };
    const auto text = [&](Role role, int width) {
        painter->drawText(QRect(left, rect.top(), width, rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(role).toString());
        left += width;
    };
    picture(HomePicture);
    text(HomeName, nameWidth_);
    picture(AwayPicture);
    text(AwayName, nameWidth_);
    // Clamped to 0 when the columns already reach past the right edge.
    text(DateText, std::max(0, rect.right() - left));
    painter->restore();
}

QSize TFixtureRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const int width =
        DateLeft() + option.fontMetrics.horizontalAdvance(index.data(DateText).toString());
    // The width is where the date begins plus the date's text; the height is never below a picture
    // row's.
    return {width, std::max(rowHeight_, TPictureRowDelegate::RowHeight)};
}

void AddFixtureRow(QListWidget* list, const QString& home, const QPixmap& homePicture,
                   const QString& away, const QPixmap& awayPicture, const QString& date) {
    QString plain = home;
    // Without an away team the plain text is the home name alone, with no date.
    if (!away.isEmpty())
        plain += QStringLiteral(" - ") + away + QStringLiteral("    ") + date;
    auto* item = new QListWidgetItem(plain, list);
    item->setData(TFixtureRowDelegate::HomeName, home);
    item->setData(TFixtureRowDelegate::AwayName, away);
    item->setData(TFixtureRowDelegate::DateText, date);
    item->setData(TFixtureRowDelegate::HomePicture, homePicture);
    item->setData(TFixtureRowDelegate::AwayPicture, awayPicture);
}
