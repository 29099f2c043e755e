// The creation wizard's other leagues (the up/down tree), team names, and
// the players and referees taken from the template.
#include "FrmWizardCreateLeague.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "FileName.h"
#include "LeagueDataUpDown.h"
#include "LeagueNames.h"
#include "NameBlanks.h"
#include "PictureRows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Parameter number passed to GetParamFileName to obtain the up/down file's path.
constexpr int paramUpDownFile = 1;

// Case-insensitive membership test, used for every duplicate check in this file, so "Lyon" and
// "LYON" count as the same team.
bool listed(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// The data folder's leagues of the template's season and the chosen country
// but another name; with `upDownOnly`, those the up/down file names for the
// chosen league when it names any.
std::vector<QString> TFormWizardCreateLeague::OtherLeagueFiles(bool upDownOnly) const {
    // Empty when there is no template or no league list. The season compared is the template's,
    // not the year combos'.
    std::vector<QString> files;
    const TLeagueList* list = TDataLibrary::instance().leagueFiles();
    if (!template_ || !list)
        return files;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    template_->GetYear(first, second);
    const std::string country = StoredCountry();
    const std::string league = platform::toAnsi(leagueName_->currentText());
    std::string upDownFile;
    TDataLibrary::instance().GetParamFileName(paramUpDownFile, upDownFile);
    data::TLeagueDataUpDown upDown(platform::fromFileName(upDownFile));
    // named stays false when upDownOnly is off or Load fails. In that case every same-season,
    // same-country league with another name passes the filter.
    const bool named = upDownOnly && upDown.Load(country, league);
    // Entries are numbered from 1. The team count FindLeague reports is not used.
    for (int n = 1; n <= list->GetFileNumber(); ++n) {
        const TLeagueList::Entry* entry = list->GetFileEntry(n);
        std::int32_t teams = 0;
        if (entry->firstYear != first || entry->secondYear != second || entry->country != country ||
            entry->league == league || (named && !upDown.FindLeague(entry->league, teams)))
            continue;
        files.push_back(entry->fileName);
    }
    return files;
}

bool TFormWizardCreateLeague::HasUpDownLeagues() {
    // Only reads the file list; no league is opened here.
    return !OtherLeagueFiles(true).empty();
}

// Releases every handle BuildUpDownTree opened. The vector is cleared even when no league list
// exists.
void TFormWizardCreateLeague::ReleaseOtherLeagues() {
    data::TLeagueDataList* leagues = TDataLibrary::instance().leagues();
    for (const data::TLeagueDataList::Handle handle : otherLeagues_)
        if (leagues)
            leagues->ReleaseLeague(handle);
    otherLeagues_.clear();
}

// Each league a root node, each of its teams a child, all unchecked; a
// league node's state follows its teams'.
void TFormWizardCreateLeague::BuildUpDownTree() {
    // The tree roots and teamSources_ hold handles and pointers to the other leagues. Both are
    // cleared before those leagues are released and reopened, so none is left pointing at a
    // released league.
    upDownTree_->clear();
    teamSources_.clear();
    ReleaseOtherLeagues();
    data::TLeagueDataList& leagues = *TDataLibrary::instance().leagues();
    for (const QString& file : OtherLeagueFiles(true)) {
        data::TLeagueDataList::Handle handle = 0;
        // A league that fails to open is left out of the tree.
        if (!leagues.OpenLeague(file, handle))
            continue;
        otherLeagues_.push_back(handle);
        data::TLeagueData* league = leagues.ValidateHandle(handle);
        auto* root =
            new QTreeWidgetItem(upDownTree_, {platform::fromAnsi(league->GetLeagueName())});
        // With auto-tristate, checking a league checks all its teams, and a mixed selection shows
        // the league as partly checked.
        root->setFlags(root->flags() | Qt::ItemIsAutoTristate);
        root->setCheckState(0, Qt::Unchecked);
        // The handle is stored in the root so BuildTeamStep can find the league of each checked
        // team. The league stays open in otherLeagues_ until ReleaseOtherLeagues.
        root->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(handle)));
        for (int team = 1; team <= league->GetNumberTeams(); ++team) {
            auto* node = new QTreeWidgetItem(
                root, {platform::fromAnsi(league->GetTeamName(static_cast<std::int16_t>(team)))});
            node->setCheckState(0, Qt::Unchecked);
        }
    }
    upDownTree_->expandAll();
}

// Built again only for another country: the team list left, the teams
// checked in the tree, and the names of every league of the country as
// proposals.
void TFormWizardCreateLeague::BuildTeamStep() {
    const QString country = countryName_->currentText();
    // An empty lastTeamCountry_ means the step was never built. After that, it is rebuilt only
    // when the country text changes.
    if (country == lastTeamCountry_ && lastTeamCountry_.size() > 0)
        return;
    // building_ is true for the whole rebuild, and UpdateButtons is called while it is set.
    building_ = true;
    UpdateButtons();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    teamList_->clear();
    // Kept names come first, then each checked tree team not already listed. A team checked in two
    // leagues takes its source from the first league in the tree.
    for (const QString& name : keptTeamNames_)
        new TNameRow(name, teamList_);
    data::TLeagueDataList& leagues = *TDataLibrary::instance().leagues();
    for (int row = 0; row < upDownTree_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* root = upDownTree_->topLevelItem(row);
        data::TLeagueData* league = leagues.ValidateHandle(
            static_cast<std::uint32_t>(root->data(0, Qt::UserRole).toULongLong()));
        for (int child = 0; child < root->childCount(); ++child) {
            const QTreeWidgetItem* node = root->child(child);
            if (node->checkState(0) != Qt::Checked || listed(listTexts(teamList_), node->text(0)))
                continue;
            new TNameRow(node->text(0), teamList_);
            teamSources_.push_back({platform::toAnsi(node->text(0)), league});
        }
    }
    const std::string stored = StoredCountry();
    const TLeagueList* files = TDataLibrary::instance().leagueFiles();
    knownTeamNames_.clear();
    // Every league of the country, in any season, is opened just long enough to collect its team
    // names. Duplicates are dropped case-insensitively.
    for (int n = 1; files && n <= files->GetFileNumber(); ++n) {
        if (files->GetFileEntry(n)->country != stored)
            continue;
        data::TLeagueDataList::Handle handle = 0;
        if (!leagues.OpenLeague(files->GetFileEntry(n)->fileName, handle))
            continue;
        data::TLeagueData* league = leagues.ValidateHandle(handle);
        for (int team = 1; team <= league->GetNumberTeams(); ++team) {
            const QString name =
                platform::fromAnsi(league->GetTeamName(static_cast<std::int16_t>(team)));
            if (!listed(knownTeamNames_, name))
                knownTeamNames_ << name;
        }
        leagues.ReleaseLeague(handle);
    }
    teamName_->clear();
    const QStringList inList = listTexts(teamList_);
    // Names already in the team list are not proposed. The proposals are sorted and the edit text
    // is left empty.
    for (const QString& name : knownTeamNames_)
        if (!listed(inList, name))
            teamName_->addItem(name);
    teamName_->model()->sort(0);
    teamName_->setCurrentText(QString());
    QApplication::restoreOverrideCursor();
    building_ = false;
    lastTeamCountry_ = country;
    UpdateTeamButtons();
    teamName_->setFocus();
}

// A team's name as the league keeps it, without the blanks around it.
void TFormWizardCreateLeague::UpdateTeamButtons() {
    const QString name = WithoutOuterBlanks(teamName_->currentText());
    const bool known = listed(listTexts(teamList_), name);
    // Add needs a non-blank name, fewer rows than TeamCount and a name not yet listed. Modify
    // needs the same kind of new name plus a selected row. Delete needs a selected row.
    teamAdd_->setEnabled(!name.isEmpty() && teamList_->count() < TeamCount() && !known);
    teamModify_->setEnabled(!name.isEmpty() && !known && teamList_->currentItem());
    teamDelete_->setEnabled(teamList_->currentItem() && teamList_->count() > 0);
    UpdateButtons();
}

void TFormWizardCreateLeague::AddTeamClick() {
    const QString name = WithoutOuterBlanks(teamName_->currentText());
    new TNameRow(name, teamList_);
    // MatchFixedString compares without case, so the proposal is removed even if the typed case
    // differs.
    const int proposal = teamName_->findText(name, Qt::MatchFixedString);
    if (proposal >= 0)
        teamName_->removeItem(proposal);
    teamName_->setCurrentText(QString());
    // Clears the selection, so Modify and Delete stay disabled until a row is picked.
    teamList_->setCurrentRow(-1);
    UpdateTeamButtons();
    teamName_->setFocus();
}

void TFormWizardCreateLeague::ModifyTeamClick() {
    if (QListWidgetItem* item = teamList_->currentItem())
        item->setText(WithoutOuterBlanks(teamName_->currentText()));
    // The list is re-sorted after a rename.
    teamList_->sortItems();
    teamName_->setCurrentText(QString());
    UpdateTeamButtons();
}

void TFormWizardCreateLeague::DeleteTeamClick() {
    const int row = teamList_->currentRow();
    if (row < 0)
        return;
    const QString name = teamList_->item(row)->text();
    // The deleted name returns to the proposals only if a league of the country knows it; it is
    // appended without re-sorting. The selection moves to the same row, or to the last row.
    if (listed(knownTeamNames_, name))
        teamName_->addItem(name);
    delete teamList_->takeItem(row);
    if (teamList_->count() > 0)
        teamList_->setCurrentRow(std::min(row, teamList_->count() - 1));
    teamName_->setCurrentText(QString());
    UpdateTeamButtons();
}

// The template's team of that name, else the league it was taken from.
bool TFormWizardCreateLeague::FindTeamSource(const std::string& name, data::TLeagueData*& league,
                                             std::int16_t& team) const {
    // Names are compared exactly, case included, unlike listed. The first team with that name is
    // reported.
    const auto teamIn = [&](data::TLeagueData* candidate) {
        for (int n = 1; candidate && n <= candidate->GetNumberTeams(); ++n)
            if (candidate->GetTeamName(static_cast<std::int16_t>(n)) == name) {
                league = candidate;
                team = static_cast<std::int16_t>(n);
                return true;
            }
        return false;
    };
    // The template is searched first, then the tree's sources in the order BuildTeamStep added
    // them.
    if (teamIn(template_))
        return true;
    for (const TTeamSource& source : teamSources_)
        if (source.team == name && teamIn(source.league))
            return true;
    return false;
}

// The source team's living players, sorted by name letter case aside.
std::vector<leaguenames::PlayerEntry> TFormWizardCreateLeague::SourcePlayers(int teamItem) const {
    data::TLeagueData* league = nullptr;
    std::int16_t team = 0;
    // teamItem is a 1-based list row. A row out of range or without a source gives no players.
    if (teamItem < 1 || teamItem > teamList_->count() ||
        !FindTeamSource(platform::toAnsi(teamList_->item(teamItem - 1)->text()), league, team))
        return {};
    std::vector<leaguenames::PlayerEntry> players = leaguenames::TeamPlayers(*league, team);
    // The stable sort keeps the source's order among equal names.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return NameBefore(platform::fromAnsi(a.name), platform::fromAnsi(b.name));
    });
    return players;
}

bool TFormWizardCreateLeague::NextTeamWithPlayers() {
    // Skips teams whose source has no players. Example: with TeamCount 4 and players only for
    // teams 2 and 3, starting from 0 it stops at 2, then 3, then reaches 5 and returns false.
    do
        ++playersTeamItem_;
    while (playersTeamItem_ <= TeamCount() && SourcePlayers(playersTeamItem_).empty());
    return playersTeamItem_ <= TeamCount();
}

bool TFormWizardCreateLeague::PreviousTeamWithPlayers() {
    // Steps back past teams without players. When none is left it rests at 0 and returns false.
    do
        --playersTeamItem_;
    while (playersTeamItem_ >= 1 && SourcePlayers(playersTeamItem_).empty());
    if (playersTeamItem_ < 1)
        playersTeamItem_ = 0;
    return playersTeamItem_ >= 1;
}

void TFormWizardCreateLeague::FillPlayersStep() {
    teamPlayers_->clear();
    const std::vector<leaguenames::PlayerEntry> players = SourcePlayers(playersTeamItem_);
    const auto stored = playerChecks_.find(playersTeamItem_);
    for (std::size_t n = 0; n < players.size(); ++n) {
        auto* item = new QListWidgetItem(dialogpictures::JobPicture(jobIcons_, players[n].position),
                                         platform::fromAnsi(players[n].name), teamPlayers_);
        // On a team's first visit every player is shown checked. Later visits restore the stored
        // checks. StorePlayerChecks then records them at once, so a visited team counts as chosen
        // even without a change.
        const bool checked =
            stored == playerChecks_.end() || (n < stored->second.size() && stored->second[n]);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    StorePlayerChecks();
}

void TFormWizardCreateLeague::StorePlayerChecks() {
    std::vector<bool> checks;
    for (int row = 0; row < teamPlayers_->count(); ++row)
        checks.push_back(teamPlayers_->item(row)->checkState() == Qt::Checked);
    // Row 0 means no team is shown, so nothing is stored.
    if (playersTeamItem_ >= 1)
        playerChecks_[playersTeamItem_] = checks;
}

void TFormWizardCreateLeague::FillRefereesStep() {
    // Filled once per wizard, so checks survive going back and forth. Without a template the list
    // stays empty.
    if (refereesListed_ || !template_)
        return;
    QStringList names;
    for (const std::string& name : leaguenames::RefereeNames(*template_))
        names << platform::fromAnsi(name);
    // Sorted case-insensitively, and every referee starts checked.
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names)
        (new QListWidgetItem(name, referees_))->setCheckState(Qt::Checked);
    refereesListed_ = true;
}
