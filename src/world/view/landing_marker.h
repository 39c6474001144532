#pragma once
// Where Zeffik will land: the game's own rules step runs ahead on a copy of
// his state, frame after frame at a given frame period, until the step lands
// him. The copy has frames of its own and its own clock, and its steps show
// no outcome, so the game's fields, its scene and what the player sees or
// hears stay as they are.

#include <array>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "platform/keys/key_table.h"
#include "platform/window/window.h"
#include "world/view/zeffik_motion.h"

namespace zk {

// How long a look-ahead may run before it gives up, in game milliseconds: far
// longer than any fall from a level's heights takes.
constexpr int kLookAheadLimit = 20000;
// How far the frame period may wander (a share of it) before a look-ahead
// from an unchanged state runs again.
constexpr double kPeriodDrift = 0.05;

// Whether Zeffik standing at `at` is inside a block to the rules (its
// footprint and band, game/blockbox.h): sunk in it, where a move sideways is
// undone, so that only a jump may get him out.
bool insideablock(const frmZeffik& game, const glm::vec3& at);

// Where a ring for a look-ahead ending at `at` lies so that it can be seen:
// there, or, when that is inside a block's drawn column, on the highest top
// of that column, where he sinks in.
glm::vec3 seenplace(const frmZeffik& game, const glm::vec3& at);

class LandingMarker {
public:
    LandingMarker();

    // Where game's Zeffik lands when the frames from now on take period
    // milliseconds each (on the tick counter's whole milliseconds: 16.5 is
    // 16 and 17 in turn), with the keys held as they are now; jumpnow presses
    // Space (and lets go of Shift) first, as a jump pressed now would.
    // Nothing when the look-ahead does not land him (an error in the
    // update, or the limit reached).
    std::optional<glm::vec3> landing(const frmZeffik& game, double period, bool jumpnow);
    // Where a jump pressed now lands him with no other key held than Space
    // and, walking, Up, turned first by turn radians (toward +x from his
    // heading); asked afresh every time.
    std::optional<glm::vec3> jumpwith(const frmZeffik& game, double period, bool walking, float turn = 0.0f);

private:
    // The look-ahead itself.
    std::optional<glm::vec3> lookahead(const frmZeffik& game, double period, bool jumpnow);
    // The copy's steps from the state put into it, until it lands.
    std::optional<glm::vec3> run(double period);
    // What the copy takes from game.
    void copystate(const frmZeffik& game);

    // What the last look-ahead started from, and what it found: asked again
    // from the same state at nearly the same period (Zeffik standing still),
    // the answer is the same.
    struct Start {
        ZeffikMotion motion;
        int16_t blockcount = 0;
        std::array<int16_t, kPlayKeys.size()> keys{};
        bool jumpnow = false;
        bool operator==(const Start&) const = default;
    };
    Start start(const frmZeffik& game, bool jumpnow) const;
    Start last_;
    double lastperiod_ = 0;
    std::optional<glm::vec3> lastlanding_;

    // The copy, a game window never shown, and the window it takes for its
    // launcher, on a headless toolkit of their own and with files of their
    // own; held apart so that a marker can be moved. The copy has its own
    // clock, which moves only as the look-ahead moves it, and which no
    // recorder of the game's clock watches.
    struct Copy {
        Window launcher;
        GameFiles files;
        frmZeffik game{launcher, files};
        uint32_t ticks = 0;
    };
    std::unique_ptr<Copy> copy_;
};

}  // namespace zk
