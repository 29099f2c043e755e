// The table page of the league editor: points per result (ordinary games and
// games touched by a withdrawal), qualification places and ranking rules.
#include "FrmEditLeague.h"

#include "DragList.h"
#include "LangMgr.h"
#include "MessageForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Ids passed to text(). Rule code c is shown with text(firstRuleText + c - 1), so the ten rule
// texts use consecutive ids, and the win, draw and loss tooltips likewise follow winText.
constexpr int pointsText = 17106;
constexpr int withdrawalText = 17107;
constexpr int winText = 17108;
constexpr int homeText = 17111;
constexpr int awayText = 17112;
constexpr int firstDivisionText = 17113;
constexpr int tableText = 17200;
constexpr int generalRulesText = 17201;
constexpr int specialRulesText = 17202;
constexpr int firstRuleText = 17250;
constexpr int tooLargeText = 17123;
constexpr int tooManyRulesText = 17124;
// Rule codes run from 1 to ruleCodes, and the league keeps at most rulePositions of them in order.
// TablePageStorable refuses any point or place count above largestStored before anything is
// stored.
constexpr int ruleCodes = 10;
constexpr int rulePositions = 9;
constexpr int largestStored = 255;

// The six edits: result (1 win, 2 draw, 3 loss) and venue (2 home, 3 away).
constexpr std::array<std::pair<std::int16_t, std::int16_t>, 6> pointCells{
    {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}};

// Picks which league counter a place edit reads and writes: Qualification uses the qualification
// counts and Barrage the barrage counts, each indexed by zone.
enum Stored { Qualification, Barrage };
// label is the text id of the row's caption. otherDefault is the value the edit gets while its
// panel is the hidden one.
struct TPlace {
    int label;
    Stored kind;
    std::int16_t zone;
    int otherDefault;
};
// First-league panel, in the order it is stored: C1, C3, Intertoto, decider
// down, moving down; the other-league panel: moving up, decider up, moving
// down, decider down.
constexpr std::array<TPlace, 5> firstLeaguePlaces{{{17114, Qualification, 1, 2},
                                                   {17115, Qualification, 2, 2},
                                                   {17116, Qualification, 3, 2},
                                                   {17121, Barrage, 2, 0},
                                                   {17120, Qualification, 5, 2}}};
// Both arrays are indexed like the edit arrays that makePanel fills, so entry n belongs to the
// edit named with n + 1.
constexpr std::array<TPlace, 4> otherLeaguePlaces{{{17118, Qualification, 4, 2},
                                                   {17119, Barrage, 1, 0},
                                                   {17120, Qualification, 5, 2},
                                                   {17121, Barrage, 2, 0}}};

// A whole number from 0 to 65535, as the edits take it.
std::optional<int> wholeNumber(const QLineEdit* edit) {
    // toInt fails on empty or non-digit text. For example "-1" and "70000" give nullopt, while
    // "300" gives 300, which only the 255 limit in TablePageStorable refuses.
    bool read = false;
    const int value = edit->text().toInt(&read);
    if (!read || value < 0 || value > 65535)
        return std::nullopt;
    return value;
}

// Reads the counter chosen by place.kind at place.zone; for example the decider-down entry of the
// first-league panel reads barrage zone 2.
std::int16_t placeValue(data::TLeagueData& league, const TPlace& place) {
    return place.kind == Qualification ? league.GetNumberTeamsQualification(place.zone)
                                       : league.GetNumberTeamsBarrage(place.zone);
}

// Text that is not a whole number leaves the stored count unchanged. Values up to 65535 pass here
// and are narrowed to int16, so the 255 limit depends on TablePageStorable.
void storePlace(data::TLeagueData& league, const TPlace& place, const QLineEdit* edit) {
    const std::optional<int> value = wholeNumber(edit);
    if (!value)
        return;
    if (place.kind == Qualification)
        league.SetNumberTeamsQualification(place.zone, static_cast<std::int16_t>(*value));
    else
        league.SetNumberTeamsBarrage(place.zone, static_cast<std::int16_t>(*value));
}

} // namespace

// Builds the three group boxes and keeps pointers to their widgets in members that the Fill and
// Store methods use; no league value is read here.
QWidget* TFormEditLeague::BuildTablePage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTable"));

    auto* pointsFrame = new QGroupBox(text(pointsText), panel);
    pointsPlain_ = new QRadioButton(text(pointsText), pointsFrame);
    pointsPlain_->setObjectName(QStringLiteral("RadioButtonPoints"));
    // Starts on the plain set, so FillPoints shows GetPoints values until the user switches.
    pointsPlain_->setChecked(true);
    pointsWithdrawal_ = new QRadioButton(text(withdrawalText), pointsFrame);
    pointsWithdrawal_->setObjectName(QStringLiteral("RadioButtonPointsForfait"));
    auto* grid = new QGridLayout;
    for (int column = 0; column < 2; ++column) {
        auto* head = new QLabel(text(column == 0 ? homeText : awayText), pointsFrame);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, 0, column);
    }
    // Cell n goes to grid row n % 3 + 1 (row 0 holds the headers) and column n / 3, matching
    // pointCells. For example cell 4 lands in row 2, column 1, is named EditPoints5 and holds
    // result 2 at venue 3.
    for (std::size_t cell = 0; cell < points_.size(); ++cell) {
        auto* edit = new QLineEdit(pointsFrame);
        edit->setObjectName(QStringLiteral("EditPoints%1").arg(cell + 1));
        edit->setToolTip(text(winText + static_cast<int>(cell % 3)));
        connect(edit, &QLineEdit::textChanged, this, &TFormEditLeague::MarkModified);
        grid->addWidget(edit, static_cast<int>(cell % 3) + 1, static_cast<int>(cell / 3));
        points_[cell] = edit;
    }
    // Switching stores the edits into the set being left, then refills them from the new set. When
    // withdrawal turns true, StorePoints(false) writes the plain points, and FillPoints reads the
    // withdrawal points because the radio is already checked.
    connect(pointsWithdrawal_, &QRadioButton::toggled, this, [this](bool withdrawal) {
        // The edits still hold the set shown until now; a value the league
        // cannot keep keeps that set shown.
        if (!TablePageStorable()) {
            // Keeps the setChecked that restores the previous choice from running this handler a
            // second time.
            const QSignalBlocker quiet(pointsWithdrawal_);
            (withdrawal ? pointsPlain_ : pointsWithdrawal_)->setChecked(true);
            return;
        }
        StorePoints(!withdrawal);
        FillPoints();
    });
    auto* pointsLayout = new QVBoxLayout(pointsFrame);
    pointsLayout->addWidget(pointsPlain_);
    pointsLayout->addWidget(pointsWithdrawal_);
    pointsLayout->addLayout(grid);

    auto* placesFrame = new QGroupBox(panel);
    firstLeague_ = new QCheckBox(text(firstDivisionText), placesFrame);
    firstLeague_->setObjectName(QStringLiteral("CheckBoxFirstLeague"));
    // clicked, unlike toggled, fires only on a user click, so setChecked in FillTablePage does not
    // mark the league modified.
    connect(firstLeague_, &QCheckBox::clicked, this, [this] {
        MarkModified();
        ShowQualificationPanel();
    });
    qualification_ = new QStackedWidget(placesFrame);
    // Edit n of a panel is named prefix + (n + 1) and captioned with places[n].label, so edits[n]
    // and places[n] stay paired.
    auto makePanel = [this](const auto& places, auto& edits, const char* prefix) {
        auto* place = new QWidget(qualification_);
        auto* rows = new QFormLayout(place);
        for (std::size_t n = 0; n < places.size(); ++n) {
            auto* edit = new QLineEdit(place);
            edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n + 1));
            connect(edit, &QLineEdit::textChanged, this, &TFormEditLeague::MarkModified);
            rows->addRow(text(places[n].label), edit);
            edits[n] = edit;
        }
        qualification_->addWidget(place);
    };
    // The first call becomes stack index 0 and the second index 1, which is the order
    // ShowQualificationPanel relies on.
    makePanel(firstLeaguePlaces, firstLeagueEdits_, "EditFirstLeague");
    makePanel(otherLeaguePlaces, otherLeagueEdits_, "EditOtherLeague");
    auto* placesLayout = new QVBoxLayout(placesFrame);
    placesLayout->addWidget(firstLeague_);
    placesLayout->addWidget(qualification_);

    auto* rulesFrame = new QGroupBox(text(tableText), panel);
    // The left list holds the rules not in use and the right list the rules in use. StoreTablePage
    // turns the row order of the right list into the stored position order.
    auto* free = new TDragList(rulesFrame);
    auto* used = new TDragList(rulesFrame);
    free->setObjectName(QStringLiteral("ListBoxGeneralRules"));
    used->setObjectName(QStringLiteral("ListBoxSpecialRules"));
    // Only the free list sorts; the used list keeps its order because StoreTablePage stores rules
    // by row.
    free->setSortingEnabled(true);
    // Each list accepts drops only from its partner, and on a drop it pulls the partner's current
    // item into itself through MoveRule.
    for (auto [list, other] : {std::pair{free, used}, {used, free}}) {
        list->accepts = [peer = other](QListWidget* source) { return source == peer; };
        list->dropped = [this, target = list](QListWidget* source) { MoveRule(source, target); };
    }
    rulesFree_ = free;
    rulesUsed_ = used;
    auto* rulesLayout = new QGridLayout(rulesFrame);
    rulesLayout->addWidget(new QLabel(text(generalRulesText), rulesFrame), 0, 0);
    rulesLayout->addWidget(new QLabel(text(specialRulesText), rulesFrame), 0, 1);
    rulesLayout->addWidget(free, 1, 0);
    rulesLayout->addWidget(used, 1, 1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(pointsFrame);
    upper->addWidget(placesFrame, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(upper);
    layout->addWidget(rulesFrame, 1);
    return panel;
}

// Shows the stored rules in the used list and the rest in the free list. Codes outside 1 to 10,
// such as 0 in an unused position, are skipped, and a code stored twice is listed twice as in use.
void TFormEditLeague::FillRuleLists() {
    rulesUsed_->clear();
    rulesFree_->clear();
    // Indexed directly by code, hence ruleCodes + 1 entries with slot 0 unused.
    std::vector<bool> inUse(ruleCodes + 1, false);
    // Reads no more than rulePositions entries even if the stored count is larger.
    const int count = std::min<int>(work()->GetNumberRulesTable(), rulePositions);
    for (int position = 0; position < count; ++position) {
        const int code = work()->GetRuleTable(static_cast<std::int16_t>(position));
        if (code < 1 || code > ruleCodes)
            continue;
        inUse[static_cast<std::size_t>(code)] = true;
        rulesUsed_->addItem(text(firstRuleText + code - 1));
    }
    for (int code = 1; code <= ruleCodes; ++code)
        if (!inUse[static_cast<std::size_t>(code)])
            rulesFree_->addItem(text(firstRuleText + code - 1));
    // The panel that stays behind shows what a change of division proposes.
    const bool first = work()->IsFirstLeague() == 1;
    // For a first league, for example, the other-league edits get 2, 0, 2, 0 from otherDefault.
    // FillTablePage fills the panel that is shown.
    if (first)
        for (std::size_t n = 0; n < otherLeagueEdits_.size(); ++n)
            otherLeagueEdits_[n]->setText(QString::number(otherLeaguePlaces[n].otherDefault));
    else
        for (std::size_t n = 0; n < firstLeagueEdits_.size(); ++n)
            firstLeagueEdits_[n]->setText(QString::number(firstLeaguePlaces[n].otherDefault));
}

// changesTracked_ stays false while every edit is set. FillPoints saves and restores it, so it
// leaves it false here too, and only the closing SetTracked(true) changes it back.
void TFormEditLeague::FillTablePage() {
    SetTracked(false);
    FillPoints();
    const bool first = work()->IsFirstLeague() == 1;
    firstLeague_->setChecked(first);
    // Only the panel matching the stored division gets league values; the other keeps what
    // FillRuleLists put there.
    if (first)
        for (std::size_t n = 0; n < firstLeagueEdits_.size(); ++n)
            firstLeagueEdits_[n]->setText(
                QString::number(placeValue(*work(), firstLeaguePlaces[n])));
    else
        for (std::size_t n = 0; n < otherLeagueEdits_.size(); ++n)
            otherLeagueEdits_[n]->setText(
                QString::number(placeValue(*work(), otherLeaguePlaces[n])));
    ShowQualificationPanel();
    SetTracked(true);
}

// Fills the six edits from whichever set the radio buttons choose, so the toggle handler can call
// it after the radio has changed.
void TFormEditLeague::FillPoints() {
    const bool tracked = changesTracked_;
    SetTracked(false);
    const bool withdrawal = pointsWithdrawal_->isChecked();
    for (std::size_t cell = 0; cell < points_.size(); ++cell) {
        const auto [result, venue] = pointCells[cell];
        points_[cell]->setText(QString::number(withdrawal ? work()->GetPointsForfait(result, venue)
                                                          : work()->GetPoints(result, venue)));
    }
    SetTracked(tracked);
}

void TFormEditLeague::ShowQualificationPanel() {
    qualification_->setCurrentIndex(firstLeague_->isChecked() ? 0 : 1);
}

// Checks the six point edits and the edits of the visible place panel only, the same edits
// StoreTablePage writes. Text that is not a whole number passes here and is skipped when storing.
// Only numbers above 255 are reported: the message has its %s replaced by the edit's text, and
// focus moves to that edit.
bool TFormEditLeague::TablePageStorable() {
    std::vector<const QLineEdit*> edits(points_.begin(), points_.end());
    if (firstLeague_->isChecked())
        edits.insert(edits.end(), firstLeagueEdits_.begin(), firstLeagueEdits_.end());
    else
        edits.insert(edits.end(), otherLeagueEdits_.begin(), otherLeagueEdits_.end());
    for (const QLineEdit* edit : edits) {
        const std::optional<int> value = wholeNumber(edit);
        if (value && *value > largestStored) {
            ShowMessageForm(langMgr(),
                            text(tooLargeText).replace(QLatin1String("%s"), edit->text()), mtError,
                            MessageButton::OK, 0);
            const_cast<QLineEdit*>(edit)->setFocus();
            return false;
        }
    }
    // The league holds only nine rule positions.
    if (rulesUsed_->count() > rulePositions) {
        ShowMessageForm(langMgr(), text(tooManyRulesText), mtError, MessageButton::OK, 0);
        return false;
    }
    return true;
}

// The edits in table order; the first that is not a number ends the storing.
void TFormEditLeague::StorePoints(bool withdrawal) {
    for (std::size_t cell = 0; cell < points_.size(); ++cell) {
        const std::optional<int> value = wholeNumber(points_[cell]);
        if (!value)
            return;
        const auto [result, venue] = pointCells[cell];
        if (withdrawal)
            work()->SetPointsForfait(result, venue, static_cast<std::int16_t>(*value));
        else
            work()->SetPoints(result, venue, static_cast<std::int16_t>(*value));
    }
}

// Writes the point set the radio shows, the division flag, the visible panel's places and the rule
// order. The other point set was written when the radio last switched.
void TFormEditLeague::StoreTablePage() {
    StorePoints(pointsWithdrawal_->isChecked());
    const bool first = firstLeague_->isChecked();
    work()->SetFirstLeague(first ? 1 : 0);
    if (first)
        for (std::size_t n = 0; n < firstLeagueEdits_.size(); ++n)
            storePlace(*work(), firstLeaguePlaces[n], firstLeagueEdits_[n]);
    else
        for (std::size_t n = 0; n < otherLeagueEdits_.size(); ++n)
            storePlace(*work(), otherLeaguePlaces[n], otherLeagueEdits_[n]);

    // Row n of the used list becomes position n, with its code found by matching the row text
    // against the rule texts. For example, three rules fill positions 0 to 2, positions 3 to 8 get
    // 0, and the count becomes 3. This relies on at most nine rows, which TablePageStorable
    // checks.
    int position = 0;
    for (; position < rulesUsed_->count(); ++position) {
        const QString rule = rulesUsed_->item(position)->text();
        for (int code = 1; code <= ruleCodes; ++code)
            if (text(firstRuleText + code - 1) == rule)
                work()->SetRuleTable(static_cast<std::int16_t>(position),
                                     static_cast<std::int16_t>(code));
    }
    for (int rest = position; rest < rulePositions; ++rest)
        work()->SetRuleTable(static_cast<std::int16_t>(rest), 0);
    work()->SetNumberRulesTable(static_cast<std::int16_t>(rulesUsed_->count()));
}

// Moves the source's current item by its text: it is appended to the target, so a rule moved into
// the used list takes the last position. The source item is taken out and deleted.
void TFormEditLeague::MoveRule(QListWidget* from, QListWidget* to) {
    QListWidgetItem* item = from->currentItem();
    if (!item)
        return;
    to->addItem(item->text());
    delete from->takeItem(from->row(item));
    MarkModified();
}
