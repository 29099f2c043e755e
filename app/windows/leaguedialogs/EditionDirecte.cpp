/*
 * Lets the user enter live scores for the followed games of the coming matchday, shows the table
 * they produce, and writes them into the league. The constructor sizes followed_ and scores_ to
 * the games per matchday and builds the controls. SetGameFollowed therefore has to be called
 * before the first show, when FormShow builds the live table, lists the followed games with
 * listMap_ as the row-to-game map, and seeds scores_. Each plus or minus click goes through
 * ChangeScore, which edits the selected game's score, recomputes the table and repaints.
 * ButtonSaveClick writes every game's score and mark and saves the file. reject asks before
 * unsaved scores are dropped.
 */
#include "EditionDirecte.h"

#include "binding/DataInterface.h"
#include "binding/Language.h"
#include "binding/Resource.h"
#include "LeagueDialogContext.h"
#include "LeagueFileSave.h"
#include "LiveTablePainter.h"
#include "PaintBox.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr std::int32_t captionText = 62100;
constexpr std::int32_t gameText = 62101;
constexpr std::int32_t resultText = 62102;
constexpr std::int32_t saveText = 62103;
constexpr std::int32_t matchdayWordText = 4000;

constexpr QSize clientSize(552, 362);
constexpr QRect gameLabelPlace(8, 6, 201, 13);
constexpr QRect gamesPlace(8, 24, 201, 147);
constexpr QRect resultLabelPlace(8, 184, 201, 13);
constexpr QRect homeLabelPlace(8, 205, 109, 13);
constexpr QRect homeScorePlace(124, 200, 33, 25);
constexpr QRect homeUpPlace(164, 200, 23, 25);
constexpr QRect homeDownPlace(188, 200, 23, 25);
constexpr QRect awayLabelPlace(8, 236, 109, 13);
constexpr QRect awayScorePlace(124, 232, 33, 25);
constexpr QRect awayUpPlace(164, 232, 23, 25);
constexpr QRect awayDownPlace(188, 232, 23, 25);
constexpr QRect tablePlace(222, 26, 323, 325);
constexpr QRect savePlace(8, 328, 100, 21);
constexpr QRect helpPlace(116, 328, 100, 21);
constexpr std::int32_t helpContext = 1011;
constexpr std::int32_t unsavedScoresText = 15041;

constexpr std::uint16_t scoreLimitKind = 1;
constexpr int digitStripBitmap = 11;
constexpr int digitsInStrip = 10;

// The game's mark settings: both must be set for a game to get a mark.
constexpr std::int16_t markScaleSetting = 1;
constexpr std::int16_t markUseSetting = 2;
constexpr std::int16_t noDefaultMark = -1;

// The library's answer for a game without a score.
constexpr int storedNoScore = -1;

} // namespace

TEditionDirecte::TEditionDirecte(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), context_(context),
      league_(context.league) {
    setObjectName(QStringLiteral("EditionDirecte"));
    const int lineHeight = fontMetrics().height();
    LoadTeamBlazons(context, lineHeight, lineHeight);
    // scoreLimit_ bounds both the plus buttons and ChangeScore.
    scoreLimit_ = GetDataInterface().GetUpperLimit(scoreLimitKind);
    const int games = league_.GetNumberGames();
    followed_.assign(std::size_t(games), false);
    scores_.assign(std::size_t(games), {});
    // Enough digits for the highest score.
    digits_ = int(QString::number(scoreLimit_).size());
    if (context.resource)
        context.resource->LoadBitmap(digitStripBitmap, digitStrip_);
    // Each glyph is a tenth of the strip's width. Without a resource the strip is null and the
    // width is 0, so the score boxes get zero size.
    glyphWidth_ = digitStrip_.width() / digitsInStrip;

    auto* labelRencontre = AddControl<QLabel>("LabelRencontre", gameLabelPlace);
    labelRencontre->setText(Text(gameText));
    listBoxRencontres_ = AddControl<QListWidget>("ListBoxRencontres", gamesPlace);
    // Keyboard moves in the list choose a game as well as clicks.
    connect(listBoxRencontres_, &QListWidget::currentRowChanged, this,
            [this] { ListBoxRencontresClick(); });
    auto* labelResultat = AddControl<QLabel>("LabelResultat", resultLabelPlace);
    labelResultat->setText(Text(resultText));
    labelEquipeDomicile_ = AddControl<QLabel>("LabelEquipeDomicile", homeLabelPlace);
    labelEquipeExterieur_ = AddControl<QLabel>("LabelEquipeExterieur", awayLabelPlace);

    const auto scoreBox = [this](const char* name, QRect place, bool home) {
        auto* box = new TPaintBox(this, [this, home](QPainter& painter) {
            // The box reads the selected game on every paint; with no row selected it draws
            // nothing.
            const int game = SelectedGame();
            if (game != 0)
                DrawScore(painter, home ? ScoreOf(game).home : ScoreOf(game).away);
        });
        box->setObjectName(QLatin1String(name));
        // Only the form's top-left corner is kept; the size becomes digits_ glyphs wide and one
        // strip high.
        place.setSize(QSize(digits_ * glyphWidth_, digitStrip_.height()));
        box->setGeometry(place);
        return box;
    };
    paintBoxFixtureHome_ = scoreBox("PaintBoxFixtureHome", homeScorePlace, true);
    paintBoxFixtureAway_ = scoreBox("PaintBoxFixtureAway", awayScorePlace, false);
    const auto scoreButton = [this](const char* name, const QRect& place, const char* sign,
                                    void (TEditionDirecte::*click)()) {
        auto* button = AddControl<QPushButton>(name, place);
        button->setText(QLatin1String(sign));
        // A member pointer lets one lambda serve all four buttons.
        connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return button;
    };
    buttonIncrementerDomicile_ = scoreButton("ButtonIncrementerDomicile", homeUpPlace, "+",
                                             &TEditionDirecte::ButtonIncrementerDomicileClick);
    buttonDecrementerDomicile_ = scoreButton("ButtonDecrementerDomicile", homeDownPlace, "-",
                                             &TEditionDirecte::ButtonDecrementerDomicileClick);
    buttonIncrementerExterieur_ = scoreButton("ButtonIncrementerExterieur", awayUpPlace, "+",
                                              &TEditionDirecte::ButtonIncrementerExterieurClick);
    buttonDecrementerExterieur_ = scoreButton("ButtonDecrementerExterieur", awayDownPlace, "-",
                                              &TEditionDirecte::ButtonDecrementerExterieurClick);

    zonePaint_ = new TPaintBox(this, [this](QPainter& painter) { ZonePaintPaint(painter); });
    zonePaint_->setObjectName(QStringLiteral("ZonePaint"));
    zonePaint_->setGeometry(tablePlace);
    buttonSave_ = AddControl<QPushButton>("ButtonSave", savePlace);
    buttonSave_->setText(Text(saveText));
    connect(buttonSave_, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    AddHelpButton(helpPlace, helpContext, context.helpFile);

    const TLanguage& language = context.language;
    // The caption's %s becomes the ordinal of the next matchday, in the gender of the language's
    // word for matchday.
    const bool feminine = language.IsFeminine(language.GetStringAnsi(matchdayWordText));
    setWindowTitle(Text(captionText)
                       .replace(QLatin1String("%s"),
                                language.OrdinalNumber(league_.GetLastDay() + 1, feminine)));
}

TEditionDirecte::~TEditionDirecte() = default;

void TEditionDirecte::SetGameFollowed(int game, bool followed) {
    if (game >= 1 && game <= int(followed_.size()))
        followed_[std::size_t(game - 1)] = followed;
}

TLiveTable::Score& TEditionDirecte::ScoreOf(int game) {
    // game must be in 1 to the games per matchday; the callers pass loop indices or a SelectedGame
    // already checked against 0.
    return scores_[std::size_t(game - 1)];
}

void TEditionDirecte::showEvent(QShowEvent* event) {
    // liveTable_ is null only before the first show, so FormShow runs once even if the dialog is
    // shown again.
    if (!liveTable_)
        FormShow();
    // The dialog grows to its texts as it shows: the team labels then hold
    // the league's widest name, so that every game chosen later shows its
    // teams whole.
    const QString widest = WidestTeamName();
    astyped::setLabel(labelEquipeDomicile_, widest);
    astyped::setLabel(labelEquipeExterieur_, widest);
    TDlgTemplate::showEvent(event);
    // After the base class has grown the dialog to the widest name, the labels get the selected
    // game's teams, or are emptied.
    ShowSelectedGame();
}

QString TEditionDirecte::WidestTeamName() const {
    const QFontMetrics metrics = labelEquipeDomicile_->fontMetrics();
    QString widest;
    for (int team = 1; team <= league_.GetNumberTeams(); ++team) {
        std::string name;
        league_.GetTeamName(std::uint8_t(team), name);
        const QString shown = TLanguage::AnsiToWide(name);
        // Names are compared by drawn width, not by character count; on a tie the earlier team is
        // kept.
        if (metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(widest))
            widest = shown;
    }
    return widest;
}

void TEditionDirecte::FormShow() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    liveTable_ = std::make_unique<TLiveTable>(league_);
    // The games listed are those of the live table's matchday.
    const int matchday = liveTable_->LiveMatchday();
    listBoxRencontres_->clear();
    listMap_.clear();
    for (int game = 1; game <= int(followed_.size()); ++game) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league_.GetCalendarMatch(std::int16_t(matchday), std::int16_t(game), home, away);
        TLiveTable::Score& score = ScoreOf(game);
        if (followed_[std::size_t(game - 1)]) {
            std::string homeName;
            std::string awayName;
            league_.GetTeamName(home, homeName);
            league_.GetTeamName(away, awayName);
            listBoxRencontres_->addItem(TLanguage::AnsiToWide(homeName) + QStringLiteral(" - ") +
                                        TLanguage::AnsiToWide(awayName));
            listMap_.push_back(game);
            // Followed games start at 0-0.
            score = {0, 0};
            continue;
        }
        // A withdrawal with a score gives it to the game; any other game
        // not followed keeps no score.
        const TTeamState homeState = league_.GetTeamState(home);
        const TTeamState awayState = league_.GetTeamState(away);
        // The home team's state is checked first. The withdrawn team's ownGoals goes to its own
        // side and its state to the opponent's side.
        if (homeState.GivesScore())
            score = {homeState.ownGoals, homeState.state};
        else if (awayState.GivesScore())
            score = {awayState.state, awayState.ownGoals};
        else
            score = {};
    }
    ComputeLiveTable();
    // Selecting row 0 triggers currentRowChanged. The call after it also covers an empty list,
    // where no signal fires.
    if (listBoxRencontres_->count() > 0)
        listBoxRencontres_->setCurrentRow(0);
    ShowSelectedGame();
    QGuiApplication::restoreOverrideCursor();
}

int TEditionDirecte::SelectedGame() const {
    const int row = listBoxRencontres_->currentRow();
    // Rows map to game positions through listMap_; 0 stands for no selection.
    return row >= 0 && row < int(listMap_.size()) ? listMap_[std::size_t(row)] : 0;
}

void TEditionDirecte::ListBoxRencontresClick() {
    ShowSelectedGame();
}

void TEditionDirecte::ShowSelectedGame() {
    const int game = SelectedGame();
    QString homeName;
    QString awayName;
    if (game != 0) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league_.GetCalendarMatch(std::int16_t(liveTable_->LiveMatchday()), std::int16_t(game), home,
                                 away);
        std::string name;
        league_.GetTeamName(home, name);
        homeName = TLanguage::AnsiToWide(name);
        league_.GetTeamName(away, name);
        awayName = TLanguage::AnsiToWide(name);
    }
    astyped::setLabel(labelEquipeDomicile_, homeName);
    astyped::setLabel(labelEquipeExterieur_, awayName);
    const TLiveTable::Score score = game != 0 ? ScoreOf(game) : TLiveTable::Score{};
    // The buttons are disabled at the bounds, and ChangeScore checks the same bounds again.
    buttonIncrementerDomicile_->setEnabled(game != 0 && score.home != scoreLimit_);
    buttonDecrementerDomicile_->setEnabled(game != 0 && score.home != 0);
    buttonIncrementerExterieur_->setEnabled(game != 0 && score.away != scoreLimit_);
    buttonDecrementerExterieur_->setEnabled(game != 0 && score.away != 0);
    paintBoxFixtureHome_->update();
    paintBoxFixtureAway_->update();
}

void TEditionDirecte::ComputeLiveTable() {
    liveTable_->Compute(scores_);
}

void TEditionDirecte::ChangeScore(bool home, int goals) {
    const int game = SelectedGame();
    if (game == 0)
        return;
    std::uint8_t& score = home ? ScoreOf(game).home : ScoreOf(game).away;
    // The sum is an int, so 0 - 1 gives -1 and is rejected here instead of storing 255.
    const int changed = score + goals;
    // A button called at its bound changes nothing.
    if (changed < 0 || changed > scoreLimit_)
        return;
    score = std::uint8_t(changed);
    unsaved_ = true;
    buttonSave_->setEnabled(true);
    ShowSelectedGame();
    ComputeLiveTable();
    // The table is recomputed first, then the whole dialog, including the table zone, is
    // repainted.
    update();
}

void TEditionDirecte::ButtonIncrementerDomicileClick() {
    ChangeScore(true, 1);
}
void TEditionDirecte::ButtonDecrementerDomicileClick() {
    ChangeScore(true, -1);
}
void TEditionDirecte::ButtonIncrementerExterieurClick() {
    ChangeScore(false, 1);
}
void TEditionDirecte::ButtonDecrementerExterieurClick() {
    ChangeScore(false, -1);
}

void TEditionDirecte::DrawScore(QPainter& painter, int value) const {
    // Digits are drawn from the lowest, right to left, so scores are zero-padded: with 2 digits, 7
    // draws 0 at x 0 and 7 at x glyphWidth_.
    for (int position = 1; position <= digits_; ++position, value /= 10) {
        const int digit = value % 10;
        painter.drawImage(QPoint((digits_ - position) * glyphWidth_, 0), digitStrip_,
                          QRect(digit * glyphWidth_, 0, glyphWidth_, digitStrip_.height()));
    }
}

void TEditionDirecte::ZonePaintPaint(QPainter& painter) {
    if (!liveTable_)
        return;
    TLiveTablePainter tablePainter(league_, context_.language,
                                   [this](int team) { return TeamBlazon(team); });
    // The width returned by the call with false is checked against the zone before anything is
    // filled; the call with true draws after the background.
    const int width = tablePainter.PaintColumns(painter, *liveTable_, false);
    if (width > zonePaint_->width()) {
        // Widened for the next paint; this one draws what fits.
        setFixedWidth(this->width() + width - zonePaint_->width());
        zonePaint_->resize(width, zonePaint_->height());
    }
    painter.fillRect(zonePaint_->rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(1, 1, zonePaint_->width() - 2, zonePaint_->height() - 2);
    tablePainter.PaintColumns(painter, *liveTable_, true);
}

void TEditionDirecte::ButtonSaveClick() {
    buttonSave_->setEnabled(false);
    const auto matchday = std::int16_t(liveTable_->LiveMatchday());
    // Games get a mark only when both settings are non-zero. The mark is then the default mark, or
    // the scale plus one when no default is set: a scale of 10 gives 11. Otherwise the mark is 0.
    const bool marked =
        league_.GetMarkGame(markUseSetting) != 0 && league_.GetMarkGame(markScaleSetting) != 0;
    const std::int16_t defaultMark = league_.GetDefaultMarkGame();
    const std::int16_t mark = !marked ? 0
                              : defaultMark != noDefaultMark
                                  ? defaultMark
                                  : std::int16_t(league_.GetMarkGame(markScaleSetting) + 1);
    // Every game of the matchday is written, not only the followed ones.
    for (int index = 1; index <= int(scores_.size()); ++index) {
        const auto game = std::int16_t(index);
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league_.GetCalendarMatch(matchday, game, home, away);
        // A game is flagged as a withdrawal game when both of its teams have a state.
        league_.SetWithdrawalGame(matchday, game,
                                  !league_.GetTeamState(home).IsNone() &&
                                      !league_.GetTeamState(away).IsNone());
        const TLiveTable::Score score = ScoreOf(index);
        const auto stored = [](std::uint8_t goals) {
            // The live table's no-score value is stored as the library's -1.
            return goals == TLiveTable::NoScore ? storedNoScore : int(goals);
        };
        league_.SetFixtures(matchday, game, stored(score.home), stored(score.away));
        league_.SetMarkMatch(matchday, game, mark);
    }
    const bool savedNow = SaveLeagueFile(context_.language, league_);
    // The open league keeps to what its file holds; the scores stay here
    // for another try.
    league_.ReLoadFile();
    // Only a successful save clears unsaved_; a failed save re-enables Save so the user can try
    // again.
    if (savedNow) {
        saved_ = true;
        unsaved_ = false;
    } else {
        buttonSave_->setEnabled(true);
    }
}

// The scores were typed during the games: they are not dropped unasked, and
// Enter answers No, which keeps them.
void TEditionDirecte::reject() {
    if (unsaved_ && ShowMessageForm(context_.language, Text(unsavedScoresText), mtConfirmation,
                                    MessageButton::Yes | MessageButton::No, 0,
                                    MessageButton::No) != ModalResult::Yes)
        return;
    // Reached when no scores are unsaved or the user answered Yes; the dialog closes with Cancel.
    TDlgTemplate::reject();
}
