#pragma once
// The game window and, with it, the whole state of a game: the 3D objects, the
// level's blocks, the player's state and clocks, the held keys, the mouse drag
// and the tuning values. Every procedure of the window works on these fields
// directly.

#include <cstdint>
#include <memory>

#include "platform/keys/keys.h"
#include "platform/runtime/checked_array.h"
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

template <typename T>
using Ref = std::shared_ptr<T>;

class frmZeffik : public Window {
public:
    // launcher is the window whose Tag names the level to load.
    explicit frmZeffik(const Window& launcher);

    // Handlers.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int16_t KeyCode, int16_t Shift) override;
    void Form_KeyUp(int16_t KeyCode, int16_t Shift) override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

    // The per-frame update.
    void doanimation();
    // Reads the level file into the scene and the block fields.
    void loadmap(const std::string& file);
    // Turns block n's grid coordinates, as read from the level, into world
    // units in place, and gives the point its frame is placed at.
    D3DVECTOR gridtoworld(int16_t n);

    // Scene building, in the order the load handler runs it: the tuning
    // constants, then the renderer and the frames up to the player.
    void storeconstants();
    void buildframes();

    // The fields, in this order, with these widths.
    int16_t lastmousex = 0;
    int16_t lastmousey = 0;
    int16_t blockcount = 0;
    int16_t animframe = 0;
    int16_t mouseheld = 0;
    int16_t playerstate = walking;
    float jumpforward = 0.0f;
    Ref<IDirect3DRM2> renderer;
    Ref<IDirectDrawClipper> clipper;
    Ref<IDirect3DRMDevice2> device;
    Ref<IDirect3DRMViewport> viewport;
    Ref<IDirect3DRMFrame> scene;
    Ref<IDirect3DRMFrame> camera;
    Ref<IDirect3DRMFrame> lightframe;
    Ref<IDirect3DRMFrame> world;
    Ref<IDirect3DRMFrame> player;
    CheckedArray<Ref<IDirect3DRMFrame>, kLastBlock> blockframes;
    CheckedArray<double, kLastBlock> blockx;
    CheckedArray<double, kLastBlock> blocky;
    CheckedArray<double, kLastBlock> blockz;
    CheckedArray<int16_t, kLastBlock> blocktype;
    Ref<IDirect3DRMLight> light;
    Ref<IDirect3DRMAnimationSet> animset;
    int16_t deviceheight = 0;
    int16_t devicewidth = 0;
    int16_t viewportheight = 0;
    int16_t viewportwidth = 0;
    float vspeed = 0.0f;
    float turnrate = 0.0f;
    float walkspeed = 0.0f;
    int32_t lasttick = 0;
    int32_t walkclock = 0;
    int32_t stateclock = 0;
    CheckedArray<int16_t, kLastKey> keystate;

    // The collision step of the update, given the player's position before
    // and after the state step.
    void blockcollision(const D3DVECTOR& start, const D3DVECTOR& moved);

private:
    const Window& launcher_;
};

}  // namespace zk
