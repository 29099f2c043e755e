/*
 * Collects a new referee name and writes it into the league's first free referee entry. SetLeague
 * caches the league's current referee names, EditNameChange enables Add only for a non-empty name
 * not among them, and accept trusts that enabled state before writing, so SetLeague has to come
 * before the user types. A full referee list closes the dialog as rejected instead of writing.
 */
#include "FrmRefereeMgr.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"
#include "QuickAddRefusal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int captionText = 28050;
constexpr int nameText = 28051;
constexpr int addText = 28052;
constexpr int cancelText = 63;

} // namespace

TFormRefereeMgr::TFormRefereeMgr(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormRefereeMgr") {
    setWindowTitle(text(captionText));
    auto* labelName = new QLabel(text(nameText), this);
    labelName->setObjectName(QStringLiteral("LabelName"));
    editName_ = new QLineEdit(this);
    editName_->setObjectName(QStringLiteral("EditName"));
    HoldToLeagueCodePage(*editName_, langMgr());
    editName_->setMinimumWidth(180);
    auto* row = new QFormLayout;
    row->addRow(labelName, editName_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(makeOkCancelRow(addText, cancelText, "ButtonAdd"));
    buttonAdd_ = findChild<QPushButton*>(QStringLiteral("ButtonAdd"));
    // Add starts disabled because the field starts empty; each textChanged re-evaluates it.
    buttonAdd_->setEnabled(false);
    connect(editName_, &QLineEdit::textChanged, this, &TFormRefereeMgr::EditNameChange);
}

void TFormRefereeMgr::SetLeague(data::TLeagueDataTemplate* league) {
    league_ = league;
    // Without a league the cached list is empty, so any non-empty name enables Add, but accept
    // still refuses to write.
    names_ = league_ ? leaguenames::RefereeNames(*league_) : std::vector<std::string>();
}

void TFormRefereeMgr::EditNameChange() {
    const std::string name = platform::toAnsi(editName_->text());
    // The duplicate check runs on the converted text, the same form accept writes.
    buttonAdd_->setEnabled(!name.empty() && !leaguenames::HoldsName(names_, name));
}

void TFormRefereeMgr::accept() {
    // The button state is the validation, so Enter or a direct accept cannot skip the empty or
    // duplicate check.
    if (!league_ || !buttonAdd_->isEnabled())
        return;
    const std::int16_t entry = league_->GetFreeRefereeIndex();
    // Valid entries run from 1 to the league's RefereesPerLeague limit; anything outside that
    // range is handled as a full list.
    if (entry < 1 ||
        entry > static_cast<int>(league_->GetLimit(data::TLeagueDataTemplate::RefereesPerLeague))) {
        ShowListFull();
        reject();
        return;
    }
    league_->SetRefereeName(entry, platform::toAnsi(editName_->text()));
    TDlgForm::accept();
}
