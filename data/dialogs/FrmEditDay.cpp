/*
 * The matchday editor: a page tree at the left switches a stack of nine pages (fixtures, scorers,
 * cards, passes, missed penalties, line-up, substitutes, marks, absentees) for the games of one
 * matchday of a league opened by handle. The constructor loads the pictures and builds every page.
 * SetOptions sets the modes and SetMatchday the title, and LoadLeague opens the league and then
 * fills names, pages and menus. Leaving a page, moving between games and Save each first add the
 * chosen events and store every page back into the work league. Save writes the league and
 * disables itself until MarkModified sees a new change.
 */
#include "FrmEditDay.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "DragList.h"
#include "EditorLayout.h"
#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "MessageForm.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int captionText = 15040;
constexpr int matchdayWord = 4000;
constexpr int modifiedText = 15041;
constexpr int saveText = 15050;
constexpr int closeText = 15051;
constexpr int previousText = 15053;
constexpr int nextText = 15055;
constexpr int helpText = 15052;
constexpr int firstPageText = 15000;
constexpr int firstPagePicture = 71;
constexpr int absentPagePicture = 71;
constexpr int firstLogoFrame = 90;
constexpr int logoFrameCount = 10;
constexpr int logoInterval = 200;
constexpr int helpContext = 1003;
constexpr int clientWidth = 652;
constexpr int clientHeight = 468;
constexpr int treeWidth = 140;
constexpr int playersKnown = 3;
constexpr int playerMarkCount = 2;
constexpr int marksPage = 8;
constexpr int plainMinutePicture = 84;
constexpr int addedMinutePicture = 83;
constexpr int ownGoalPicture = 54;
constexpr int teamIconSize = 15;
// The narrowest the fixture's team names and an event page's head are, so
// that short names leave the page as it looks with longer ones.
constexpr int teamNameWidth = 150;
constexpr int headWidth = 300;

// Page p, counted from 1, shows picture firstPagePicture + p - 1, so page 3 shows firstPagePicture
// + 2. The last page takes absentPagePicture instead.
int pagePicture(int page) {
    return page == TFormEditDay::PageCount ? absentPagePicture : firstPagePicture + page - 1;
}

int upperLimit(int entry) {
    // The limits come from the data library's league set, not from the league being edited.
    return static_cast<int>(TDataLibrary::instance().leagues()->GetUpperLimit(entry));
}

// "brezoldata.ini" of the program's configuration folder, section "EditDay".
platform::IniFile editDaySettings() {
    QString folder = platform::configFolder();
    const std::string program = TDataLibrary::instance().referenceAuthorName();
    // With a program name the file lies in a subfolder of that name; without one it lies directly
    // in the configuration folder.
    if (!program.empty())
        folder += QLatin1Char('/') + platform::fromAnsi(program);
    return platform::IniFile(folder + QStringLiteral("/brezoldata.ini"));
}

const QString editDaySection = QStringLiteral("EditDay");
const QString sortByJobKey = QStringLiteral("PlayersSortByJob");

} // namespace

// minutes_ takes its two limits in the initializer list, before the body runs.
TFormEditDay::TFormEditDay(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormEditDay"),
      minutes_(upperLimit(data::TLeagueDataTemplate::RegularTime),
               upperLimit(data::TLeagueDataTemplate::LastStoredMinute)) {
    // Must come before LoadPictures, which builds the score bitmaps up to this score.
    highestScore_ = limit(data::TLeagueDataTemplate::GoalsPerGame);
    LoadPictures();
    playerLists_ = std::make_unique<TPlayerLists>(dialogpictures::JobPictures());
    // The sort order is read before BuildForm, so the player lists start sorted as last saved.
    playerLists_->SetSortByJob(editDaySettings().readBool(editDaySection, sortByJobKey, false));
    BuildForm();
    // Save starts disabled; MarkModified enables it.
    buttonOK_->setEnabled(false);
}

TFormEditDay::~TFormEditDay() {
    // The sort order is written back every time the form is destroyed, whether the edits were
    // saved or not.
    editDaySettings().writeBool(editDaySection, sortByJobKey, playerLists_->SortByJob());
}

int TFormEditDay::limit(int entry) const {
    return upperLimit(entry);
}

void TFormEditDay::LoadPictures() {
    scoreBitmaps_ = std::make_unique<TScoreBitmaps>(highestScore_);
    for (int frame = 0; frame < logoFrameCount; ++frame) {
        const QPixmap picture = dialogpictures::ResourceBitmap(firstLogoFrame + frame);
        // One missing frame drops all of them, so the logo is never animated with gaps, and
        // LogoTimerTick then changes nothing.
        if (picture.isNull()) {
            logoFrames_.clear();
            break;
        }
        logoFrames_.push_back(picture);
    }
    const QPixmap plain = dialogpictures::ResourceBitmap(plainMinutePicture);
    // Goal kind 1 shows the own-goal picture drawn opaque; kinds 0 and 2 share the plain minute
    // picture.
    goalKindIcons_ = {plain, dialogpictures::OpaqueResourceBitmap(ownGoalPicture), plain};
    // Index 0 is the plain minute picture and index 1 the picture of addedMinutePicture.
    minuteIcons_ = {plain, dialogpictures::ResourceBitmap(addedMinutePicture)};
}

void TFormEditDay::SetDefaultMarksPending(int team, int list, bool pending) {
    // Team numbers outside 1 to the number of stored teams are ignored; list must be a valid index
    // of the inner array.
    if (team >= 1 && team <= static_cast<int>(defaultMarksPending_.size()))
        defaultMarksPending_[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(list)] =
            pending;
}

bool TFormEditDay::GetDefaultMarksPending(int team, int list) const {
    // A team out of range reads as not pending.
    return team >= 1 && team <= static_cast<int>(defaultMarksPending_.size()) &&
           defaultMarksPending_[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(list)];
}

void TFormEditDay::BuildForm() {
    TEditorParts parts = NewEditorParts(this, treeWidth);
    treeViewPage_ = parts.tree;
    treeViewPage_->setRootIsDecorated(false);
    // Every change of current item, by a click or by setCurrentItem, runs TreeViewPageClick;
    // SetCaptionsAndPages blocks these signals while it rebuilds the tree.
    connect(treeViewPage_, &QTreeWidget::currentItemChanged, this,
            &TFormEditDay::TreeViewPageClick);
    imageLogoDialog_ = parts.dialogLogo;
    if (!logoFrames_.empty())
        imageLogoDialog_->setPixmap(logoFrames_.front());
    imageLogoPage_ = parts.pageLogo;
    panelTitle_ = parts.title;

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    // The pages are added in page order, so stack index page - 1 shows that page, which
    // TreeViewPageClick relies on.
    for (QWidget* page : {BuildFixturesPage(), BuildScorersPage(), BuildCardsPage(),
                          BuildPassesPage(), BuildMissedPenaltiesPage(), BuildLineUpPage(),
                          BuildSubstitutesPage(), BuildMarksPage(), BuildAbsentPage()})
        pages_->addWidget(page);
    // The minute lists exist only once their pages are built, so they are filled after them, once,
    // with both minute icons.
    for (QListWidget* list : {scorerMinute_, missedMinute_, substituteMinute_})
        minutes_.Fill(list, false, QString(), minuteIcons_[0], minuteIcons_[1]);
    FillCardMinutes();
    BuildXmlButtons();

    buttonGamePrevious_ = makeButton("ButtonGamePrevious", previousText);
    buttonGameNext_ = makeButton("ButtonGameNext", nextText);
    connect(buttonGamePrevious_, &QPushButton::clicked, this, [this] { MoveGame(false); });
    connect(buttonGameNext_, &QPushButton::clicked, this, [this] { MoveGame(true); });
    buttonOK_ = makeButton("ButtonOK", saveText);
    connect(buttonOK_, &QPushButton::clicked, this, &TFormEditDay::ButtonOKClick);
    QPushButton* buttonCancel = makeButton("ButtonCancel", closeText);
    connect(buttonCancel, &QPushButton::clicked, this, &TFormEditDay::reject);
    QPushButton* buttonHelp = makeHelpButton(TDataLibrary::instance().helpFileName(), helpContext);
    buttonHelp->setText(text(helpText));

    auto* games = new QHBoxLayout;
    games->addWidget(buttonSaveGameXML_);
    games->addStretch();
    games->addWidget(buttonGamePrevious_);
    games->addWidget(buttonGameNext_);
    parts.pages = pages_;
    parts.underPages = games;
    parts.leftButtons = {buttonSaveDayXML_};
    parts.rightButtons = {buttonOK_, buttonCancel, buttonHelp};
    LayOutEditor(this, parts);
    setMinimumSize(clientWidth, clientHeight);
}

void TFormEditDay::SetOptions(bool lateGames, bool animateLogo, bool followGame,
                              bool newGamesPostponed) {
    lateGamesMode_ = lateGames;
    followGameOnAllPages_ = followGame;
    newMatchdayGamesPostponed_ = newGamesPostponed;
    // A second call with animateLogo starts no second timer, and a call without it leaves a
    // running timer running.
    if (animateLogo && !logoTimer_) {
        logoTimer_ = new QTimer(this);
        logoTimer_->setObjectName(QStringLiteral("LogoTimer"));
        connect(logoTimer_, &QTimer::timeout, this, &TFormEditDay::LogoTimerTick);
        logoTimer_->start(logoInterval);
    }
}

void TFormEditDay::SetMatchday(int matchday) {
    matchday_ = matchday;
    // Whether the word for matchday is feminine decides the form of the ordinal in the title.
    const bool feminine = langMgr().IsFeminine(langMgr().GetAnsiString(matchdayWord));
    setWindowTitle(text(captionText)
                       .replace(QLatin1String("%s"), langMgr().OrdinalNumber(matchday, feminine)));
}

bool TFormEditDay::LoadLeague(std::uint32_t handle) {
    // Everything below needs the opened league; when it fails the pages stay unfilled, but loaded_
    // is still set.
    const bool opened = workLeague_.Open(handle);
    if (opened) {
        LoadTeamBlazons();
        FitTeamNames();
        SetCaptionsAndPages();
        BuildPopupMenus();
        ShowCurrentPage();
        PrepareMatchday();
    }
    loaded_ = true;
    return opened;
}

void TFormEditDay::LoadTeamBlazons() {
    // The large blazons are as wide as imageHome_ and drawn on the button colour, without
    // fallback; the small icons use the base colour, with fallback.
    teamBlazons_ = dialogpictures::TeamPictures(*work(), imageHome_->width(),
                                                palette().color(QPalette::Button), false);
    teamIcons_ =
        dialogpictures::TeamPictures(*work(), teamIconSize, palette().color(QPalette::Base), true);
}

void TFormEditDay::SetCaptionsAndPages() {
    // While the signals are blocked, clearing and refilling the tree does not run
    // TreeViewPageClick, which would store the pages partway through the rebuild.
    const QSignalBlocker quiet(treeViewPage_);
    treeViewPage_->clear();
    pagePresent_.fill(false);
    const bool withPlayers = work()->CheckData(playersKnown);
    const bool withMarks = work()->GetMarkPlayer(playerMarkCount) != 0;
    for (int page = 1; page <= PageCount; ++page) {
        // The fixtures page always shows; the other pages need player data, and the marks page
        // also a player mark.
        if (page > Fixtures && (!withPlayers || (page == marksPage && !withMarks)))
            continue;
        pagePresent_[static_cast<std::size_t>(page - 1)] = true;
        auto* node = new QTreeWidgetItem(treeViewPage_, {text(firstPageText + page - 1)});
        // The page number is kept on the node, because skipped pages shift the tree rows away from
        // the page numbers.
        node->setData(0, Qt::UserRole, page);
    }
    FitPageTree(*treeViewPage_, treeWidth);
    // Still under the blocker, so this selects the first page without showing it; the caller's
    // ShowCurrentPage does that.
    treeViewPage_->setCurrentItem(treeViewPage_->topLevelItem(0));
}

int TFormEditDay::CurrentPage() const {
    const QTreeWidgetItem* node = treeViewPage_->currentItem();
    // Counted from 0; with no current node it answers the fixtures page, 0.
    return node ? node->data(0, Qt::UserRole).toInt() - 1 : 0;
}

void TFormEditDay::ShowCurrentPage() {
    // Showing the page right after loading must not store the still-unfilled pages into the
    // league, so storing is off for this one call.
    storeOnPageChange_ = false;
    TreeViewPageClick();
    storeOnPageChange_ = true;
}

void TFormEditDay::TreeViewPageClick() {
    const QTreeWidgetItem* node = treeViewPage_->currentItem();
    if (!node)
        return;
    const int page = CurrentPage() + 1;
    astyped::setLabel(panelTitle_, node->text(0));
    imageLogoPage_->setToolTip(astyped::toolTip(node->text(0)));
    // The chosen events and every page are stored before the page changes, since the fill below
    // reads them back from the league.
    if (storeOnPageChange_) {
        AddChosenEvents();
        StoreAllPages();
    }
    imageLogoPage_->setPixmap(dialogpictures::ResourceBitmap(pagePicture(page)));
    pages_->setCurrentIndex(page - 1);
    selectedPlayer_ = 0;
    // Pages are filled only once pageGame_ holds a game for the first page.
    if (work() && !pageGame_.empty() && pageGame_[0] > 0) {
        // Menu clicks are not taken while the page is filled and its commands updated, and are
        // taken again afterwards.
        menuClicksAccepted_ = false;
        FillPage(page, false);
        CheckGameItem(page - 1);
        UpdatePopupCommands(page);
        menuClicksAccepted_ = true;
    }
    if (loaded_)
        setFocus();
}

// What choosing a page fills; a page whose side changes is filled the same
// way, except that the lists it depends on were stored just before.
void TFormEditDay::FillPage(int page, bool fromTeamList) {
    switch (page) {
    case ScorersPage:
        FillScorersPage(-1);
        break;
    case CardsPage:
        FillCardsPage(-1);
        break;
    case PassesPage:
        FillPassesPage();
        break;
    case MissedPenaltiesPage:
        FillMissedPenaltiesPage(0);
        break;
    case LineUpPage:
        FillLineUpPage();
        break;
    case SubstitutesPage:
        // The substitutes depend on the line-up of the side the line-up page shows, so it is
        // stored first unless the team list already did so.
        if (!fromTeamList)
            StoreLineUp(pageSide_[LineUpPage - 1]);
        FillSubstitutesPage();
        break;
    case MarksPage:
        if (!fromTeamList) {
            // Marks and absentees depend on both the line-up and the substitutes, so both are
            // stored first for the same reason.
            StoreLineUp(pageSide_[LineUpPage - 1]);
            StoreSubstitutes();
        }
        FillMarksPage(0);
        break;
    case AbsentPage:
        if (!fromTeamList) {
            StoreLineUp(pageSide_[LineUpPage - 1]);
            StoreSubstitutes();
        }
        FillAbsentPage();
        break;
    default:
        break;
    }
}

void TFormEditDay::FillAllPages() {
    if (!work())
        return;
    FillFixturesPage();
    FillScorersPage(-1);
    FillCardsPage(-1);
    FillPassesPage();
    FillMissedPenaltiesPage(0);
    FillLineUpPage();
    FillSubstitutesPage();
    FillMarksPage(0);
    FillAbsentPage();
}

void TFormEditDay::StoreAllPages() {
    if (!work())
        return;
    StoreFixturesPage();
    StorePassesPage();
    StoreMarksPage();
    // The line-up is stored for the side that the line-up page shows.
    StoreLineUp(pageSide_[LineUpPage - 1]);
    StoreSubstitutes();
    StoreAbsentPage();
}

void TFormEditDay::MarkModified() {
    // Changes made before changesTracked_ is set do not enable Save.
    if (changesTracked_)
        buttonOK_->setEnabled(true);
}

// The team names show whole: the fixture's names as wide as the league's
// widest name needs, the head of each event page as wide as its two widest.
void TFormEditDay::FitTeamNames() {
    QStringList names;
    for (int team = 1; team <= work()->GetNumberTeams(); ++team)
        names << leaguenames::TeamText(*work(), team);
    const auto widest = [&names](const QFont& font) {
        const QFontMetrics metrics(font);
        int most = 0;
        for (const QString& name : names)
            most = std::max(most, metrics.horizontalAdvance(name));
        return most;
    };
    // Both fixture labels take the widest name, but are never narrower than teamNameWidth: a
    // widest name of 180 gives 180, one of 90 gives 150.
    const int widestName = widest(labelHome_->font());
    for (QLabel* label : {labelHome_, labelAway_})
        label->setFixedWidth(std::max(teamNameWidth, widestName));
    for (const TEventPage& page : eventPages_)
        if (page.header)
            page.header->setMinimumWidth(
                std::max(headWidth,
                         2 * widest(page.header->font()) +
                             page.header->fontMetrics().horizontalAdvance(QStringLiteral(" - "))));
}

void TFormEditDay::MoveGame(bool forward) {
    if (!work())
        return;
    menuClicksAccepted_ = false;
    // The chosen events and pages are stored for the old game first; the refill below would
    // otherwise discard them.
    AddChosenEvents();
    StoreAllPages();
    const int page = CurrentPage();
    if (followGameOnAllPages_)
        pageGame_.fill(NextGame(true, pageGame_[0], forward));
    else
        pageGame_[static_cast<std::size_t>(page)] =
            NextGame(true, pageGame_[static_cast<std::size_t>(page)], forward);
    // Every page is refilled, not just the current one, because with following on every page
    // changes game.
    FillAllPages();
    CheckGameItem(page);
    menuClicksAccepted_ = true;
    setFocus();
}

void TFormEditDay::ButtonOKClick() {
    if (!work())
        return;
    AddChosenEvents();
    StoreAllPages();
    // When the confirmation is refused or the save fails, Save stays enabled and the result is
    // unchanged.
    if (!ConfirmEntriesWithoutRoom() || !workLeague_.Save())
        return;
    scoreChangedGames_.clear();
    // A result of 1 records that a save took place; the dialog stays open.
    editDayResult_ = 1;
    buttonOK_->setEnabled(false);
}

void TFormEditDay::reject() {
    // A line-up being put together holds Save back: it is a change too.
    const bool unsaved = buttonOK_->isEnabled() || !treeViewPage_->isEnabled();
    // Yes drops the edits: Enter answers No, which keeps them.
    if (unsaved && ShowMessageForm(langMgr(), text(modifiedText), mtWarning,
                                   MessageButton::Yes | MessageButton::No, 0,
                                   MessageButton::No) != ModalResult::Yes)
        return;
    TDlgForm::reject();
}

void TFormEditDay::LogoTimerTick() {
    // The frames cycle from 1 to logoFrameCount: the starting 0 gives 1, and after the last frame
    // comes 1 again.
    logoFrame_ = logoFrame_ > logoFrameCount - 1 ? 1 : logoFrame_ + 1;
    if (!logoFrames_.empty())
        imageLogoDialog_->setPixmap(logoFrames_[static_cast<std::size_t>(logoFrame_ - 1)]);
}
