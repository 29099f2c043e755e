#pragma once

#include "DicCountry.h"
#include "FlagPreview.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class TFlagPaintBox;
class TFlagProc;
class TLangMgr;

// The flag dialog: the user gives each country of the host's leagues its
// flag, from a flag file or a BMP or GIF picture, previews it animated,
// opaque or transparent, and saves it through the catalogue at once.
class TFormFlag : public QDialog {
protected:
    // Grown to the texts of the current language before it shows.
    void showEvent(QShowEvent* event) override;

public:
    TFormFlag(TFlagProc& flags, const TLangMgr& langMgr, const QString& helpFileName,
              const QString& countryDictFileName, QWidget* parent = nullptr);

private:
    void createControls();
    void setCaptions();
    void fillCountries();
    QString selectedCountry() const;
    void showCountry();
    void loadFrames(const QString& fileName);
    void setSizeFields(const QString& width, const QString& height);
    void paintFrame();
    void restoreSelection();

    void ListBoxCountriesClick(int row);
    void CheckBoxTransparentClick();
    void ButtonSelectFileNameClick();
    void EditFlagWidthChange();
    void EditFlagHeightChange();
    void ButtonSaveClick();
    void ButtonDeleteClick();
    void ButtonHelpClick();
    void TimerFlagAnimationTimer();

    TFlagProc& flags_;
    const TLangMgr& langMgr_;
    QString helpFileName_;
    TDicCountry dictionary_;
    TFlagPreview frames_;
    int shown_ = 1;
    double proportion_ = 1.0;
    bool sizeChanging_ = false;
    int lastSelected_ = -1;

    QLabel* LabelTitleCountry = nullptr;
    QListWidget* ListBoxCountries = nullptr;
    QLabel* LabelTitleBitmap = nullptr;
    QCheckBox* CheckBoxTransparent = nullptr;
    QCheckBox* CheckBoxAnimate = nullptr;
    TFlagPaintBox* PaintBoxFlag = nullptr;
    QLineEdit* EditFileName = nullptr;
    QPushButton* ButtonSelectFileName = nullptr;
    QLabel* LabelWidth = nullptr;
    QLineEdit* EditFlagWidth = nullptr;
    QLabel* LabelHeight = nullptr;
    QLineEdit* EditFlagHeight = nullptr;
    QCheckBox* CheckBoxProportionalSize = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QTimer* TimerFlagAnimation = nullptr;
};
