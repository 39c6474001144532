#pragma once
// The game window and, with it, the whole state of a game: the 3D objects, the
// level's blocks, the player's state and clocks, the held keys, the mouse drag
// and the tuning values. Every procedure of the window works on these fields
// directly.

#include <cstdint>
#include <memory>

#include "platform/keys/keys.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/game_files.h"
#include "platform/scene/d3drm_types.h"
#include "platform/window/window.h"

namespace zk {

// Values of playerstate. 3 is never used.
enum PlayerState : int16_t {
    walking = 0,
    takeoff = 1,
    airborne = 2,
    landing = 4,
    shiftactiona = 5,
    shiftactionb = 6,
};

constexpr int kLastBlock = 50;  // blocks 0..50: 51 of them
constexpr int kLastKey = 1000;  // key codes 0..1000

struct StepEvents;

template <typename T>
using Ref = std::shared_ptr<T>;

// The fields of the game window record: the whole state of a game, apart
// from its window. They live in a part of their own so that starting the
// level again can set every one of them back at once (frmZeffik::restartlevel).
struct frmZeffikRecord {
    // The fields, in this order, with these widths. Positions are in world
    // units (300 to a level grid step) in the axes of `world`, y up; times are
    // milliseconds of the tick count; a flag is an int16, -1 true and 0 false.
    // The tuning values the load handler stores are named in game/motion.h.
    int16_t lastmousex = 0;             // mouse x at the last press or drag step, in points
    int16_t lastmousey = 0;             // mouse y at the last press or drag step, in points
    int16_t blockcount = 0;             // blocks loaded, 0 to 51: the next free block index
    int16_t animframe = 0;              // the player's animation frame, handed to animset every update
    int16_t mouseheld = 0;              // flag: a mouse button is held, so moves drag the camera
    int16_t playerstate = walking;      // the player's state, a PlayerState
    float jumpforward = 0.0f;           // share of the forward motion while airborne: 1 in a jump, 0 in a fall
    Ref<IDirect3DRM2> renderer;         // makes every other 3D object
    Ref<IDirectDrawClipper> clipper;    // binds the render device to this window
    Ref<IDirect3DRMDevice2> device;     // the render device drawing into the window
    Ref<IDirect3DRMViewport> viewport;  // camera's view on device
    Ref<IDirect3DRMFrame> scene;        // the scene's root frame, which has no parent
    Ref<IDirect3DRMFrame> camera;       // the camera, child of world
    Ref<IDirect3DRMFrame> lightframe;   // carries the directional light, child of world
    Ref<IDirect3DRMFrame> world;        // child of scene; every position is read and set in its axes
    Ref<IDirect3DRMFrame> player;       // Zeffik's frame, child of world, carrying his animated model
    CheckedArray<Ref<IDirect3DRMFrame>, kLastBlock> blockframes;  // block i's frame, child of world
    CheckedArray<double, kLastBlock> blockx;                      // block i's x, world units (grid x * 300)
    CheckedArray<double, kLastBlock> blocky;      // block i's frame height, world units (grid height * 300 - 60)
    CheckedArray<double, kLastBlock> blockz;      // block i's z, world units (grid z * 300)
    CheckedArray<int16_t, kLastBlock> blocktype;  // block i's type from the level; its role is blockrole(type)
    Ref<IDirect3DRMLight> light;                  // the directional light until it is put on lightframe, then none
    Ref<IDirect3DRMAnimationSet> animset;         // Zeffik's model and animations, loaded under player
    int16_t deviceheight = 0;                     // render device height, pixels (600 once loaded)
    int16_t devicewidth = 0;                      // render device width, pixels (800 once loaded)
    int16_t viewportheight = 0;                   // viewport height, pixels (600 once loaded)
    int16_t viewportwidth = 0;                    // viewport width, pixels (800 once loaded)
    float vspeed = 0.0f;     // vertical speed: an airborne update moves down by vspeed * 0.1 units a millisecond
    float turnrate = 0.0f;   // turning rate, radians a millisecond (kTurnRate once loaded)
    float walkspeed = 0.0f;  // walking speed, world units a millisecond (kWalkSpeed once loaded); scales jumps
    int32_t lasttick = 0;    // tick count at the previous update, milliseconds (0 before the first)
    int32_t walkclock = 0;   // walking animation's clock, milliseconds (kWalkClockStart once loaded)
    int32_t stateclock = 0;  // clock of the current timed state, milliseconds
    CheckedArray<int16_t, kLastKey> keystate;  // flag per key code: the key is held
};

// The game a window plays in (world/pass/game_context.h): its run, its main
// loop, what is drawn on top. Named here, and only named, so that the load
// and resize handlers, which the pass room writes, find their game.
class GameContext;

class frmZeffik : public Window, public frmZeffikRecord {
public:
    // launcher is the window whose Tag names the level to load; the game
    // window is shown with its toolkit. files (its folders, its kept
    // settings) outlive the window. context is the game the window plays
    // in, which holds it, or nullptr for a bare record that tests and tools
    // drive themselves (its load handler records no run; its resize handler
    // runs no loop).
    frmZeffik(const Window& launcher, GameFiles& files, GameContext* context = nullptr);

    GameContext* context() const { return context_; }

    // Handlers.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int16_t KeyCode, int16_t Shift) override;
    void Form_KeyUp(int16_t KeyCode, int16_t Shift) override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

    // The per-frame update, telling events what happened; a run-time error
    // abandons the rest of it. The game runs it through steprules
    // (game/rules_step.h), which also shows the outcome.
    void doanimation(StepEvents& events);
    // Reads the level file into the scene and the block fields.
    void loadmap(const std::string& file);
    // Turns block n's grid coordinates, as read from the level, into world
    // units in place, and gives the point its frame is placed at.
    D3DVECTOR gridtoworld(int16_t n);

    // Scene building, in the order the load handler runs it: the tuning
    // constants, then the renderer and the frames up to the player.
    void storeconstants();
    void buildframes();
    // What the load handler builds before the level: the constants, the
    // frames, Zeffik's model and the scene's options with the overlays on
    // top. The level maker builds its scene so, then places its own blocks.
    void buildscene();

    // Starts the level again as the launcher's Play does, in this window:
    // every field back to a new window's, then the load handler once more
    // (world/pass/restart.cpp). The render target is the main loop's to make.
    void restartlevel();

    // The collision step of the update, given the player's position before
    // and after the state step.
    void blockcollision(const D3DVECTOR& start, const D3DVECTOR& moved, StepEvents& events);

    // The game's tick counter: every reading the game takes goes through it
    // (the update's, the load handler's, what is drawn on top). Not a field
    // of the record: starting the level again keeps it, and what watches it.
    Clock clock;
    // Where the game reads its data files and keeps the player's.
    GameFiles& files() const { return files_; }
    // The window whose Tag names the level this game loads.
    const Window& launcher() const { return launcher_; }

private:
    const Window& launcher_;
    GameFiles& files_;
    GameContext* context_;
};

}  // namespace zk
