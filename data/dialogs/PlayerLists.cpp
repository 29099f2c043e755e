#include "PlayerLists.h"

#include "CodePage.h"
#include "LeagueNames.h"

#include <algorithm>
#include <QListWidget>

namespace {

constexpr int positionRole = Qt::UserRole + 1;

// Letters A to Z compare without regard to case, other characters by code.
int compareNames(const std::string& a, const std::string& b) {
    const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int x = fold(static_cast<unsigned char>(a[i]));
        const int y = fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

void TPlayerLists::Sort(std::vector<Entry>& entries) const {
    std::stable_sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (sortByJob_ && a.position != b.position)
            return a.position < b.position;
        return compareNames(a.name, b.name) < 0;
    });
}

void TPlayerLists::AddItem(QListWidget* list, const Entry& entry, int row) const {
    auto* item = new QListWidgetItem(platform::fromAnsi(entry.name));
    item->setData(positionRole, entry.position);
    if (entry.position >= 1 && entry.position <= 4 &&
        !jobIcons_[static_cast<std::size_t>(entry.position - 1)].isNull())
        item->setData(Qt::DecorationRole, jobIcons_[static_cast<std::size_t>(entry.position - 1)]);
    if (row < 0 || row >= list->count())
        list->addItem(item);
    else
        list->insertItem(row, item);
}

void TPlayerLists::FillPlayerList(QListWidget* list, std::vector<Entry> entries) const {
    Sort(entries);
    list->setSortingEnabled(false);
    list->clear();
    for (const Entry& entry : entries)
        AddItem(list, entry, -1);
}

void TPlayerLists::FillTeamPlayers(QListWidget* list, data::TLeagueDataTemplate& league,
                                   int team) const {
    std::vector<Entry> entries;
    for (const auto& player : leaguenames::TeamPlayers(league, team))
        entries.push_back({player.name, player.position});
    FillPlayerList(list, std::move(entries));
}

int TPlayerLists::PositionOf(const QListWidget* list, int row) {
    const QListWidgetItem* item = list->item(row);
    return item ? item->data(positionRole).toInt() : 0;
}

std::vector<TPlayerLists::Entry> TPlayerLists::Entries(const QListWidget* list) {
    std::vector<Entry> entries;
    for (int row = 0; row < list->count(); ++row)
        entries.push_back({platform::toAnsi(list->item(row)->text()), PositionOf(list, row)});
    return entries;
}

void TPlayerLists::ResortPlayerList(QListWidget* list) const {
    FillPlayerList(list, Entries(list));
}

void TPlayerLists::InsertPlayerSorted(QListWidget* list, const std::string& name,
                                      int position) const {
    std::vector<Entry> entries = Entries(list);
    entries.push_back({name, position});
    Sort(entries);
    int place = 0;
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        if (entries[static_cast<std::size_t>(row)].name == name &&
            entries[static_cast<std::size_t>(row)].position == position)
            place = row;
    }
    AddItem(list, {name, position}, place);
}
