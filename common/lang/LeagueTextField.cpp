/*
 * Installs a validator on a line edit that refuses any edit whose stored form holds characters
 * reported by platform::unheldCharacters, or grows past storedLength. On a refusal it calls
 * TellRefusal with those characters and, where the edit brought in more than one character, the
 * pasted part. The validator records the edit's text on every textChanged, so during validate it
 * still has the text before the edit and can tell what came in. Once the league's own checks pass,
 * the edit's earlier validator judges the text. KeptOrTold and NameKeptOrTold find this validator
 * on an edit through dynamic_cast and repeat the checks on the text as it stands.
 */
#include "LeagueTextField.h"

#include "NameBlanks.h"
#include "RefusedCharactersBox.h"

#include "CodePage.h"

#include <algorithm>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// "A name cannot be left empty or made of blanks alone: type the name."
constexpr int blankNameText = 64540;

// What came in with an edit from `before` to `after`, the cursor standing
// at its end, where that is more than one character: a paste or a drop
// rather than a key.
QString pastedPart(const QString& before, const QString& after, int cursor) {
    // Example: before "abc", after "abXYc", cursor 4: kept is 1, most is min(4, 2) = 2, start
    // stops at 2, inserted is "XY" and is returned; a single key ("abXc", cursor 3) gives "X" and
    // so an empty answer.
    const qsizetype kept = after.size() - cursor;
    qsizetype start = 0;
    // The common start may not reach into the tail the edit kept, or a repeated letter would be
    // counted twice.
    const qsizetype most = std::min<qsizetype>(cursor, before.size() - kept);
    while (start < most && before.at(start) == after.at(start))
        ++start;
    const QString inserted = after.mid(start, cursor - start);
    // Counted in code points, so one character outside the Basic Multilingual Plane typed as a
    // surrogate pair still counts as a key.
    return inserted.toUcs4().size() > 1 ? inserted : QString();
}

class LeagueCodePageValidator : public QValidator {
public:
    LeagueCodePageValidator(QLineEdit& edit, const TLangMgr& langMgr, TKeptText kept)
        : QValidator(&edit), edit_(edit), langMgr_(langMgr), kept_(std::move(kept)),
          inner_(edit.validator()), accepted_(edit.text()) {
        // validate is const and cannot store the text itself, so the signal keeps accepted_
        // current once an edit has gone through.
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { accepted_ = text; });
    }

    State validate(QString& input, int& position) const override {
        const QString unheld = Unheld(input);
        if (!unheld.isEmpty()) {
            // A text on its way to a keepable one passes as Intermediate, so typing continues
            // without a box.
            if (kept_.underway && kept_.underway(input))
                return Intermediate;
            TellRefusal(edit_, langMgr_,
                        {unheld, pastedPart(accepted_, input, position), kept_.refusalText});
            return Invalid;
        }
        if (TooLong(input)) {
            if (kept_.underway && kept_.underway(input))
                return Intermediate;
            TellRefusal(edit_, langMgr_,
                        {{}, pastedPart(accepted_, input, position), kept_.tooLongText});
            return Invalid;
        }
        // The QPointer turns null if the earlier validator is destroyed; the text is then
        // Acceptable.
        return inner_ ? inner_->validate(input, position) : Acceptable;
    }

    bool KeptOrTold() const {
        const QString unheld = Unheld(edit_.text());
        if (unheld.isEmpty())
            return true;
        TellRefusal(edit_, langMgr_, {unheld, {}, kept_.refusalText});
        return false;
    }

    bool NamedOrTold() const {
        // The text is written back only when trimming changes it.
        if (const QString name = WithoutOuterBlanks(edit_.text()); name != edit_.text())
            edit_.setText(name);
        if (!edit_.text().isEmpty())
            return KeptOrTold();
        TellRefusal(edit_, langMgr_, {{}, {}, blankNameText});
        return false;
    }

    void fixup(QString& input) const override {
        if (inner_)
            inner_->fixup(input);
    }

private:
    QString Stored(const QString& text) const { return kept_.stored ? kept_.stored(text) : text; }
    QString Unheld(const QString& text) const { return platform::unheldCharacters(Stored(text)); }
    bool TooLong(const QString& text) const {
        return kept_.storedLength > 0 && Stored(text).size() > kept_.storedLength;
    }

    QLineEdit& edit_;
    const TLangMgr& langMgr_;
    TKeptText kept_;
    QPointer<const QValidator> inner_;
    // The text before the edit being judged.
    QString accepted_;
};

} // namespace

void HoldToLeagueCodePage(QLineEdit& edit, const TLangMgr& langMgr, TKeptText kept) {
    edit.setValidator(new LeagueCodePageValidator(edit, langMgr, std::move(kept)));
}

bool KeptOrTold(QLineEdit& edit) {
    // An edit without this validator counts as kept here, but as not named in NameKeptOrTold.
    const auto* held = dynamic_cast<const LeagueCodePageValidator*>(edit.validator());
    return !held || held->KeptOrTold();
}

bool NameKeptOrTold(QLineEdit& edit) {
    const auto* held = dynamic_cast<const LeagueCodePageValidator*>(edit.validator());
    return held && held->NamedOrTold();
}
