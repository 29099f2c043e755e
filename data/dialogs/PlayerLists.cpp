/*
 * Fills player lists and keeps them sorted; each item carries its position and player number in
 * custom data roles beside the decoded name. Every change goes through Entry: Entries reads the
 * items back, Sort orders them, and AddItem builds an item with its position's icon. Filling,
 * re-sorting and inserting all work from that vector rather than from the list's own sorting.
 */
#include "PlayerLists.h"

#include "CodePage.h"
#include "LeagueNames.h"

#include <algorithm>
#include <QListWidget>

namespace {

constexpr int positionRole = Qt::UserRole + 1;
constexpr int playerRole = Qt::UserRole + 2;

// Letters A to Z compare without regard to case, other characters by code.
int compareNames(const std::string& a, const std::string& b) {
    // Only ASCII a to z are folded to upper case and other bytes compare by value. A shorter name
    // that is a prefix comes first, so "ab" equals "AB" and "Ab" comes before "Abc".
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
        // Position 0, for none, sorts before 1 to 4, and equal keys keep their order through the
        // stable sort.
        if (sortByJob_ && a.position != b.position)
            return a.position < b.position;
        return compareNames(a.name, b.name) < 0;
    });
}

void TPlayerLists::AddItem(QListWidget* list, const Entry& entry, int row) const {
    auto* item = new QListWidgetItem(platform::fromAnsi(entry.name));
    item->setData(positionRole, entry.position);
    item->setData(playerRole, entry.player);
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
    // The list's own sorting is turned off so that it keeps the order Sort gave instead of
    // ordering items by their text.
    list->setSortingEnabled(false);
    list->clear();
    for (const Entry& entry : entries)
        AddItem(list, entry, -1);
}

void TPlayerLists::FillTeamPlayers(QListWidget* list, data::TLeagueDataTemplate& league,
                                   int team) const {
    std::vector<Entry> entries;
    for (const auto& player : leaguenames::TeamPlayers(league, team))
        entries.push_back({player.name, player.position, player.number});
    FillPlayerList(list, std::move(entries));
}

TPlayerLists::Entry TPlayerLists::EntryOf(const QListWidgetItem* item) {
    if (!item)
        return {};
    return {platform::toAnsi(item->text()), item->data(positionRole).toInt(), PlayerOf(item)};
}

int TPlayerLists::PlayerOf(const QListWidgetItem* item) {
    return item ? item->data(playerRole).toInt() : 0;
}

QListWidgetItem* TPlayerLists::ItemOfPlayer(const QListWidget* list, int player) {
    // Player 0 stands for no player and never matches.
    for (int row = 0; player != 0 && row < list->count(); ++row) {
        if (PlayerOf(list->item(row)) == player)
            return list->item(row);
    }
    return nullptr;
}

std::vector<TPlayerLists::Entry> TPlayerLists::Entries(const QListWidget* list) {
    std::vector<Entry> entries;
    for (int row = 0; row < list->count(); ++row)
        entries.push_back(EntryOf(list->item(row)));
    return entries;
}

void TPlayerLists::ResortPlayerList(QListWidget* list) const {
    FillPlayerList(list, Entries(list));
}

void TPlayerLists::InsertPlayerSorted(QListWidget* list, const Entry& entry) const {
    std::vector<Entry> entries = Entries(list);
    entries.push_back(entry);
    Sort(entries);
    // The new entry was appended last, so after the stable sort it follows any identical entry,
    // and the last row matching all three fields is its place. Inserting Baker into Adams, Brown
    // finds row 1, before Brown.
    int place = 0;
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const Entry& at = entries[static_cast<std::size_t>(row)];
        if (at.name == entry.name && at.position == entry.position && at.player == entry.player)
            place = row;
    }
    AddItem(list, entry, place);
}
