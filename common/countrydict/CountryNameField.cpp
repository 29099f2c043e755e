#include "CountryNameField.h"

#include "DicCountry.h"
#include "LeagueTextField.h"
#include "NameBlanks.h"

namespace {

// "A league file holds no more than the first 18 characters of a country's
// name: what was typed past them was refused."
constexpr int countryTooLongText = 64550;

} // namespace

void HoldToCountryNames(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr,
                        int refusalText) {
    HoldToLeagueCodePage(edit, langMgr,
                         // A name is known whatever the blanks typed around it, which the
                         // league does not keep.
                         {[&dictionary](const QString& shown) {
                              return dictionary.StoredName(WithoutOuterBlanks(shown));
                          },
                          [&dictionary](const QString& typed) {
                              return dictionary.BeginsTranslation(WithoutOuterBlanks(typed));
                          },
                          refusalText, StoredCountryLength, countryTooLongText});
}
