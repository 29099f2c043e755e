/*
 * Sets up a one-column tree without a header and hooks a TStateTree whose callback spreads a check
 * with ToggleLeagueNode and then calls onToggle_, if set; league nodes are those with a
 * grandparent.
 */
#include "LeagueTreeWidget.h"

#include "LeagueTree.h"
#include "StateTree.h"

namespace {

constexpr int treeIndent = 19;

} // namespace

TLeagueTreeWidget::TLeagueTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setIndentation(treeIndent);
    setColumnCount(1);
    new TStateTree(
        this, leaguetree::ownLibrary,
        [this](QTreeWidgetItem* node) {
            ToggleLeagueNode(node);
            if (onToggle_)
                onToggle_();
        },
        false);
}

QList<QTreeWidgetItem*> TLeagueTreeWidget::LeagueNodes() const {
    QList<QTreeWidgetItem*> nodes;
    // The iterator needs a non-const tree, hence the const_cast.
    for (QTreeWidgetItemIterator it(const_cast<TLeagueTreeWidget*>(this)); *it; ++it)
        if ((*it)->parent() && (*it)->parent()->parent())
            nodes.append(*it);
    return nodes;
}

int TLeagueTreeWidget::CheckedLeagueCount() const {
    int count = 0;
    for (const QTreeWidgetItem* node : LeagueNodes())
        count += leaguetree::NodeState(node) != leaguetree::unchecked;
    return count;
}
