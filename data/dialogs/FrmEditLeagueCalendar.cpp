// The calendar page of the league editor: the fixtures of each matchday,
// built by clicking teams or pressing Enter or Space on one (the first of a
// pair plays at home), their dates, and the copy of a first-half matchday,
// reversed, into the second half.
#include "FrmEditLeague.h"

#include "DialogPictures.h"
#include "FixtureRows.h"
#include "FormatText.h"
#include "ItemChoice.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "MessageForm.h"
#include "PictureRows.h"

#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Numbers passed to text() for captions and messages, apart from the last three.
constexpr int dayText = 17908;
constexpr int deleteText = 17909;
constexpr int deleteAllText = 17910;
constexpr int outwardText = 17911;
constexpr int matchdayText = 17030;
constexpr int matchdayWord = 4000;
// Smallest width in pixels of the date picker, used by PlaceDatePicker.
constexpr int pickerWidth = 100;
constexpr int droppedGamesText = 64720;
constexpr int droppedPlayedText = 64721;
constexpr int droppedUnplayedText = 64722;
// In DroppedGamesAllowed, a game counts as played only when both goal counts are at most this.
constexpr std::uint8_t mostGoals = 252;

// The widest date the language writes in the season's years: a week of each
// month gives every weekday and every month name.
int widestDate(const TLangMgr& language, const QFontMetrics& metrics, int firstYear,
               int secondYear) {
    int widest = 0;
    // Measures 2 years × 12 months × 7 days, that is 168 written dates, and keeps the widest in
    // pixels.
    for (const int year : {firstYear, secondYear})
        for (int month = 1; month <= 12; ++month)
            for (int day = 22; day <= 28; ++day)
                widest =
                    std::max(widest, metrics.horizontalAdvance(language.StringDate(
                                         static_cast<std::uint8_t>(day),
                                         static_cast<std::uint8_t>(month), year, true, false)));
    return widest;
}

} // namespace

// The matchday combo stores the date being edited before calendarDay_ changes, because
// StoreGameDate writes to calendarDay_ and calendarGame_. Swapping these steps would write the
// date into the newly chosen day. Combo index 0 is matchday 1.
QWidget* TFormEditLeague::BuildCalendarPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelCalendar"));
    calendarDays_ = new QComboBox(panel);
    calendarDays_->setObjectName(QStringLiteral("ComboBoxDays"));
    connect(calendarDays_, &QComboBox::activated, this, [this](int index) {
        StoreGameDate();
        calendarDay_ = index + 1;
        FillCalendarDay();
    });
    outwardDay_ = makeButton("ButtonOutwardDay", outwardText);
    connect(outwardDay_, &QPushButton::clicked, this, &TFormEditLeague::OutwardDayClick);
    outwardDays_ = new QComboBox(panel);
    outwardDays_->setObjectName(QStringLiteral("ComboBoxOutwardDays"));
    calendarTeams_ = new QListWidget(panel);
    calendarTeams_->setObjectName(QStringLiteral("ListBoxCalendarTeams"));
    UsePictureRows(calendarTeams_);
    // The team list is sorted, so its rows aren't in team order; PlaceTeamClick finds the team
    // from the row's text.
    calendarTeams_->setSortingEnabled(true);
    OnItemActivated(calendarTeams_, [this] { PlaceTeamClick(); });
    fixtures_ = new QListWidget(panel);
    fixtures_->setObjectName(QStringLiteral("ListBoxFixtures"));
    fixtureRows_ = new TFixtureRowDelegate(fixtures_);
    fixtures_->setItemDelegate(fixtureRows_);
    fixtures_->setUniformItemSizes(true);
    // As with the matchday combo, the old fixture's date is stored before the picker moves to the
    // chosen row.
    OnItemChosen(fixtures_, [this] {
        StoreGameDate();
        ShowDatePicker(fixtures_->currentRow());
    });
    // The picker lies over the date of the selected fixture; the rows are as
    // high as the picker.
    datePicker_ = new QDateEdit(fixtures_->viewport());
    datePicker_->setObjectName(QStringLiteral("DateTimePicker"));
    datePicker_->setCalendarPopup(true);
    datePicker_->hide();
    fixtureRows_->SetRowHeight(datePicker_->sizeHint().height());
    // Programmatic date changes in this file are made with tracking switched off and then
    // restored.
    connect(datePicker_, &QDateEdit::dateChanged, this, &TFormEditLeague::MarkModified);
    // Scrolling moves the rows, so the picker has to follow its row.
    connect(fixtures_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TFormEditLeague::PlaceDatePicker);
    fixtureDelete_ = makeButton("ButtonFixtureDelete", deleteText);
    fixtureDeleteAll_ = makeButton("ButtonFixtureDeleteAll", deleteAllText);
    connect(fixtureDelete_, &QPushButton::clicked, this, &TFormEditLeague::DeleteFixtureClick);
    connect(fixtureDeleteAll_, &QPushButton::clicked, this,
            &TFormEditLeague::DeleteAllFixturesClick);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(text(dayText), panel));
    top->addWidget(calendarDays_, 1);
    top->addWidget(outwardDay_);
    top->addWidget(outwardDays_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fixtureDelete_);
    buttons->addWidget(fixtureDeleteAll_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(calendarTeams_);
    lists->addWidget(fixtures_, 2);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    return panel;
}

// The ordinal takes the grammatical gender of the matchday word in the current language.
QString TFormEditLeague::MatchdayText(int matchday) const {
    const bool feminine = langMgr().IsFeminine(langMgr().GetAnsiString(matchdayWord));
    return text(matchdayText)
        .replace(QLatin1String("%s"), langMgr().OrdinalNumber(matchday, feminine));
}

// The stored date of one game; zeros from the league give an invalid QDate.
QDate TFormEditLeague::GameDate(int matchday, int game) const {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    work()->GetMatchDay(static_cast<std::int16_t>(matchday), static_cast<std::int16_t>(game), day,
                        month, year);
    return QDate(year, month, day);
}

void TFormEditLeague::SetGameDate(int matchday, int game, const QDate& date) {
    work()->SetMatchDay(static_cast<std::int16_t>(matchday), static_cast<std::int16_t>(game),
                        static_cast<std::int16_t>(date.day()),
                        static_cast<std::int16_t>(date.month()),
                        static_cast<std::uint16_t>(date.year()));
}

// Copying a first-half day is offered only when the day count fits a double round-robin. With an
// even number of teams that is 2(n−1), so 10 teams need 18 days. With an odd number it is 2n or
// 2(n−2), so 9 teams need 18 or 14 days. A league with no days fills nothing.
void TFormEditLeague::PrepareCalendar() {
    const int teams = work()->GetNumberTeams();
    const int days = work()->GetNumberDays();
    calendarDays_->clear();
    for (int day = 1; day <= days; ++day)
        calendarDays_->addItem(MatchdayText(day));
    outwardDaysOffered_ = (teams % 2 == 0 && days == 2 * (teams - 1)) ||
                          (teams % 2 == 1 && (days == 2 * teams || days == 2 * (teams - 2)));
    if (!outwardDaysOffered_) {
        outwardDay_->hide();
        outwardDays_->hide();
    }
    if (calendarDays_->count() == 0)
        return;
    calendarDay_ = 1;
    calendarDays_->setCurrentIndex(0);
    FillCalendarDay();
}

// Rebuilds both lists for calendarDay_ with tracking off, restoring the previous state at the end.
// Teams already in a fixture are left out of the team list. A game without a valid home team adds
// no row, and a home team alone shows no away name and no date.
void TFormEditLeague::FillCalendarDay() {
    const bool tracked = changesTracked_;
    SetTracked(false);
    const int teams = work()->GetNumberTeams();
    const int games = work()->GetNumberGames();
    // Indexed by team number, so slot 0 is unused.
    std::vector<bool> placed(static_cast<std::size_t>(teams) + 1, false);
    fixtures_->clear();
    QStringList names;
    int pictureWidth = 0;
    for (int team = 1; team <= teams; ++team) {
        names << leaguenames::TeamText(*work(), team);
        pictureWidth =
            std::max(pictureWidth, dialogpictures::TeamPicture(calendarTeamIcons_, team).width());
    }
    // Column widths come from the longest team name and the widest team picture.
    fixtureRows_->SetColumns(fixtures_->fontMetrics(), names, pictureWidth);
    // Every date shows whole beside the vertical scroll bar.
    std::uint16_t firstYear = 0;
    std::uint16_t secondYear = 0;
    work()->GetYear(firstYear, secondYear);
    // The width is the date column's start, plus the widest date, both frames and the scroll bar.
    fixtures_->setMinimumWidth(
        fixtureRows_->DateLeft() +
        widestDate(langMgr(), fixtures_->fontMetrics(), firstYear, secondYear) +
        2 * fixtures_->frameWidth() + fixtures_->verticalScrollBar()->sizeHint().width());
    for (int game = 1; game <= games; ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(calendarDay_),
                                 static_cast<std::int16_t>(game), home, away);
        if (home < 1 || home > teams)
            continue;
        placed[static_cast<std::size_t>(home)] = true;
        QString awayName;
        QString date;
        if (away >= 1 && away <= teams) {
            placed[static_cast<std::size_t>(away)] = true;
            awayName = names[away - 1];
            const QDate played = GameDate(calendarDay_, game);
            date = langMgr().StringDate(static_cast<std::uint8_t>(played.day()),
                                        static_cast<std::uint8_t>(played.month()), played.year(),
                                        true, false);
        }
        AddFixtureRow(fixtures_, names[home - 1],
                      dialogpictures::TeamPicture(calendarTeamIcons_, home), awayName,
                      dialogpictures::TeamPicture(calendarTeamIcons_, away), date);
    }
    calendarTeams_->clear();
    bool any = false;
    for (int team = 1; team <= teams; ++team) {
        if (placed[static_cast<std::size_t>(team)]) {
            any = true;
            continue;
        }
        AddPictureRow(calendarTeams_, leaguenames::TeamText(*work(), team),
                      dialogpictures::TeamPicture(teamIcons_, team));
    }
    // Delete is only possible when at least one team is placed.
    fixtureDelete_->setEnabled(any);
    fixtureDeleteAll_->setEnabled(any);
    if (outwardDaysOffered_) {
        // With 18 days, days 10 to 18 are second half, being greater than 9.
        const bool secondHalf = calendarDay_ > work()->GetNumberDays() / 2;
        if (secondHalf && !any) {
            FillOutwardDays();
            // The button follows the combo, which FillOutwardDays hides when no first-half day is
            // left to copy.
            outwardDay_->setVisible(outwardDays_->isVisibleTo(this));
        } else {
            outwardDay_->hide();
            outwardDays_->hide();
        }
    }
    if (fixtures_->count() == 0) {
        // An empty day takes today's date on matchday 1. Any other day takes a week after the last
        // game of the day before, stored in game 1 so that the first fixture placed has a date.
        const QDate first =
            calendarDay_ == 1 ? QDate::currentDate() : GameDate(calendarDay_ - 1, games).addDays(7);
        datePicker_->setDate(first);
        SetGameDate(calendarDay_, 1, first);
        datePicker_->hide();
    } else {
        // If row 0 holds only a home team, ShowDatePicker returns early and the picker keeps its
        // previous state.
        calendarGame_ = 1;
        ShowDatePicker(0);
    }
    SetTracked(tracked);
}

// The picker, over the date of the selected complete fixture, edits it.
void TFormEditLeague::ShowDatePicker(int row) {
    if (row < 0)
        return;
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetCalendarMatch(static_cast<std::int16_t>(calendarDay_),
                             static_cast<std::int16_t>(row + 1), home, away);
    // A home team without an opponent has no date to edit.
    if (away == 0)
        return;
    // Tracking is off while the picker is set from the league, then restored to what it was.
    const bool tracked = changesTracked_;
    SetTracked(false);
    calendarGame_ = row + 1;
    fixtures_->setCurrentRow(row);
    datePicker_->setDate(GameDate(calendarDay_, calendarGame_));
    datePicker_->show();
    PlaceDatePicker();
    SetTracked(tracked);
}

// Over the date column of the fixture's row, as wide as the space to the
// list's right edge allows: 100 pixels, or more where the picker or the
// row's written date needs it, so that no part of the date shows beside it.
void TFormEditLeague::PlaceDatePicker() {
    const QListWidgetItem* item = fixtures_->item(calendarGame_ - 1);
    // Nothing to place when calendarGame_ has no row or the picker is hidden.
    if (!item || datePicker_->isHidden())
        return;
    const QRect row = fixtures_->visualItemRect(item);
    const int left = row.left() + fixtureRows_->DateLeft();
    const int dateWidth = fixtures_->fontMetrics().horizontalAdvance(
        item->data(TFixtureRowDelegate::DateText).toString());
    // The space to the right edge comes first: with a viewport 400 wide and a date column at 320,
    // the picker is 80 wide, even though pickerWidth is 100.
    const int width = std::min(fixtures_->viewport()->width() - left,
                               std::max({pickerWidth, datePicker_->sizeHint().width(), dateWidth}));
    datePicker_->setGeometry(left, row.top(), width, row.height());
}

// Callers call this before changing calendarDay_ or calendarGame_; while the picker is hidden
// there is no date to keep.
void TFormEditLeague::StoreGameDate() {
    if (!datePicker_->isHidden())
        SetGameDate(calendarDay_, calendarGame_, datePicker_->date());
}

// Puts the chosen team in the first game slot that is empty or has only a home team. An empty slot
// takes it as home, a half-filled one as away: if game 2 holds team 4 alone, choosing team 7 gives
// 4–7. With no slot free, no fixture changes.
void TFormEditLeague::PlaceTeamClick() {
    const QListWidgetItem* item = calendarTeams_->currentItem();
    if (!item)
        return;
    const std::int16_t team = leaguenames::TeamOfText(*work(), item->text());
    const int games = work()->GetNumberGames();
    const auto day = static_cast<std::int16_t>(calendarDay_);
    for (int game = 1; game <= games; ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(day, static_cast<std::int16_t>(game), home, away);
        if (home != 0 && away != 0)
            continue;
        const bool asHome = home == 0;
        work()->SetCalendarMatch(day, static_cast<std::int16_t>(game), asHome ? team : home,
                                 asHome ? 0 : team);
        // A new fixture takes the date of the one before, for the rest of
        // the matchday.
        if (asHome && game > 1)
            for (int later = game - 1; later <= games; ++later)
                SetGameDate(calendarDay_, later, datePicker_->date());
        // Refilling the page also drops the team from the team list.
        FixturesChanged();
        // A lone home team has no date yet; a completed pair gets the picker on its row, row
        // game−1.
        if (asHome)
            datePicker_->hide();
        else
            ShowDatePicker(game - 1);
        break;
    }
    MarkModified();
}

// Undoes the last placement on the last row: a lone home team is removed, while a complete pair
// loses only its away team.
void TFormEditLeague::DeleteFixtureClick() {
    const int row = fixtures_->count() - 1;
    if (row < 0)
        return;
    std::int16_t home = 0;
    std::int16_t away = 0;
    const auto day = static_cast<std::int16_t>(calendarDay_);
    // The rows stand for the games in order: the last row is the last game
    // with a home team.
    int game = 0;
    for (int g = 1, seen = 0; g <= work()->GetNumberGames(); ++g) {
        work()->GetCalendarMatch(day, static_cast<std::int16_t>(g), home, away);
        if (home != 0 && seen++ == row)
            game = g;
    }
    work()->GetCalendarMatch(day, static_cast<std::int16_t>(game), home, away);
    const bool homeRemoved = away == 0;
    work()->SetCalendarMatch(day, static_cast<std::int16_t>(game), homeRemoved ? 0 : home, 0);
    FixturesChanged();
    // Once a lone home team goes, the row before it is a complete fixture, so the picker moves
    // there.
    if (homeRemoved && fixtures_->count() > 0)
        ShowDatePicker(fixtures_->count() - 1);
    else
        datePicker_->hide();
    MarkModified();
}

// Every game of the day becomes 0–0, with both places empty, so all its teams return to the team
// list.
void TFormEditLeague::DeleteAllFixturesClick() {
    for (int game = 1; game <= work()->GetNumberGames(); ++game)
        work()->SetCalendarMatch(static_cast<std::int16_t>(calendarDay_),
                                 static_cast<std::int16_t>(game), 0, 0);
    FixturesChanged();
    MarkModified();
}

// The first-half matchdays that are neither empty nor already played back
// in the second half.
void TFormEditLeague::FillOutwardDays() {
    const int days = work()->GetNumberDays();
    const int half = days / 2;
    // Indexed by first-half day from 1. Empty days start out marked used, so they are never
    // offered.
    std::vector<bool> used(static_cast<std::size_t>(half) + 1, false);
    for (int j = 1; j <= half; ++j) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(j), 1, home, away);
        used[static_cast<std::size_t>(j)] = home == 0;
    }
    // Each day's first game is compared, reversed, with every game of the first half. If day 12
    // opens with 5–3 and day 2 holds 3–5, day 2 is marked used.
    for (int i = half; i <= days; ++i) {
        std::int16_t h = 0;
        std::int16_t a = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(i), 1, h, a);
        bool found = false;
        for (int j = 1; j <= half && !found; ++j)
            for (int game = 1; game <= work()->GetNumberGames() && !found; ++game) {
                std::int16_t home = 0;
                std::int16_t away = 0;
                work()->GetCalendarMatch(static_cast<std::int16_t>(j),
                                         static_cast<std::int16_t>(game), home, away);
                if (home == a && away == h && home != 0) {
                    used[static_cast<std::size_t>(j)] = true;
                    found = true;
                }
            }
    }
    outwardDays_->clear();
    for (int j = 1; j <= half; ++j)
        if (!used[static_cast<std::size_t>(j)])
            outwardDays_->addItem(MatchdayText(j), j);
    outwardDays_->setVisible(outwardDays_->count() > 0);
    outwardDays_->setCurrentIndex(0);
}

// Copies every game of the chosen first-half day onto this day with home and away swapped, all
// dated a week after the previous day's last game. With no item chosen, toInt gives 0 and nothing
// is copied.
void TFormEditLeague::OutwardDayClick() {
    const int outward = outwardDays_->currentData().toInt();
    if (outward < 1)
        return;
    const int games = work()->GetNumberGames();
    const auto day = static_cast<std::int16_t>(calendarDay_);
    const QDate date = GameDate(calendarDay_ - 1, games).addDays(7);
    for (int game = 1; game <= games; ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(outward),
                                 static_cast<std::int16_t>(game), home, away);
        // Empty slots stay empty, since 0–0 swaps to 0–0.
        work()->SetCalendarMatch(day, static_cast<std::int16_t>(game), away, home);
        SetGameDate(calendarDay_, game, date);
    }
    FixturesChanged();
    MarkModified();
}

// Every edit of the day's fixtures passes through here, so calendarGames_ gets the day before the
// page is refilled.
void TFormEditLeague::FixturesChanged() {
    calendarGames_.Seat(*work(), calendarDay_);
    FillCalendarDay();
}

// Returns true without asking when calendarGames_ reports no dropped game. Otherwise it lists each
// dropped game, with its score only when played, and asks Yes or No with No as the default. Only
// Yes returns true.
bool TFormEditLeague::DroppedGamesAllowed() {
    const std::vector<TCalendarGames::Game> dropped = calendarGames_.Dropped(*work());
    if (dropped.empty())
        return true;
    QStringList lines;
    for (const TCalendarGames::Game& game : dropped) {
        // The home and away goal counts of the game's result.
        const auto& [home, away] = game.entry.result;
        const QString homeTeam = leaguenames::TeamText(*work(), game.home);
        const QString awayTeam = leaguenames::TeamText(*work(), game.away);
        lines << (home <= mostGoals && away <= mostGoals
                      ? FormatText(text(droppedPlayedText),
                                   {MatchdayText(game.day), homeTeam, QString::number(home),
                                    QString::number(away), awayTeam})
                      : FormatText(text(droppedUnplayedText),
                                   {MatchdayText(game.day), homeTeam, awayTeam}));
    }
    return ShowMessageForm(langMgr(),
                           FormatText(text(droppedGamesText), {lines.join(QLatin1Char('\n'))}),
                           mtWarning, MessageButton::Yes | MessageButton::No, 0,
                           MessageButton::No) == ModalResult::Yes;
}
