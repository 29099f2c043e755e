#pragma once

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class TLanguage;
struct TLeagueDialogContext;

// Base of the main program's modal dialogs that adjust the league or pick
// one: a fixed dialog border around a client area of the form's size,
// centred on the screen, in Tahoma of 11 pixels, its captions from the
// current language's texts. Closing the window answers Cancel (2), as the
// Cancel button of the forms does.
class TDlgTemplate : public QDialog {
public:
    TDlgTemplate(QWidget* parent, const TLanguage& language, const QSize& clientSize);

    void reject() override;

    // The picture of team n (teams count from 1) beside its name in the
    // dialog's lists; a null icon when the league has no blazon at all.
    QIcon TeamBlazon(int team) const;

protected:
    // Grown to the texts of the current language before it shows.
    void showEvent(QShowEvent* event) override;
    QString Text(std::int32_t id) const;
    // The Help button: the help file at the dialog's help context.
    void AddHelpButton(const QRect& place, std::int32_t helpContext, const QString& helpFile);
    // One picture per team of the open league, (width - 1) x (height - 1)
    // pixels on the window colour: its blazon, or the default picture for a
    // team without one; none at all when no team has a blazon.
    void LoadTeamBlazons(const TLeagueDialogContext& context, int width, int height);
    // A control of the form, named and placed as the form has it.
    template <typename Control> Control* AddControl(const char* name, const QRect& place) {
        auto* control = new Control(this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(place);
        return control;
    }

private:
    const TLanguage& language_;
    std::vector<QIcon> teamBlazons_;
};
