// The statistics pages of the options dialog: day, team, streaks,
// form/history and miscellaneous.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using formcfg::entryOfNumber;
using formcfg::numberList;
using formcfg::place;

namespace {

// Captions of the streak list; the minimum for row k is stored at number firstStreakNumber + k, so
// the eight rows use numbers 4 to 11.
constexpr int streakTexts[] = {59200, 59201, 59202, 59203, 59204, 59205, 59206, 59207};
// Captions of the form list; the day count for row k is stored at formNumbers[k], so both arrays
// must keep the same length and order.
constexpr int formTexts[] = {61601, 61602, 61603};
constexpr int firstStreakNumber = 4;
constexpr int formNumbers[] = {13, 14, 15};
constexpr int historyNumber = 17;
constexpr int crowdsNumber = 1;
constexpr int nextMatchdaysNumber = 2; // 0: all
constexpr int lastDaysNumber = 3;
// Largest day count offered by the form list and accepted by ShowFormDays.
constexpr int formMaximum = 100;
// Values stored for the card picture: 1 goes with the referee radio button, 2 with the whistle.
constexpr int refereeCard = 1;
constexpr int whistleCard = 2;
constexpr int divideOption = 12;
constexpr int gamesOption = 13;

namespace Text {
constexpr int CardPictures = 61205;
constexpr int Referee = 61206;
constexpr int Whistle = 61207;
constexpr int GoalsHalfTime = 61202;
constexpr int Penalties = 61203;
constexpr int Cards = 61204;
constexpr int BlazonEachTeam = 61208;
constexpr int HistoryPreviousYears = 61604;
constexpr int NextMatchdays = 59100;
constexpr int All = 59106;
constexpr int PreviousTable = 59107;
constexpr int Number = 59101;
constexpr int DivideBy2 = 59102;
constexpr int Matches = 59103;
constexpr int BiggestCrowd = 59104;
constexpr int BiggestCrowds = 59105;
} // namespace Text

} // namespace

// Builds the five statistics panels and wires the two lists and the crowds list to their handlers;
// captions and values come later from LoadStatisticsPages and LoadFormHistoryPage.
void TFormCfgDlg::CreateStatisticsPages() {
    PanelStatisticDay = MakePanel("PanelStatisticDay");
    GroupBoxStatisticGoalReferee =
        place<QGroupBox>(PanelStatisticDay, "GroupBoxStatisticGoalReferee", {8, 12, 253, 53});
    RadioButtonStatisticCardHuman = place<QRadioButton>(
        GroupBoxStatisticGoalReferee, "RadioButtonStatisticCardHuman", {8, 12, 237, 17});
    RadioButtonStatisticCardWhistle = place<QRadioButton>(
        GroupBoxStatisticGoalReferee, "RadioButtonStatisticCardWhistle", {8, 30, 237, 17});
    CheckBoxStatisticGoalsHalfTime =
        place<QCheckBox>(PanelStatisticDay, "CheckBoxStatisticGoalsHalfTime", {8, 72, 257, 17});
    CheckBoxStatisticGoalsPenalties =
        place<QCheckBox>(PanelStatisticDay, "CheckBoxStatisticGoalsPenalties", {8, 92, 257, 17});
    CheckBoxStatisticGoalsCards =
        place<QCheckBox>(PanelStatisticDay, "CheckBoxStatisticGoalsCards", {8, 112, 257, 17});

    PanelStatistisTeam = MakePanel("PanelStatistisTeam");
    CheckBoxStatisticTeamBlazon =
        place<QCheckBox>(PanelStatistisTeam, "CheckBoxStatisticTeamBlazon", {8, 8, 257, 17});

    PanelStatisticSerial = MakePanel("PanelStatisticSerial");
    ListBoxStatisticsSerial =
        place<QListWidget>(PanelStatisticSerial, "ListBoxStatisticsSerial", {8, 8, 181, 225});
    ComboBoxStatisticsSerialMinimum = numberList(
        PanelStatisticSerial, "ComboBoxStatisticsSerialMinimum", {196, 8, 65, 21}, 1, 10);
    // currentRowChanged fires on every row change, including changes made in code, which is why
    // the loaders block it while filling the list.
    connect(ListBoxStatisticsSerial, &QListWidget::currentRowChanged, this,
            &TFormCfgDlg::ListBoxStatisticsSerialClick);

    PanelFormStat = MakePanel("PanelFormStat");
    ListBoxStatFormDays = place<QListWidget>(PanelFormStat, "ListBoxStatFormDays", {8, 8, 173, 56});
    ComboBoxStatFormDays =
        numberList(PanelFormStat, "ComboBoxStatFormDays", {188, 8, 65, 21}, 1, formMaximum);
    LabelHistoryLeagues = place<QLabel>(PanelFormStat, "LabelHistoryLeagues", {8, 76, 173, 13});
    ComboBoxHistoryLeagues =
        numberList(PanelFormStat, "ComboBoxHistoryLeagues", {188, 72, 65, 21}, 1, 10);
    connect(ListBoxStatFormDays, &QListWidget::currentRowChanged, this,
            &TFormCfgDlg::ListBoxStatFormDaysClick);

    PanelStatisticVarious = MakePanel("PanelStatisticVarious");
    LabelStatisticVariousNextDays =
        place<QLabel>(PanelStatisticVarious, "LabelStatisticVariousNextDays", {8, 8, 197, 13});
    ComboBoxlStatisticVariousNextDays = place<QComboBox>(
        PanelStatisticVarious, "ComboBoxlStatisticVariousNextDays", {208, 4, 57, 21});
    GroupBoxLastDays =
        place<QGroupBox>(PanelStatisticVarious, "GroupBoxLastDays", {8, 28, 257, 81});
    LabelStatisticVariousLastDays =
        place<QLabel>(GroupBoxLastDays, "LabelStatisticVariousLastDays", {8, 17, 181, 13});
    ComboBoxStatisticVariousLastDays =
        place<QComboBox>(GroupBoxLastDays, "ComboBoxStatisticVariousLastDays", {192, 13, 57, 21});
    // Entries 0 to 3 show 2, 4, 6 and 8 games, so index i stands for 2(i + 1).
    for (int games : {2, 4, 6, 8})
        ComboBoxStatisticVariousLastDays->addItem(QString::number(games));
    CheckBoxStatisticLastDaysDividePer2 =
        place<QCheckBox>(GroupBoxLastDays, "CheckBoxStatisticLastDaysDividePer2", {8, 36, 241, 17});
    CheckBoxStatisticVariousLastDaysGames = place<QCheckBox>(
        GroupBoxLastDays, "CheckBoxStatisticVariousLastDaysGames", {8, 56, 241, 17});
    LabelStatisticVariousHighestCrowds = place<QLabel>(
        PanelStatisticVarious, "LabelStatisticVariousHighestCrowds", {8, 120, 197, 13});
    ComboBoxStatisticVariousHighestVrowds = numberList(
        PanelStatisticVarious, "ComboBoxStatisticVariousHighestVrowds", {208, 116, 57, 21}, 1, 20);
    // Keeps the crowds label singular or plural as the count changes.
    connect(ComboBoxStatisticVariousHighestVrowds, &QComboBox::currentIndexChanged, this,
            &TFormCfgDlg::ComboBoxStatisticVariousHighestVrowdsChange);
}

// Sets the captions, then the check boxes and radio buttons from settings_, then fills the streak
// and matchday lists and selects the stored values.
void TFormCfgDlg::LoadStatisticsPages() {
    GroupBoxStatisticGoalReferee->setTitle(Text(Text::CardPictures));
    RadioButtonStatisticCardHuman->setText(Text(Text::Referee));
    RadioButtonStatisticCardWhistle->setText(Text(Text::Whistle));
    CheckBoxStatisticGoalsHalfTime->setText(Text(Text::GoalsHalfTime));
    CheckBoxStatisticGoalsPenalties->setText(Text(Text::Penalties));
    CheckBoxStatisticGoalsCards->setText(Text(Text::Cards));
    CheckBoxStatisticTeamBlazon->setText(Text(Text::BlazonEachTeam));
    LabelStatisticVariousNextDays->setText(Text(Text::NextMatchdays));
    GroupBoxLastDays->setTitle(Text(Text::PreviousTable));
    LabelStatisticVariousLastDays->setText(Text(Text::Number));
    CheckBoxStatisticLastDaysDividePer2->setText(Text(Text::DivideBy2));
    CheckBoxStatisticVariousLastDaysGames->setText(Text(Text::Matches));

    // Only a stored 1 selects the referee picture; any other value, including 0, selects the
    // whistle.
    const bool referee = settings_.GetRefereeCardImage() == refereeCard;
    RadioButtonStatisticCardHuman->setChecked(referee);
    RadioButtonStatisticCardWhistle->setChecked(!referee);
    CheckBoxStatisticGoalsHalfTime->setChecked(settings_.GetStatDay(1));
    CheckBoxStatisticGoalsPenalties->setChecked(settings_.GetStatDay(2));
    CheckBoxStatisticGoalsCards->setChecked(settings_.GetStatDay(3));
    CheckBoxStatisticTeamBlazon->setChecked(settings_.GetShowTeamBlazons(1));

    {
        // Blocks currentRowChanged while filling and selecting row 0, so
        // ListBoxStatisticsSerialClick cannot store the combo's current value under a streakKind_
        // that is not yet set.
        const QSignalBlocker quiet(ListBoxStatisticsSerial);
        for (int id : streakTexts)
            ListBoxStatisticsSerial->addItem(Text(id));
        ListBoxStatisticsSerial->setCurrentRow(0);
    }
    // streakKind_ must match the selected row before ShowStreakMinimum reads number 4 +
    // streakKind_.
    streakKind_ = 0;
    ShowStreakMinimum();

    ComboBoxlStatisticVariousNextDays->addItem(Text(Text::All));
    for (int days = 1; days <= 4; ++days)
        ComboBoxlStatisticVariousNextDays->addItem(QString::number(days));
    const int nextDays = settings_.GetNumber(nextMatchdaysNumber);
    // Entry 0 is All for a stored 0 and entries 1 to 4 show 1 to 4; when entryOfNumber answers
    // below 0, index 1 is selected and 1 is shown.
    const int nextEntry =
        nextDays == 0 ? 0 : entryOfNumber(*ComboBoxlStatisticVariousNextDays, nextDays);
    ComboBoxlStatisticVariousNextDays->setCurrentIndex(nextEntry < 0 ? 1 : nextEntry);

    // 1 and 2 show "2", 7 and 8 "8"; more leaves the list without a choice.
    const int lastDays = settings_.GetNumber(lastDaysNumber);
    // Integer division truncates toward zero, so a stored 0 also gives index 0 and shows 2.
    ComboBoxStatisticVariousLastDays->setCurrentIndex((lastDays - 1) / 2 < 4 ? (lastDays - 1) / 2
                                                                             : -1);
    CheckBoxStatisticLastDaysDividePer2->setChecked(settings_.GetOption(divideOption));
    CheckBoxStatisticVariousLastDaysGames->setChecked(settings_.GetOption(gamesOption));

    // A stored count n selects entry n − 1; the handler is then called directly because
    // setCurrentIndex emits no signal when that index is already current, and without the call the
    // label would get no text.
    ComboBoxStatisticVariousHighestVrowds->setCurrentIndex(settings_.GetNumber(crowdsNumber) - 1);
    ComboBoxStatisticVariousHighestVrowdsChange();
}

void TFormCfgDlg::SaveStatisticsPages() {
    settings_.SetStatDay(1, CheckBoxStatisticGoalsHalfTime->isChecked());
    settings_.SetStatDay(2, CheckBoxStatisticGoalsPenalties->isChecked());
    settings_.SetStatDay(3, CheckBoxStatisticGoalsCards->isChecked());
    settings_.SetRefereeCardImage(RadioButtonStatisticCardHuman->isChecked() ? refereeCard
                                                                             : whistleCard);
    // The index is stored as it stands: index 0 (All) stores 0 and index k stores k, matching the
    // entries LoadStatisticsPages adds.
    settings_.SetNumber(nextMatchdaysNumber, ComboBoxlStatisticVariousNextDays->currentIndex());
    // Index i stores 2(i + 1): the first entry stores 2 and the last 8; with no entry selected,
    // currentIndex is −1 and 0 is stored.
    settings_.SetNumber(lastDaysNumber, 2 * (ComboBoxStatisticVariousLastDays->currentIndex() + 1));
    settings_.SetShowTeamBlazons(1, CheckBoxStatisticTeamBlazon->isChecked());
    settings_.SetOption(divideOption, CheckBoxStatisticLastDaysDividePer2->isChecked());
    settings_.SetOption(gamesOption, CheckBoxStatisticVariousLastDaysGames->isChecked());
    settings_.SetNumber(crowdsNumber, ComboBoxStatisticVariousHighestVrowds->currentIndex() + 1);
    // Stores the minimum shown for the current streak row; the other rows were stored by
    // ListBoxStatisticsSerialClick as the user left them.
    StoreStreakMinimum();
}

void TFormCfgDlg::ShowStreakMinimum() {
    // A value from 1 to the list's count selects entry value − 1; 0, negatives or values beyond
    // the count select the first entry.
    const int value = settings_.GetNumber(firstStreakNumber + streakKind_);
    ComboBoxStatisticsSerialMinimum->setCurrentIndex(
        value > 0 && value <= ComboBoxStatisticsSerialMinimum->count() ? value - 1 : 0);
}

void TFormCfgDlg::StoreStreakMinimum() {
    settings_.SetNumber(firstStreakNumber + streakKind_,
                        ComboBoxStatisticsSerialMinimum->currentIndex() + 1);
}

// Stores the shown minimum under the previously selected row before streakKind_ moves to the new
// row, then shows that row's value; reversing the steps would copy one streak's minimum onto
// another.
void TFormCfgDlg::ListBoxStatisticsSerialClick() {
    StoreStreakMinimum();
    // currentRow() is −1 when no row is current; clamping keeps the setting number at 4 or above.
    streakKind_ = std::max(0, ListBoxStatisticsSerial->currentRow());
    ShowStreakMinimum();
}

void TFormCfgDlg::LoadFormHistoryPage() {
    LabelHistoryLeagues->setText(Text(Text::HistoryPreviousYears));
    {
        // Blocked for the same reason as the streak list: no store may run while formEntry_ and
        // the combo are not yet set up.
        const QSignalBlocker quiet(ListBoxStatFormDays);
        for (int id : formTexts)
            ListBoxStatFormDays->addItem(Text(id));
        ListBoxStatFormDays->setCurrentRow(0);
    }
    formEntry_ = 0;
    ShowFormDays();
    ComboBoxHistoryLeagues->setCurrentIndex(settings_.GetNumber(historyNumber) - 1);
}

void TFormCfgDlg::ShowFormDays() {
    // Out-of-range values, such as 0 or 150, are shown as 1.
    int value = settings_.GetNumber(formNumbers[formEntry_]);
    if (value <= 0 || value > formMaximum)
        value = 1;
    ComboBoxStatFormDays->setCurrentIndex(value - 1);
}

void TFormCfgDlg::StoreFormDays() {
    settings_.SetNumber(formNumbers[formEntry_], ComboBoxStatFormDays->currentIndex() + 1);
    // The history count is stored along with the form days, so each row switch also writes it.
    settings_.SetNumber(historyNumber, ComboBoxHistoryLeagues->currentIndex() + 1);
}

void TFormCfgDlg::ListBoxStatFormDaysClick() {
    StoreFormDays();
    // Clamped because formEntry_ indexes formNumbers, and −1 would read before the array's start.
    formEntry_ = std::max(0, ListBoxStatFormDays->currentRow());
    ShowFormDays();
}

void TFormCfgDlg::ComboBoxStatisticVariousHighestVrowdsChange() {
    // Index 0 means a count of one, so only that entry takes the singular caption.
    LabelStatisticVariousHighestCrowds->setText(
        Text(ComboBoxStatisticVariousHighestVrowds->currentIndex() == 0 ? Text::BiggestCrowd
                                                                        : Text::BiggestCrowds));
}
