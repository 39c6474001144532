#pragma once
// G in play: the ghost of the player's best run on this level. The run kept
// with the level's best time (world/run/run_recorder.h) is played again by a
// second Zeffik, a bare game record of his own (solve/headless_play.h) fed
// the run's recorded keys and clock, a rules step of his for each step of
// the player's game, from the level's start or its restart; the player's
// model is drawn once more, see-through, where he stands. G again hides him,
// and whether he is shown is kept for the next game. He is drawn only:
// nothing of him reaches the rules, the run's recording, the best times or
// the sound.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/frmZeffik.h"
#include "platform/runtime/game_files.h"
#include "solve/headless_play.h"
#include "world/pass/game_context.h"
#include "world/run/run_file.h"

namespace zk {

class RunRecorder;

// How see-through the ghost is drawn (his opacity).
constexpr float kGhostOpacity = 0.3f;
// Whether the ghost is shown, kept between games.
inline constexpr const char* kKeptGhost = "ghost/shown";

class Ghost : public DrawnOnTop {
public:
    // Presses of G in game's window from here on are answered; the best run
    // is of the run recorder records, its level played with files' data.
    Ghost(const frmZeffik& game, GameFiles& files, const RunRecorder& recorder);

    void update(frmZeffik& game, bool stepped) override;
    void restarted(frmZeffik& game) override;

    bool shown() const { return shown_; }
    // The ghost once the best run is found (nullptr before and without one).
    const HeadlessPlay* ghost() const { return ghost_.get(); }
    // Whether he has played the best run to its win since the level started.
    bool arrived() const { return arrived_; }

private:
    // The level's best run, read again (none without one); false without.
    bool findbest(frmZeffik& game);
    void stepghost();
    void draw(frmZeffik& game) const;

    GameFiles& files_;
    const RunRecorder& recorder_;
    uint32_t seen_;
    bool shown_;
    bool looked_ = false;  // for the best run, since the level started
    // The frames the rules stepped since the level started (again).
    uint64_t frames_ = 0;
    uint64_t played_ = 0;

    std::optional<RunFile> best_;
    std::unique_ptr<HeadlessPlay> ghost_;
    ZeffikMotion start_{};
    std::size_t next_ = 0;  // the next event of best_ to play
    std::optional<uint32_t> lasttick_;
    bool arrived_ = false;
};

}  // namespace zk
