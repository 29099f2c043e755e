// The players page of the league editor: the players of each team with their
// positions, written into the working copy at once by the buttons; the copy
// of a player into another team and the players document of one team.
#include "FrmEditLeague.h"

#include "AsTyped.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "EditorFileDialogs.h"
#include "FrmTeamList.h"
#include "ItemChoice.h"
#include "LeagueDataPlayersXML.h"
#include "LeagueNames.h"
#include "MessageForm.h"
#include "PictureRows.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are only passed to text(); positionText plus 1 to 4 gives the captions of the four
// positions.
constexpr int teamsText = 17400;
constexpr int surnameText = 17801;
constexpr int positionText = 17802;
constexpr int addText = 17807;
constexpr int modifyText = 17808;
constexpr int moveText = 17813;
constexpr int sameNameText = 17814;
constexpr int deleteText = 17815;
constexpr int namesakeText = 17817;
constexpr int saveXmlText = 17062;
constexpr int loadXmlText = 17063;
constexpr int positionCount = 4;
// Each list row keeps its entry number under this role, because the lists are sorted and a row
// index says nothing of the entry.
constexpr int playerEntryRole = Qt::UserRole + 1;

// The per-team limit from the library's league template. It caps adding, loading and the teams a
// player can be copied into.
int playersPerTeam() {
    return static_cast<int>(TDataLibrary::instance().leagues()->GetUpperLimit(
        data::TLeagueDataTemplate::PlayersPerTeam));
}

} // namespace

QWidget* TFormEditLeague::BuildPlayersPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelPlayers"));
    playerTeams_ = new QComboBox(panel);
    playerTeams_->setObjectName(QStringLiteral("ComboBoxTeams"));
    UsePictureRows(playerTeams_);
    // A team chosen by the user refills the player list from the working copy.
    connect(playerTeams_, &QComboBox::activated, this, [this] { FillPlayers(); });
    players_ = new QListWidget(panel);
    players_->setObjectName(QStringLiteral("ListBoxPlayers"));
    UsePictureRows(players_);
    players_->setSortingEnabled(true);
    // Showing a chosen player only loads the fields, so Add and Modify stay off until the name or
    // the position is edited.
    OnItemChosen(players_, [this] {
        ShowPlayer(players_->currentRow());
        playerAdd_->setEnabled(false);
        playerModify_->setEnabled(false);
    });
    playerName_ = new QLineEdit(panel);
    playerName_->setObjectName(QStringLiteral("EditPlayerName"));
    // Only typed names count, because the setText in ShowPlayer runs with tracking off.
    connect(playerName_, &QLineEdit::textChanged, this, [this] {
        if (changesTracked_)
            UpdatePlayerButtons(true);
    });
    positions_ = new QListWidget(panel);
    positions_->setObjectName(QStringLiteral("ListBoxPositions"));
    UsePictureRows(positions_);
    // A position choice passes false, so Modify stays possible even though the shown name is
    // listed. Nothing is written until Modify is pressed.
    OnItemChosen(positions_, [this] {
        MarkModified();
        UpdatePlayerButtons(false);
    });
    playerAdd_ = makeButton("ButtonPlayerAdd", addText);
    playerModify_ = makeButton("ButtonPlayerModify", modifyText);
    playerDelete_ = makeButton("ButtonPlayerDelete", deleteText);
    playerMove_ = makeButton("ButtonPlayerMove", moveText);
    playersSaveXml_ = makeButton("ButtonPlayersSaveXML", saveXmlText);
    playersLoadXml_ = makeButton("ButtonPlayersLoadXML", loadXmlText);
    connect(playerAdd_, &QPushButton::clicked, this, &TFormEditLeague::AddPlayerClick);
    connect(playerModify_, &QPushButton::clicked, this, &TFormEditLeague::ModifyPlayerClick);
    connect(playerDelete_, &QPushButton::clicked, this, &TFormEditLeague::DeletePlayerClick);
    connect(playerMove_, &QPushButton::clicked, this, &TFormEditLeague::MovePlayerClick);
    connect(playersSaveXml_, &QPushButton::clicked, this, &TFormEditLeague::SavePlayersXml);
    connect(playersLoadXml_, &QPushButton::clicked, this, &TFormEditLeague::LoadPlayersXml);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(text(teamsText), panel));
    top->addWidget(playerTeams_, 1);
    auto* edits = new QGridLayout;
    auto* nameLabel = new QLabel(text(surnameText), panel);
    nameLabel->setBuddy(playerName_);
    edits->addWidget(nameLabel, 0, 0);
    edits->addWidget(playerName_, 1, 0);
    edits->addWidget(new QLabel(text(positionText), panel), 2, 0);
    edits->addWidget(positions_, 3, 0);
    auto* buttons = new QGridLayout;
    buttons->addWidget(playerAdd_, 0, 0);
    buttons->addWidget(playerModify_, 0, 1);
    buttons->addWidget(playerDelete_, 1, 0);
    buttons->addWidget(playerMove_, 1, 1);
    buttons->addWidget(playersSaveXml_, 2, 0);
    buttons->addWidget(playersLoadXml_, 2, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(edits);
    right->addLayout(buttons);
    auto* lower = new QHBoxLayout;
    lower->addWidget(players_, 1);
    lower->addLayout(right);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top);
    layout->addLayout(lower, 1);
    return panel;
}

// Rebuilds the four position rows and the team choices from the working copy, then the players of
// the first team. FillPlayers runs after tracking is restored because it saves and restores
// tracking itself.
void TFormEditLeague::FillPlayerTeams() {
    const bool tracked = changesTracked_;
    SetTracked(false);
    positions_->clear();
    for (int position = 1; position <= positionCount; ++position)
        AddPictureRow(positions_, text(positionText + position),
                      dialogpictures::JobPicture(jobIcons_, position));
    positions_->setCurrentRow(0);
    playerTeams_->clear();
    for (int team = 1; team <= work()->GetNumberTeams(); ++team)
        AddPictureRow(playerTeams_, leaguenames::TeamText(*work(), team),
                      dialogpictures::TeamPicture(teamIcons_, team));
    playerTeams_->setCurrentIndex(0);
    SetTracked(tracked);
    FillPlayers();
}

// The team is found from the shown team text, not from the index, through leaguenames::TeamOfText.
int TFormEditLeague::PlayersTeam() const {
    return leaguenames::TeamOfText(*work(), playerTeams_->currentText());
}

// The entry a row stands for: a team may hold two players of one name (an
// import brings them), and each row is its own player.
int TFormEditLeague::PlayerEntryOfRow(int row) const {
    // A missing row, such as -1, gives 0, which callers take as no player.
    const QListWidgetItem* item = players_->item(row);
    return item ? item->data(playerEntryRole).toInt() : 0;
}

// Rebuilds the list of the current team and selects the row whose entry equals select, or the
// first row when none does.
void TFormEditLeague::FillPlayers(int select) {
    // The wait cursor covers the namesake search, which walks every other team's players for each
    // row.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool tracked = changesTracked_;
    SetTracked(false);
    players_->clear();
    // namesakeTeams_ is filled below in the list's final sorted order, so its index matches the
    // row index that ShowPlayer and MovePlayerClick use.
    namesakeTeams_.clear();
    const int team = PlayersTeam();
    QListWidgetItem* selected = nullptr;
    for (const leaguenames::PlayerEntry& entry : leaguenames::TeamPlayers(*work(), team)) {
        QListWidgetItem* row = AddPictureRow(players_, ToText(entry.name),
                                             dialogpictures::JobPicture(jobIcons_, entry.position));
        row->setData(playerEntryRole, entry.number);
        if (entry.number == select)
            selected = row;
    }
    // Players of the same name in other teams, row by row.
    for (int row = 0; row < players_->count(); ++row) {
        // The shown text is turned back into the stored form so it can be compared with the stored
        // names of the other teams.
        const std::string name = ToStored(players_->item(row)->text());
        std::vector<int> others;
        for (int other = 1; other <= work()->GetNumberTeams(); ++other) {
            if (other == team)
                continue;
            for (const leaguenames::PlayerEntry& entry : leaguenames::TeamPlayers(*work(), other))
                if (entry.name == name) {
                    others.push_back(other);
                    break;
                }
        }
        players_->item(row)->setBackground(others.empty() ? QBrush()
                                                          : QBrush(QColor(128, 128, 128)));
        namesakeTeams_.push_back(others);
    }
    // Add and Modify wait for an edit, and ShowPlayer decides Delete. Loading stays possible while
    // the team is below its limit.
    const bool any = players_->count() > 0;
    playerAdd_->setEnabled(false);
    playerModify_->setEnabled(false);
    playerMove_->setEnabled(any);
    playersSaveXml_->setEnabled(any);
    playersLoadXml_->setEnabled(players_->count() < playersPerTeam());
    playerDelete_->setEnabled(false);
    if (any) {
        players_->setCurrentItem(selected ? selected : players_->item(0));
        ShowPlayer(players_->currentRow());
    } else {
        playerName_->clear();
        players_->setToolTip(QString());
    }
    SetTracked(tracked);
    QApplication::restoreOverrideCursor();
}

void TFormEditLeague::ShowPlayer(int row) {
    const int entry = PlayerEntryOfRow(row);
    if (entry == 0)
        return;
    const bool tracked = changesTracked_;
    SetTracked(false);
    std::uint8_t position = 1;
    std::string name;
    const int team = PlayersTeam();
    work()->GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(entry),
                          position, name);
    playerName_->setText(ToText(name));
    // Stored positions outside 1 to 4 are clamped: 0 shows on the first row and 7 on the fourth.
    positions_->setCurrentRow(std::clamp<int>(position, 1, positionCount) - 1);
    // Any event naming him keeps him, whatever its minute, as does a game
    // the calendar page may give back: a new player would take his entry and
    // his events.
    const auto teamNumber = static_cast<std::int16_t>(team);
    const auto entryNumber = static_cast<std::int16_t>(entry);
    playerDelete_->setEnabled(!work()->IsPlayerUsed(teamNumber, entryNumber) &&
                              !work()->IsPlayerNamed(teamNumber, entryNumber) &&
                              !calendarGames_.NamesPlayer(team, entry));
    // The tooltip names the other teams that hold a namesake, put in place of %s in the caption
    // text; with no such team it is emptied.
    QStringList teams;
    const std::size_t index = static_cast<std::size_t>(row);
    if (index < namesakeTeams_.size())
        for (int other : namesakeTeams_[index])
            teams << leaguenames::TeamText(*work(), other);
    players_->setToolTip(astyped::toolTip(
        teams.isEmpty()
            ? QString()
            : text(namesakeText).replace(QLatin1String("%s"), teams.join(QLatin1String(", ")))));
    SetTracked(tracked);
}

void TFormEditLeague::UpdatePlayerButtons(bool nameChanged) {
    const QString name = playerName_->text();
    // MatchFixedString compares whole texts without letter case, so "ab" counts as listed when
    // "AB" is. Add needs room, a name and no listed match. After a name edit, Modify refuses any
    // listed match, even the selected player's own name in another case; a position change allows
    // it.
    const bool listed = !players_->findItems(name, Qt::MatchFixedString).isEmpty();
    playerAdd_->setEnabled(players_->count() < playersPerTeam() && !name.isEmpty() && !listed);
    playerModify_->setEnabled(!name.isEmpty() && players_->currentRow() >= 0 &&
                              !(nameChanged && listed));
    if (nameChanged)
        MarkModified();
}

// A deleted entry that a game, or a game the calendar page may give back,
// still names is no free entry: the newcomer would take that game's events.
int TFormEditLeague::FreePlayerEntry(int team) const {
    // The lambda tells the working copy which entries the calendar page still names.
    return work()->FreePlayerEntry(static_cast<std::int16_t>(team), [this, team](int entry) {
        return calendarGames_.NamesPlayer(team, entry);
    });
}

void TFormEditLeague::AddPlayerClick() {
    const int team = PlayersTeam();
    const std::string name = ToStored(playerName_->text());
    const int entry = FreePlayerEntry(team);
    // A player of the same name on an entry below the free one stops the add with an error
    // message; a namesake on a higher entry does not.
    for (const leaguenames::PlayerEntry& player : leaguenames::TeamPlayers(*work(), team)) {
        if (player.number < entry && player.name == name) {
            ShowMessageForm(langMgr(), text(sameNameText), mtError, MessageButton::OK, 0);
            return;
        }
    }
    // A free entry beyond the limit means the team is full, which is how MovePlayerClick reads it
    // too, so nothing is written.
    if (entry > playersPerTeam())
        return;
    work()->SetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(entry),
                          static_cast<std::uint8_t>(positions_->currentRow() + 1), name);
    MarkModified();
    // The refill selects the new player by his entry.
    FillPlayers(entry);
}

void TFormEditLeague::ModifyPlayerClick() {
    const int entry = PlayerEntryOfRow(players_->currentRow());
    if (entry == 0)
        return;
    // The player keeps his entry, so the events naming him stay his.
    work()->SetPlayerName(
        static_cast<std::int16_t>(PlayersTeam()), static_cast<std::int16_t>(entry),
        static_cast<std::uint8_t>(positions_->currentRow() + 1), ToStored(playerName_->text()));
    MarkModified();
    FillPlayers(entry);
}

void TFormEditLeague::DeletePlayerClick() {
    const int entry = PlayerEntryOfRow(players_->currentRow());
    if (entry == 0)
        return;
    // The entry is overwritten with the deleted marker and position 1; no other entry changes its
    // number.
    work()->SetPlayerName(static_cast<std::int16_t>(PlayersTeam()),
                          static_cast<std::int16_t>(entry), 1, leaguenames::PlayerDeleted);
    FillPlayers();
    MarkModified();
}

// Copies the player into a team that has room for him and no namesake.
void TFormEditLeague::MovePlayerClick() {
    const int row = players_->currentRow();
    if (row < 0)
        return;
    // ChosenTeam is preset to the loved team, or to team 1 when none is set. It is read back as
    // the target once the picker is accepted.
    const std::int16_t loved = work()->GetLovedTeam();
    ChosenTeam = loved > 0 ? loved : 1;
    TFormTeamList picker(this);
    picker.SetLeague(work());
    // Full teams, teams holding a namesake of this row and his own team cannot be picked.
    for (int team = 1; team <= work()->GetNumberTeams(); ++team)
        if (FreePlayerEntry(team) > playersPerTeam())
            picker.SetTeamSelectable(team, false);
    if (static_cast<std::size_t>(row) < namesakeTeams_.size())
        for (int team : namesakeTeams_[static_cast<std::size_t>(row)])
            picker.SetTeamSelectable(team, false);
    picker.SetTeamSelectable(PlayersTeam(), false);
    picker.FillTeams();
    if (picker.runModal() != QDialog::Accepted)
        return;
    // The copy takes the name and position now in the fields and the target team's first free
    // entry; the source entry stays as it was.
    work()->SetPlayerName(ChosenTeam, static_cast<std::int16_t>(FreePlayerEntry(ChosenTeam)),
                          static_cast<std::uint8_t>(positions_->currentRow() + 1),
                          ToStored(playerName_->text()));
    // The source entry is read before the refill, so the same player stays selected.
    FillPlayers(PlayerEntryOfRow(row));
    MarkModified();
}

// "<folder><second year><first year>_<country>_<league>_<team>.xml".
void TFormEditLeague::SavePlayersXml() {
    const int team = PlayersTeam();
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    work()->GetYear(first, second);
    const std::string proposed = TDataLibrary::instance().xmlFolder() + std::to_string(second) +
                                 std::to_string(first) + "_" + work()->GetCountryName() + "_" +
                                 work()->GetLeagueName() + "_" +
                                 work()->GetTeamName(static_cast<std::int16_t>(team)) + ".xml";
    // closeAllowed_ is down while the file dialog and the writing run, and goes back up whatever
    // the outcome.
    closeAllowed_ = false;
    const QString file = editorfiledialogs::AskSaveXml(this, langMgr(), ToText(proposed));
    if (!file.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool written = work()->WritePlayersXML(static_cast<std::int16_t>(team), file);
        QApplication::restoreOverrideCursor();
        // The result and XmlRefusedCopies are both handed to ShowXmlSaved for its message.
        editorfiledialogs::ShowXmlSaved(langMgr(), file, written, work()->XmlRefusedCopies());
    }
    closeAllowed_ = true;
}

// Players of the document the team does not have are added after its used
// entries, as far as its entries go.
void TFormEditLeague::LoadPlayersXml() {
    const auto team = static_cast<std::int16_t>(PlayersTeam());
    closeAllowed_ = false;
    const QString file = editorfiledialogs::AskOpenXml(
        this, langMgr(), ToText(TDataLibrary::instance().xmlFolder()));
    if (!file.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        data::TLeagueDataPlayersXML reader(langMgr());
        bool added = false;
        // ReadPlayers runs only when the file has loaded.
        const bool read = reader.LoadFromFile(file) && reader.ReadPlayers();
        if (read) {
            for (int index = 1; index <= reader.GetPlayerCount(); ++index) {
                std::string name;
                std::uint16_t position = 1;
                reader.GetPlayer(index, name, position);
                // The used count is read again for each document player, since every addition
                // raises it, and a new player goes on the entry after it. With 28 of 30 used, five
                // new names add two players and skip three.
                const int used = work()->GetPlayerNumber(team);
                bool known = false;
                for (int entry = 1; entry <= used && !known; ++entry) {
                    std::uint8_t stored = 0;
                    std::string existing;
                    work()->GetPlayerName(team, static_cast<std::int16_t>(entry), stored, existing);
                    // Names are compared exactly in the stored form, so a name that differs only
                    // in case is added. A name that appears twice in the document is added once,
                    // because the second finds the first.
                    known = existing == name;
                }
                if (known || used >= playersPerTeam())
                    continue;
                work()->SetPlayerName(team, static_cast<std::int16_t>(used + 1),
                                      static_cast<std::uint8_t>(position), name);
                added = true;
            }
            // Save is enabled on every successful read, even when nothing was added.
            buttonSave_->setEnabled(true);
        }
        QApplication::restoreOverrideCursor();
        // The lists are rebuilt only when a player was added.
        if (added)
            FillPlayerTeams();
        // A refused document was named by its refusal alone.
        if (read)
            reader.TellChangedTexts();
    }
    closeAllowed_ = true;
}
