/*
 * Cuts score pictures from a ten-cell digit strip. The constructor draws every score up to the
 * highest once, and Picture returns a cached picture or draws a larger score on demand.
 */
#include "ScoreBitmaps.h"

#include "ResourcePicture.h"

#include <QPainter>

namespace {

constexpr int digitStrip = 11;
constexpr int threeDigitScore = 100;

} // namespace

TScoreBitmaps::TScoreBitmaps(int highestScore) : strip_(loadResourceBitmap(digitStrip)) {
    if (strip_.isNull())
        return;
    digitWidth_ = strip_.width() / 10;
    digits_ = highestScore >= threeDigitScore ? 3 : 2;
    // At each call the score equals the cache size, so Picture draws the score instead of reading
    // it.
    for (int score = 0; score <= highestScore; ++score)
        pictures_.push_back(Picture(score));
}

QPixmap TScoreBitmaps::Picture(int score) const {
    if (strip_.isNull() || score < 0)
        return {};
    if (score < static_cast<int>(pictures_.size()))
        return pictures_[static_cast<std::size_t>(score)];
    const int digits = score >= threeDigitScore ? std::max(digits_, 3) : digits_;
    QPixmap picture(digits * digitWidth_, strip_.height());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    int rest = score;
    // Cells fill from right to left, so score 7 with two cells shows 0 and then 7.
    for (int cell = digits - 1; cell >= 0; --cell) {
        const int digit = rest % 10;
        rest /= 10;
        painter.drawPixmap(cell * digitWidth_, 0, strip_, digit * digitWidth_, 0, digitWidth_,
                           strip_.height());
    }
    return picture;
}
