#pragma once

#include "LeagueDataTemplate.h"

#include <array>
#include <QPixmap>
#include <string>
#include <vector>

class QListWidget;

// The player lists of the matchday editor's pages: each name with the
// picture of the player's position, sorted by position then name, or by name
// alone. An item keeps its position (1..4, 0 for none) in its data.
class TPlayerLists {
public:
    struct Entry {
        std::string name;
        int position = 0;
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
    void InsertPlayerSorted(QListWidget* list, const std::string& name, int position) const;
    // The list's items as entries.
    static std::vector<Entry> Entries(const QListWidget* list);
    static int PositionOf(const QListWidget* list, int row);

private:
    void Sort(std::vector<Entry>& entries) const;
    void AddItem(QListWidget* list, const Entry& entry, int row) const;

    std::array<QPixmap, 4> jobIcons_;
    bool sortByJob_ = false;
};
