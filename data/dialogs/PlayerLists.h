#pragma once

#include "LeagueDataTemplate.h"

#include <array>
#include <QPixmap>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

// The player lists of the matchday editor's pages: each name with the
// picture of the player's position, sorted by position then name, or by name
// alone. An item keeps its position (1..4, 0 for none) and the player's entry
// in his team in its data: a team may hold two players of one name (an
// import brings them), and each row stands for its own.
class TPlayerLists {
public:
    struct Entry {
        std::string name;
        int position = 0;
        int player = 0;
    };

    explicit TPlayerLists(std::array<QPixmap, 4> jobIcons) : jobIcons_(std::move(jobIcons)) {}

    bool SortByJob() const { return sortByJob_; }
    void SetSortByJob(bool byJob) { sortByJob_ = byJob; }

    // Sorts the entries and puts them into the list in that order.
    void FillPlayerList(QListWidget* list, std::vector<Entry> entries) const;
    // The team's living players.
    void FillTeamPlayers(QListWidget* list, data::TLeagueDataTemplate& league, int team) const;
    // Sorts the items of a filled list again in place.
    void ResortPlayerList(QListWidget* list) const;
    // Adds one player at his sorted place, after an equal one; the other
    // items keep their order.
    void InsertPlayerSorted(QListWidget* list, const Entry& entry) const;
    // The list's items as entries.
    static std::vector<Entry> Entries(const QListWidget* list);
    static Entry EntryOf(const QListWidgetItem* item);
    // The player an item stands for, 0 for none.
    static int PlayerOf(const QListWidgetItem* item);
    // The item of the player, none when he is not listed.
    static QListWidgetItem* ItemOfPlayer(const QListWidget* list, int player);

private:
    void Sort(std::vector<Entry>& entries) const;
    void AddItem(QListWidget* list, const Entry& entry, int row) const;

    std::array<QPixmap, 4> jobIcons_;
    bool sortByJob_ = false;
};
