#include "LeagueTreeWidget.h"

#include "LeagueTree.h"

#include <QMouseEvent>

namespace {

constexpr int treeIndent = 19;

} // namespace

TLeagueTreeWidget::TLeagueTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setIndentation(treeIndent);
    setColumnCount(1);
}

QList<QTreeWidgetItem*> TLeagueTreeWidget::LeagueNodes() const {
    QList<QTreeWidgetItem*> nodes;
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

void TLeagueTreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    int flags = 0;
    QTreeWidgetItem* node = nullptr;
    const QPoint at = event->position().toPoint();
    HitTestLeagueTree(this, at.x(), at.y(), flags, node);
    if (!node || flags != leaguetree::onStateIcon)
        return;
    ToggleLeagueNode(node);
    if (onToggle_)
        onToggle_();
}
