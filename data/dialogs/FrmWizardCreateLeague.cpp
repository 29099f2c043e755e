/*
 * Walks the user through creating a league in sixteen steps, one page of a stacked widget per step
 * in the order of the Step enum, so page index equals step_ minus 1. NextClick and PreviousClick
 * let LeaveStep check or store the current page, move step_, then loop over skip rules until none
 * changes the step; EnterStep then fills the page's lists and ShowStep sets title, description and
 * buttons. SetDefaults seeds season and country and may load a template league through
 * FindTemplate, whose settings and team names prefill later steps. A template opened by this
 * wizard is released in the destructor, and UpdateButtons gates navigation on each step's validity
 * and the building_ flag.
 */
#include "FrmWizardCreateLeague.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "CountryField.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "FileName.h"
#include "ItemChoice.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"
#include "NameBlanks.h"
#include "StateTree.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Titles and descriptions alternate from this text id: a step's title is firstTitleText + 2 *
// (step - 1) and its description the id after it, so step 3 uses 17134 and 17135.
constexpr int firstTitleText = 17130;
constexpr int nextText = 17058;
constexpr int previousText = 17059;
constexpr int terminateText = 17060;
constexpr int cancelText = 63;
constexpr int helpContext = 1004;
constexpr int topPicture = 86;
// Team count preselected when no template sets one; it also drives the default day count.
constexpr int defaultTeams = 18;
constexpr int wizardWidth = 520;
// How many years before the current one the season boxes offer.
constexpr int oldestYears = 10;
// Highest value each points box offers, so every box lists 0 to 4 and an item's index equals its
// value.
constexpr int points = 4;
constexpr int yearAfterWhichSeasonsAreOld = 1800;
// The library whose resources hold the state pictures of the up/down tree.
constexpr const char* ownLibrary = "brezoldata.dll";

// Steps are consecutive from 1, so moving forward or back is ++ or -- on step_, and page index is
// the step minus 1.
enum Step {
    SeasonStep = 1,
    CountryStep,
    LeagueStep,
    TeamsNumberStep,
    HomeAwayStep,
    DaysStep,
    FirstLeagueStep,
    UpDownStep,
    PointsStep,
    TeamsStep,
    PlayersQuestionStep,
    PlayersStep,
    RefereesQuestionStep,
    RefereesStep,
    CalendarStep,
    CreateStep
};

// A name is given: a text other than blanks alone, which is all a name
// typed in letters a league file cannot hold leaves.
bool named(const QComboBox* box) {
    return !WithoutOuterBlanks(box->currentText()).isEmpty();
}

int upperLimit(int entry) {
    // Limits come from the library's league list rather than one league, so the choices exist
    // before any template is known.
    return static_cast<int>(TDataLibrary::instance().leagues()->GetUpperLimit(entry));
}

} // namespace

TFormWizardCreateLeague::TFormWizardCreateLeague(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormWizardCreateLeague") {
    countryDictionary_.LoadFromFile(
        platform::fromFileName(TDataLibrary::instance().countryDictFileName()),
        langMgr().IsUnicode());
    jobIcons_ = dialogpictures::JobPictures();
    // ShowStep runs only after BuildForm, because it writes into the labels, pages and buttons
    // BuildForm creates.
    BuildForm();
    ShowStep();
}

TFormWizardCreateLeague::~TFormWizardCreateLeague() {
    // Only a template opened through OpenLeague in FindTemplate is released; one found already
    // loaded through FindLeague stays open.
    ReleaseOtherLeagues();
    if (templateOpenedHere_)
        TDataLibrary::instance().leagues()->ReleaseLeague(templateHandle_);
}

QComboBox* TFormWizardCreateLeague::MakeCombo(const char* name, bool editable) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->setEditable(editable);
    // NoInsert keeps typed text out of the item list, so the list holds only proposals while
    // currentText carries what was typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QRadioButton* TFormWizardCreateLeague::MakeRadio(QWidget* parent, const char* name, int textId,
                                                 bool checked) {
    auto* button = new QRadioButton(text(textId), parent);
    button->setObjectName(QLatin1String(name));
    button->setChecked(checked);
    return button;
}

// Step n: one label and its control, or a pair of Yes / No buttons.
QWidget* TFormWizardCreateLeague::MakeStep(int step, QWidget* content) {
    auto* page = new QWidget(notebook_);
    // Pages are named by step number, from TabSheet1 to TabSheet16.
    page->setObjectName(QStringLiteral("TabSheet%1").arg(step));
    // The step's title names the page, as a box naming one of its fields
    // does where another step labels its field alike.
    page->setWindowTitle(text(firstTitleText + 2 * (step - 1)));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content);
    layout->addStretch();
    notebook_->addWidget(page);
    return page;
}

void TFormWizardCreateLeague::BuildForm() {
    // The current year anchors the season ranges offered.
    const int year = QDate::currentDate().year();
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("PanelTop"));
    top->setAutoFillBackground(true);
    QPalette topColours = top->palette();
    topColours.setColor(QPalette::Window, topColours.color(QPalette::Base));
    top->setPalette(topColours);
    labelTopTitle_ = new QLabel(top);
    labelTopTitle_->setObjectName(QStringLiteral("LabelTopTitle"));
    QFont bold = labelTopTitle_->font();
    bold.setBold(true);
    labelTopTitle_->setFont(bold);
    labelTopDescription_ = new QLabel(top);
    labelTopDescription_->setObjectName(QStringLiteral("LabelTopDescription"));
    // Room for the longest description of every language, on two lines.
    labelTopDescription_->setWordWrap(true);
    labelTopDescription_->setMinimumHeight(2 * labelTopDescription_->fontMetrics().lineSpacing());
    auto* picture = new QLabel(top);
    picture->setObjectName(QStringLiteral("SmallPicturePaintBox"));
    picture->setPixmap(dialogpictures::ResourceBitmap(topPicture));
    auto* texts = new QVBoxLayout;
    texts->addWidget(labelTopTitle_);
    texts->addWidget(labelTopDescription_);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addLayout(texts, 1);
    topLayout->addWidget(picture);

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("PageControl"));
    // Builds a page of labelled rows from pairs of a text id and its control.
    const auto labelled = [this](const std::vector<std::pair<int, QWidget*>>& rows) {
        auto* box = new QWidget(notebook_);
        auto* form = new QFormLayout(box);
        for (const auto& [label, control] : rows)
            form->addRow(text(label), control);
        return box;
    };
    // Both radio buttons share one parent box, which makes them one auto-exclusive group; only the
    // Yes button is handed back, and FindTemplate finds the No button later by its object name.
    const auto yesNo = [this](const char* yes, int yesText, const char* no, int noText,
                              bool yesChecked, QRadioButton*& yesButton) {
        auto* box = new QWidget(notebook_);
        auto* layout = new QVBoxLayout(box);
        yesButton = MakeRadio(box, yes, yesText, yesChecked);
        layout->addWidget(yesButton);
        layout->addWidget(MakeRadio(box, no, noText, !yesChecked));
        return box;
    };

    // 1 to 4: season, country, league, number of teams.
    yearBegin_ = MakeCombo("ComboBoxYearBegin", true);
    yearEnd_ = MakeCombo("ComboBoxYearEnd", true);
    // In 2024, for example, the begin box lists 2014 to 2024 and the end box 2014 to 2025, so a
    // season may end the year after the current one.
    for (int y = year - oldestYears; y <= year + 1; ++y) {
        if (y <= year)
            yearBegin_->addItem(QString::number(y));
        yearEnd_->addItem(QString::number(y));
    }
    MakeStep(SeasonStep, labelled({{17180, yearBegin_}, {17181, yearEnd_}}));
    countryName_ = MakeCombo("ComboBoxCountryName", true);
    countryfield::HoldToStoredCountry(*countryName_->lineEdit(), countryDictionary_, langMgr(),
                                      countryfield::Listed::Yes);
    MakeStep(CountryStep, labelled({{17182, countryName_}}));
    leagueName_ = MakeCombo("ComboBoxLeagueName", true);
    leagueName_->lineEdit()->setMaxLength(leaguenames::LeagueNameLength);
    HoldToLeagueCodePage(*leagueName_->lineEdit(), langMgr());
    MakeStep(LeagueStep, labelled({{17183, leagueName_}}));
    teamNumber_ = MakeCombo("ComboBoxTeamNumber", false);
    // Row n holds n + 1 teams, which TeamCount relies on.
    for (int teams = 1; teams <= upperLimit(data::TLeagueDataTemplate::TeamsPerLeague); ++teams)
        teamNumber_->addItem(QString::number(teams));
    teamNumber_->setCurrentIndex(defaultTeams - 1);
    MakeStep(TeamsNumberStep, labelled({{17184, teamNumber_}}));

    // 5 to 9: rounds, matchdays, first league, other leagues, points.
    MakeStep(HomeAwayStep, yesNo("RadioButtonDaysHomeAwayYes", 17185, "RadioButtonDaysHomeAwayNo",
                                 17186, true, homeAwayYes_));
    daysNumber_ = MakeCombo("ComboBoxDaysNumber", false);
    for (int days = 1; days <= upperLimit(data::TLeagueDataTemplate::DaysPerLeague); ++days)
        daysNumber_->addItem(QString::number(days));
    // The default day count is a double round for the default team count: 2 * (18 - 1) = 34 days,
    // at index 33.
    daysNumber_->setCurrentIndex(2 * (defaultTeams - 1) - 1);
    MakeStep(DaysStep, labelled({{17187, daysNumber_}}));
    MakeStep(FirstLeagueStep, yesNo("RadioButtonFirstLeagueYes", 17188, "RadioButtonFirstLeagueNo",
                                    17189, true, firstLeagueYes_));
    upDownTree_ = new QTreeWidget(notebook_);
    upDownTree_->setObjectName(QStringLiteral("TntTreeViewLeaguesUpDown"));
    upDownTree_->setHeaderHidden(true);
    upDownTree_->setSortingEnabled(true);
    upDownTree_->sortByColumn(0, Qt::AscendingOrder);
    // A team switches; a league checks all its teams, or none when all were
    // checked; a league shows whether none, some or all of its teams are.
    new TStateTree(
        upDownTree_, ownLibrary,
        [](QTreeWidgetItem* node) {
            node->setCheckState(0,
                                node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        },
        true);
    MakeStep(UpDownStep, upDownTree_);
    auto* pointsBox = new QWidget(notebook_);
    auto* grid = new QGridLayout(pointsBox);
    grid->addWidget(new QLabel(text(17190), pointsBox), 0, 1);
    grid->addWidget(new QLabel(text(17191), pointsBox), 0, 2);
    // For each result row the home box comes before the away box, so n / 2 picks the row and n % 2
    // the column.
    const char* const markNames[] = {"ComboBoxMarksWinHome",  "ComboBoxMarksWinAway",
                                     "ComboBoxMarksTieHome",  "ComboBoxMarksTieAway",
                                     "ComboBoxMarksLossHome", "ComboBoxMarksLossAway"};
    for (std::size_t n = 0; n < marks_.size(); ++n) {
        QComboBox* box = MakeCombo(markNames[n], true);
        for (int value = 0; value <= points; ++value)
            box->addItem(QString::number(value));
        const int row = static_cast<int>(n / 2);
        // Defaults are 3 points for the first row, 1 for the second and 0 for the third, on both
        // sides; index and value match.
        box->setCurrentIndex(row == 0 ? 3 : row == 1 ? 1 : 0);
        // The boxes are editable, so typed text may not be a number; every change reruns
        // UpdateButtons and PointsValid.
        connect(box, &QComboBox::currentTextChanged, this, &TFormWizardCreateLeague::UpdateButtons);
        if (n % 2 == 0)
            grid->addWidget(new QLabel(text(17192 + row), pointsBox), row + 1, 0);
        grid->addWidget(box, row + 1, static_cast<int>(n % 2) + 1);
        marks_[n] = box;
    }
    MakeStep(PointsStep, pointsBox);

    // 10: the team names.
    auto* teamsBox = new QWidget(notebook_);
    teamList_ = new QListWidget(teamsBox);
    teamList_->setObjectName(QStringLiteral("ListBoxTeamName"));
    teamList_->setSortingEnabled(true);
    teamName_ = MakeCombo("ComboBoxTeamName", true);
    teamName_->lineEdit()->setMaxLength(leaguenames::TeamNameLength);
    HoldToLeagueCodePage(*teamName_->lineEdit(), langMgr());
    teamAdd_ = makeButton("ButtonTeamNameAdd", 17196);
    teamModify_ = makeButton("ButtonTeamNameModify", 17197);
    teamDelete_ = makeButton("ButtonTeamNameDelete", 17198);
    connect(teamName_, &QComboBox::currentTextChanged, this,
            &TFormWizardCreateLeague::UpdateTeamButtons);
    // Choosing a row copies its name into the field and leaves only Delete enabled; when the text
    // changes, setCurrentText fires currentTextChanged and UpdateTeamButtons runs first, so the
    // three calls after it override that result.
    OnItemChosen(teamList_, [this] {
        const QListWidgetItem* item = teamList_->currentItem();
        if (!item)
            return;
        teamName_->setCurrentText(item->text());
        teamAdd_->setEnabled(false);
        teamModify_->setEnabled(false);
        teamDelete_->setEnabled(true);
    });
    connect(teamAdd_, &QPushButton::clicked, this, &TFormWizardCreateLeague::AddTeamClick);
    connect(teamModify_, &QPushButton::clicked, this, &TFormWizardCreateLeague::ModifyTeamClick);
    connect(teamDelete_, &QPushButton::clicked, this, &TFormWizardCreateLeague::DeleteTeamClick);
    auto* teamsLayout = new QGridLayout(teamsBox);
    auto* teamLabel = new QLabel(text(17195), teamsBox);
    teamLabel->setBuddy(teamName_);
    teamsLayout->addWidget(teamLabel, 0, 0);
    teamsLayout->addWidget(teamName_, 1, 0);
    // The list spans three grid rows beside the Add, Modify and Delete buttons.
    teamsLayout->addWidget(teamList_, 2, 0, 3, 1);
    teamsLayout->addWidget(teamAdd_, 1, 1);
    teamsLayout->addWidget(teamModify_, 2, 1);
    teamsLayout->addWidget(teamDelete_, 3, 1);
    MakeStep(TeamsStep, teamsBox);

    // 11 to 16: players, referees, calendar, creation.
    MakeStep(PlayersQuestionStep, yesNo("RadioButtonPlayersYes", 17350, "RadioButtonPlayersNo",
                                        17351, true, playersYes_));
    // Builds a check list with two buttons that check or uncheck every row, and hands the list
    // back through listWidget.
    const auto checkList = [this](const char* list, const char* all, int allText, const char* none,
                                  int noneText, QListWidget*& listWidget) {
        auto* box = new QWidget(notebook_);
        listWidget = new QListWidget(box);
        listWidget->setObjectName(QLatin1String(list));
        QListWidget* target = listWidget;
        QPushButton* selectAll = makeButton(all, allText);
        QPushButton* deleteAll = makeButton(none, noneText);
        for (auto [button, state] : {std::pair{selectAll, Qt::Checked}, {deleteAll, Qt::Unchecked}})
            connect(button, &QPushButton::clicked, this, [target, checked = state] {
                for (int row = 0; row < target->count(); ++row)
                    target->item(row)->setCheckState(checked);
            });
        auto* layout = new QGridLayout(box);
        layout->addWidget(listWidget, 0, 0, 1, 2);
        layout->addWidget(selectAll, 1, 0);
        layout->addWidget(deleteAll, 1, 1);
        return box;
    };
    MakeStep(PlayersStep, checkList("CheckListBoxTeamPlayers", "ButtonTeamPlayersSelectAll", 17352,
                                    "ButtonTeamPlayersDeleteAll", 17353, teamPlayers_));
    MakeStep(RefereesQuestionStep, yesNo("RadioButtonRefereesYes", 17354, "RadioButtonRefereesNo",
                                         17355, true, refereesYes_));
    MakeStep(RefereesStep, checkList("CheckListBoxReferees", "ButtonRefereesSelectAll", 17356,
                                     "ButtonRefereesDeleteAll", 17357, referees_));
    // The calendar question defaults to No, unlike the other questions.
    MakeStep(CalendarStep, yesNo("RadioButtonCalendarYes", 17358, "RadioButtonCalendarNo", 17359,
                                 false, calendarYes_));
    auto* createLabel = new QLabel(text(17199), notebook_);
    createLabel->setObjectName(QStringLiteral("LabelCreateLeague"));
    MakeStep(CreateStep, createLabel);

    // Edits of season, country or league re-evaluate the buttons; a country change also drops the
    // league proposals, so entering LeagueStep rebuilds them for the new country.
    for (QComboBox* box : {yearBegin_, yearEnd_, countryName_, leagueName_})
        connect(box, &QComboBox::currentTextChanged, this, [this, box] {
            if (box == countryName_)
                leagueListBuilt_ = false;
            UpdateButtons();
        });

    buttonPrevious_ = makeButton("ButtonPrevious", previousText);
    buttonNext_ = makeButton("ButtonNext", nextText);
    buttonTerminate_ = makeButton("ButtonTerminate", terminateText);
    buttonCancel_ = makeButton("ButtonCancel", cancelText);
    connect(buttonPrevious_, &QPushButton::clicked, this, &TFormWizardCreateLeague::PreviousClick);
    connect(buttonNext_, &QPushButton::clicked, this, &TFormWizardCreateLeague::NextClick);
    connect(buttonTerminate_, &QPushButton::clicked, this,
            &TFormWizardCreateLeague::ButtonTerminateClick);
    // Cancel goes through the overridden reject, which refuses while building_ is set.
    connect(buttonCancel_, &QPushButton::clicked, this, &TFormWizardCreateLeague::reject);
    QPushButton* help = makeHelpButton(TDataLibrary::instance().helpFileName(), helpContext);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(buttonPrevious_);
    buttons->addWidget(buttonNext_);
    buttons->addWidget(buttonTerminate_);
    buttons->addWidget(buttonCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(notebook_, 1);
    layout->addLayout(buttons);
    top->setMinimumWidth(wizardWidth);
}

void TFormWizardCreateLeague::reject() {
    // Not while the team step is being built.
    if (buttonCancel_->isEnabled())
        TDlgForm::reject();
}

int TFormWizardCreateLeague::TeamCount() const {
    // Row index plus one, because teamNumber_ lists counts from 1.
    return teamNumber_->currentIndex() + 1;
}

bool TFormWizardCreateLeague::HomeAndAway() const {
    return homeAwayYes_->isChecked();
}

QString TFormWizardCreateLeague::ShownCountry(const std::string& stored) const {
    QString shown;
    countryDictionary_.Translate(platform::fromAnsi(stored), shown);
    return shown;
}

std::string TFormWizardCreateLeague::StoredCountry() const {
    // Turns the shown country back into the form stored in league files, the form the file entries
    // are compared with.
    return platform::toAnsi(countryDictionary_.StoredName(countryName_->currentText()));
}

bool TFormWizardCreateLeague::SeasonValid() const {
    bool firstRead = false;
    bool secondRead = false;
    const int first = yearBegin_->currentText().toInt(&firstRead);
    const int second = yearEnd_->currentText().toInt(&secondRead);
    // In 2024, for example, 2023 and 2024 pass, 2024 and 2024 fail because the begin must be below
    // the end, and an end after 2026 fails.
    return firstRead && secondRead && first > yearAfterWhichSeasonsAreOld && first < second &&
           second <= QDate::currentDate().year() + 2;
}

bool TFormWizardCreateLeague::PointsValid() const {
    for (const QComboBox* box : marks_) {
        bool read = false;
        // Only whether the text parses as an integer is checked; the range of the value is not.
        box->currentText().toInt(&read);
        if (!read)
            return false;
    }
    return true;
}

void TFormWizardCreateLeague::SetDefaults(std::uint16_t firstYear, std::uint16_t secondYear,
                                          const std::string& country, const std::string& league,
                                          const QString& templateFile) {
    givenFirstYear_ = firstYear;
    givenSecondYear_ = secondYear;
    givenCountry_ = country;
    givenLeague_ = league;
    // The countries of all known league files, shown in the user's language and without
    // case-insensitive duplicates, fill the country box.
    const TLeagueList* files = TDataLibrary::instance().leagueFiles();
    QStringList countries;
    for (int n = 1; files && n <= files->GetFileNumber(); ++n) {
        const QString shown = ShownCountry(files->GetFileEntry(n)->country);
        if (!countries.contains(shown, Qt::CaseInsensitive))
            countries << shown;
    }
    countries.sort(Qt::CaseInsensitive);
    countryName_->addItems(countries);
    // A zero year picks the last item: the current year for the begin and the next year for the
    // end.
    yearBegin_->setCurrentText(firstYear ? QString::number(firstYear)
                                         : yearBegin_->itemText(yearBegin_->count() - 1));
    yearEnd_->setCurrentText(secondYear ? QString::number(secondYear)
                                        : yearEnd_->itemText(yearEnd_->count() - 1));
    if (!country.empty())
        countryName_->setCurrentText(ShownCountry(country));
    else if (countryName_->count() > 0)
        countryName_->setCurrentIndex(0);
    // FindTemplate may still overwrite the season and country set above.
    FindTemplate(firstYear, secondYear, country, league, templateFile);
    ShowStep();
}

void TFormWizardCreateLeague::FindTemplate(std::uint16_t firstYear, std::uint16_t secondYear,
                                           const std::string& country, const std::string& league,
                                           const QString& templateFile) {
    // All four values are needed; with any missing the wizard keeps its defaults.
    if (firstYear == 0 || secondYear == 0 || country.empty() || league.empty())
        return;
    TDataLibrary& library = TDataLibrary::instance();
    data::TLeagueDataList& leagues = *library.leagues();
    QString file = templateFile;
    if (file.isEmpty()) {
        // A league already loaded is used first; only if none is found is a file name looked up to
        // open.
        templateHandle_ = leagues.FindLeague(firstYear, secondYear, country, league);
        if (templateHandle_ == 0 && library.leagueFiles())
            file = library.leagueFiles()->FindFileName(firstYear, secondYear, country, league);
    }
    // templateOpenedHere_ is set only when OpenLeague succeeds here, which is what the destructor
    // checks.
    if (templateHandle_ == 0 && !file.isEmpty() && leagues.OpenLeague(file, templateHandle_))
        templateOpenedHere_ = true;
    template_ = leagues.ValidateHandle(templateHandle_);
    // Without a valid template every later field keeps its default.
    if (!template_)
        return;
    // These two results decide whether NextClick and PreviousClick offer the player and referee
    // steps.
    playerChoices_ = template_->CheckData(3);
    templateHasReferees_ = template_->CheckData(19);
    SuggestSeason();
    countryName_->setCurrentText(ShownCountry(template_->GetCountryName()));
    const int teams = template_->GetNumberTeams();
    const int days = template_->GetNumberDays();
    teamNumber_->setCurrentIndex(teams - 1);
    daysNumber_->setCurrentIndex(days - 1);
    // A double round has 2 * (teams - 1) days for an even count and 2 * teams for an odd one: 18
    // teams give 34 days, 17 teams also give 34.
    const bool homeAway = days == (teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams);
    homeAwayYes_->setChecked(homeAway);
    // Unchecking Yes alone has no effect in an auto-exclusive pair, so the No button is checked
    // explicitly.
    findChild<QRadioButton*>(QStringLiteral("RadioButtonDaysHomeAwayNo"))->setChecked(!homeAway);
    const bool first = template_->IsFirstLeague() == 1;
    firstLeagueYes_->setChecked(first);
    findChild<QRadioButton*>(QStringLiteral("RadioButtonFirstLeagueNo"))->setChecked(!first);
    // Box n reads the points of result row n / 2 + 1 for side n % 2 + 2; box 3, for example, reads
    // GetPoints(2, 3).
    for (std::size_t n = 0; n < marks_.size(); ++n)
        marks_[n]->setCurrentIndex(template_->GetPoints(static_cast<std::int16_t>(n / 2 + 1),
                                                        static_cast<std::int16_t>(n % 2 + 2)));
    // The template's team names are kept to prefill the team step.
    keptTeamNames_.clear();
    for (int team = 1; team <= teams; ++team)
        keptTeamNames_ << platform::fromAnsi(
            template_->GetTeamName(static_cast<std::int16_t>(team)));
}

// After the newest season of the country when it is over, else before the
// oldest.
void TFormWizardCreateLeague::SuggestSeason() {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    template_->GetYear(first, second);
    // Starting from the template's own first year keeps a usable range even when no file of that
    // country is listed.
    int lowest = first;
    int highest = first;
    const std::string country = template_->GetCountryName();
    const TLeagueList* files = TDataLibrary::instance().leagueFiles();
    for (int n = 1; files && n <= files->GetFileNumber(); ++n) {
        const TLeagueList::Entry* entry = files->GetFileEntry(n);
        if (entry->country != country)
            continue;
        lowest = std::min<int>(lowest, entry->firstYear);
        highest = std::max<int>(highest, entry->firstYear);
    }
    // If the newest first year is 2022 in 2024, the suggestion is 2023 to 2024; if it is 2024 and
    // the oldest is 2010, it is 2009 to 2010.
    const bool past = highest < QDate::currentDate().year();
    yearBegin_->setCurrentText(QString::number(past ? highest + 1 : lowest - 1));
    yearEnd_->setCurrentText(QString::number(past ? highest + 2 : lowest));
}

void TFormWizardCreateLeague::BuildLeagueProposals() {
    // Proposals come only from league files of the same stored country, without case-insensitive
    // duplicates.
    const std::string country = StoredCountry();
    QStringList names;
    const TLeagueList* files = TDataLibrary::instance().leagueFiles();
    for (int n = 1; files && n <= files->GetFileNumber(); ++n) {
        const TLeagueList::Entry* entry = files->GetFileEntry(n);
        const QString name = platform::fromAnsi(entry->league);
        if (entry->country == country && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    leagueName_->clear();
    leagueName_->addItems(names);
    // A league name given to SetDefaults wins over the first proposal.
    if (!givenLeague_.empty())
        leagueName_->setCurrentText(platform::fromAnsi(givenLeague_));
    else if (!names.isEmpty())
        leagueName_->setCurrentIndex(0);
    // The list is not rebuilt until the country text changes again.
    leagueListBuilt_ = true;
}

void TFormWizardCreateLeague::ShowStep() {
    labelTopTitle_->setText(text(firstTitleText + 2 * (step_ - 1)));
    QString description = text(firstTitleText + 1 + 2 * (step_ - 1));
    // The players page repeats once per team; the %s in its description becomes the name at the
    // 1-based position playersTeamItem_ in the team list.
    if (step_ == PlayersStep && playersTeamItem_ >= 1 && playersTeamItem_ <= teamList_->count())
        description.replace(QLatin1String("%s"), teamList_->item(playersTeamItem_ - 1)->text());
    astyped::setLabel(labelTopDescription_, description);
    notebook_->setCurrentIndex(step_ - 1);
    UpdateButtons();
}

void TFormWizardCreateLeague::UpdateButtons() {
    bool valid = true;
    switch (step_) {
    case SeasonStep:
        valid = SeasonValid();
        break;
    case CountryStep:
        valid = named(countryName_);
        break;
    case LeagueStep:
        valid = named(leagueName_);
        break;
    case PointsStep:
        valid = PointsValid();
        break;
    case TeamsStep:
        // The team page is complete only when the list holds exactly the chosen count, e.g. 18
        // names for 18 teams.
        valid = teamList_->count() == TeamCount();
        break;
    default:
        break;
    }
    // Previous is also disabled on an invalid page, so a page with a bad entry cannot be left in
    // either direction.
    buttonPrevious_->setEnabled(step_ != SeasonStep && valid && !building_);
    buttonNext_->setEnabled(step_ != CreateStep && valid && !building_);
    // Terminate is offered only on the last page.
    buttonTerminate_->setEnabled(step_ == CreateStep);
    buttonCancel_->setEnabled(!building_);
}

// False where the step is not left: a country or a league name the league
// cannot keep is told first.
bool TFormWizardCreateLeague::LeaveStep() {
    if (step_ == CountryStep) {
        if (!countryfield::CountryKept(*countryName_->lineEdit(), countryDictionary_, langMgr()))
            return false;
    } else if (step_ == LeagueStep) {
        if (!NameKeptOrTold(*leagueName_->lineEdit()))
            return false;
    } else if (step_ == TeamsStep) {
        // Names are captured on leaving in either direction, so later steps see the edited list.
        keptTeamNames_.clear();
        for (int row = 0; row < teamList_->count(); ++row)
            keptTeamNames_ << teamList_->item(row)->text();
    } else if (step_ == PlayersStep) {
        // The checks of the current team are stored before the players page moves to another team
        // or another step.
        StorePlayerChecks();
    }
    return true;
}

// Steps that do not apply are skipped until one does; the players step
// stays while another team with players follows.
void TFormWizardCreateLeague::NextClick() {
    if (!LeaveStep())
        return;
    // On the players page step_ stays put, and the PlayersStep case below moves on to the next
    // team with players or jumps ahead.
    if (step_ != PlayersStep)
        ++step_;
    // The loop repeats because one skip can land on a step that also skips: without player choices
    // PlayersQuestionStep jumps to RefereesQuestionStep, which without referees jumps on to
    // CalendarStep.
    for (bool moved = true; moved;) {
        const int before = step_;
        switch (step_) {
        case DaysStep:
            // A home-and-away league fixes its day count, so the days page is skipped.
            if (HomeAndAway())
                step_ = FirstLeagueStep;
            break;
        case UpDownStep:
            if (!HasUpDownLeagues())
                step_ = PointsStep;
            break;
        case PlayersQuestionStep:
            if (!playerChoices_)
                step_ = RefereesQuestionStep;
            break;
        case PlayersStep:
            if (!(playersYes_->isChecked() && NextTeamWithPlayers()))
                step_ = RefereesQuestionStep;
            break;
        case RefereesQuestionStep:
            if (!templateHasReferees_)
                step_ = CalendarStep;
            break;
        case RefereesStep:
            if (!refereesYes_->isChecked())
                step_ = CalendarStep;
            break;
        default:
            break;
        }
        moved = step_ != before;
    }
    EnterStep();
    ShowStep();
}

// The calendar question is reached only going forward.
void TFormWizardCreateLeague::PreviousClick() {
    if (!LeaveStep())
        return;
    // The players and calendar pages set their own backward target in the switch below.
    if (step_ != PlayersStep && step_ != CalendarStep)
        --step_;
    const auto pastLastTeam = [this] {
        // Sets the team position past the last team so that the PlayersStep case, reached in the
        // same loop, searches backwards from the last team.
        playersTeamItem_ = teamList_->count() + 1;
        return PlayersStep;
    };
    for (bool moved = true; moved;) {
        const int before = step_;
        switch (step_) {
        case DaysStep:
            if (HomeAndAway())
                step_ = HomeAwayStep;
            break;
        case UpDownStep:
            if (upDownTree_->topLevelItemCount() == 0)
                step_ = FirstLeagueStep;
            break;
        case PlayersStep:
            // Without player choices both player pages are passed, straight back to the team page.
            if (!playerChoices_)
                step_ = TeamsStep;
            else if (!(playersYes_->isChecked() && PreviousTeamWithPlayers()))
                step_ = PlayersQuestionStep;
            break;
        case RefereesQuestionStep:
            if (!templateHasReferees_)
                step_ = pastLastTeam();
            break;
        case RefereesStep:
            if (!templateHasReferees_)
                step_ = pastLastTeam();
            else if (!refereesYes_->isChecked())
                step_ = RefereesQuestionStep;
            break;
        case CalendarStep:
            // Back from the calendar goes to the referee list if it was shown, else to the referee
            // question, whose own case may skip further.
            step_ = templateHasReferees_ && refereesYes_->isChecked() ? RefereesStep
                                                                      : RefereesQuestionStep;
            break;
        default:
            break;
        }
        moved = step_ != before;
    }
    EnterStep();
    ShowStep();
}

void TFormWizardCreateLeague::EnterStep() {
    switch (step_) {
    case CountryStep:
        // An empty box gets the focus so the user can type at once.
        if (countryName_->count() == 0)
            countryName_->setFocus();
        break;
    case LeagueStep:
        // Proposals are built once per country, not on every entry.
        if (!leagueListBuilt_)
            BuildLeagueProposals();
        if (leagueName_->count() == 0)
            leagueName_->setFocus();
        break;
    case UpDownStep:
        BuildUpDownTree();
        break;
    case TeamsStep:
        BuildTeamStep();
        break;
    case PlayersStep:
        FillPlayersStep();
        break;
    case RefereesStep:
        FillRefereesStep();
        break;
    default:
        break;
    }
}
