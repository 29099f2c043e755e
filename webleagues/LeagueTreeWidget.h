#pragma once

#include <functional>
#include <QTreeWidget>

// A league tree whose nodes the user checks by clicking their state
// picture: the check spreads through the tree (ToggleLeagueNode), then the
// tree tells its owner.
class TLeagueTreeWidget : public QTreeWidget {
public:
    explicit TLeagueTreeWidget(QWidget* parent);

    void setOnToggle(std::function<void()> onToggle) { onToggle_ = std::move(onToggle); }
    // League nodes (level 2) whose check is not "unchecked".
    int CheckedLeagueCount() const;
    // The league nodes in tree order.
    QList<QTreeWidgetItem*> LeagueNodes() const;

private:
    std::function<void()> onToggle_;
};
