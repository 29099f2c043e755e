/*
 * Builds a dialog for a date interval and a league scope: two calendar date editors in a grid, a
 * group box with a current/all league pair, and OK/Cancel/Help. The constructor presets both dates
 * and the scope. begin(), end() and allLeagues() read the editors and the All button at call time.
 */
#include "FormSelectDateIntervalGames.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t captionText = 41000;
constexpr int32_t titleText = 41001;
constexpr int32_t beginText = 41002;
constexpr int32_t endText = 41003;
constexpr int32_t leagueText = 41004;
constexpr int32_t currentText = 41005;
constexpr int32_t allText = 41006;
constexpr int32_t okText = 41007;
constexpr int32_t cancelText = 41008;
constexpr int32_t helpContext = 1012;

} // namespace

// The members are built in declaration order in the initializer list. makeDatePicker parents each
// editor to this dialog, which the base has already built.
TFormSelectDateIntervalGames::TFormSelectDateIntervalGames(QWidget* owner, const TLangMgr& langMgr,
                                                           const std::string& helpFile, QDate begin,
                                                           QDate end, bool allLeagues)
    : TDlgForm(owner, langMgr, "TFormSelectDateIntervalGames"),
      dateTimePickerBegin_(makeDatePicker("DateTimePickerBegin", begin)),
      dateTimePickerEnd_(makeDatePicker("DateTimePickerEnd", end)),
      radioButtonLeagueAll_(new QRadioButton(text(allText), this)) {
    setWindowTitle(text(captionText));
    auto* title = new QLabel(text(titleText), this);
    title->setObjectName(QStringLiteral("LabelTitle"));
    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(text(beginText), this), 0, 0);
    dates->addWidget(dateTimePickerBegin_, 0, 1);
    dates->addWidget(new QLabel(text(endText), this), 1, 0);
    dates->addWidget(dateTimePickerEnd_, 1, 1);

    auto* league = new QGroupBox(text(leagueText), this);
    league->setObjectName(QStringLiteral("GroupBoxLeague"));
    auto* current = new QRadioButton(text(currentText), league);
    current->setObjectName(QStringLiteral("RadioButtonLeagueCurrent"));
    // The All button is created on the dialog and then moved into the group box. It now shares a
    // parent with the Current button, so the two are exclusive.
    radioButtonLeagueAll_->setParent(league);
    radioButtonLeagueAll_->setObjectName(QStringLiteral("RadioButtonLeagueAll"));
    (allLeagues ? radioButtonLeagueAll_ : current)->setChecked(true);
    auto* leagueLayout = new QVBoxLayout(league);
    leagueLayout->addWidget(current);
    leagueLayout->addWidget(radioButtonLeagueAll_);

    QHBoxLayout* buttons = makeOkCancelRow(okText, cancelText);
    buttons->addWidget(makeHelpButton(helpFile, helpContext));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(dates);
    layout->addWidget(league);
    layout->addLayout(buttons);
}

// Creates a named date editor parented to this dialog, with its calendar drop-down turned on.
QDateEdit* TFormSelectDateIntervalGames::makeDatePicker(const char* name, QDate date) {
    auto* picker = new QDateEdit(date, this);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    return picker;
}

// Each getter returns the editor's current value, including any change the user made.
QDate TFormSelectDateIntervalGames::begin() const {
    return dateTimePickerBegin_->date();
}
QDate TFormSelectDateIntervalGames::end() const {
    return dateTimePickerEnd_->date();
}
bool TFormSelectDateIntervalGames::allLeagues() const {
    return radioButtonLeagueAll_->isChecked();
}
