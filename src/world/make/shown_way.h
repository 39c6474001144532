#pragma once
// V in play: the way to win shown. The solver looks for a winning play of
// the level on a thread of its own, so that no frame waits for it; then a
// second Zeffik, a bare game record of his own (solve/headless_play.h)
// stepped by the game's own rules with the winning keys fed in, plays it
// from the level's start, a frame of his for each frame the rules step, and
// the player's model is drawn once more, see-through, where he stands. V
// again hides him. Where no play of the kinds tried wins, or the search
// ends undecided, a caption says so. He is drawn only: nothing of him
// reaches the rules, the run's recording, the best times or the sound.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/frmZeffik.h"
#include "platform/runtime/errors.h"
#include "solve/headless_play.h"
#include "solve/solver.h"
#include "world/pass/game_context.h"

namespace zk {

// How see-through the second Zeffik is drawn (his opacity).
constexpr float kShownWayOpacity = 0.4f;

class ShownWay : public DrawnOnTop {
public:
    // Presses of V in game's window from here on are answered; the level is
    // the one game loads, played with the data files of gameFolder.
    ShownWay(const frmZeffik& game, std::filesystem::path gameFolder);
    // Cancels a search still running and waits for its thread.
    ~ShownWay() override;
    ShownWay(const ShownWay&) = delete;
    ShownWay& operator=(const ShownWay&) = delete;

    void update(frmZeffik& game, bool stepped) override;
    void restarted(frmZeffik& game) override;

    // Whether V has put the way on, and the second Zeffik, once the way is
    // found (nullptr before and where none wins).
    bool shown() const { return shown_; }
    const HeadlessPlay* second() const { return second_.get(); }
    // Whether the search is done (its outcome is taken at the next update).
    bool searched() const;
    // Whether he has played the way to its win since the level started.
    bool arrived() const { return arrived_; }

private:
    struct Found {
        Solution way;
        std::unique_ptr<HeadlessPlay> second;
        std::optional<RuntimeError> fault;
    };
    void search(const std::string& level);
    void take(frmZeffik& game);
    void stepsecond();
    void draw(frmZeffik& game) const;

    std::filesystem::path gameFolder_;
    uint32_t seen_;
    bool shown_ = false;
    // The frames the rules stepped since the level started (again), which
    // the second Zeffik keeps in step with.
    uint64_t frames_ = 0;

    mutable std::mutex mutex_;
    std::optional<Found> found_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;

    // Taken from the search once it is done.
    bool searched_ = false;
    Solution way_;
    std::unique_ptr<HeadlessPlay> second_;
    ZeffikMotion start_{};
    // Where in the way the second Zeffik is: its stretch, the frames of it
    // played, and the frames he played in all.
    std::size_t stretch_ = 0;
    int held_ = 0;
    uint64_t played_ = 0;
    bool arrived_ = false;
};

}  // namespace zk
