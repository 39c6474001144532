#pragma once
// A level played by the game itself, headless: a bare game window (in no
// game, so it records no run; bound to no toolkit's window, so it draws
// nothing), its own loader or the loader's way of storing a block, a clock
// that moves only when a frame is run, keys pressed and released through the
// window's key handlers, and the rules step that tells each frame's events.
// What the solver plays on, one for each of its threads.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/frmZeffik.h"
#include "game/step_events.h"
#include "platform/files/level_records.h"
#include "platform/runtime/game_files.h"
#include "platform/window/toolkit.h"
#include "world/view/zeffik_motion.h"

namespace zk {

class HeadlessPlay {
public:
    // Loads level with the game's load handler over gameFolder's data files;
    // a level the game cannot load raises its run-time error.
    HeadlessPlay(const std::filesystem::path& level, const std::filesystem::path& gameFolder);
    // Builds the scene as the load handler does and stores blocks as the
    // loader stores them.
    HeadlessPlay(const std::vector<LevelRecord>& blocks, const std::filesystem::path& gameFolder);
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // What a play can go back to: the player's frame and every field the
    // update changes, with no key held.
    ZeffikMotion save() const { return motionof(game_); }
    // Goes back to motion, with no key held.
    void restore(const ZeffikMotion& motion);

    // One step of the rules after ms milliseconds, outcomes told in the
    // events only.
    StepEvents frame(int ms);
    void press(int16_t key) { game_.Form_KeyDown(key, 0); }
    void release(int16_t key) { game_.Form_KeyUp(key, 0); }

    D3DVECTOR position() const;
    // The player's heading in radians from +z, positive towards +x.
    double heading() const;
    // Whether he stands inside a block: over its footprint, in its band.
    bool sunk() const;

    const frmZeffik& record() const { return game_; }

private:
    void startclock();

    HeadlessToolkit toolkit_;
    int32_t ticks_ = 0;
    Window launcher_{toolkit_};
    GameFiles files_;
    frmZeffik game_{launcher_, files_};
};

}  // namespace zk
