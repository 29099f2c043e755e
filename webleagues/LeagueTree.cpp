/*
 * Builds and updates the three-level league tree. BuildLeagueTree adds season, country and league
 * nodes for a sorted list, each node carrying its record's address and a picture index, and links
 * each record back through Node. ToggleLeagueNode spreads a check down with setBranch and up with
 * recompute, and MarkFollowedLeagues toggles the leagues the update settings follow. Check states
 * live in Qt's check-state role and are read back through NodeState.
 */
#include "LeagueTree.h"

#include "CfgUpdate.h"
#include "CodePage.h"
#include "LeaguesLibrary.h"
#include "ResourcePicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QProgressBar>
#include <QTreeWidget>
#include <vector>

namespace leaguetree {

namespace {

constexpr int recordRole = Qt::UserRole;
constexpr int pictureRole = Qt::UserRole + 1;
constexpr int pictureCount = 9;
constexpr int pictureSize = 16;
constexpr const char* levelsResource = "LEVELS";

// The node pictures, cut from the library's "LEVELS" strip once; empty
// icons when the strip cannot be read.
const std::vector<QIcon>& pictures() {
    // Built on the first call only and kept for the process; setPicture indexes it by the Picture
    // values.
    static const std::vector<QIcon> icons = [] {
        std::vector<QIcon> result;
        for (const QImage& picture : loadTransparentStrip(
                 QString::fromLatin1(ownLibrary), levelsResource, pictureCount, pictureSize))
            result.emplace_back(QPixmap::fromImage(picture));
        return result;
    }();
    return icons;
}

Qt::CheckState checkStateOf(int state) {
    return state == checked         ? Qt::Checked
           : state == partlyChecked ? Qt::PartiallyChecked
                                    : Qt::Unchecked;
}

void setState(QTreeWidgetItem* node, int state) {
    node->setData(0, Qt::CheckStateRole, checkStateOf(state));
}

void setPicture(QTreeWidgetItem* node, int picture) {
    node->setData(0, pictureRole, picture);
    node->setIcon(0, pictures()[picture]);
}

// State of a parent from its children: unchecked when none is `counted`,
// checked when all are checked, partly checked otherwise.
void recompute(QTreeWidgetItem* parent, bool countPartly) {
    if (!parent)
        return;
    // Example: a country with three leagues, one checked, gives marked 1 and full 1 of 3, so
    // partly checked; a season with one partly checked and one unchecked country is partly checked
    // only when countPartly is set, else unchecked.
    int marked = 0;
    int full = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const int state = NodeState(parent->child(i));
        full += state == checked;
        marked += state == checked || (countPartly && state == partlyChecked);
    }
    setState(parent, marked == 0                    ? unchecked
                     : full == parent->childCount() ? checked
                                                    : partlyChecked);
}

void setBranch(QTreeWidgetItem* node, int state) {
    setState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        setBranch(node->child(i), state);
}

int levelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        ++level;
    return level;
}

QTreeWidgetItem* newNode(const QString& text, TRecordLeagueInfo* record) {
    auto* node = new QTreeWidgetItem(QStringList{text});
    // Without Qt::ItemIsUserCheckable Qt does not flip the check on a click; here checks change
    // through setState.
    node->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The record's address is stored as an integer so that NodeRecord can cast it back; the record
    // must outlive the node.
    node->setData(0, recordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
    setState(node, unchecked);
    return node;
}

} // namespace

int NodeState(const QTreeWidgetItem* node) {
    switch (node->data(0, Qt::CheckStateRole).toInt()) {
    case Qt::Checked:
        return checked;
    case Qt::PartiallyChecked:
        return partlyChecked;
    default:
        return unchecked;
    }
}

int NodePicture(const QTreeWidgetItem* node) {
    const QVariant picture = node->data(0, pictureRole);
    // -1 for a node that never got a picture, as when neither compareWithLocal nor markAllPresent
    // is set.
    return picture.isValid() ? picture.toInt() : -1;
}

TRecordLeagueInfo* NodeRecord(const QTreeWidgetItem* node) {
    return reinterpret_cast<TRecordLeagueInfo*>(node->data(0, recordRole).value<quintptr>());
}

} // namespace leaguetree

using namespace leaguetree;

bool BuildLeagueTree(QTreeWidget* tree, QWidget* panel, QProgressBar* progressBar,
                     bool hidePanelAfter, bool markAllPresent, bool compareWithLocal,
                     const TLeagueInfoList* localList, TLeagueInfoList* list) {
    // A reference, so each pass sees the flag as the Cancel button sets it during processEvents.
    const bool& cancelled = leaguesLibrary().cancelRequested;
    tree->clear();
    tree->setToolTip(QString());
    if (!list || list->empty())
        return !cancelled;
    // Painting stays off until the loop ends; processEvents still runs each pass so Cancel can be
    // clicked.
    tree->setUpdatesEnabled(false);
    if (progressBar)
        progressBar->setRange(0, int(list->size()));
    if (panel)
        panel->raise();
    QString previousSeason;
    QString previousCountry;
    QTreeWidgetItem* seasonNode = nullptr;
    QTreeWidgetItem* countryNode = nullptr;
    bool seasonHolds = false;
    bool countryHolds = false;
    int done = 0;
    for (const auto& record : *list) {
        if (cancelled)
            break;
        // Local records are matched by base name, with blanks or underscores; a list is not
        // compared with itself.
        const TRecordLeagueInfo* local =
            compareWithLocal && localList && localList != list
                ? FindLeagueInfoByBaseName(record->BaseName, *localList)
                : nullptr;
        const QString season =
            QString::number(record->YearBegin) + '/' + QString::number(record->YearEnd);
        // The list is sorted by season, so a new season node starts whenever the season text
        // changes, and it always gets a fresh country node even when the caption repeats.
        if (season != previousSeason || !seasonNode) {
            seasonNode = newNode(season, record.get());
            tree->addTopLevelItem(seasonNode);
            countryNode = newNode(record->CountryCaption, record.get());
            seasonNode->addChild(countryNode);
            seasonHolds = countryHolds = false;
        } else if (record->CountryCaption != previousCountry) {
            countryNode = newNode(record->CountryCaption, record.get());
            // Countries and leagues arrive in descending order; inserting each at row 0 shows them
            // ascending, while seasons appended at the end stay newest first.
            seasonNode->insertChild(0, countryNode);
            countryHolds = false;
        }
        previousSeason = season;
        previousCountry = record->CountryCaption;
        QTreeWidgetItem* leagueNode = newNode(platform::fromAnsi(record->League), record.get());
        countryNode->insertChild(0, leagueNode);
        record->Node = leagueNode;

        // seasonHolds and countryHolds tell whether a node already holds a league. A new mark
        // replaces only the first league's picture or a plain one, a newer league overrides any
        // picture, and a present league sets the plain picture only when it is first.
        if (compareWithLocal && !local) {
            setPicture(leagueNode, leagueMissing);
            // Example: leagues missing, newer, missing under one country give countryWithNew, then
            // countryWithNewer, which the third keeps.
            if (!countryHolds || NodePicture(countryNode) == country)
                setPicture(countryNode, countryWithNew);
            if (!seasonHolds || NodePicture(seasonNode) == leaguetree::season)
                setPicture(seasonNode, seasonWithNew);
        } else if (compareWithLocal && record->Date > local->Date) {
            setPicture(leagueNode, leagueNewer);
            setPicture(countryNode, countryWithNewer);
            setPicture(seasonNode, seasonWithNewer);
        } else if (compareWithLocal) {
            setPicture(leagueNode, leaguePresent);
            if (!countryHolds)
                setPicture(countryNode, country);
            if (!seasonHolds)
                setPicture(seasonNode, leaguetree::season);
        } else if (markAllPresent) {
            setPicture(seasonNode, leaguetree::season);
            setPicture(countryNode, country);
            setPicture(leagueNode, leaguePresent);
        }
        seasonHolds = countryHolds = true;
        if (progressBar)
            progressBar->setValue(++done);
        QCoreApplication::processEvents();
    }
    tree->setUpdatesEnabled(true);
    if (hidePanelAfter && panel)
        panel->lower();
    return !cancelled;
}

void ToggleLeagueNode(QTreeWidgetItem* node) {
    if (!node)
        return;
    // A league flips alone and its country and season are recomputed; a season or country flips
    // its whole branch. A partly checked node counts as not checked, so a click checks all of it.
    const int level = levelOf(node);
    const bool wasChecked = NodeState(node) == checked;
    if (level == 2) {
        setState(node, wasChecked ? unchecked : checked);
        recompute(node->parent(), false);
        // Leagues are never partly checked, so the country counts only full checks; the season
        // also counts partly checked countries.
        recompute(node->parent()->parent(), true);
    } else {
        setBranch(node, wasChecked ? unchecked : checked);
        if (level == 1)
            recompute(node->parent(), true);
    }
}

void MarkFollowedLeagues(bool onlyNewOrNewer, QProgressBar* progressBar, QTreeWidget* tree,
                         const TLeagueInfoList& list, const TCfgUpdate& cfgUpdate) {
    tree->setUpdatesEnabled(false);
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes.push_back(*it);
    if (progressBar)
        progressBar->setRange(0, int(nodes.size()));
    const int followedCount = cfgUpdate.GetLeagueCount();
    std::vector<TCfgUpdate::League> followed;
    for (int i = 1; i <= followedCount; ++i)
        followed.push_back(cfgUpdate.GetLeague(i));
    int done = 0;
    for (QTreeWidgetItem* node : nodes) {
        // With onlyNewOrNewer, leagues already present here are skipped; the others are compared
        // field by field, the author with its two parts possibly swapped.
        if (levelOf(node) == 2 && !(onlyNewOrNewer && NodePicture(node) == leaguePresent)) {
            if (const TRecordLeagueInfo* record = FindLeagueInfoByNode(node, list))
                for (const TCfgUpdate::League& league : followed)
                    if (league.yearBegin == record->YearBegin &&
                        league.yearEnd == record->YearEnd && league.country == record->Country &&
                        league.league == record->League &&
                        SameAuthorName(record->AuthorName, league.authorName))
                        ToggleLeagueNode(node);
        }
        if (progressBar)
            progressBar->setValue(++done);
        QCoreApplication::processEvents();
    }
    tree->setUpdatesEnabled(true);
}
