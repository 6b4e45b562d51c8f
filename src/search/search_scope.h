// Pieces that the full search and the quick search share inside the window.
#pragma once

#include "search_state.h"

#include <QApplication>
#include <QTreeWidgetItem>
#include <vector>

// Change events of the tree do not refresh the panel while the tree is emptied or filled.
class TreeBuilding {
public:
    explicit TreeBuilding(bool &flag) : flag(flag), before(flag) { flag = true; }
    ~TreeBuilding() { flag = before; }
    TreeBuilding(const TreeBuilding &) = delete;
    TreeBuilding &operator=(const TreeBuilding &) = delete;

private:
    bool &flag;
    bool before;
};

inline void expandWithDescendants(QTreeWidgetItem *item)
{
    std::vector<QTreeWidgetItem *> open{item};
    while (!open.empty()) {
        QTreeWidgetItem *node = open.back();
        open.pop_back();
        node->setExpanded(true);
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->childCount() > 0)
                open.push_back(node->child(i));
        }
    }
}

// Marks a search as running for its whole length. However the search ends (finished,
// cancelled or by an error), the hourglass does not outlive it.
class RunningSearch {
public:
    RunningSearch(SearchState &state, SearchState::Kind kind) : state(state)
    {
        state.running = kind;
        state.closing = false;
        state.slice.start();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        state.busy = true;
    }
    ~RunningSearch()
    {
        state.running = SearchState::Kind::None;
        setIdle(state);
    }
    static void setIdle(SearchState &state)
    {
        if (state.busy)
            QApplication::restoreOverrideCursor();
        state.busy = false;
    }
    RunningSearch(const RunningSearch &) = delete;
    RunningSearch &operator=(const RunningSearch &) = delete;

private:
    SearchState &state;
};

