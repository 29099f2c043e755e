#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class TLanguage;

// Base of the main program's modal dialogs that adjust the league or pick
// one: a fixed dialog border around a client area of the form's size,
// centred on the screen, in Tahoma of 11 pixels, its captions from the
// current language's texts. Closing the window answers Cancel (2), as the
// Cancel button of the forms does.
class TDlgTemplate : public QDialog {
public:
    TDlgTemplate(QWidget* parent, const TLanguage& language, const QSize& clientSize);

    void reject() override;

protected:
    QString Text(std::int32_t id) const;
    // A control of the form, named and placed as the form has it.
    template <typename Control> Control* AddControl(const char* name, const QRect& place) {
        auto* control = new Control(this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(place);
        return control;
    }

private:
    const TLanguage& language_;
};
