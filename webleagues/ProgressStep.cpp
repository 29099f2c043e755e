/*
 * Loads the running, done and failed step pictures from resources and drives one progress row.
 * begin bolds the label and shows the running picture, end unbolds it and shows done or failed,
 * and fail only swaps the picture. Each call skips a null label or image, and the step refers to
 * its pictures, so they must outlive it.
 */
#include "ProgressStep.h"

#include "ResourcePicture.h"

#include <QLabel>

namespace {

constexpr int runningPicture = 282;
constexpr int donePicture = 281;
constexpr int failedPicture = 280;

} // namespace

TStepPictures TStepPictures::load() {
    return {loadTransparentResourceBitmap(runningPicture), loadTransparentResourceBitmap(donePicture),
            loadTransparentResourceBitmap(failedPicture)};
}

void TProgressStep::show(const QPixmap& picture) const {
    if (!image_)
        return;
    image_->setPixmap(picture);
    image_->setVisible(true);
}

void TProgressStep::setBold(bool bold) const {
    if (!label_)
        return;
    QFont font = label_->font();
    font.setBold(bold);
    label_->setFont(font);
}

void TProgressStep::begin() const {
    setBold(true);
    show(pictures_.running);
}

void TProgressStep::end(bool succeeded) const {
    setBold(false);
    show(succeeded ? pictures_.done : pictures_.failed);
}

// The label's weight is left as it is, so failing a begun step keeps its label bold.
void TProgressStep::fail() const {
    show(pictures_.failed);
}
