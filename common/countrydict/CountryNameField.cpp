#include "CountryNameField.h"

#include "DicCountry.h"
#include "LeagueTextField.h"

void HoldToCountryNames(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr,
                        int refusalText) {
    HoldToLeagueCodePage(
        edit, langMgr,
        {[&dictionary](const QString& shown) { return dictionary.StoredName(shown); },
         [&dictionary](const QString& typed) { return dictionary.BeginsTranslation(typed); },
         refusalText});
}
