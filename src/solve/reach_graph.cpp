/*
 * Records which nodes lead to which and finds the places from which the win cannot be reached. add
 * hands out the index that link, leaveout and marksunk take; traps and sunk then read what has
 * been recorded so far.
 */
#include "solve/reach_graph.h"

namespace zk {

int ReachGraph::add(bool place, const StandingPlace& at) {
    nodes_.push_back({place, false, false, at, {}});
    return int(nodes_.size()) - 1;
}

void ReachGraph::link(int from, int to) {
    std::vector<int>& next = nodes_.at(std::size_t(from)).next;
    // Only a repeat of the latest edge is dropped: 5, 5, 7, 5 is kept as 5, 7, 5. Such duplicates
    // do not change what traps finds.
    if (next.empty() || next.back() != to) next.push_back(to);
}

void ReachGraph::leaveout(int node) { nodes_.at(std::size_t(node)).leftout = true; }

void ReachGraph::marksunk(int node) { nodes_.at(std::size_t(node)).sunk = true; }

std::vector<StandingPlace> ReachGraph::traps() const {
    // Walked back from the win: every node with an edge into one that wins,
    // wins.
    std::vector<std::vector<int>> before(nodes_.size());
    for (std::size_t n = 0; n < nodes_.size(); ++n)
        for (int to : nodes_[n].next) before[std::size_t(to)].push_back(int(n));
    std::vector<bool> wins(nodes_.size(), false);
    std::vector<int> todo{kWin};
    wins[kWin] = true;
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        for (int from : before[std::size_t(n)])
            if (!wins[std::size_t(from)]) {
                wins[std::size_t(from)] = true;
                todo.push_back(from);
            }
    }
    std::vector<StandingPlace> traps;
    // A node left out is not reported, yet it still passes the win back to the nodes that lead to
    // it.
    for (std::size_t n = 0; n < nodes_.size(); ++n)
        if (nodes_[n].place && !nodes_[n].leftout && !wins[n]) traps.push_back(nodes_[n].at);
    return traps;
}

std::vector<StandingPlace> ReachGraph::sunk() const {
    std::vector<StandingPlace> sunk;
    for (const Node& node : nodes_)
        if (node.sunk) sunk.push_back(node.at);
    return sunk;
}

}  // namespace zk
