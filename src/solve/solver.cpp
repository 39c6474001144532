#include "solve/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <tuple>

#include "game/blockbox.h"
#include "game/frmZeffik.h"
#include "platform/keys/keys.h"
#include "platform/window/translation.h"
#include "solve/headless_play.h"
#include "solve/reach_graph.h"

namespace zk {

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

Cell placeCell(const ZeffikMotion& s) {
    const glm::vec4& p = s.player[3];
    return {std::lround(p.x / kCell), std::lround(p.y), std::lround(p.z / kCell), 0};
}

Cell momentCell(const ZeffikMotion& s) {
    const glm::vec4& p = s.player[3];
    const double heading = std::atan2(s.player[2].x, s.player[2].z) * 180 / M_PI;
    return {std::lround(p.x / kMomentCell), std::lround(p.y), std::lround(p.z / kMomentCell), std::lround(heading)};
}

StandingPlace standingAt(const D3DVECTOR& p) {
    // The grid cell whose block's footprint centre is nearest, and the
    // height level whose top he stands on (a block of level h has its top
    // at h * kGridStep + kGridStep).
    return {p, int(std::lround(p.x / kGridStep)), int(std::lround(p.z / kGridStep)),
            int(std::lround(p.y / kGridStep)) - 1};
}

// The play that reached a place: its keys frame by frame, in words, and where
// each of its moves ended.
struct Way {
    std::vector<HeldKey> play;
    std::string keys;
    std::vector<StandingPlace> landings;

    void hold(int16_t key, int frames) {
        if (frames <= 0) return;
        if (!play.empty() && play.back().key == key)
            play.back().frames += frames;
        else
            play.push_back({key, frames});
    }
    void say(const std::string& words) { keys += keys.empty() ? words : ", " + words; }
};

struct Place {
    ZeffikMotion snapshot;
    float height;
    Way way;
    int order;
    int jumps;
    int node;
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

// What one state was reached with first: the fewest jumps, and its node.
struct Seen {
    int jumps;
    int node;
};

class Search;

// One thread's play: a game of its own, trying what a player does from the
// places the search hands it.
class Player {
public:
    Player(Search& search, std::unique_ptr<HeadlessPlay> game);
    void playFrom(const Place& place);
    // The level's start, kept as the first place.
    void keepStart();

private:
    void turnTo(int degrees, Way& way);
    void jumpFrom(const ZeffikMotion& here, Way way, int from);
    bool nearAnEdge(const ZeffikMotion& here);
    void finish(Way way, int jumps, int from);
    void keep(Way way, int jumps, int from);
    bool nearABlock(const D3DVECTOR& p) const;
    void walked(Way& way, int walkedMs) const;

    bool isWalking() const { return game_->record().playerstate == walking; }
    bool isLanding() const { return game_->record().playerstate == landing; }

    Search& search_;
    std::unique_ptr<HeadlessPlay> game_;
    const double startHeading_;
    // Jumps made by the play being tried, up to the place it plays from.
    int jumps_ = 0;
};

// What the threads share: the places still to play from, every state reached
// and the graph of what leads where. Every member is read and written under
// mutex_.
class Search {
public:
    explicit Search(const SolveOptions& options)
        : options_(options), places_(Later{options.fewestJumpsFirst && options.kinds.jumps != INT_MAX}) {}

    const SolveOptions& options() const { return options_; }

    Solution run(std::unique_ptr<HeadlessPlay> first, const std::function<std::unique_ptr<HeadlessPlay>()>& make) {
        started_ = std::chrono::steady_clock::now();
        Player(*this, std::move(first)).keepStart();
        const int threads = std::max(1, options_.threads);
        std::vector<std::thread> others;
        std::exception_ptr fault;
        std::mutex faultMutex;
        const auto work = [&](std::unique_ptr<HeadlessPlay> game) {
            try {
                if (!game) game = make();
                Player player(*this, std::move(game));
                while (const std::optional<Place> place = next()) {
                    player.playFrom(*place);
                    done();
                }
            } catch (...) {
                const std::lock_guard lock(faultMutex);
                if (!fault) fault = std::current_exception();
                stop();
            }
        };
        for (int i = 1; i < threads; ++i) others.emplace_back(work, nullptr);
        work(make());
        for (std::thread& t : others) t.join();
        if (fault) std::rethrow_exception(fault);
        return result();
    }

    // Whether the search is over for every thread: a win that ends it, a
    // limit, a fault or the caller's cancel.
    bool stopping() const {
        return stopped_.load(std::memory_order_relaxed) ||
               (options_.cancel && options_.cancel->load(std::memory_order_relaxed));
    }

    // A state reached with jumps: whether it is new (or, under a limit on
    // jumps, reached with fewer jumps than before), and its node, linked
    // from the node it was reached from.
    std::pair<bool, int> reached(bool place, const Cell& cell, int jumps, int from, const StandingPlace& at = {}) {
        const std::lock_guard lock(mutex_);
        auto& seen = place ? seenPlaces_ : seenMoments_;
        const auto [it, added] = seen.emplace(cell, Seen{jumps, -1});
        bool fresh = added;
        if (added) {
            it->second.node = graph_.add(place, at);
        } else if (options_.kinds.jumps != INT_MAX && jumps < it->second.jumps) {
            it->second.jumps = jumps;
            fresh = true;
        }
        if (from >= 0) graph_.link(from, it->second.node);
        return {fresh, it->second.node};
    }
    // Whether a place was reached already with no more jumps; its node,
    // linked from from, when it was.
    std::optional<int> reachedBefore(const Cell& cell, int jumps, int from) {
        const std::lock_guard lock(mutex_);
        const auto seen = seenPlaces_.find(cell);
        if (seen == seenPlaces_.end() || (options_.kinds.jumps != INT_MAX && jumps < seen->second.jumps))
            return std::nullopt;
        graph_.link(from, seen->second.node);
        return seen->second.node;
    }
    void offstage(int node) {
        const std::lock_guard lock(mutex_);
        graph_.leaveout(node);
    }
    void sunk(int node) {
        const std::lock_guard lock(mutex_);
        graph_.marksunk(node);
    }
    void push(Place place) {
        const std::lock_guard lock(mutex_);
        place.order = order_++;
        places_.push(std::move(place));
        wake_.notify_one();
    }
    void lost() {
        const std::lock_guard lock(mutex_);
        ++losses_;
    }
    void won(const Way& way, int from) {
        const std::lock_guard lock(mutex_);
        graph_.link(from, ReachGraph::kWin);
        if (!win_) win_ = way;
        if (!options_.findTraps) stopped_ = true;
        wake_.notify_all();
    }

private:
    // The next place to play from, or nothing once the search is over.
    std::optional<Place> next() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (stopping()) return std::nullopt;
            // Nothing to play from, and nobody playing who could find more.
            if (places_.empty() && busy_ == 0) {
                wake_.notify_all();
                return std::nullopt;
            }
            if (playedFrom_ >= options_.places ||
                (options_.time.count() > 0 && std::chrono::steady_clock::now() - started_ >= options_.time)) {
                stopped_ = true;
                wake_.notify_all();
                return std::nullopt;
            }
            if (!places_.empty()) {
                Place place = places_.top();
                places_.pop();
                // Reached again since, with fewer jumps: that play is the
                // one to go on from.
                if (place.jumps > seenPlaces_.at(placeCell(place.snapshot)).jumps) continue;
                ++playedFrom_;
                ++busy_;
                return place;
            }
            wake_.wait(lock);
        }
    }
    void done() {
        const std::lock_guard lock(mutex_);
        --busy_;
        wake_.notify_all();
    }
    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        wake_.notify_all();
    }

    Solution result() {
        const std::lock_guard lock(mutex_);
        Solution s;
        s.places = playedFrom_;
        s.losses = losses_;
        s.exhausted = places_.empty() && !(stopped_ && !win_) && !cancelled();
        if (win_) {
            s.verdict = Verdict::won;
            s.play = win_->play;
            s.keys = win_->keys;
            s.landings = win_->landings;
            s.moves = int(win_->landings.size());
        } else {
            s.verdict = s.exhausted ? Verdict::cannotwin : Verdict::undecided;
        }
        if (win_ && s.exhausted && options_.findTraps && options_.kinds.jumps == INT_MAX) s.traps = graph_.traps();
        s.sunk = graph_.sunk();
        return s;
    }
    bool cancelled() const { return options_.cancel && options_.cancel->load(); }

    const SolveOptions options_;
    std::chrono::steady_clock::time_point started_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> stopped_ = false;
    std::priority_queue<Place, std::vector<Place>, Later> places_;
    // The places and the moments of walks reached so far, each with the
    // fewest jumps it was reached with.
    std::map<Cell, Seen> seenPlaces_;
    std::map<Cell, Seen> seenMoments_;
    ReachGraph graph_;
    int order_ = 0;
    int playedFrom_ = 0;
    int busy_ = 0;
    int losses_ = 0;
    std::optional<Way> win_;
};

Player::Player(Search& search, std::unique_ptr<HeadlessPlay> game)
    : search_(search), game_(std::move(game)), startHeading_(game_->heading()) {}

void Player::keepStart() { keep({}, 0, -1); }

void Player::walked(Way& way, int walkedMs) const {
    const int frameMs = search_.options().frameMs;
    way.hold(vbKeyUp, walkedMs / frameMs);
    if (walkedMs) way.say("Up for " + std::to_string(walkedMs) + " ms");
}

void Player::playFrom(const Place& place) {
    const SolveOptions& options = search_.options();
    const PlayKinds& kinds = options.kinds;
    const int frameMs = options.frameMs;
    jumps_ = place.jumps;
    const int headings = kinds.turns ? kHeadings : 1;
    for (int k = 0; k < headings && !search_.stopping(); ++k) {
        game_->restore(place.snapshot);
        Way turned = place.way;
        turnTo(k * 360 / kHeadings, turned);
        int walkedMs = 0;
        int from = place.node;
        for (int step = 0;; ++step) {
            const ZeffikMotion here = game_->save();
            // The rest of this walk was played already from this moment,
            // with no more jumps than now.
            const auto [fresh, moment] = search_.reached(false, momentCell(here), jumps_, from);
            if (!fresh) break;
            from = moment;
            Way walking = turned;
            walked(walking, walkedMs);
            if (jumps_ < kinds.jumps && (kinds.edgeTakeOffs || !nearAnEdge(here))) {
                jumpFrom(here, walking, moment);
                if (search_.stopping()) return;
            }
            game_->restore(here);
            if (step == kWalkSteps) {
                keep(walking, jumps_, moment);
                break;
            }
            // Up stays held from one step to the next: no frame sees it
            // released. The walk ends early when Zeffik walks off into a
            // fall.
            game_->press(vbKeyUp);
            ZeffikMotion lastOnFoot = here;
            do {
                lastOnFoot = game_->save();
                game_->frame(frameMs);
                walkedMs += frameMs;
            } while (walkedMs < (step + 1) * kWalkStepMs && isWalking());
            game_->release(vbKeyUp);
            if (!isWalking()) {
                // As a player does, also jump from the very edge: from the
                // last frame before the drop.
                const ZeffikMotion dropping = game_->save();
                if (jumps_ < kinds.jumps && kinds.edgeTakeOffs) {
                    const auto [freshEdge, edge] = search_.reached(false, momentCell(lastOnFoot), jumps_, moment);
                    if (freshEdge) {
                        Way toEdge = turned;
                        walked(toEdge, walkedMs - frameMs);
                        jumpFrom(lastOnFoot, toEdge, edge);
                        if (search_.stopping()) return;
                    }
                }
                game_->restore(dropping);
                Way walkedOff = turned;
                walked(walkedOff, walkedMs);
                finish(walkedOff, jumps_, moment);
                break;
            }
        }
    }
}

// Holds Left or Right until the heading, from the start heading, is the
// nearest to degrees that whole frames give.
void Player::turnTo(int degrees, Way& way) {
    const int frameMs = search_.options().frameMs;
    const double diff = std::remainder(startHeading_ + degrees * M_PI / 180 - game_->heading(), 2 * M_PI);
    const double perFrame = double(game_->record().turnrate) * frameMs;
    const long frames = std::lround(std::abs(diff) / perFrame);
    if (frames == 0) return;
    const int16_t key = diff > 0 ? vbKeyRight : vbKeyLeft;
    game_->press(key);
    for (long i = 0; i < frames; ++i) game_->frame(frameMs);
    game_->release(key);
    way.hold(key, int(frames));
    way.say(std::string(diff > 0 ? "Right" : "Left") + " to " + std::to_string(degrees) + " degrees");
}

void Player::jumpFrom(const ZeffikMotion& here, Way way, int from) {
    game_->restore(here);
    game_->press(vbKeySpace);
    game_->frame(search_.options().frameMs);
    game_->release(vbKeySpace);
    way.hold(vbKeySpace, 1);
    way.say("Space");
    finish(std::move(way), jumps_ + 1, from);
}

// Whether walking on from here straight ahead drops Zeffik soon.
bool Player::nearAnEdge(const ZeffikMotion& here) {
    const int frameMs = search_.options().frameMs;
    game_->restore(here);
    const float height = game_->position().y;
    game_->press(vbKeyUp);
    for (int t = 0; t < kEdgeMs && isWalking(); t += frameMs) game_->frame(frameMs);
    const bool dropped = !isWalking() || game_->position().y < height;
    game_->restore(here);
    return dropped;
}

// Plays on until Zeffik lands. Where he lands is where he stands once the
// landing is over: the landing moves him no more. A landing that shows the
// outcome, or on a place already reached with no more jumps, ends the try
// there; on a new place it is played out and the place kept.
void Player::finish(Way way, int jumps, int from) {
    const int frameMs = search_.options().frameMs;
    int frames = 0;
    Outcome outcome = Outcome::none;
    while (frames * frameMs < kLongestFlightMs && !isWalking() && !isLanding() && outcome == Outcome::none) {
        outcome = game_->frame(frameMs).outcome;
        ++frames;
    }
    if (outcome == Outcome::lost) {
        search_.lost();
        return;
    }
    if (outcome == Outcome::won) {
        way.hold(0, frames);
        way.landings.push_back(standingAt(game_->position()));
        search_.won(way, from);
        return;
    }
    if (!isWalking() && !isLanding()) return;
    if (search_.reachedBefore(placeCell(game_->save()), jumps, from)) return;
    while (frames * frameMs < kLongestFlightMs && !isWalking()) {
        game_->frame(frameMs);
        ++frames;
    }
    if (!isWalking()) return;
    way.hold(0, frames);
    keep(std::move(way), jumps, from);
}

void Player::keep(Way way, int jumps, int from) {
    const ZeffikMotion here = game_->save();
    const D3DVECTOR p = game_->position();
    const StandingPlace at = standingAt(p);
    const auto [fresh, node] = search_.reached(true, placeCell(here), jumps, from, at);
    if (!fresh) return;
    // Out on the ground with no block in reach nothing more is played: a
    // player walks back, which the search does not try.
    if (p.y == 0 && !nearABlock(p)) {
        search_.offstage(node);
        return;
    }
    if (game_->sunk()) search_.sunk(node);
    if (from >= 0) way.landings.push_back(at);
    search_.push({here, p.y, std::move(way), 0, jumps, node});
}

bool Player::nearABlock(const D3DVECTOR& p) const {
    const frmZeffik& f = game_->record();
    for (int i = 0; i < f.blockcount; ++i)
        if (std::hypot(f.blockx[i] - p.x, f.blockz[i] - p.z) <= kGroundReach) return true;
    return false;
}

template <typename Level>
Solution solveLevel(const Level& level, const SolveOptions& options) {
    const auto make = [&] { return std::make_unique<HeadlessPlay>(level, options.gameFolder); };
    // The first game is loaded here, so that a level that does not load
    // raises its error to the caller.
    auto first = make();
    return Search(options).run(std::move(first), make);
}

}  // namespace

Solution solve(const std::filesystem::path& level, const SolveOptions& options) { return solveLevel(level, options); }

Solution solve(const std::vector<LevelRecord>& blocks, const SolveOptions& options) {
    return solveLevel(blocks, options);
}

std::string kindsofplay(const PlayKinds& kinds, const Toolkit& toolkit) {
    const auto words = [&toolkit](const char* text) { return toolkit.translate("solver", text); };
    std::string said = words(kinds.turns ? translatable("solver", "turning to eight headings")
                                         : translatable("solver", "heading straight on"));
    said += ", " + words(translatable("solver", "walking")) + ", " + words(translatable("solver", "stopping"));
    if (kinds.jumps == INT_MAX)
        said += ", " + words(translatable("solver", "jumping"));
    else if (kinds.jumps > 0)
        said +=
            ", " + withargument(words(translatable("solver", "jumping at most %1 times")), std::to_string(kinds.jumps));
    if (kinds.jumps > 0)
        said +=
            ", " + words(kinds.edgeTakeOffs ? translatable("solver", "from the very edge too")
                                            : translatable("solver", "but not from the last stretch before an edge"));
    return said;
}

std::string nowinwords(const PlayKinds& kinds, const Toolkit& toolkit) {
    return withargument(toolkit.translate("solver", "no play of the kinds tried wins (%1)"),
                        kindsofplay(kinds, toolkit));
}

}  // namespace zk
