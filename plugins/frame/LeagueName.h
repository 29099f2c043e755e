#pragma once

#include "DicCountry.h"
#include "LeagueIdentity.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class TLangMgr;

namespace plugin {

struct TPluginDescription;

// What the import proposes for a new league and what the user confirms:
// season years, country and league name (8-bit texts).
using TLeagueNameValues = leaguereplacement::TLeagueIdentity;

// The import's league-name dialog: it names the foreign program, shows the
// title found in the foreign file and asks the season years, the country
// and the league name of the league to create. OK stays disabled until the
// years are valid and both names are given. The country may be typed as the
// language names it where its country dictionary lies beside the language
// library: the league keeps it under the name league files store; a
// proposal left as it is stays as the foreign file gives it.
class TFormLeagueName : public QDialog {
public:
    // The League Manager and Goleador forms are 4 pixels taller, for buttons
    // 25 pixels high instead of 21.
    enum class Layout { Standard, TallButtons };

    TFormLeagueName(const TPluginDescription& description, const TLangMgr& langMgr,
                    QWidget* parent = nullptr, Layout layout = Layout::Standard);

    void SetTitle(const QString& title);
    void LoadValues(const TLeagueNameValues& values);
    // What OK took from the edits.
    const TLeagueNameValues& values() const { return values_; }

    void UpdateOkButton();

    // Shows the dialog modally with the proposal; true with the confirmed
    // values in `values` after OK.
    static bool Execute(const TPluginDescription& description, const TLangMgr& langMgr,
                        const QString& title, TLeagueNameValues& values,
                        Layout layout = Layout::Standard);

private:
    void SetCaptions(const TLangMgr& langMgr);
    void ButtonOKClick();

    TLeagueNameValues values_;
    TDicCountry countryDictionary_;
    QLineEdit* editTitle_;
    QLineEdit* editYearBegin_;
    QLineEdit* editYearEnd_;
    QLineEdit* editCountry_;
    QLineEdit* editLeague_;
    QPushButton* buttonOK_;
    QPushButton* buttonCancel_;
};

} // namespace plugin
