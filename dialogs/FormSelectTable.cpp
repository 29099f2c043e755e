/*
 * Builds the league table dialog: a table-kind group and a venue group side by side, a matchdays
 * group below, and OK/Cancel/Help. Each radio button is made by makeChoice with a callback into
 * selection_, and the three matchday combo boxes call selection_ when their index changes, so
 * selection_ follows the user's clicks. Only the combo box of the chosen matchday option is
 * enabled. Changing the end of a period refills the begin list so that the period cannot begin
 * after it ends.
 */
#include "FormSelectTable.h"

#include "LangMgr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int32_t captionText = 54000;
constexpr int32_t tablesText = 54001;
constexpr int32_t tableKindTexts[] = {54002, 54003, 54004};
constexpr int32_t rankingText = 54005;
constexpr int32_t venueTexts[] = {54006, 54007, 54008};
constexpr int32_t matchdaysText = 54009;
constexpr int32_t allText = 54010;
constexpr int32_t lastMatchdaysText = 54011;
constexpr int32_t betweenText = 54012;
constexpr int32_t periodBeginText = 54013;
constexpr int32_t periodEndText = 54014;
constexpr int32_t firstHalfText = 54015;
constexpr int32_t secondHalfText = 54016;
constexpr int32_t matchdayWordText = 4000;
constexpr int32_t okText = 62;
constexpr int32_t cancelText = 63;
constexpr int32_t helpContext = 1021;

const char* const tableKindNames[] = {"RadioButtonClassementGeneral",
                                      "RadioButtonClassementAttaques",
                                      "RadioButtonClassementDefenses"};
const char* const venueNames[] = {"RadioButtonLieuDomicileExterieur", "RadioButtonLieuDomicile",
                                  "RadioButtonLieuExterieur"};

// Lists start disabled. enableLists turns one on when its radio button is chosen.
QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEnabled(false);
    return list;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TFormSelectTable::TFormSelectTable(QWidget* owner, const TLangMgr& langMgr,
                                   const std::string& helpFile, int numberOfMatchdays,
                                   int lastPlayedMatchday, int givenCount)
    : TDlgForm(owner, langMgr, "TFormSelectTable"),
      selection_(numberOfMatchdays, lastPlayedMatchday) {
    setWindowTitle(text(captionText));
    // The groups are built before the lists are filled, because makeMatchdaysGroup creates the
    // three combo boxes, which are null until then.
    QHBoxLayout* buttons = makeOkCancelRow(okText, cancelText);
    buttons->addWidget(makeHelpButton(helpFile, helpContext));
    auto* top = new QHBoxLayout;
    top->addWidget(makeTablesGroup());
    top->addWidget(makeVenueGroup());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeMatchdaysGroup());
    layout->addLayout(buttons);

    const int lastPlayed = selection_.lastPlayed();
    // The entry at index i reads i + 1, so a preset count of 5 selects index 4.
    for (int n = 1; n <= lastPlayed; ++n)
        comboBoxXDernieresJournees_->addItem(QString::number(n));
    comboBoxXDernieresJournees_->setCurrentIndex(selection_.presetCount(givenCount) - 1);
    fillOrdinals(comboBoxPeriodeDebut_, lastPlayed);
    fillOrdinals(comboBoxPeriodeFin_, lastPlayed);
    // The period starts from the first to the last played matchday. With no matchday played, both
    // lists are empty and get index -1.
    comboBoxPeriodeDebut_->setCurrentIndex(lastPlayed > 0 ? 0 : -1);
    comboBoxPeriodeFin_->setCurrentIndex(lastPlayed - 1);

    // Connected only after filling and presetting, so those steps do not reach selection_.
    connect(comboBoxXDernieresJournees_, &QComboBox::currentIndexChanged, this,
            [this](int index) { selection_.chooseLastMatches(index + 1); });
    connect(comboBoxPeriodeDebut_, &QComboBox::currentIndexChanged, this,
            [this] { choosePeriod(); });
    connect(comboBoxPeriodeFin_, &QComboBox::currentIndexChanged, this, [this] { endChanged(); });
}

// Each button is created on the dialog. Adding it to a group's layout moves it into that group
// box, which makes each group's buttons exclusive among themselves.
QRadioButton* TFormSelectTable::makeChoice(const char* name, const QString& caption,
                                           std::function<void()> choose) {
    auto* button = new QRadioButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QRadioButton::clicked, this, std::move(choose));
    return button;
}

QWidget* TFormSelectTable::makeTablesGroup() {
    auto* group = new QGroupBox(text(tablesText), this);
    group->setObjectName(QStringLiteral("GroupBoxClassements"));
    auto* layout = new QVBoxLayout(group);
    // kind is captured by value, so button k sets table kind k.
    for (uint16_t kind = 1; kind <= 3; ++kind)
        layout->addWidget(makeChoice(tableKindNames[kind - 1], text(tableKindTexts[kind - 1]),
                                     [this, kind] { selection_.setTableKind(kind); }));
    // findChild works on the group because the layout has reparented the buttons. setChecked emits
    // no clicked signal, so selection_ is not called for this preset.
    group->findChild<QRadioButton*>(QLatin1String(tableKindNames[0]))->setChecked(true);
    return group;
}

QWidget* TFormSelectTable::makeVenueGroup() {
    auto* group = new QGroupBox(text(rankingText), this);
    group->setObjectName(QStringLiteral("GroupBoxlLieu"));
    auto* layout = new QVBoxLayout(group);
    for (uint16_t venue = 1; venue <= 3; ++venue)
        layout->addWidget(makeChoice(venueNames[venue - 1], text(venueTexts[venue - 1]),
                                     [this, venue] { selection_.setVenue(venue); }));
    group->findChild<QRadioButton*>(QLatin1String(venueNames[0]))->setChecked(true);
    return group;
}

QWidget* TFormSelectTable::makeMatchdaysGroup() {
    auto* group = new QGroupBox(text(matchdaysText), this);
    group->setObjectName(QStringLiteral("GroupBoxJournees"));
    comboBoxXDernieresJournees_ = makeList(group, "ComboBoxXDernieresJournees");
    comboBoxPeriodeDebut_ = makeList(group, "ComboBoxPeriodeDebut");
    comboBoxPeriodeFin_ = makeList(group, "ComboBoxPeriodeFin");

    QRadioButton* all = makeChoice("RadioButtonJournees", text(allText), [this] {
        enableLists(false, false);
        selection_.chooseAll();
    });
    all->setChecked(true);
    // This option has no caption: the label placed after its combo box carries the text.
    QRadioButton* lastN = makeChoice("RadioButtonJourneesXDernieres", QString(), [this] {
        enableLists(true, false);
        // Reads the count already in the list, so the option takes effect without the user
        // touching the combo box.
        selection_.chooseLastMatches(comboBoxXDernieresJournees_->currentIndex() + 1);
    });
    QLabel* lastNLabel = makeLabel(group, "LabelDernieres", text(lastMatchdaysText));
    QRadioButton* period = makeChoice("RadioButtonJourneesPeriode", text(betweenText), [this] {
        enableLists(false, true);
        choosePeriod();
    });
    QRadioButton* firstHalf =
        makeChoice("RadioButtonJourneesMatchsAller", text(firstHalfText), [this] {
            enableLists(false, false);
            selection_.chooseFirstHalf();
        });
    QRadioButton* secondHalf =
        makeChoice("RadioButtonJourneesMatchsRetour", text(secondHalfText), [this] {
            enableLists(false, false);
            selection_.chooseSecondHalf();
        });

    // The last-N option, its label and the period option share one switch, and the two halves
    // share another.
    const bool lastMatches = selection_.lastMatchesEnabled();
    for (QWidget* control : std::initializer_list<QWidget*>{lastN, lastNLabel, period})
        control->setEnabled(lastMatches);
    firstHalf->setEnabled(selection_.halvesEnabled());
    secondHalf->setEnabled(selection_.halvesEnabled());

    // Row 1 reads as button, count, label. Row 2 reads as button, begin label, begin list, end
    // label, end list.
    auto* layout = new QGridLayout(group);
    layout->addWidget(all, 0, 0);
    layout->addWidget(lastN, 1, 0);
    layout->addWidget(comboBoxXDernieresJournees_, 1, 1);
    layout->addWidget(lastNLabel, 1, 2);
    layout->addWidget(period, 2, 0);
    layout->addWidget(makeLabel(group, "LabelDebutPeriode1", text(periodBeginText)), 2, 1);
    layout->addWidget(comboBoxPeriodeDebut_, 2, 2);
    layout->addWidget(makeLabel(group, "LabelDebutPeriode2", text(periodEndText)), 2, 3);
    layout->addWidget(comboBoxPeriodeFin_, 2, 4);
    layout->addWidget(firstHalf, 3, 0);
    layout->addWidget(secondHalf, 4, 0);
    return group;
}

void TFormSelectTable::fillOrdinals(QComboBox* list, int count) {
    // The ordinals agree in gender with the word for matchday in the current language.
    const bool feminine = langMgr().IsFeminine(langMgr().GetAnsiString(matchdayWordText));
    // The list is cleared first, so each call replaces its entries. A count of 0 leaves it empty.
    list->clear();
    for (int n = 1; n <= count; ++n)
        list->addItem(langMgr().OrdinalNumber(n, feminine));
}

void TFormSelectTable::enableLists(bool lastN, bool period) {
    comboBoxXDernieresJournees_->setEnabled(lastN);
    comboBoxPeriodeDebut_->setEnabled(period);
    comboBoxPeriodeFin_->setEnabled(period);
}

void TFormSelectTable::choosePeriod() {
    // Indices are 0-based and matchdays are 1-based, so an empty list's -1 becomes 0.
    selection_.choosePeriod(comboBoxPeriodeDebut_->currentIndex() + 1,
                            comboBoxPeriodeFin_->currentIndex() + 1);
}

// The span cannot begin after its end: the begin list offers the matchdays up
// to the end, and its entry moves to the end when it was after it.
void TFormSelectTable::endChanged() {
    // begin stays a 0-based index while end is a matchday number, so begin < end means the begin
    // is not after the end. For example, begin index 7 (the 8th) with the end set to the 5th
    // refills five entries and selects index 4.
    const int begin = comboBoxPeriodeDebut_->currentIndex();
    const int end = comboBoxPeriodeFin_->currentIndex() + 1;
    {
        // Refilling clears and re-adds entries, which would otherwise emit index changes and call
        // choosePeriod with half-filled values. choosePeriod runs once below, with both final
        // indices.
        const QSignalBlocker refilling(comboBoxPeriodeDebut_);
        fillOrdinals(comboBoxPeriodeDebut_, end);
        comboBoxPeriodeDebut_->setCurrentIndex(begin < end ? begin : end - 1);
    }
    choosePeriod();
}
