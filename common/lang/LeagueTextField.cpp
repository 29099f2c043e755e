#include "LeagueTextField.h"

#include "RefusedCharactersBox.h"

#include "CodePage.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// "A league file cannot hold the characters %s: ..."
constexpr int unheldCharactersText = 63670;

class LeagueCodePageValidator : public QValidator {
public:
    LeagueCodePageValidator(QLineEdit& edit, const TLangMgr& langMgr,
                            std::function<QString(const QString&)> stored)
        : QValidator(&edit), stored_(std::move(stored)), inner_(edit.validator()),
          refused_(edit, langMgr, unheldCharactersText) {}

    State validate(QString& input, int& position) const override {
        const QString unheld = platform::unheldCharacters(stored_ ? stored_(input) : input);
        if (!unheld.isEmpty()) {
            refused_.Tell(unheld);
            return Invalid;
        }
        return inner_ ? inner_->validate(input, position) : Acceptable;
    }

    void fixup(QString& input) const override {
        if (inner_)
            inner_->fixup(input);
    }

private:
    std::function<QString(const QString&)> stored_;
    QPointer<const QValidator> inner_;
    mutable TRefusedCharactersBox refused_;
};

} // namespace

void HoldToLeagueCodePage(QLineEdit& edit, const TLangMgr& langMgr,
                          std::function<QString(const QString&)> stored) {
    edit.setValidator(new LeagueCodePageValidator(edit, langMgr, std::move(stored)));
}
