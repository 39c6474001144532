// Keyboard and mouse of the game window. Keys only mark the table of held keys,
// which the next update reads; Escape ends the game: the handler asks the
// program to end and goes back, and the main loop returns at its next step. Mouse drags move the
// camera: the left button slides it in its own axes, the right button orbits it
// about the world's vertical axis. While the view from behind Zeffik is on,
// the drags turn and move that view instead, and the camera frame stays.

#include "game/camera_drag.h"
#include "game/frmZeffik.h"
#include "platform/keys/key_table.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"
#include "platform/window/toolkit.h"

namespace zk {

namespace {
// The buttons whose drag moves the camera, each held alone.
constexpr int16_t kSlideButton = dragbuttonfor(KeyAction::slideCamera);
constexpr int16_t kOrbitButton = dragbuttonfor(KeyAction::orbitCamera);
}  // namespace

// A failing statement here is skipped and the handler goes on.
void frmZeffik::Form_KeyDown(int16_t KeyCode, int16_t /*Shift*/) {
    if (KeyCode == keyfor(KeyAction::quit)) {
        resumeNext([&] { world = nullptr; });
        resumeNext([&] { scene = nullptr; });
        resumeNext([&] { camera = nullptr; });
        resumeNext([&] { viewport = nullptr; });
        resumeNext([&] { device = nullptr; });
        resumeNext([&] { renderer = nullptr; });
        resumeNext([&] { clipper = nullptr; });
        End(0);
        return;
    }
    // Codes outside the table are skipped; auto-repeat stores -1 again.
    resumeNext([&] { keystate[KeyCode] = kTrue; });
}

void frmZeffik::Form_KeyUp(int16_t KeyCode, int16_t /*Shift*/) { keystate[KeyCode] = kFalse; }

void frmZeffik::Form_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
    mouseheld = kTrue;
    lastmousex = toInt16(X);
    lastmousey = toInt16(Y);
}

void frmZeffik::Form_MouseMove(int16_t Button, int16_t /*Shift*/, float X, float Y) {
    if (mouseheld == 0) return;
    if (scene && scene->overlay().behind) {
        // The view from behind Zeffik takes the drag (world/view/behind_view.h);
        // the camera frame stays where it is.
        SceneOverlay& overlay = scene->overlay();
        const glm::vec2 moved(float(double(X) - lastmousex), float(double(Y) - lastmousey));
        if (Button == kSlideButton)
            overlay.moveDrag += moved;
        else if (Button == kOrbitButton)
            overlay.orbitDrag += moved;
    } else if (Button == kSlideButton) {
        camera->AddTranslation(D3DRMCOMBINE_BEFORE, toFloat((double(X) - lastmousex) * kSlidePerPoint), 0,
                               toFloat((double(Y) - lastmousey) * kAdvancePerPoint));
    } else if (Button == kOrbitButton) {
        camera->AddRotation(D3DRMCOMBINE_AFTER, 0, -1, 0, toFloat((double(X) - lastmousex) / kPointsPerRadian));
    }
    lastmousex = toInt16(X);
    lastmousey = toInt16(Y);
}

void frmZeffik::Form_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) { mouseheld = kFalse; }

}  // namespace zk
