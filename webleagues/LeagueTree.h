#pragma once

#include "LeagueInfo.h"

class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCfgUpdate;

// The three-level tree of a league list: seasons, countries, leagues, each
// node with its picture and a check state that spreads up and down.
namespace leaguetree {

// Node pictures, in the order of the "LEVELS" strip.
enum Picture {
    season = 0,
    seasonWithNew = 1,
    seasonWithNewer = 2,
    country = 3,
    countryWithNew = 4,
    countryWithNewer = 5,
    leaguePresent = 6,
    leagueMissing = 7,
    leagueNewer = 8,
};

// Check states.
enum State { unchecked = 1, checked = 2, partlyChecked = 4 };

// The library's own module, whose resources hold the tree's pictures.
constexpr const char* ownLibrary = "brezolleagues.dll";

int NodeState(const QTreeWidgetItem* node);
int NodePicture(const QTreeWidgetItem* node);
TRecordLeagueInfo* NodeRecord(const QTreeWidgetItem* node);

} // namespace leaguetree

// Shows `list` (sorted) in the tree, every node unchecked. With
// `compareWithLocal` the pictures tell which leagues are missing here or newer
// on the server than in `localList`; otherwise `markAllPresent` gives every
// node the present picture. False when cancelled (the nodes added so far
// stay). Panel and progress bar may be null.
bool BuildLeagueTree(QTreeWidget* tree, QWidget* panel, QProgressBar* progressBar,
                     bool hidePanelAfter, bool markAllPresent, bool compareWithLocal,
                     const TLeagueInfoList* localList, TLeagueInfoList* list);

// Flips a node's check and brings its children and parents in line.
void ToggleLeagueNode(QTreeWidgetItem* node);

// Checks the leagues the update settings follow (with `onlyNewOrNewer`, only
// those not present here).
void MarkFollowedLeagues(bool onlyNewOrNewer, QProgressBar* progressBar, QTreeWidget* tree,
                         const TLeagueInfoList& list, const TCfgUpdate& cfgUpdate);
