#pragma once
// A level played by the game itself, headless as zeffik-replay plays it: the
// game window's own load handler and level loader over the game folder, a
// clock that moves only when a frame is run, keys pressed and released through
// the window's key handlers, and the messages the game shows kept as text.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "game/frmZeffik.h"
#include "game/rules_step.h"
#include "platform/window/toolkit.h"
#include "world/view/zeffik_motion.h"

namespace zk::test {

// The shipped levels in the game folder, in the launcher's order.
std::vector<std::filesystem::path> levelFiles();
// A level's file name as a test's name: letters and digits, the rest '_'.
std::string nameOf(const std::filesystem::path& level);

class HeadlessGame {
public:
    // Loads level with the data files of the game folder; a level the game
    // cannot load raises its run-time error.
    explicit HeadlessGame(const std::filesystem::path& level);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // What a play can go back to: the player's frame and every field the
    // update changes, with no key held.
    using Snapshot = ZeffikMotion;
    Snapshot save() const;
    // Goes back to snapshot, with no key held and no message shown.
    void restore(const Snapshot& snapshot);

    // One pass of the main loop's update after ms milliseconds, and what it
    // did. An error in the update abandons that frame only, as in the main
    // loop.
    StepEvents frame(int ms);
    void press(int16_t key) { game_.Form_KeyDown(key, 0); }
    void release(int16_t key) { game_.Form_KeyUp(key, 0); }

    D3DVECTOR position() const;
    // The player's heading in radians from +z, positive towards +x.
    double heading() const;
    // The messages shown since the last restore.
    const std::vector<std::string>& messages() const { return toolkit_.messages; }
    // Whether a landing since the last restore lost the level, or won it.
    bool lost() const { return lost_; }
    bool won() const { return won_; }

    const frmZeffik& record() const { return game_; }

private:
    class Toolkit : public HeadlessToolkit {
    public:
        void MsgBox(const std::string& text) override { messages.push_back(text); }
        void Beep() override {}
        std::vector<std::string> messages;
    };

    Toolkit toolkit_;
    bool lost_ = false;
    bool won_ = false;
    int32_t ticks_ = 0;
    Window launcher_{toolkit_};
    GameFiles files_;
    // A bare record, in no game: a game played to learn what play does
    // records no run of the player's.
    frmZeffik game_{launcher_, files_};
};

}  // namespace zk::test
