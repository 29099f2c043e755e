#include "CountryField.h"

#include "CountryNameField.h"
#include "DicCountry.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"
#include "NameBlanks.h"
#include "RefusedCharactersBox.h"

#include <QLineEdit>

namespace countryfield {

namespace {

// "A league file cannot hold the characters %s, and this language names no
// country so: pick the country from the list, or type its name in Latin
// letters."
constexpr int listedRefusalText = 63950;
// "... type the country as this language names it, or its name in Latin
// letters."
constexpr int typedRefusalText = 63951;
// "A league file holds no more than the first 18 characters of a country's
// name: the name was cut to them. ..."
constexpr int cutText = 64541;

bool StoredFits(const TDicCountry& dictionary, const QString& shown) {
    return dictionary.StoredName(shown).size() <= leaguenames::CountryNameLength;
}

} // namespace

void HoldToStoredCountry(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr,
                         Listed listed) {
    HoldToCountryNames(edit, dictionary, langMgr,
                       listed == Listed::Yes ? listedRefusalText : typedRefusalText);
}

bool CountryKept(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr) {
    if (!NameKeptOrTold(edit))
        return false;
    if (StoredFits(dictionary, edit.text()))
        return true;
    edit.setText(WithoutOuterBlanks(edit.text().left(leaguenames::CountryNameLength)));
    TellRefusal(edit, langMgr, {{}, {}, cutText});
    return false;
}

} // namespace countryfield
