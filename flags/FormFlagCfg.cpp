/*
 * Builds the flag dialog in code at a fixed size and lets the user pick, preview and save a flag
 * for each country in the catalogue. The country list shows dictionary translations, and
 * selectedCountry maps the chosen row back to the catalogue's name. Selecting a row runs
 * showCountry, which fills the file box with the country's flag path unless a file was just
 * chosen, loads its frames into frames_ and starts the animation timer when there are two or more.
 * Edits to transparency, size or file enable Save, and Save or Delete writes through TFlagProc at
 * once and enables OK. sizeChanging_ stops the width and height boxes from updating each other in
 * a loop, and lastSelected_ lets a refused country change be undone.
 */
#include "FormFlagCfg.h"

#include "FitToTexts.h"

#include <QShowEvent>

#include "FlagPaintBox.h"
#include "FlagProc.h"
#include "HelpPage.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "PictureFileLimit.h"
#include "PictureFilter.h"
#include "RefusalTexts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// setFixedSize uses this size, so the dialog cannot be resized, and every control rectangle below
// fits inside 483 by 322.
constexpr QSize clientSize(483, 322);
// 100 ms per frame gives ten frames a second.
constexpr int animationInterval = 100; // ms
constexpr int helpContext = 1009;

namespace Text {
// Text numbers passed to langMgr_.GetString; the words come from the current language.
constexpr int Flags = 58002;
constexpr int PictureFilter = 58010;
constexpr int Width = 58011;
constexpr int Height = 58012;
constexpr int KeepProportion = 58013;
constexpr int DiscardChanges = 58015;
constexpr int PictureTooLarge = 58017;
constexpr int Country = 58200;
constexpr int Image = 58201;
constexpr int Transparent = 58202;
constexpr int Save = 58203;
constexpr int Delete = 58204;
constexpr int Animate = 58205;
constexpr int OK = 62;
constexpr int Cancel = 63;
constexpr int Help = 15052;
} // namespace Text

// Creates a child of parent, which Qt deletes along with the parent, then sets its object name and
// its position in dialog coordinates.
template <typename Widget> Widget* place(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Matches the flag file extension anywhere in the name, in any case, not only at its end.
bool isFlagFileName(const QString& name) {
    return name.contains(QLatin1String(TFlagProc::fileExtension), Qt::CaseInsensitive);
}

} // namespace

TFormFlag::TFormFlag(TFlagProc& flags, const TLangMgr& langMgr, const QString& helpFileName,
                     const QString& countryDictFileName, QWidget* parent)
    : QDialog(parent), flags_(flags), langMgr_(langMgr), helpFileName_(helpFileName) {
    createControls();
    // OK stays off until a flag is saved or deleted, and Save stays off until something is edited.
    ButtonOK->setEnabled(false);
    ButtonSave->setEnabled(false);
    ButtonHelp->setVisible(!helpFileName_.isEmpty());
    // The dictionary reads the file in the encoding the language manager reports.
    if (!countryDictFileName.isEmpty())
        dictionary_.LoadFromFile(countryDictFileName, langMgr_.IsUnicode());
    setCaptions();
    fillCountries();
    // The signals are already connected, so selecting row 0 runs ListBoxCountriesClick, which
    // shows the first country; Save is still off, so no confirmation is asked.
    if (ListBoxCountries->count() > 0) {
        ListBoxCountries->setCurrentRow(0);
    } else {
        // With no countries, nothing can be chosen or saved.
        for (QWidget* control :
             {static_cast<QWidget*>(CheckBoxTransparent), static_cast<QWidget*>(EditFileName),
              static_cast<QWidget*>(ButtonSelectFileName), static_cast<QWidget*>(ButtonSave)})
            control->setEnabled(false);
    }
}

void TFormFlag::createControls() {
    setFixedSize(clientSize);
    LabelTitleCountry = place<QLabel>(this, "LabelTitleCountry", {8, 8, 180, 16});
    ListBoxCountries = place<QListWidget>(this, "ListBoxCountries", {8, 26, 180, 250});
    LabelTitleBitmap = place<QLabel>(this, "LabelTitleBitmap", {200, 8, 253, 16});
    PaintBoxFlag = place<TFlagPaintBox>(this, "PaintBoxFlag", {200, 26, 253, 113});
    CheckBoxTransparent = place<QCheckBox>(this, "CheckBoxTransparent", {200, 144, 130, 20});
    CheckBoxAnimate = place<QCheckBox>(this, "CheckBoxAnimate", {340, 144, 130, 20});
    EditFileName = place<QLineEdit>(this, "EditFileName", {200, 170, 240, 22});
    ButtonSelectFileName = place<QPushButton>(this, "ButtonSelectFileName", {444, 170, 30, 22});
    LabelWidth = place<QLabel>(this, "LabelWidth", {200, 200, 60, 20});
    EditFlagWidth = place<QLineEdit>(this, "EditFlagWidth", {262, 200, 60, 22});
    LabelHeight = place<QLabel>(this, "LabelHeight", {330, 200, 60, 20});
    EditFlagHeight = place<QLineEdit>(this, "EditFlagHeight", {392, 200, 60, 22});
    CheckBoxProportionalSize =
        place<QCheckBox>(this, "CheckBoxProportionalSize", {200, 228, 250, 20});
    ButtonSave = place<QPushButton>(this, "ButtonSave", {200, 254, 120, 25});
    ButtonDelete = place<QPushButton>(this, "ButtonDelete", {332, 254, 120, 25});
    ButtonOK = place<QPushButton>(this, "ButtonOK", {160, 290, 95, 25});
    ButtonCancel = place<QPushButton>(this, "ButtonCancel", {265, 290, 95, 25});
    ButtonHelp = place<QPushButton>(this, "ButtonHelp", {370, 290, 95, 25});
    ButtonSelectFileName->setText(QStringLiteral("..."));
    TimerFlagAnimation = new QTimer(this);
    TimerFlagAnimation->setObjectName(QStringLiteral("TimerFlagAnimation"));
    TimerFlagAnimation->setInterval(animationInterval);

    connect(ListBoxCountries, &QListWidget::currentRowChanged, this,
            &TFormFlag::ListBoxCountriesClick);
    connect(ButtonSelectFileName, &QPushButton::clicked, this,
            &TFormFlag::ButtonSelectFileNameClick);
    connect(EditFlagWidth, &QLineEdit::textChanged, this, &TFormFlag::EditFlagWidthChange);
    connect(EditFlagHeight, &QLineEdit::textChanged, this, &TFormFlag::EditFlagHeightChange);
    connect(CheckBoxTransparent, &QCheckBox::toggled, this, &TFormFlag::CheckBoxTransparentClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormFlag::ButtonSaveClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFormFlag::ButtonDeleteClick);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormFlag::ButtonHelpClick);
    connect(TimerFlagAnimation, &QTimer::timeout, this, &TFormFlag::TimerFlagAnimationTimer);
}

void TFormFlag::setCaptions() {
    setWindowTitle(langMgr_.GetString(Text::Flags));
    LabelTitleCountry->setText(langMgr_.GetString(Text::Country));
    LabelTitleBitmap->setText(langMgr_.GetString(Text::Image));
    CheckBoxTransparent->setText(langMgr_.GetString(Text::Transparent));
    CheckBoxAnimate->setText(langMgr_.GetString(Text::Animate));
    LabelWidth->setText(langMgr_.GetString(Text::Width));
    LabelHeight->setText(langMgr_.GetString(Text::Height));
    CheckBoxProportionalSize->setText(langMgr_.GetString(Text::KeepProportion));
    ButtonSave->setText(langMgr_.GetString(Text::Save));
    ButtonDelete->setText(langMgr_.GetString(Text::Delete));
    ButtonOK->setText(langMgr_.GetString(Text::OK));
    ButtonCancel->setText(langMgr_.GetString(Text::Cancel));
    ButtonHelp->setText(langMgr_.GetString(Text::Help));
}

void TFormFlag::fillCountries() {
    // Catalogue items are numbered from 1, and a translation already listed is skipped, so two
    // countries with the same translation share one row.
    for (int n = 1; n <= flags_.GetCountryListCount(); ++n) {
        QString translation;
        dictionary_.Translate(flags_.GetCountryListItem(n), translation);
        if (ListBoxCountries->findItems(translation, Qt::MatchExactly).isEmpty())
            ListBoxCountries->addItem(translation);
    }
}

QString TFormFlag::selectedCountry() const {
    const QListWidgetItem* item = ListBoxCountries->currentItem();
    if (!item)
        return {};
    QString country;
    // A text the dictionary cannot map back is taken as the country's own name.
    dictionary_.ReverseTranslate(item->text(), country);
    return country.isEmpty() ? item->text() : country;
}

void TFormFlag::showCountry() {
    // Stops any animation and drops the previous frames before the new country or file is loaded.
    TimerFlagAnimation->stop();
    frames_.clear();
    const QString country = selectedCountry();
    // A non-empty box means a file was just chosen, and that file is kept; ListBoxCountriesClick
    // and ButtonDeleteClick clear the box first so the country's stored flag is looked up.
    if (EditFileName->text().isEmpty()) {
        const QString file = flags_.FileOfCountry(country);
        if (!file.isEmpty())
            EditFileName->setText(flags_.GetFolder() + file);
    }
    const bool hasFile = !EditFileName->text().isEmpty();
    for (QWidget* control :
         {static_cast<QWidget*>(CheckBoxTransparent), static_cast<QWidget*>(EditFlagWidth),
          static_cast<QWidget*>(EditFlagHeight), static_cast<QWidget*>(CheckBoxProportionalSize)})
        control->setEnabled(hasFile);
    // Delete comes back on only when loadFrames reads frames from a flag file.
    ButtonDelete->setEnabled(false);
    setSizeFields({}, {});
    if (hasFile)
        loadFrames(EditFileName->text());
    else
        CheckBoxAnimate->setEnabled(false);
    // Frames are numbered from 1.
    shown_ = 1;
    paintFrame();
    // Save is switched off last because loading sets the transparency box and the size fields, and
    // their change signals enable it.
    ButtonSave->setEnabled(false);
}

void TFormFlag::loadFrames(const QString& fileName) {
    // A flag file is read through the catalogue for the selected country; any other name is loaded
    // as a picture.
    if (isFlagFileName(fileName)) {
        frames_.loadFlagFile(flags_, selectedCountry(), fileName);
        ButtonDelete->setEnabled(frames_.count() > 0);
    } else {
        frames_.loadPicture(fileName);
    }
    CheckBoxTransparent->setChecked(frames_.flagTransparent());
    if (frames_.count() > 0) {
        const QImage& first = frames_.frame(1, false);
        // Width over height of the first frame drives proportional sizing: a 60 by 40 frame gives
        // 1.5.
        proportion_ = double(first.width()) / first.height();
        setSizeFields(QString::number(first.width()), QString::number(first.height()));
    }
    // Animation is offered, and switched on, only for two or more frames.
    const bool animated = frames_.count() >= 2;
    CheckBoxAnimate->setEnabled(animated);
    CheckBoxAnimate->setChecked(animated);
    if (animated)
        TimerFlagAnimation->start();
}

void TFormFlag::setSizeFields(const QString& width, const QString& height) {
    // While this is set, the size handlers skip proportional recalculation, though they still
    // enable Save.
    sizeChanging_ = true;
    EditFlagWidth->setText(width);
    EditFlagHeight->setText(height);
    sizeChanging_ = false;
}

void TFormFlag::paintFrame() {
    if (frames_.count() == 0) {
        // An empty frame clears the preview.
        PaintBoxFlag->setFrame({});
        return;
    }
    // The transparency box decides how the frame is drawn, so toggling it repaints at once.
    PaintBoxFlag->setFrame(frames_.frame(shown_, CheckBoxTransparent->isChecked()));
}

void TFormFlag::ListBoxCountriesClick(int row) {
    // An enabled Save marks unsaved edits, and only then is the user asked.
    if (ButtonSave->isEnabled() &&
        // Yes drops the flag chosen: Enter answers No, which keeps it.
        ShowMessageForm(langMgr_, langMgr_.GetString(Text::DiscardChanges), mtConfirmation,
                        MessageButton::Yes | MessageButton::No, 0,
                        MessageButton::No) != ModalResult::Yes) {
        // restoreSelection blocks the list's signals, so going back to the old row does not call
        // this handler again.
        restoreSelection();
        // A mouse press selects the row clicked once this handler returns:
        // the country edited is selected again after it.
        QTimer::singleShot(0, this, &TFormFlag::restoreSelection);
        return;
    }
    // Clearing the box makes showCountry look up the new country's stored flag.
    EditFileName->clear();
    // Remembered so that a later refused change can return to this row.
    lastSelected_ = row;
    showCountry();
}

void TFormFlag::restoreSelection() {
    const QSignalBlocker blocker(ListBoxCountries);
    ListBoxCountries->setCurrentRow(lastSelected_);
}

void TFormFlag::CheckBoxTransparentClick() {
    paintFrame();
    // A change of transparency counts as an unsaved edit.
    ButtonSave->setEnabled(true);
}

void TFormFlag::ButtonSelectFileNameClick() {
    const QString current = EditFileName->text();
    const QStringList filters = pictureNameFilters(langMgr_.GetString(Text::PictureFilter),
                                                   QLatin1String(TFlagProc::fileDescription),
                                                   QLatin1String(TFlagProc::fileExtension));
    QFileDialog chooser(this);
    // Qt's own dialog is used rather than the platform's.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(filters);
    // An empty box gives index 2, the flag file filter; an index past the list selects nothing,
    // because value returns an empty string.
    chooser.selectNameFilter(filters.value(filterIndexOf(current)));
    if (!current.isEmpty()) {
        // The chooser opens in the current file's folder with that file selected.
        const QFileInfo info(current);
        chooser.setDirectory(info.absolutePath());
        chooser.selectFile(info.fileName());
    }
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty()) {
        const QString chosen = chooser.selectedFiles().front();
        picture::PictureFileRefusal refusal = picture::pictureFileRefusal(chosen);
        // A flag file is no picture: the picture file limit is not its own.
        if (refusal == picture::PictureFileRefusal::TooLarge && isFlagFileName(chosen))
            refusal = picture::PictureFileRefusal::None;
        if (refusal != picture::PictureFileRefusal::None) {
            ShowMessageForm(langMgr_,
                            picture::pictureFileRefusalMessage(
                                refusal, chosen, langMgr_.GetString(notRegularFileText),
                                langMgr_.GetString(Text::PictureTooLarge)),
                            mtError, MessageButton::OK, 0);
        } else {
            // showCountry keeps the non-empty box, so the chosen file is previewed; Save is
            // enabled after that call because showCountry turns Save off.
            EditFileName->setText(chosen);
            showCountry();
            ButtonSave->setEnabled(true);
        }
    }
    // Brings the dialog back to the front after the chooser closes.
    raise();
    activateWindow();
}

void TFormFlag::EditFlagWidthChange() {
    if (CheckBoxProportionalSize->isChecked() && !sizeChanging_) {
        sizeChanging_ = true;
        bool number = false;
        const int width = EditFlagWidth->text().toInt(&number);
        // The result is truncated: with a proportion of 1.5, a width of 100 gives 66. Text that is
        // not a number clears the height, and sizeChanging_ stops the height's own change signal
        // from recomputing the width.
        EditFlagHeight->setText(number ? QString::number(int(width / proportion_)) : QString());
        sizeChanging_ = false;
    }
    ButtonSave->setEnabled(true);
}

void TFormFlag::EditFlagHeightChange() {
    if (CheckBoxProportionalSize->isChecked() && !sizeChanging_) {
        sizeChanging_ = true;
        bool number = false;
        const int height = EditFlagHeight->text().toInt(&number);
        // With a proportion of 1.5, a height of 40 gives a width of 60; sizeChanging_ stops the
        // width's change signal from recomputing the height.
        EditFlagWidth->setText(number ? QString::number(int(height * proportion_)) : QString());
        sizeChanging_ = false;
    }
    ButtonSave->setEnabled(true);
}

void TFormFlag::ButtonSaveClick() {
    // OK is enabled because the change below is written to the catalogue at once.
    ButtonOK->setEnabled(true);
    const int transparent = CheckBoxTransparent->isChecked() ? 1 : 0;
    const QString country = selectedCountry();
    const QString file = EditFileName->text();
    // ModifyTransparentFlag rewrites the file FileOfCountry finds for the country, so the country
    // is pointed at this file first.
    if (isFlagFileName(file)) {
        flags_.SetFlag(country, file);
        flags_.ModifyTransparentFlag(country, transparent);
    } else {
        // A picture becomes a new flag file, and the transparency value 0 or 1 is passed as
        // CreateFlag's option.
        flags_.CreateFlag(country, file, transparent);
    }
    ButtonSave->setEnabled(false);
}

void TFormFlag::showEvent(QShowEvent* event) {
    FitToTexts(*this);
    QDialog::showEvent(event);
}

void TFormFlag::ButtonDeleteClick() {
    ButtonOK->setEnabled(true);
    // An empty file name is set as the country's flag.
    flags_.SetFlag(selectedCountry(), QString());
    EditFileName->clear();
    // With the box now empty, showCountry looks the country's flag up again.
    showCountry();
    // Turned off after showCountry, which may have enabled it if a flag file still loads.
    ButtonDelete->setEnabled(false);
}

void TFormFlag::ButtonHelpClick() {
    OpenHelpPage(langMgr_, helpFileName_, helpContext);
}

void TFormFlag::TimerFlagAnimationTimer() {
    if (frames_.count() == 0)
        return;
    // Cycles from 1 up to the frame count and back: with 3 frames the order is 1, 2, 3, 1.
    shown_ = shown_ >= frames_.count() ? 1 : shown_ + 1;
    paintFrame();
}
