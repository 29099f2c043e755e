/*
 * Holds the rows of a ranking and the state that drawing and export need. Init empties the table,
 * the Add methods append rows through Append, and Append tracks the smallest and largest integer
 * and real values. Sort orders the rows once they are filled. VisibleRows, VisibleRanks, ValueText
 * and BarLength then give the paint and export code its rows, ranks, texts and bar sizes.
 * FitPicture turns row pictures into squares of one side.
 */
#include "PrintTable.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "ColorRef.h"
#include "FenetreMDI.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Settings colour group 3 item 1 "Courbe 1": the bars' colour.
constexpr int barColorGroup = 3;
} // namespace

TPrintTable::TPrintTable(TFenetreMDI& window) : window_(window) {}

// Init resets ownBarColor_, so SetBarColor has to come after it. The SetDisplay settings survive
// Init. The integer total is not cleared here.
void TPrintTable::Init(int kind, int page, bool integerValues) {
    kind_ = kind;
    page_ = page;
    integerValues_ = integerValues;
    rows_.clear();
    flaggedOnly_ = false;
    hasPictures_ = false;
    ownBarColor_ = false;
}

void TPrintTable::SetDisplay(bool bars, bool ranks, bool barValues, int barMinimum,
                             int barMaximum) {
    bars_ = bars;
    ranks_ = ranks;
    barValues_ = barValues;
    barMinimum_ = barMinimum;
    barMaximum_ = barMaximum;
}

void TPrintTable::SetBarColor(const QColor& colour) {
    ownBarColor_ = true;
    barColor_ = colour;
}

void TPrintTable::SetFlaggedOnly(bool flaggedOnly) {
    flaggedOnly_ = flaggedOnly;
}

void TPrintTable::AddInteger(const QString& name, bool highlighted, bool marked,
                             std::int32_t value) {
    AddIntegerWithPicture(name, highlighted, marked, value, QImage());
}

void TPrintTable::AddIntegerWithPicture(const QString& name, bool highlighted, bool marked,
                                        std::int32_t value, const QImage& picture) {
    // Only integer rows add to the total. Real rows store 0 as their integer value, so they still
    // take part in the integer extremes.
    integerTotal_ += value;
    Append({value, 0.0, name, highlighted, marked, picture});
}

void TPrintTable::AddReal(const QString& name, bool highlighted, bool marked, double value) {
    AddRealWithPicture(name, highlighted, marked, value, QImage());
}

void TPrintTable::AddRealWithPicture(const QString& name, bool highlighted, bool marked,
                                     double value, const QImage& picture) {
    Append({0, value, name, highlighted, marked, picture});
}

void TPrintTable::Append(TTableRecord row) {
    // The first row after Init sets the extremes outright. This discards extremes left from before
    // the table was emptied.
    if (rows_.empty()) {
        largestInteger_ = smallestInteger_ = row.integerValue;
        largestReal_ = smallestReal_ = row.realValue;
    } else {
        largestInteger_ = std::max(largestInteger_, row.integerValue);
        smallestInteger_ = std::min(smallestInteger_, row.integerValue);
        largestReal_ = std::max(largestReal_, row.realValue);
        smallestReal_ = std::min(smallestReal_, row.realValue);
    }
    if (!row.picture.isNull()) {
        // copy() stores a deep copy of the image. hasPictures_ makes the paint and HTML code
        // reserve a picture column for every row.
        row.picture = row.picture.copy();
        hasPictures_ = true;
    }
    rows_.push_back(std::move(row));
}

void TPrintTable::Sort(bool ascending) {
    // Both kinds of value are compared as double. The stable sort keeps rows of equal value in the
    // order they were added.
    const bool integers = integerValues_;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [integers, ascending](const TTableRecord& a, const TTableRecord& b) {
                         const double left = integers ? a.integerValue : a.realValue;
                         const double right = integers ? b.integerValue : b.realValue;
                         return ascending ? left < right : left > right;
                     });
}

std::vector<int> TPrintTable::VisibleRows() const {
    std::vector<int> visible;
    for (int n = 0; n < Count(); ++n)
        if (!flaggedOnly_ || rows_[std::size_t(n)].marked)
            visible.push_back(n);
    return visible;
}

std::vector<int> TPrintTable::VisibleRanks() const {
    const std::vector<int> visible = VisibleRows();
    std::vector<int> ranks;
    for (std::size_t k = 0; k < visible.size(); ++k) {
        const int row = visible[k];
        // The tie test compares with the previous row of the full list, not the previous visible
        // row. With marked-only mode showing rows 0 and 2, where row 2 equals the hidden row 1,
        // row 2 gets a blank rank. The first visible row never ties.
        const bool tie =
            k > 0 &&
            (integerValues_
                 ? rows_[std::size_t(row)].integerValue == rows_[std::size_t(row - 1)].integerValue
                 : rows_[std::size_t(row)].realValue == rows_[std::size_t(row - 1)].realValue);
        ranks.push_back(tie ? 0 : int(k) + 1);
    }
    return ranks;
}

QString TPrintTable::ValueText(const TTableRecord& row) const {
    const TLanguage& language = window_.Language();
    return integerValues_ ? language.FormatThousands(row.integerValue)
                          : language.FormatRealTrimmed(5, 2, row.realValue);
}

int TPrintTable::BarLength(const TTableRecord& row) const {
    const double value = integerValues_ ? row.integerValue : row.realValue;
    const double largest = integerValues_ ? largestInteger_ : largestReal_;
    const double smallest = integerValues_ ? smallestInteger_ : smallestReal_;
    // A nonzero minimum, or a largest value of 0, maps values linearly between the two pixel
    // bounds. With bounds 10 and 110 and values from 2 to 10, value 6 gives 10 + trunc(100 * 4 /
    // 8) = 60. When all values are equal, the result is 0.
    if (barMinimum_ != 0 || largest == 0.0) {
        if (largest == smallest)
            return 0;
        return barMinimum_ + int(std::trunc((barMaximum_ - barMinimum_) * (value - smallest) /
                                            (largest - smallest)));
    }
    // Otherwise the bar is proportional to the largest value: maximum 100, largest 8, value 6
    // gives 75. A negative value gives a negative length. The extremes include rows that are
    // hidden in marked-only mode.
    return int(std::trunc(barMaximum_ * value / largest));
}

QColor TPrintTable::BarColor() const {
    return ownBarColor_ ? barColor_
                        : ColorRefToQColor(window_.Settings().GetColor(barColorGroup, 1));
}

QImage TPrintTable::FitPicture(const QImage& picture, int side, bool transparent) {
    // The side is clamped to at least 1, so the image always has a valid size. A null picture, or
    // a side below 1, returns the plain white square.
    QImage fitted(std::max(side, 1), std::max(side, 1), QImage::Format_ARGB32);
    fitted.fill(Qt::white);
    if (picture.isNull() || side < 1)
        return fitted;
    const QImage scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // The scaled picture is centred. A 40 by 20 picture fitted into side 10 scales to 10 by 5 and
    // is drawn at top 2.
    const int left = (side - scaled.width()) / 2;
    const int top = (side - scaled.height()) / 2;
    {
        // The painter is scoped so it finishes before the pixels are edited directly below.
        QPainter painter(&fitted);
        painter.drawImage(left, top, scaled);
    }
    if (!transparent)
        return fitted;
    // The key colour is read from the unscaled picture's top-left pixel. Pixels are compared on
    // RGB only, ignoring alpha, and matches become fully transparent. The white margin becomes
    // transparent only when that key colour is white.
    const QRgb background = picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    for (int y = 0; y < fitted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(fitted.scanLine(y));
        for (int x = 0; x < fitted.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (background & 0xFFFFFF))
                line[x] = 0;
    }
    return fitted;
}
