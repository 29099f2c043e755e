// The referees page of the league editor: the names are written into the
// working copy at once by the buttons. The page gives no two referees one
// name, but an import may bring two: each row acts on its own entry.
#include "FrmEditLeague.h"

#include "DataLibrary.h"
#include "ItemChoice.h"
#include "LeagueNames.h"
#include "PictureRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int nameText = 18201;
constexpr int addText = 18202;
constexpr int updateText = 18203;
constexpr int deleteText = 18204;
// Each row keeps its referee entry under this role, because the list is sorted.
constexpr int refereeEntryRole = Qt::UserRole + 1;

// Caps the number of rows that the Add button allows.
int refereeLimit() {
    return static_cast<int>(TDataLibrary::instance().leagues()->GetUpperLimit(
        data::TLeagueDataTemplate::RefereesPerLeague));
}

} // namespace

QWidget* TFormEditLeague::BuildRefereesPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelReferees"));
    referees_ = new QListWidget(panel);
    referees_->setObjectName(QStringLiteral("ListBoxReferees"));
    referees_->setSortingEnabled(true);
    // Choosing a row loads it into the field and decides whether Delete is enabled.
    OnItemChosen(referees_, [this] { RefereeClick(); });
    refereeName_ = new QLineEdit(panel);
    refereeName_->setObjectName(QStringLiteral("EditRefereeName"));
    // Every text change, typed or set, recomputes Add and Update.
    connect(refereeName_, &QLineEdit::textChanged, this, &TFormEditLeague::UpdateRefereeButtons);
    refereeAdd_ = makeButton("ButtonRefereeAdd", addText);
    refereeUpdate_ = makeButton("ButtonRefereeUpdate", updateText);
    refereeDelete_ = makeButton("ButtonRefereeDelete", deleteText);
    connect(refereeAdd_, &QPushButton::clicked, this, &TFormEditLeague::AddRefereeClick);
    connect(refereeUpdate_, &QPushButton::clicked, this, &TFormEditLeague::UpdateRefereeClick);
    connect(refereeDelete_, &QPushButton::clicked, this, &TFormEditLeague::DeleteRefereeClick);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(referees_, 0, 0, 5, 1);
    auto* nameLabel = new QLabel(text(nameText), panel);
    nameLabel->setBuddy(refereeName_);
    layout->addWidget(nameLabel, 0, 1);
    layout->addWidget(refereeName_, 1, 1);
    layout->addWidget(refereeAdd_, 2, 1);
    layout->addWidget(refereeUpdate_, 3, 1);
    layout->addWidget(refereeDelete_, 4, 1);
    layout->setRowStretch(5, 1);
    return panel;
}

// Rebuilds the list with nothing selected and no entry held, so Delete stays off until a row is
// chosen.
void TFormEditLeague::FillReferees() {
    referees_->clear();
    for (const leaguenames::RefereeEntry& referee : leaguenames::RefereeEntries(*work()))
        (new TNameRow(ToText(referee.name), referees_))->setData(refereeEntryRole, referee.number);
    referees_->setCurrentRow(-1);
    refereeEntry_ = 0;
    refereeDelete_->setEnabled(false);
    UpdateRefereeButtons();
}

// A name already listed, in any letter case, is neither added nor given to
// another referee; the selected referee may change the case of his own.
void TFormEditLeague::UpdateRefereeButtons() {
    const QString name = refereeName_->text();
    const QListWidgetItem* selected = referees_->currentItem();
    bool takenByOther = false;
    // Example: with "Alpha" selected and "ALPHA" typed, the only match is the selected row, so
    // Update is allowed and Add is not.
    for (const QListWidgetItem* item : referees_->findItems(name, Qt::MatchFixedString))
        takenByOther = takenByOther || item != selected;
    refereeAdd_->setEnabled(!name.isEmpty() &&
                            referees_->findItems(name, Qt::MatchFixedString).isEmpty() &&
                            referees_->count() < refereeLimit());
    // Update also needs text that differs from the row's exact text, so an unchanged name leaves
    // it off.
    refereeUpdate_->setEnabled(!name.isEmpty() && selected && name != selected->text() &&
                               !takenByOther);
}

// Named for a game in the used flags or in the records (a league opened
// without players flags no referee), or for a game the calendar page may
// give back to its slot.
bool TFormEditLeague::RefereeInUse(int entry) const {
    // Both the enabling of Delete and the check inside DeleteRefereeClick rely on this.
    const auto referee = static_cast<std::int16_t>(entry);
    return work()->IsRefereeUsed(referee) || work()->IsRefereeNamed(referee) ||
           calendarGames_.NamesReferee(entry);
}

void TFormEditLeague::RefereeClick() {
    const QListWidgetItem* item = referees_->currentItem();
    if (!item)
        return;
    refereeName_->setText(item->text());
    refereeEntry_ = item->data(refereeEntryRole).toInt();
    // Delete later acts on refereeEntry_; an entry of 0 keeps Delete off.
    refereeDelete_->setEnabled(refereeEntry_ > 0 && !RefereeInUse(refereeEntry_));
    UpdateRefereeButtons();
}

void TFormEditLeague::AddRefereeClick() {
    // The button state is checked again, so a call while the name is empty or listed, or the list
    // is full, does nothing.
    if (!refereeAdd_->isEnabled())
        return;
    // The lambda keeps entries that a calendar game still names from being reused. An entry below
    // 1 means that no entry is free.
    const std::int16_t entry = work()->FreeRefereeEntry(
        [this](int referee) { return calendarGames_.NamesReferee(referee); });
    if (entry < 1)
        return;
    const QString name = refereeName_->text();
    work()->SetRefereeName(entry, ToStored(name));
    auto* item = new TNameRow(name, referees_);
    item->setData(refereeEntryRole, entry);
    referees_->setCurrentItem(item);
    refereeEntry_ = entry;
    // The field is cleared after the row is selected. A new referee is in no game, so Delete is
    // enabled.
    refereeName_->clear();
    UpdateRefereeButtons();
    refereeDelete_->setEnabled(true);
    MarkModified();
}

void TFormEditLeague::UpdateRefereeClick() {
    QListWidgetItem* item = referees_->currentItem();
    if (!item || !refereeUpdate_->isEnabled())
        return;
    const int entry = item->data(refereeEntryRole).toInt();
    if (entry == 0)
        return;
    // The new name is written to the same entry.
    work()->SetRefereeName(static_cast<std::int16_t>(entry), ToStored(refereeName_->text()));
    item->setText(refereeName_->text());
    // The selection and the field are cleared and the list is sorted again, since the renamed row
    // may belong elsewhere.
    referees_->setCurrentRow(-1);
    refereeName_->clear();
    referees_->sortItems();
    UpdateRefereeButtons();
    MarkModified();
}

void TFormEditLeague::DeleteRefereeClick() {
    const int row = referees_->currentRow();
    // Use is checked again here, not only through the button state.
    if (row < 0 || refereeEntry_ < 1 || RefereeInUse(refereeEntry_))
        return;
    // The entry is overwritten with the deleted marker.
    work()->SetRefereeName(static_cast<std::int16_t>(refereeEntry_), leaguenames::RefereeDeleted);
    delete referees_->takeItem(row);
    refereeEntry_ = 0;
    if (referees_->count() > 0) {
        // The row now at the deleted place, or the last row, is selected and loaded through
        // RefereeClick, which sets refereeEntry_ again.
        referees_->setCurrentRow(std::min(row, referees_->count() - 1));
        RefereeClick();
    } else {
        refereeName_->clear();
        refereeDelete_->setEnabled(false);
        UpdateRefereeButtons();
    }
    MarkModified();
}
