// The results page of the matchday editor: teams, score, state, date,
// crowds, mark, added time and referee of one game.
#include "FrmEditDay.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "PictureRows.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The state list gets these texts in this order, and its row index is then compared with Played,
// Overturned, Withdrawal and Postponed, so the order here must match those values.
constexpr int stateTexts[] = {15199, 15203, 15205, 15207};
constexpr int crowdsText = 15210;
constexpr int markText = 15212;
constexpr int unknownMarkText = 15214;
constexpr int refereeText = 15217;
constexpr int addedTimeText = 15218;
constexpr int firstHalfText = 15219;
constexpr int secondHalfText = 15220;
constexpr int noAddedTimeText = 15221;
constexpr int unknownRefereeText = 15222;
constexpr int datePicture = 67;
constexpr int crowdsPicture = 80;
constexpr int markPicture = 81;
constexpr int refereePicture = 82;
constexpr int addedTimePicture = 85;
constexpr int blazonSize = 37;
constexpr int scoreGap = 7;
constexpr int teamGap = 5;
constexpr int teamFontSize = 14;
constexpr int addedMinutes = 10;
// Written as both goals of a game that is not played, and what a score list with no row picked
// stores.
constexpr std::int16_t notPlayed = 255;
// A side's goals equal to this mark a game without a score: the fill code hides that side's list
// and shows the game as a withdrawal.
constexpr std::int16_t noScore = 253;
// Arguments to GetMarkGame: this one asks for the highest mark, the next for the number of marks.
constexpr std::int16_t markHighest = 1;
constexpr std::int16_t markCount = 2;
// Stored as the mark whenever the mark list is hidden.
constexpr std::int16_t noMark = 255;
// Passed to CheckData; a true answer ticks the crowds box of a game on a new matchday that has not
// been stored yet.
constexpr int crowdsKnown = 10;

// Picture-only label; the picture number goes straight to ResourceBitmap.
QLabel* makeImage(QWidget* parent, const char* name, int picture) {
    auto* image = new QLabel(parent);
    image->setObjectName(QLatin1String(name));
    image->setPixmap(dialogpictures::ResourceBitmap(picture));
    return image;
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

// The widget keeps its size, and its place in the layout while hidden.
void keepPlace(QWidget* widget) {
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// Every control that holds game data signals MarkModified on change, except the state list, which
// reacts through GameStateChange on `activated`: that signal comes from user picks only, so the
// fill code can set the state without starting a state change.
QWidget* TFormEditDay::BuildFixturesPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelFixtures"));
    QFont teamFont(QStringLiteral("Tahoma"), teamFontSize);
    labelHome_ = new QLabel(panel);
    labelHome_->setObjectName(QStringLiteral("LCDLabelFixtureHome"));
    labelHome_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelAway_ = new QLabel(panel);
    labelAway_->setObjectName(QStringLiteral("LCDLabelFixtureAway"));
    for (QLabel* label : {labelHome_, labelAway_})
        label->setFont(teamFont);
    imageHome_ = new QLabel(panel);
    imageHome_->setObjectName(QStringLiteral("ImageFixtureHome"));
    imageAway_ = new QLabel(panel);
    imageAway_->setObjectName(QStringLiteral("ImageFixtureAway"));
    for (QLabel* image : {imageHome_, imageAway_}) {
        image->setFixedSize(blazonSize, blazonSize);
        keepPlace(image);
    }
    scoreHome_ = makeList(panel, "ComboBoxFixtureHome");
    scoreAway_ = makeList(panel, "ComboBoxFixtureAway");
    for (QComboBox* list : {scoreHome_, scoreAway_}) {
        // Without score pictures the lists stay empty, and SelectScore then leaves them with no
        // row, which the store code turns into notPlayed.
        if (!scoreBitmaps_->empty()) {
            // The icon size is taken from the picture of the highest score and used for every row.
            const QPixmap widest = scoreBitmaps_->Picture(highestScore_);
            list->setIconSize(widest.size());
            // One row per score from 0 to highestScore_, so a row's index is its goal count; with
            // highestScore_ 9 there are 10 rows.
            for (int score = 0; score <= highestScore_; ++score)
                list->addItem(QIcon(scoreBitmaps_->Picture(score)), QString());
        }
        // As wide as a score picture needs; a game without a score hides
        // the lists and leaves the team names where they are.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        keepPlace(list);
        connect(list, &QComboBox::currentIndexChanged, this, &TFormEditDay::MarkModified);
    }

    datePicker_ = new QDateEdit(panel);
    datePicker_->setObjectName(QStringLiteral("DateTimePickerFixture"));
    datePicker_->setCalendarPopup(true);
    connect(datePicker_, &QDateEdit::dateChanged, this, &TFormEditDay::MarkModified);
    gameState_ = makeList(panel, "ComboBoxFixtureGameNotPlayed");
    for (const int state : stateTexts)
        gameState_->addItem(text(state));
    connect(gameState_, &QComboBox::activated, this, &TFormEditDay::GameStateChange);

    imageCrowds_ = makeImage(panel, "ImageFixtureCrowds", crowdsPicture);
    checkCrowds_ = new QCheckBox(text(crowdsText), panel);
    checkCrowds_->setObjectName(QStringLiteral("CheckBoxFixtureCrowds"));
    editCrowds_ = new QLineEdit(panel);
    editCrowds_->setObjectName(QStringLiteral("EditFixtureCrowds"));
    // Unticking hides the number too, and the store code writes 0 crowds for a hidden or unticked
    // field.
    connect(checkCrowds_, &QCheckBox::clicked, this, [this] {
        editCrowds_->setVisible(checkCrowds_->isChecked());
        MarkModified();
    });
    connect(editCrowds_, &QLineEdit::textEdited, this, &TFormEditDay::MarkModified);

    imageMark_ = makeImage(panel, "ImageFixturesMark", markPicture);
    imageMark_->setToolTip(text(markText));
    markList_ = makeList(panel, "ComboBoxFixtureMark");
    connect(markList_, &QComboBox::currentIndexChanged, this, &TFormEditDay::MarkModified);

    imageAddedTime_ = makeImage(panel, "ImageFixtureAdditionnalTime", addedTimePicture);
    imageAddedTime_->setToolTip(text(addedTimeText));
    addedTime1st_ = makeList(panel, "ComboBoxFixtureAdditionnalTime1st");
    addedTime1st_->setToolTip(text(firstHalfText));
    addedTime2nd_ = makeList(panel, "ComboBoxFixtureAdditionnalTime2nd");
    addedTime2nd_->setToolTip(text(secondHalfText));
    for (QComboBox* list : {addedTime1st_, addedTime2nd_})
        connect(list, &QComboBox::currentIndexChanged, this, &TFormEditDay::MarkModified);

    imageReferee_ = makeImage(panel, "ImageFixtureReferee", refereePicture);
    imageReferee_->setToolTip(text(refereeText));
    refereeList_ = makeList(panel, "ComboBoxFixtureRefereeName");
    connect(refereeList_, &QComboBox::currentIndexChanged, this, &TFormEditDay::MarkModified);

    auto* scores = new QHBoxLayout;
    scores->setSpacing(scoreGap);
    scores->addWidget(scoreHome_);
    scores->addWidget(scoreAway_);
    auto* teams = new QHBoxLayout;
    teams->setSpacing(teamGap);
    teams->addWidget(imageHome_);
    teams->addWidget(labelHome_);
    teams->addLayout(scores);
    teams->addWidget(labelAway_);
    teams->addWidget(imageAway_);
    teams->addStretch();
    // Column 0 holds the pictures, columns 1 and 2 the controls, and the stretch on column 3 keeps
    // them at their natural width.
    auto* rows = new QGridLayout;
    rows->addWidget(makeImage(panel, "ImageFixtureData", datePicture), 0, 0);
    rows->addWidget(datePicker_, 0, 1);
    rows->addWidget(gameState_, 1, 1);
    rows->addWidget(imageCrowds_, 2, 0);
    rows->addWidget(checkCrowds_, 2, 1);
    rows->addWidget(editCrowds_, 2, 2);
    rows->addWidget(imageMark_, 3, 0);
    rows->addWidget(markList_, 3, 1);
    rows->addWidget(imageAddedTime_, 4, 0);
    rows->addWidget(addedTime1st_, 4, 1);
    rows->addWidget(addedTime2nd_, 4, 2);
    rows->addWidget(imageReferee_, 5, 0);
    // The referee list spans both control columns.
    rows->addWidget(refereeList_, 5, 1, 1, 2);
    rows->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(teams);
    layout->addLayout(rows);
    layout->addStretch();
    return panel;
}

// The mark and added-time lists of the matchday; rows the league does not
// use stay hidden and the rows below close up.
void TFormEditDay::FillFixturesLists() {
    // Blocked so that clearing and refilling do not reach MarkModified.
    const QSignalBlocker quietMarks(markList_);
    const QSignalBlocker quietFirst(addedTime1st_);
    const QSignalBlocker quietSecond(addedTime2nd_);
    markList_->clear();
    // Row 0 is the unknown mark and row k+1 holds mark k; with 5 marks and highest 10 the rows
    // read 0, 2.5, 5, 7.5 and 10. With no marks the list stays empty and SetFixtureControls keeps
    // it hidden.
    const int marks = work()->GetMarkGame(markCount);
    const int highest = work()->GetMarkGame(markHighest);
    if (marks >= 1) {
        markList_->addItem(text(unknownMarkText));
        for (int mark = 0; mark < marks; ++mark) {
            // With a single mark value the list offers the highest mark.
            const double value = marks > 1 ? static_cast<double>(mark) * highest / (marks - 1)
                                           : static_cast<double>(highest);
            markList_->addItem(langMgr().FormatNumber(value, 0, 2));
        }
    }
    // Row 0 is no added time and row n is n minutes, so the row index is the minute count the
    // store code writes.
    for (QComboBox* list : {addedTime1st_, addedTime2nd_}) {
        list->clear();
        list->addItem(text(noAddedTimeText));
        for (int minutes = 1; minutes <= addedMinutes; ++minutes)
            list->addItem(QString::number(minutes));
    }
}

// Each row keeps its referee's entry, "Unknown" 0: an import may bring two
// referees of one name.
void TFormEditDay::FillRefereeList() {
    // Blocked so that refilling does not count as a change of the game.
    const QSignalBlocker quiet(refereeList_);
    refereeList_->clear();
    std::vector<leaguenames::RefereeEntry> referees = leaguenames::RefereeEntries(*work());
    // Stable, so referees of the same name keep the order in which RefereeEntries gives them.
    std::stable_sort(referees.begin(), referees.end(), [](const auto& a, const auto& b) {
        return NameBefore(platform::fromAnsi(a.name), platform::fromAnsi(b.name));
    });
    // The "Unknown" row, with entry 0, is added only when there is at least one referee, so an
    // empty league leaves the list empty and hidden.
    if (!referees.empty())
        refereeList_->addItem(text(unknownRefereeText), 0);
    for (const leaguenames::RefereeEntry& referee : referees)
        refereeList_->addItem(platform::fromAnsi(referee.name), referee.number);
    // The count includes the "Unknown" row when one is there.
    if (addRefereeItem_)
        addRefereeItem_->setEnabled(refereeList_->count() <
                                    limit(data::TLeagueDataTemplate::RefereesPerLeague));
}

std::int16_t TFormEditDay::ShownReferee() const {
    // The entry of the row shown; with no row shown, toInt of the empty QVariant gives 0, the
    // "Unknown" entry.
    return static_cast<std::int16_t>(refereeList_->currentData().toInt());
}

// A referee no longer listed shows as "Unknown".
void TFormEditDay::SelectGameReferee(int referee) {
    // Row 0 is "Unknown" and a missing entry gives -1; referee 7 with no row therefore shows row
    // 0.
    const int row = refereeList_->findData(referee);
    refereeList_->setCurrentIndex(row > 0 ? row : 0);
}

// Details shows crowds and mark, scores shows the score lists, and enabled allows score picks and
// shows referee and added time; each hidden list is first set back to row 0, so that what is
// stored from it is its empty value.
void TFormEditDay::SetFixtureControls(bool details, bool scores, bool enabled) {
    editCrowds_->setVisible(details);
    imageCrowds_->setVisible(details);
    checkCrowds_->setVisible(details);
    const bool withMarks = markList_->count() > 0;
    if (!details && withMarks)
        markList_->setCurrentIndex(0);
    markList_->setVisible(details && withMarks);
    imageMark_->setVisible(details && withMarks);
    for (QComboBox* list : {scoreHome_, scoreAway_}) {
        list->setVisible(scores);
        if (!scores && list->count() > 0)
            list->setCurrentIndex(0);
        list->setEnabled(enabled);
    }
    if (!enabled) {
        // The store code writes the referee whenever the list has rows, even hidden, so it is set
        // to "Unknown" here.
        if (refereeList_->count() > 0)
            refereeList_->setCurrentIndex(0);
        addedTime1st_->setCurrentIndex(0);
        addedTime2nd_->setCurrentIndex(0);
    }
    const bool referees = refereeList_->count() > 0 && enabled;
    refereeList_->setVisible(referees);
    imageReferee_->setVisible(referees);
    // Added time shows only when GetExpandedTime answers 1; work() is checked first because this
    // can run without it.
    const bool addedTime = enabled && work() && work()->GetExpandedTime() == 1;
    for (QWidget* control :
         {static_cast<QWidget*>(imageAddedTime_), static_cast<QWidget*>(addedTime1st_),
          static_cast<QWidget*>(addedTime2nd_)})
        control->setVisible(addedTime);
}

// A score the lists have no picture for (stored by other means) gets one, so
// that it shows and is kept.
void TFormEditDay::SelectScore(QComboBox* list, int score) {
    // With rows for 0 to 9 and a stored score of 12, rows 10, 11 and 12 are added, each with the
    // picture of its index, and 12 is selected.
    if (!scoreBitmaps_->empty())
        while (list->count() <= score)
            list->addItem(QIcon(scoreBitmaps_->Picture(list->count())), QString());
    list->setCurrentIndex(score < list->count() ? score : -1);
}

// Changes are not tracked while the page is filled; both ways out of this method turn tracking
// back on.
void TFormEditDay::FillFixturesPage() {
    changesTracked_ = false;
    const auto day = static_cast<std::int16_t>(matchday_);
    // The results page shows the game held for page 1 of pageGame_.
    const auto game = static_cast<std::int16_t>(pageGame_[0]);
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetCalendarMatch(day, game, home, away);
    const std::pair<std::int16_t, std::pair<QLabel*, QLabel*>> sides[] = {
        {home, {labelHome_, imageHome_}}, {away, {labelAway_, imageAway_}}};
    for (const auto& [team, controls] : sides) {
        const QString name = leaguenames::TeamText(*work(), team);
        astyped::setLabel(controls.first, name);
        controls.first->setToolTip(astyped::toolTip(name));
        const QPixmap blazon = dialogpictures::TeamPicture(teamBlazons_, team);
        controls.second->setPixmap(blazon);
        controls.second->setVisible(!blazon.isNull());
    }
    std::int16_t dayOfMonth = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    work()->GetMatchDay(day, game, dayOfMonth, month, year);
    datePicker_->setDate(QDate(year, month, dayOfMonth));

    std::int16_t homeGoals = 0;
    std::int16_t awayGoals = 0;
    work()->GetFixtures(day, game, homeGoals, awayGoals);
    // In a played game a side at noScore hides only its own list; the other side's score is still
    // selected.
    if (IsGamePlayed(Fixtures)) {
        SetFixtureControls(true, true, true);
        const std::pair<QComboBox*, std::int16_t> scores[] = {{scoreHome_, homeGoals},
                                                              {scoreAway_, awayGoals}};
        for (const auto& [list, goals] : scores) {
            if (goals == noScore) {
                list->setVisible(false);
                list->setCurrentIndex(-1);
            } else {
                SelectScore(list, goals);
            }
        }
        // One side without a score shows as a withdrawal: every other control is hidden and the
        // rest of the game's data is not read.
        if (homeGoals == noScore || awayGoals == noScore) {
            gameState_->setCurrentIndex(Withdrawal);
            SetFixtureControls(false, false, false);
            shownState_ = Withdrawal;
            changesTracked_ = true;
            return;
        }
        gameState_->setCurrentIndex(Played);
        const std::int32_t crowds = work()->GetCrowds(day, game);
        if (crowds > 0) {
            checkCrowds_->setChecked(true);
            editCrowds_->setText(QString::number(crowds));
        } else {
            editCrowds_->setText(QStringLiteral("0"));
            // The box starts ticked only on a new matchday, for a game not stored yet in this
            // dialog, when CheckData agrees; the field always holds a number.
            checkCrowds_->setChecked(isNewMatchday_ &&
                                     !storedGames_[static_cast<std::size_t>(game)] &&
                                     work()->CheckData(crowdsKnown));
        }
        editCrowds_->setVisible(checkCrowds_->isChecked());
        // The list is visible here only when SetFixtureControls found rows in it.
        if (!markList_->isHidden()) {
            const int mark = work()->GetMarkMatch(day, game);
            const int marks = work()->GetMarkGame(markCount);
            // The value stored for the unknown row is highest + 1, and any mark at or past the
            // count also shows as unknown; with 5 marks and highest 10, stored 11 gives row 0 and
            // stored 2 gives row 3.
            const bool unknown = mark == work()->GetMarkGame(markHighest) + 1 || mark >= marks;
            markList_->setCurrentIndex(unknown ? 0 : mark + 1);
        }
        // Withdrawal is tested after Overturned, so a game with both flags shows as a withdrawal.
        if (work()->GetOverturnedGame(day, game) == 1)
            gameState_->setCurrentIndex(Overturned);
        if (work()->GetWithdrawalGame(day, game) == 1)
            gameState_->setCurrentIndex(Withdrawal);
        // The stored minutes are used directly as the row index.
        addedTime1st_->setCurrentIndex(work()->GetAdditionnalTime(day, game, 1));
        addedTime2nd_->setCurrentIndex(work()->GetAdditionnalTime(day, game, 2));
        if (refereeList_->count() > 0)
            SelectGameReferee(work()->GetRefereeMatch(day, game));
    } else {
        // A game not played hides every detail and score and shows as a withdrawal or as
        // postponed, by its withdrawal flag.
        SetFixtureControls(false, false, false);
        gameState_->setCurrentIndex(work()->GetWithdrawalGame(day, game) == 1 ? Withdrawal
                                                                              : Postponed);
        checkCrowds_->setChecked(false);
        editCrowds_->setVisible(false);
        editCrowds_->setText(QStringLiteral("0"));
    }
    // Kept so that GameStateChange can show the state again before storing.
    shownState_ = gameState_->currentIndex();
    changesTracked_ = true;
}

// What is written depends on the state shown; date, crowds, mark, referee and added time are
// written for every state afterwards.
void TFormEditDay::StoreFixturesPage() {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[0]);
    // A list with no row picked gives notPlayed, so no score picture means no score.
    const auto selected = [](const QComboBox* list) {
        return static_cast<std::int16_t>(list->currentIndex() < 0 ? notPlayed
                                                                  : list->currentIndex());
    };
    switch (gameState_->currentIndex()) {
    // Writes the picked scores, clears the withdrawal flag and sets the overturned flag only for
    // Overturned.
    case Played:
    case Overturned:
        SetScores(game, selected(scoreHome_), selected(scoreAway_));
        work()->SetWithdrawalGame(day, game, 0);
        work()->SetOverturnedGame(day, game, gameState_->currentIndex() == Overturned ? 1 : 0);
        break;
    case Withdrawal: {
        std::int16_t homeGoals = 0;
        std::int16_t awayGoals = 0;
        work()->GetFixtures(day, game, homeGoals, awayGoals);
        // Scores are written only when the lists show and both sides have a pick; otherwise a
        // stored score with both sides set is replaced by notPlayed.
        if (!scoreHome_->isHidden() && scoreHome_->currentIndex() >= 0 &&
            scoreAway_->currentIndex() >= 0)
            SetScores(game, selected(scoreHome_), selected(scoreAway_));
        else if (homeGoals != noScore && awayGoals != noScore)
            work()->SetFixtures(day, game, notPlayed, notPlayed);
        // A game left without a score by a withdrawal keeps it.
        work()->SetWithdrawalGame(day, game, 1);
        break;
    }
    // Any other state is a game not played: its scores, the game and its withdrawal flag are
    // cleared, and goals held for either side of it are dropped.
    default:
        work()->SetFixtures(day, game, notPlayed, notPlayed);
        work()->ClearGame(day, game);
        work()->SetWithdrawalGame(day, game, 0);
        for (const int side : {1, 2})
            heldGoals_.erase({game, side});
        break;
    }
    const QDate date = datePicker_->date();
    work()->SetMatchDay(day, game, static_cast<std::int16_t>(date.day()),
                        static_cast<std::int16_t>(date.month()),
                        static_cast<std::uint16_t>(date.year()));
    // Crowds are stored only when the field shows, the box is ticked and the text reads as a whole
    // number; text such as "12 000" does not, and gives 0.
    bool whole = false;
    const int crowds = editCrowds_->text().toInt(&whole);
    const bool withCrowds = !editCrowds_->isHidden() && checkCrowds_->isChecked() && whole;
    work()->SetCrowds(day, game, withCrowds ? crowds : 0);
    std::int16_t mark = noMark;
    // Row 0 stores highest + 1, the unknown value the fill code reads back, and row k stores k -
    // 1.
    if (!markList_->isHidden())
        mark = markList_->currentIndex() <= 0
                   ? static_cast<std::int16_t>(work()->GetMarkGame(markHighest) + 1)
                   : static_cast<std::int16_t>(markList_->currentIndex() - 1);
    work()->SetMarkMatch(day, game, mark);
    if (refereeList_->count() > 0)
        work()->SetRefereeMatch(day, game, ShownReferee());
    // The lists are read only while shown; hidden, both halves store 0 minutes.
    const bool addedTime = !addedTime1st_->isHidden();
    work()->SetAdditionnalTime(
        day, game, 1, static_cast<std::int16_t>(addedTime ? addedTime1st_->currentIndex() : 0));
    work()->SetAdditionnalTime(
        day, game, 2, static_cast<std::int16_t>(addedTime ? addedTime2nd_->currentIndex() : 0));
    // From now on the game no longer gets a ticked crowds box by default when its page is filled.
    storedGames_[static_cast<std::size_t>(game)] = true;
}

// Moving to Postponed from another state first stores the pages under the state shown and, for a
// game already played, asks to confirm; a refusal fills the pages again and leaves the state as it
// was.
void TFormEditDay::GameStateChange() {
    if (gameState_->currentIndex() == Postponed && shownState_ != Postponed) {
        // The page's entries reach the copy under the state shown, so that
        // the question names them too.
        {
            // Blocked so that putting the old state back does not count as a pick.
            const QSignalBlocker quiet(gameState_);
            gameState_->setCurrentIndex(shownState_);
        }
        StoreAllPages();
        if (IsGamePlayed(Fixtures) && !ConfirmPostponing()) {
            FillAllPages();
            return;
        }
        const QSignalBlocker quiet(gameState_);
        gameState_->setCurrentIndex(Postponed);
    }
    // Played and overturned games show every detail, a withdrawal shows scores without details,
    // and a postponed game shows neither.
    switch (gameState_->currentIndex()) {
    case Played:
    case Overturned:
        SetFixtureControls(true, true, true);
        break;
    case Withdrawal:
        SetFixtureControls(false, true, true);
        break;
    default:
        SetFixtureControls(false, false, false);
        break;
    }
    // The new state is then stored through StoreAllPages and the pages are filled again through
    // FillAllPages.
    MarkModified();
    StoreAllPages();
    FillAllPages();
}
