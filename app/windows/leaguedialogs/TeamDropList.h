#pragma once

#include <QListWidget>

#include <functional>

// A list of teams that takes rows dragged from the lists of its own dialog;
// what a drop does is the dialog's business.
class TTeamDropList : public QListWidget {
public:
    using DropHandler = std::function<void(QListWidget& source)>;

    explicit TTeamDropList(QWidget* parent);
    void SetDropHandler(DropHandler handler) { dropHandler_ = std::move(handler); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The list a drag comes from when it is one of the dialog's; else null.
    TTeamDropList* SourceOf(const QDropEvent& event) const;

    DropHandler dropHandler_;
};
