/*
 * Builds a dialog with two team lists, home and away pictures and two rows for the outward and
 * return games, with its texts supplied by the caller's Texts. Both lists hold the same team rows
 * sorted by name, and each row carries its team number. Changing either list calls UpdateGames.
 * SearchGames refuses two identical rows. Otherwise it records both teams, finds their pair of
 * games in the calendar and, for each game, shows its matchday and date or clears its row.
 */
#include "TeamPairDialog.h"

#include "binding/Language.h"
#include "binding/Resource.h"
#include "LeagueDialogContext.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t matchdayWordText = 4000;
constexpr int homeBitmap = 125;
constexpr int awayBitmap = 128;

constexpr QRect team1LabelPlace(8, 16, 56, 13);
constexpr QRect team1ListPlace(68, 12, 150, 21);
constexpr QRect homeImagePlace(224, 6, 32, 32);
constexpr QRect awayImagePlace(271, 6, 32, 32);
constexpr QRect team2ListPlace(309, 12, 150, 21);
constexpr QRect team2LabelPlace(463, 16, 56, 13);
constexpr int outwardRowTop = 60;
constexpr int comebackRowTop = 84;
constexpr int rowHeight = 13;
constexpr int gameLabelLeft = 8;
constexpr int gameLabelWidth = 100;
constexpr int matchdayLeft = 112;
constexpr int matchdayWidth = 120;
constexpr int dateLeft = 236;
constexpr int dateWidth = 270;

// The data role under which each list row keeps its team number.
constexpr int teamRole = Qt::UserRole;

} // namespace

TTeamPairDialog::TTeamPairDialog(QWidget* parent, const TLeagueDialogContext& context,
                                 const QSize& clientSize, const Texts& texts)
    : TDlgTemplate(parent, context.language, clientSize), context_(context), texts_(texts) {
    setWindowTitle(Text(texts.caption));
    AddLabel("LabelEquipe1", team1LabelPlace, texts.team1)->setAlignment(Qt::AlignRight);
    comboTeam1_ = AddTeamList("ComboBoxEquipe1", team1ListPlace);
    AddLabel("ImageDomicile", homeImagePlace)
        ->setPixmap(QPixmap::fromImage(ResourceBitmap(homeBitmap)));
    AddLabel("ImageExterieur", awayImagePlace)
        ->setPixmap(QPixmap::fromImage(ResourceBitmap(awayBitmap)));
    comboTeam2_ = AddTeamList("ComboBoxEquipe2", team2ListPlace);
    AddLabel("LabelEquipe2", team2LabelPlace, texts.team2);

    const auto row = [](int left, int top, int width) {
        return QRect(left, top, width, rowHeight);
    };
    AddLabel("LabelMatchAller", row(gameLabelLeft, outwardRowTop, gameLabelWidth), texts.outward);
    labelOutwardDay_ =
        AddLabel("LabelJourneeMatchAller", row(matchdayLeft, outwardRowTop, matchdayWidth));
    labelOutwardDate_ = AddLabel("LabelDateMatchAller", row(dateLeft, outwardRowTop, dateWidth));
    AddLabel("LabelMatchRetour", row(gameLabelLeft, comebackRowTop, gameLabelWidth),
             texts.comeback);
    labelComebackDay_ =
        AddLabel("LabelJourneeMatchRetour", row(matchdayLeft, comebackRowTop, matchdayWidth));
    labelComebackDate_ = AddLabel("LabelDateMatchRetour", row(dateLeft, comebackRowTop, dateWidth));

    // Blazons sized to the team list row height; the list icons are set one pixel smaller.
    LoadTeamBlazons(context, TeamRowHeight, TeamRowHeight);
    // Both lists hold the teams sorted by name; each row keeps its team.
    std::vector<std::pair<QString, int>> teams;
    for (int team = 1; team <= context.league.GetTeamsCount(); ++team) {
        std::string name;
        context.league.GetTeamName(static_cast<std::uint8_t>(team), name);
        teams.emplace_back(TLanguage::AnsiToWide(name), team);
    }
    // Locale-aware order by name; the sort is stable, so teams with equal names keep team number
    // order.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    // The same rows go into both lists, so a row index means the same team in either list.
    for (QComboBox* list : {comboTeam1_, comboTeam2_})
        for (const auto& [name, team] : teams)
            list->addItem(TeamBlazon(team), name, team);
    // Starts on the first two names, which are different rows whenever the league has at least two
    // teams; the choice is made with signals blocked.
    ChooseRows(0, 1);

    // Connected only after the first choice, so building the dialog triggers no update.
    for (QComboBox* list : {comboTeam1_, comboTeam2_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateGames(); });
}

QComboBox* TTeamPairDialog::AddTeamList(const char* name, const QRect& place) {
    auto* list = AddControl<QComboBox>(name, place);
    list->setIconSize(QSize(TeamRowHeight - 1, TeamRowHeight - 1));
    return list;
}

// A text number of 0 leaves the label empty.
QLabel* TTeamPairDialog::AddLabel(const char* name, const QRect& place, std::int32_t text) {
    auto* label = AddControl<QLabel>(name, place);
    if (text)
        label->setText(Text(text));
    return label;
}

// Returns a null image when the program has no resource library; otherwise the bitmap is loaded
// over the button colour of the dialog's palette.
QImage TTeamPairDialog::ResourceBitmap(int number) const {
    QImage bitmap;
    if (context_.resource)
        context_.resource->LoadBitmapOnColor(bitmap, number, palette().color(QPalette::Button));
    return bitmap;
}

int TTeamPairDialog::ChosenTeam1() const {
    // With no row chosen the data is invalid, and toInt gives 0.
    return comboTeam1_->currentData(teamRole).toInt();
}

int TTeamPairDialog::ChosenTeam2() const {
    return comboTeam2_->currentData(teamRole).toInt();
}

// The same row means the same team, since both lists hold the same rows; two empty choices (-1)
// don't count.
bool TTeamPairDialog::SameTeamChosen() const {
    return comboTeam1_->currentIndex() >= 0 &&
           comboTeam1_->currentIndex() == comboTeam2_->currentIndex();
}

// Signals are blocked until return, so choosing rows in code does not trigger UpdateGames.
void TTeamPairDialog::ChooseRows(int row1, int row2) {
    const QSignalBlocker block1(comboTeam1_);
    const QSignalBlocker block2(comboTeam2_);
    comboTeam1_->setCurrentIndex(row1);
    comboTeam2_->setCurrentIndex(row2);
}

// When the same team is chosen twice, it shows an error and leaves the previous teams, games and
// labels as they were.
bool TTeamPairDialog::SearchGames() {
    if (SameTeamChosen()) {
        ShowMessageForm(context_.language, Text(texts_.sameTeam), mtError, MessageButton::OK, 0);
        return false;
    }
    team1_ = ChosenTeam1();
    team2_ = ChosenTeam2();
    games_ = TPairGames::Find(context_.league, team1_, team2_);
    ShowGame(games_.outward, labelOutwardDay_, labelOutwardDate_);
    ShowGame(games_.comeback, labelComebackDay_, labelComebackDate_);
    return true;
}

// A game that was not found clears both labels of its row.
void TTeamPairDialog::ShowGame(const TCalendarPlace& place, QLabel* matchday, QLabel* date) const {
    if (!place.Found()) {
        matchday->clear();
        date->clear();
        return;
    }
    const TLanguage& language = context_.language;
    // The gender of text matchdayWordText picks the form of the ordinal, which replaces each %s of
    // the matchday text.
    const bool feminine = language.IsFeminine(language.GetStringAnsi(matchdayWordText));
    matchday->setText(
        Text(texts_.matchday)
            .replace(QLatin1String("%s"), language.OrdinalNumber(place.matchday, feminine)));
    // The game's date comes from the league as day, month and year, and the language formats it.
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::int16_t year = 0;
    context_.league.GetMatchDay(static_cast<std::int16_t>(place.matchday),
                                static_cast<std::int16_t>(place.game), day, month, year);
    date->setText(language.StringDate(day, month, year, true, false));
}
