#pragma once
// What leads where in a search through play: a node for each state reached
// (a place where Zeffik stands, a moment of a walk), an edge for each play
// that goes from one to another, and one node for the win. The places from
// which no edge leads to the win, however many are followed, are the
// level's traps.

#include <cstdint>
#include <vector>

#include "solve/solver.h"

namespace zk {

class ReachGraph {
public:
    // The node of the win, there from the start.
    static constexpr int kWin = 0;

    // A new node; place tells a standing place (at, where) from a moment.
    int add(bool place, const StandingPlace& at);
    void link(int from, int to);
    // A place the search leaves out of play (out on the open ground): no
    // trap, whatever leads from it.
    void leaveout(int node);
    void marksunk(int node);

    // The places that reach no win, in the order they were found.
    std::vector<StandingPlace> traps() const;
    // The places where Zeffik stands sunk in a block, in the order found.
    std::vector<StandingPlace> sunk() const;

private:
    struct Node {
        bool place = false;
        bool leftout = false;
        bool sunk = false;
        StandingPlace at;
        std::vector<int> next;
    };
    std::vector<Node> nodes_{Node{}};
};

}  // namespace zk
