#include "winning_keys.h"

#include <cmath>
#include <map>
#include <queue>
#include <tuple>
#include <vector>

#include "headless_game.h"

namespace zk::test {

namespace {

constexpr int kHeadings = 8;
// Jumps are tried at the start of a walk and after every step of it.
constexpr int kWalkStepMs = 150;
constexpr int kWalkSteps = 6;
// A jump or a fall that has not ended by then never ends.
constexpr int kLongestFlightMs = 10000;
// Places closer than this at one height count as one.
constexpr float kCell = 100;
// Moments of a walk closer than this, at one height and heading, count as
// one: what is played from the one is not played again from the other. A
// walking frame moves Zeffik 5 to 16.5 units, so this tells apart the
// frames of one walk.
constexpr float kMomentCell = 4;
// From the ground farther than this from every block, no block is in reach.
constexpr float kGroundReach = 1000;

// Where Zeffik stands, rounded to one of the cells above; the last number is
// his heading in whole degrees (0 for a place, which every heading is played
// from).
using Cell = std::tuple<long, long, long, long>;

struct Place {
    HeadlessGame::Snapshot snapshot;
    float height;
    std::string keys;
    int order;
    int jumps;
};

// Which place to play from next: with fewestJumpsFirst, the one reached with
// the fewest jumps; then higher places: the win block is reached by climbing;
// then the earliest found.
struct Later {
    bool fewestJumpsFirst;
    bool operator()(const Place& a, const Place& b) const {
        if (fewestJumpsFirst && a.jumps != b.jumps) return a.jumps > b.jumps;
        return std::tie(a.height, b.order) < std::tie(b.height, a.order);
    }
};

class Search {
public:
    Search(const std::filesystem::path& level, int frameMs, const SearchLimits& limits)
        : game_(level),
          frameMs_(frameMs),
          limits_(limits),
          startHeading_(game_.heading()),
          places_(Later{limits.fewestJumpsFirst && limits.jumps != INT_MAX}) {}

    WinSearch run() {
        keep({}, 0);
        while (!places_.empty() && result_.places < limits_.places && !result_.keys) {
            const Place place = places_.top();
            places_.pop();
            // Reached again since, with fewer jumps: that play is the one to
            // go on from.
            if (place.jumps > seenPlaces_.at(placeCell(place.snapshot))) continue;
            ++result_.places;
            playFrom(place);
        }
        result_.exhausted = places_.empty();
        return result_;
    }

private:
    void playFrom(const Place& place) {
        jumps_ = place.jumps;
        const int headings = limits_.turns ? kHeadings : 1;
        for (int k = 0; k < headings && !result_.keys; ++k) {
            game_.restore(place.snapshot);
            std::string keys = place.keys + turnTo(k * 360 / kHeadings);
            int walkedMs = 0;
            for (int step = 0;; ++step) {
                const HeadlessGame::Snapshot here = game_.save();
                // The rest of this walk was played already from this moment,
                // with no more jumps than now.
                if (!firstTime(seenMoments_, momentCell(here), jumps_)) break;
                const std::string walkKeys = walkedMs ? keys + ", Up for " + std::to_string(walkedMs) + " ms" : keys;
                if (jumps_ < limits_.jumps && (limits_.edgeTakeOffs || !nearAnEdge(here))) {
                    jumpFrom(here, walkKeys + ", Space");
                    if (result_.keys) return;
                }
                game_.restore(here);
                if (step == kWalkSteps) {
                    keep(walkKeys, jumps_);
                    break;
                }
                // Up stays held from one step to the next: no frame sees it
                // released. The walk ends early when Zeffik walks off into a
                // fall.
                game_.press(vbKeyUp);
                HeadlessGame::Snapshot lastOnFoot = here;
                do {
                    lastOnFoot = game_.save();
                    game_.frame(frameMs_);
                    walkedMs += frameMs_;
                } while (walkedMs < (step + 1) * kWalkStepMs && isWalking());
                game_.release(vbKeyUp);
                if (!isWalking()) {
                    // As a player does, also jump from the very edge: from
                    // the last frame before the drop.
                    const HeadlessGame::Snapshot dropping = game_.save();
                    if (jumps_ < limits_.jumps && limits_.edgeTakeOffs &&
                        firstTime(seenMoments_, momentCell(lastOnFoot), jumps_)) {
                        jumpFrom(lastOnFoot, keys + ", Up for " + std::to_string(walkedMs - frameMs_) + " ms, Space");
                        if (result_.keys) return;
                    }
                    game_.restore(dropping);
                    finish(keys + ", Up for " + std::to_string(walkedMs) + " ms", jumps_);
                    break;
                }
            }
        }
    }

    // Holds Left or Right until the heading, from the start heading, is the
    // nearest to degrees that whole frames give.
    std::string turnTo(int degrees) {
        const double diff = std::remainder(startHeading_ + degrees * M_PI / 180 - game_.heading(), 2 * M_PI);
        const double perFrame = double(game_.record().turnrate) * frameMs_;
        const long frames = std::lround(std::abs(diff) / perFrame);
        if (frames == 0) return "";
        const int16_t key = diff > 0 ? vbKeyRight : vbKeyLeft;
        game_.press(key);
        for (long i = 0; i < frames; ++i) game_.frame(frameMs_);
        game_.release(key);
        return std::string(diff > 0 ? ", Right" : ", Left") + " to " + std::to_string(degrees) + " degrees";
    }

    void jumpFrom(const HeadlessGame::Snapshot& here, const std::string& keys) {
        game_.restore(here);
        game_.press(vbKeySpace);
        game_.frame(frameMs_);
        game_.release(vbKeySpace);
        finish(keys, jumps_ + 1);
    }

    // Whether walking on from here straight ahead drops Zeffik soon.
    bool nearAnEdge(const HeadlessGame::Snapshot& here) {
        game_.restore(here);
        const float height = game_.position().y;
        game_.press(vbKeyUp);
        for (int t = 0; t < kEdgeMs && isWalking(); t += frameMs_) game_.frame(frameMs_);
        const bool dropped = !isWalking() || game_.position().y < height;
        game_.restore(here);
        return dropped;
    }

    // Plays on until Zeffik lands. Where he lands is where he stands once
    // the landing is over: the landing moves him no more. A landing that
    // shows the outcome, or on a place already reached with no more jumps,
    // ends the try there; on a new place it is played out and the place
    // kept.
    void finish(const std::string& keys, int jumps) {
        int t = 0;
        for (; t < kLongestFlightMs && !isWalking() && !isLanding(); t += frameMs_) game_.frame(frameMs_);
        if (game_.lost()) {
            ++result_.losses;
            return;
        }
        if (game_.won()) {
            result_.keys = keys.substr(keys.starts_with(", ") ? 2 : 0);
            return;
        }
        if (!isWalking() && !isLanding()) return;
        if (isNew(placeCell(game_.save()), jumps)) {
            for (; t < kLongestFlightMs && !isWalking(); t += frameMs_) game_.frame(frameMs_);
            if (isWalking()) keep(keys, jumps);
        }
    }

    void keep(const std::string& keys, int jumps) {
        const HeadlessGame::Snapshot here = game_.save();
        const D3DVECTOR p = game_.position();
        if (!firstTime(seenPlaces_, placeCell(here), jumps)) return;
        if (p.y == 0 && !nearABlock(p)) return;
        places_.push({here, p.y, keys, order_++, jumps});
    }

    // Under a limit on jumps, a cell reached again with fewer jumps than
    // before is new: more of the play may follow from it.
    bool isNew(const Cell& cell, int jumps) const {
        const auto seen = seenPlaces_.find(cell);
        return seen == seenPlaces_.end() || (limits_.jumps != INT_MAX && jumps < seen->second);
    }
    bool firstTime(std::map<Cell, int>& seen, const Cell& cell, int jumps) const {
        const auto [at, added] = seen.emplace(cell, jumps);
        if (added) return true;
        if (limits_.jumps == INT_MAX || jumps >= at->second) return false;
        at->second = jumps;
        return true;
    }

    static Cell placeCell(const HeadlessGame::Snapshot& s) {
        const glm::vec4& p = s.player[3];
        return {std::lround(p.x / kCell), std::lround(p.y), std::lround(p.z / kCell), 0};
    }
    static Cell momentCell(const HeadlessGame::Snapshot& s) {
        const glm::vec4& p = s.player[3];
        const double heading = std::atan2(s.player[2].x, s.player[2].z) * 180 / M_PI;
        return {std::lround(p.x / kMomentCell), std::lround(p.y), std::lround(p.z / kMomentCell), std::lround(heading)};
    }

    bool nearABlock(const D3DVECTOR& p) const {
        const frmZeffik& f = game_.record();
        for (int i = 0; i < f.blockcount; ++i)
            if (std::hypot(f.blockx[i] - p.x, f.blockz[i] - p.z) <= kGroundReach) return true;
        return false;
    }

    bool isWalking() const { return game_.record().playerstate == walking; }
    bool isLanding() const { return game_.record().playerstate == landing; }

    HeadlessGame game_;
    const int frameMs_;
    const SearchLimits limits_;
    const double startHeading_;
    // Jumps made by the play being tried, up to the place it plays from.
    int jumps_ = 0;
    std::priority_queue<Place, std::vector<Place>, Later> places_;
    // The places and the moments of walks reached so far, each with the
    // fewest jumps it was reached with.
    std::map<Cell, int> seenPlaces_;
    std::map<Cell, int> seenMoments_;
    int order_ = 0;
    WinSearch result_;
};

}  // namespace

WinSearch searchForAWin(const std::filesystem::path& level, int frameMs, const SearchLimits& limits) {
    return Search(level, frameMs, limits).run();
}

}  // namespace zk::test
