#include "LeagueTextField.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "MessageForm.h"

#include "CodePage.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

// "A league file cannot hold the characters %s: ..."
constexpr int unheldCharactersText = 63670;

class LeagueCodePageValidator : public QValidator {
public:
    LeagueCodePageValidator(QLineEdit& edit, const TLangMgr& langMgr,
                            std::function<QString(const QString&)> stored)
        : QValidator(&edit), langMgr_(langMgr), stored_(std::move(stored)),
          inner_(edit.validator()) {}

    State validate(QString& input, int& position) const override {
        const QString unheld = platform::unheldCharacters(stored_ ? stored_(input) : input);
        if (!unheld.isEmpty()) {
            Tell(unheld);
            return Invalid;
        }
        return inner_ ? inner_->validate(input, position) : Acceptable;
    }

    void fixup(QString& input) const override {
        if (inner_)
            inner_->fixup(input);
    }

private:
    // After the edit is refused, not from within it; one box for the
    // characters of one edit, however often the edit asks.
    void Tell(const QString& unheld) const {
        if (telling_)
            return;
        telling_ = true;
        QTimer::singleShot(0, this, [this, unheld] {
            QStringList characters;
            for (const char32_t character : unheld.toUcs4())
                characters << QString::fromUcs4(&character, 1);
            ShowMessageForm(
                langMgr_,
                FormatText(langMgr_.GetString(unheldCharactersText), {characters.join(u' ')}),
                mtWarning, MessageButton::OK, 0);
            telling_ = false;
        });
    }

    const TLangMgr& langMgr_;
    std::function<QString(const QString&)> stored_;
    QPointer<const QValidator> inner_;
    mutable bool telling_ = false;
};

} // namespace

void HoldToLeagueCodePage(QLineEdit& edit, const TLangMgr& langMgr,
                          std::function<QString(const QString&)> stored) {
    edit.setValidator(new LeagueCodePageValidator(edit, langMgr, std::move(stored)));
}
