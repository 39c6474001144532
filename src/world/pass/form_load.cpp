// The game window's load handler: the tuning constants, the renderer, the frame
// hierarchy with the camera, the two lights and the player's animated model,
// the scene options with the overlays drawn on top, and last the level the
// launcher chose, whose hint stands over the picture for a while.

#include "game/frmZeffik.h"
#include "game/motion.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/light.h"
#include "platform/scene/renderer.h"
#include "world/pass/game_context.h"
#include "world/view/overlays.h"
#include "world/words/level_hint.h"

namespace zk {

void frmZeffik::storeconstants() {
    walkspeed = kWalkSpeed;
    turnrate = kTurnRate;
    walkclock = kWalkClockStart;
    devicewidth = 800;
    deviceheight = 600;
    viewportwidth = 800;
    viewportheight = 600;
}

// scene
//   world             the reference frame of every position
//     camera          2000 units back, lifted 0.2 rad around the world's x axis
//     lightframe      the yellow-green directional light
//     player          the player, at the origin facing +z
// The ambient light hangs on scene.
void frmZeffik::buildframes() {
    renderer = Direct3DRMCreate();
    scene = renderer->CreateFrame(nullptr);
    world = renderer->CreateFrame(scene.get());
    camera = renderer->CreateFrame(world.get());
    camera->SetPosition(world.get(), 0, 0, -2000);
    // Combined after, the rotation carries the camera around the world's origin.
    camera->AddRotation(D3DRMCOMBINE_AFTER, 1, 0, 0, 0.2f);
    lightframe = renderer->CreateFrame(world.get());
    lightframe->SetOrientation(world.get(), 1, -1, -0.5f, 0, 1, 0);
    light = renderer->CreateLightRGB(D3DRMLIGHT_DIRECTIONAL, 0.5f, 1.0f, 0.0f);
    lightframe->AddLight(light);
    light = nullptr;
    {
        const auto ambient = renderer->CreateLightRGB(D3DRMLIGHT_AMBIENT, 0.3f, 0.3f, 0.3f);
        scene->AddLight(ambient);
    }
    player = renderer->CreateFrame(world.get());
}

void frmZeffik::buildscene() {
    storeconstants();
    buildframes();
    animset = renderer->CreateAnimationSet();
    animset->Load(files().folders.inProgram("zeffik.x"), player.get());
    scene->SetSceneBackground(0);
    scene->SetZbufferMode(D3DRMZBUFFER_ENABLE);
    scene->SetSortMode(D3DRMSORT_BACKTOFRONT);
    // Drawn over the level: Zeffik's shadow and the floor grid (world/view/overlays.h).
    startoverlays(*this);
}

void frmZeffik::Form_Load() {
    buildscene();
    loadmap(launcher_.Tag);
    // From here on the game's run is recorded (world/run/run_recorder.h).
    if (GameContext* game = context()) game->recorder.startrun(*this, launcher_.Tag);
    // Over the picture: the level's hint for a few seconds (world/words/level_hint.h).
    showlevelhint(*this, launcher_.Tag);
}

}  // namespace zk
