#include "CountryField.h"

#include "DicCountry.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"

#include <QLineEdit>
#include <QValidator>

namespace countryfield {

namespace {

class StoredLengthValidator : public QValidator {
public:
    StoredLengthValidator(const TDicCountry& dictionary, QObject* parent)
        : QValidator(parent), dictionary_(dictionary) {}

    State validate(QString& input, int&) const override {
        return StoredCountry(dictionary_, input).size() <= leaguenames::CountryNameLength
                   ? Acceptable
                   : Invalid;
    }

private:
    const TDicCountry& dictionary_;
};

} // namespace

QString StoredCountry(const TDicCountry& dictionary, const QString& shown) {
    QString stored;
    dictionary.ReverseTranslate(shown, stored);
    return stored.isEmpty() ? shown : stored;
}

void HoldToStoredCountry(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr) {
    edit.setValidator(new StoredLengthValidator(dictionary, &edit));
    HoldToLeagueCodePage(edit, langMgr, [&dictionary](const QString& shown) {
        return StoredCountry(dictionary, shown);
    });
}

} // namespace countryfield
