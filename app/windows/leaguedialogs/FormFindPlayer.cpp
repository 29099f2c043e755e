/*
 * Builds and runs the find-a-player dialog. FillPlayerNames collects each distinct non-empty
 * player name of the league, sorts them for display, puts them in the combo box and at once
 * searches for the first one. ButtonFindClick walks every team's players, lists the teams holding
 * the chosen name with their blazons, and enables View when one is listed; changing the name
 * disables View until the next search. View and Close write into the TResult given to SetResult,
 * if there is one, and end the dialog with OK or Cancel.
 */
#include "FormFindPlayer.h"

#include "binding/Language.h"
#include "CodePage.h"
#include "LeagueDialogContext.h"
#include "MessageForm.h"
#include "WindowMessage.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// String ids looked up through Text() for the caption, the two labels and the three buttons.
constexpr std::int32_t captionText = 63900;
constexpr std::int32_t playerText = 63901;
constexpr std::int32_t findText = 63902;
constexpr std::int32_t teamsText = 63903;
constexpr std::int32_t viewText = 63904;
constexpr std::int32_t closeText = 63905;

constexpr QSize clientSize(348, 193);
constexpr QRect labelPlayerPlace(4, 8, 153, 13);
constexpr QRect comboPlayerPlace(164, 4, 181, 21);
constexpr QRect findPlace(137, 32, 75, 21);
constexpr QRect labelTeamPlace(4, 60, 153, 13);
constexpr QRect listTeamsPlace(164, 60, 181, 97);
constexpr QRect viewPlace(45, 164, 75, 21);
constexpr QRect closePlace(137, 164, 75, 21);
constexpr QRect helpPlace(229, 164, 75, 21);
constexpr int teamRowHeight = 16;

constexpr std::uint32_t progressMessage = 1030;
constexpr std::int32_t helpContext = 1017;
// The caller's texts hold 255 bytes at most.
constexpr std::size_t resultCapacity = 255;

// Delivered at once, as the progress bar is repainted while the list fills.
void sendProgress(QObject* window, std::intptr_t done, std::intptr_t total) {
    // Without a window the progress is dropped, so the fill also works with no listener.
    if (!window)
        return;
    platform::WindowMessage message(progressMessage, done, total);
    QCoreApplication::sendEvent(window, &message);
}

bool displayedBefore(const QString& a, const QString& b) {
    // Orders by the current locale's collation rather than by raw code units; used for both the
    // player names and the team names.
    return QString::localeAwareCompare(a, b) < 0;
}

QString playerName(const TLeagueData& league, std::uint8_t team, std::uint8_t player) {
    // Team and player are both 1-based, as the loops pass them; the position filled in is not
    // used.
    std::uint8_t position = 0;
    std::string name;
    // A deleted player answers false and an empty name.
    if (!league.GetPlayerName(team, player, position, name))
        return {};
    return TLanguage::AnsiToWide(name);
}

std::string resultText(const QString& text) {
    std::string ansi = platform::toAnsi(text);
    // A name longer than 255 bytes after conversion to the ANSI code page is cut: a 300-byte name
    // keeps its first 255 bytes.
    if (ansi.size() > resultCapacity)
        ansi.resize(resultCapacity);
    return ansi;
}

} // namespace

TFormFindPlayer::TFormFindPlayer(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), league_(context.league) {
    // The wait cursor covers the building of the controls and the blazon load, and is restored at
    // the end of the constructor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("FormFindPlayer"));
    auto* labelPlayer = AddControl<QLabel>("LabelPlayer", labelPlayerPlace);
    comboBoxPlayerName_ = AddControl<QComboBox>("ComboBoxPlayerName", comboPlayerPlace);
    buttonFind_ = AddControl<QPushButton>("ButtonFind", findPlace);
    auto* labelTeam = AddControl<QLabel>("LabelTeam", labelTeamPlace);
    listBoxTeams_ = AddControl<QListWidget>("ListBoxTeams", listTeamsPlace);
    // Blazons are loaded at 16 by 16 pixels while the list's icons are drawn one pixel smaller
    // each way.
    listBoxTeams_->setIconSize(QSize(teamRowHeight - 1, teamRowHeight - 1));
    buttonView_ = AddControl<QPushButton>("ButtonView", viewPlace);
    auto* buttonClose = AddControl<QPushButton>("ButtonClose", closePlace);
    AddHelpButton(helpPlace, helpContext, context.helpFile);

    setWindowTitle(Text(captionText));
    labelPlayer->setText(Text(playerText));
    buttonFind_->setText(Text(findText));
    labelTeam->setText(Text(teamsText));
    buttonView_->setText(Text(viewText));
    buttonClose->setText(Text(closeText));
    LoadTeamBlazons(context, teamRowHeight, teamRowHeight);

    // Any change of name, including one made while the list is filled, disables View until Find
    // runs again.
    connect(comboBoxPlayerName_, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxPlayerNameChange(); });
    connect(buttonFind_, &QPushButton::clicked, this, [this] { ButtonFindClick(); });
    connect(buttonView_, &QPushButton::clicked, this, [this] { ButtonViewClick(); });
    connect(buttonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
    QGuiApplication::restoreOverrideCursor();
}

void TFormFindPlayer::FillPlayerNames(QObject* window) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TLeagueData& league = league_;
    const std::uint8_t teams = league.GetNumberTeams();
    // The first pass only counts players to get the total for the second pass, reporting progress
    // as team out of teams: teams of 20, 18 and 22 players give a total of 60.
    std::intptr_t total = 0;
    for (std::uint8_t team = 1; team <= teams; ++team) {
        sendProgress(window, team, teams);
        total += league.GetPlayerNumber(team);
    }

    // A name met in several teams, or twice in one team, is added once; empty names from deleted
    // players are skipped, but each player slot still advances the progress by one.
    QStringList names;
    QSet<QString> listed;
    std::intptr_t done = 0;
    for (std::uint8_t team = 1; team <= teams; ++team) {
        const std::uint8_t players = league.GetPlayerNumber(team);
        for (std::uint8_t player = 1; player <= players; ++player) {
            const QString name = playerName(league, team, player);
            if (!name.isEmpty() && !listed.contains(name)) {
                listed.insert(name);
                names.append(name);
            }
            sendProgress(window, ++done, total);
        }
    }

    std::sort(names.begin(), names.end(), displayedBefore);
    comboBoxPlayerName_->clear();
    comboBoxPlayerName_->addItems(names);
    const bool any = !names.isEmpty();
    comboBoxPlayerName_->setEnabled(any);
    buttonFind_->setEnabled(any);
    // View is enabled only by ButtonFindClick, which runs after the index is set, so the disabling
    // caused by the index change cannot undo it.
    buttonView_->setEnabled(false);
    if (any) {
        comboBoxPlayerName_->setCurrentIndex(0);
        ButtonFindClick();
    }
    // 0, 0 tells the window the fill is over.
    sendProgress(window, 0, 0);
    QGuiApplication::restoreOverrideCursor();
}

void TFormFindPlayer::SetResult(TResult* result) {
    result_ = result;
}

void TFormFindPlayer::ButtonFindClick() {
    listBoxTeams_->clear();
    const TLeagueData& league = league_;
    // An empty text matches no player, so the list stays empty and View disabled.
    const QString wanted = comboBoxPlayerName_->currentText();
    // A team with two players of that name is listed once.
    std::vector<std::pair<QString, std::uint8_t>> found;
    const std::uint8_t teams = league.GetNumberTeams();
    for (std::uint8_t team = 1; team <= teams; ++team) {
        bool registered = false;
        const std::uint8_t players = league.GetPlayerNumber(team);
        for (std::uint8_t player = 1; player <= players; ++player) {
            // Once the team has matched, the || skips reading further names, but the loop still
            // runs so events keep being processed.
            registered =
                registered || (!wanted.isEmpty() && playerName(league, team, player) == wanted);
            // The search may be long: the window keeps painting.
            QCoreApplication::processEvents();
        }
        if (registered) {
            std::string name;
            league.GetTeamName(team, name);
            found.emplace_back(TLanguage::AnsiToWide(name), team);
        }
    }

    // Stable, so two teams of equal name keep their team-number order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return displayedBefore(a.first, b.first);
    });
    for (const auto& [name, team] : found)
        new QListWidgetItem(TeamBlazon(team), name, listBoxTeams_);
    if (listBoxTeams_->count() > 0)
        listBoxTeams_->setCurrentRow(0);
    buttonView_->setEnabled(listBoxTeams_->count() > 0);
}

void TFormFindPlayer::ComboBoxPlayerNameChange() {
    buttonView_->setEnabled(false);
}

void TFormFindPlayer::ButtonViewClick() {
    if (result_) {
        const QListWidgetItem* team = listBoxTeams_->currentItem();
        result_->player = resultText(comboBoxPlayerName_->currentText());
        // With no team selected, the team text is empty while the player name is still returned.
        result_->team = resultText(team ? team->text() : QString());
    }
    done(ModalResult::OK);
}

void TFormFindPlayer::ButtonCloseClick() {
    // Close clears both texts, so a caller sees empty strings as well as the Cancel result.
    if (result_)
        *result_ = TResult{};
    done(ModalResult::Cancel);
}
