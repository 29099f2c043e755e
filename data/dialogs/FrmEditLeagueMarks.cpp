// The marks page of the league editor: the mark scale of games and players
// (referees are never marked) and how a player's mark average is taken.
#include "FrmEditLeague.h"

#include "ItemChoice.h"
#include "LangMgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These numbers are only passed to text() for the list rows and captions of this page.
constexpr int matchText = 17301;
constexpr int playerText = 17306;
constexpr int refereesText = 18200;
constexpr int highestText = 17307;
constexpr int countText = 17308;
constexpr int defaultText = 17309;
constexpr int noMarkText = 17313;
constexpr int averageText = 17314;
constexpr int allGamesText = 17315;
constexpr int allPlayedText = 17316;
constexpr int minimalText = 17317;
// markType_ holds the chosen list row plus one: 1 for games, 2 for players. The referees row gives
// 3, which ShowMarkType and StoreMarkType match to neither kind, so it shows no mark and stores
// nothing.
constexpr int gameKind = 1;
constexpr int playerKind = 2;
// Item numbers that select the highest mark or the mark count in the Get/SetMarkGame and
// Get/SetMarkPlayer calls.
constexpr std::int16_t highestItem = 1;
constexpr std::int16_t countItem = 2;
// Values of the first stored average number: 0 means every game counts and 255 means every game
// played. Any other value is a day number picked in averageMin_.
constexpr int everyGameCounts = 0;
constexpr int everyGamePlayed = 255;
// StoreMarkType uses these when a marked kind's count or highest field is empty.
constexpr int defaultCount = 21;
constexpr int defaultHighest = 20;

// A whole number, 0 for any other text and `empty` for no text.
int markNumber(const QLineEdit* edit, int empty) {
    // Example: with empty 21, an empty count field gives 21, "x" gives 0 and "12" gives 12. A
    // stored count of 0 is later shown as no mark.
    if (edit->text().isEmpty())
        return empty;
    bool read = false;
    const int value = edit->text().toInt(&read);
    return read ? value : 0;
}

} // namespace

QWidget* TFormEditLeague::BuildMarksPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelMarks"));
    markKinds_ = new QListWidget(panel);
    markKinds_->setObjectName(QStringLiteral("ListBoxMarkType"));
    markKinds_->addItems({text(matchText), text(playerText), text(refereesText)});
    // The kind on screen is stored into the working copy before markType_ changes, so its edits
    // are kept. Choosing the row already shown returns before storing anything.
    OnItemChosen(markKinds_, [this] {
        const int kind = markKinds_->currentRow() + 1;
        if (kind == markType_)
            return;
        StoreMarkType();
        markType_ = kind;
        ShowMarkType();
    });
    noMark_ = new QCheckBox(text(noMarkText), panel);
    noMark_->setObjectName(QStringLiteral("CheckBoxNoMark"));
    // Checking stores zeros, which ShowMarkType shows as empty disabled fields. Unchecking stores
    // the fields while they are still empty, and markNumber turns that into 21 marks up to 20,
    // which are then shown.
    connect(noMark_, &QCheckBox::clicked, this, [this] {
        if (!changesTracked_)
            return;
        StoreMarkType();
        ShowMarkType();
        MarkModified();
    });
    markCount_ = new QLineEdit(panel);
    markCount_->setObjectName(QStringLiteral("EditMarkNumber"));
    markHighest_ = new QLineEdit(panel);
    markHighest_->setObjectName(QStringLiteral("EditMarkMax"));
    // textEdited fires on typing only, not on setText. It rebuilds the default choices from the
    // typed numbers with the first one selected. An empty field reads as 0 here and leaves the
    // choice list empty.
    for (QLineEdit* edit : {markCount_, markHighest_})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            FillDefaultMarks(markNumber(markCount_, 0), markNumber(markHighest_, 0), 0);
            MarkModified();
        });
    markDefault_ = new QComboBox(panel);
    markDefault_->setObjectName(QStringLiteral("ComboBoxMarkDefault"));
    connect(markDefault_, &QComboBox::activated, this, &TFormEditLeague::MarkModified);

    averageFrame_ = new QGroupBox(text(averageText), panel);
    averageFrame_->setObjectName(QStringLiteral("GroupBoxMarkAverage"));
    averageAll_ = new QRadioButton(text(allGamesText), averageFrame_);
    averageAll_->setObjectName(QStringLiteral("RadioButtonAllGames"));
    averagePlayed_ = new QRadioButton(text(allPlayedText), averageFrame_);
    averagePlayed_->setObjectName(QStringLiteral("RadioButtonAllPlayed"));
    averageMinimal_ = new QRadioButton(text(minimalText), averageFrame_);
    averageMinimal_->setObjectName(QStringLiteral("RadioButtonMinimal"));
    for (QRadioButton* button : {averageAll_, averagePlayed_, averageMinimal_})
        connect(button, &QRadioButton::clicked, this, [this] {
            UpdateAverageCombos();
            MarkModified();
        });
    averageMin_ = new QComboBox(averageFrame_);
    averageMin_->setObjectName(QStringLiteral("ComboBoxAverageMin"));
    averageMax_ = new QComboBox(averageFrame_);
    averageMax_->setObjectName(QStringLiteral("ComboBoxAverageMax"));
    for (QComboBox* box : {averageMin_, averageMax_})
        connect(box, &QComboBox::activated, this, &TFormEditLeague::MarkModified);
    auto* counts = new QHBoxLayout;
    counts->addWidget(averageMin_);
    counts->addWidget(new QLabel(QStringLiteral("/"), averageFrame_));
    counts->addWidget(averageMax_);
    counts->addStretch();
    auto* average = new QVBoxLayout(averageFrame_);
    average->addWidget(averageAll_);
    average->addWidget(averagePlayed_);
    average->addWidget(averageMinimal_);
    average->addLayout(counts);

    auto* rows = new QFormLayout;
    rows->addRow(noMark_);
    rows->addRow(text(countText), markCount_);
    rows->addRow(text(highestText), markHighest_);
    rows->addRow(text(defaultText), markDefault_);
    auto* right = new QVBoxLayout;
    right->addLayout(rows);
    right->addWidget(averageFrame_);
    right->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(markKinds_);
    layout->addLayout(right, 1);
    return panel;
}

// averageMin_ and averageMax_ list the days from 1 to the number of days, so a stored day d sits
// at index d - 1. markType_ is set before the row, so if the choice handler runs for this row it
// finds the kind already shown and returns without storing.
void TFormEditLeague::FillMarksPage() {
    for (QComboBox* box : {averageMin_, averageMax_}) {
        box->clear();
        for (int day = 1; day <= work()->GetNumberDays(); ++day)
            box->addItem(QString::number(day));
    }
    markType_ = gameKind;
    markKinds_->setCurrentRow(0);
    ShowMarkType();
}

void TFormEditLeague::ShowMarkType() {
    // The tracking state is saved and restored rather than forced on, so this works both from the
    // fill and from handlers that run with tracking on.
    const bool tracked = changesTracked_;
    SetTracked(false);
    int count = 0;
    int highest = 0;
    int index = 0;
    if (markType_ == gameKind) {
        count = work()->GetMarkGame(countItem);
        highest = work()->GetMarkGame(highestItem);
        index = work()->GetDefaultMarkGame();
    } else if (markType_ == playerKind) {
        count = work()->GetMarkPlayer(countItem);
        highest = work()->GetMarkPlayer(highestItem);
        index = work()->GetDefaultMarkPlayer();
    }
    // A stored count of 0 is what no mark means, for games and players alike.
    const bool marked = count != 0;
    noMark_->setChecked(!marked);
    markCount_->setEnabled(marked);
    markHighest_->setEnabled(marked);
    markDefault_->setEnabled(marked);
    markCount_->setText(marked ? QString::number(count) : QString());
    markHighest_->setText(marked ? QString::number(highest) : QString());
    FillDefaultMarks(count, highest, index);
    averageFrame_->setVisible(marked && markType_ == playerKind);
    if (marked && markType_ == playerKind) {
        int minimum = work()->GetAverageMarkPlayer(1);
        int maximum = work()->GetAverageMarkPlayer(2);
        if (minimum == everyGameCounts) {
            averageAll_->setChecked(true);
        } else if (minimum == everyGamePlayed) {
            averagePlayed_->setChecked(true);
        } else {
            averageMinimal_->setChecked(true);
            // A minimal average with no stored maximum is shown as days 2 and 3.
            if (maximum == 0) {
                minimum = 2;
                maximum = 3;
            }
            averageMin_->setCurrentIndex(minimum - 1);
            averageMax_->setCurrentIndex(maximum - 1);
        }
        UpdateAverageCombos();
    }
    SetTracked(tracked);
}

// n marks from 0 to the highest, each written with two decimals.
void TFormEditLeague::FillDefaultMarks(int count, int highest, int index) {
    // The marks are evenly spaced. Count 21 with highest 20 gives 0.00, 1.00 up to 20.00. Count 5
    // with highest 10 gives 0.00, 2.50, 5.00, 7.50, 10.00. Count 1 gives the highest alone and so
    // avoids dividing by zero. A count of 0 or less gives no items.
    markDefault_->clear();
    for (int k = 0; k < count; ++k) {
        const double value = count == 1 ? highest : static_cast<double>(k) * highest / (count - 1);
        // trimmed drops any padding that FormatNumber puts around the text.
        markDefault_->addItem(langMgr().FormatNumber(value, 5, 2).trimmed());
    }
    // An index outside the new list falls back to the first mark.
    markDefault_->setCurrentIndex(index >= 0 && index < count ? index : 0);
}

void TFormEditLeague::UpdateAverageCombos() {
    const bool minimal = averageMinimal_->isChecked();
    averageMin_->setEnabled(minimal);
    averageMax_->setEnabled(minimal);
}

// Reads the page into the kind held by markType_, so it must run before markType_ changes. When no
// mark is checked, every number stored is 0.
void TFormEditLeague::StoreMarkType() {
    int count = 0;
    int highest = 0;
    int index = 0;
    int minimum = 0;
    int maximum = 0;
    if (!noMark_->isChecked()) {
        count = markNumber(markCount_, defaultCount);
        highest = markNumber(markHighest_, defaultHighest);
        // An empty choice list gives -1, which is stored as 0.
        index = std::max(markDefault_->currentIndex(), 0);
        // When every game counting is chosen, both average numbers stay 0.
        if (averagePlayed_->isChecked()) {
            minimum = maximum = everyGamePlayed;
        } else if (averageMinimal_->isChecked()) {
            minimum = averageMin_->currentIndex() + 1;
            maximum = averageMax_->currentIndex() + 1;
        }
    }
    // The cast cuts each value to 16 bits.
    const auto value = [](int number) { return static_cast<std::int16_t>(number); };
    if (markType_ == gameKind) {
        work()->SetMarkGame(countItem, value(count));
        work()->SetMarkGame(highestItem, value(highest));
        work()->SetDefaultMarkGame(value(index));
    } else if (markType_ == playerKind) {
        work()->SetMarkPlayer(countItem, value(count));
        work()->SetMarkPlayer(highestItem, value(highest));
        work()->SetDefaultMarkPlayer(value(index));
        // Only players carry the average numbers; with no mark both are written as 0.
        work()->SetAverageMarkPlayer(1, value(minimum));
        work()->SetAverageMarkPlayer(2, value(maximum));
    }
}
