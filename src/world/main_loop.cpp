// The game window's resize handler: it binds the render target to the window
// and then runs the game's main loop, which never returns. Each pass updates
// the player and the overlays on top of the scene (shadow, floor, following
// view), steps the scene, clears, renders and presents one frame, then handles
// the pending window messages. Only presenting waits, for the screen's next
// refresh; the update measures the time that passed.

#include "world/main_loop.h"

#include "game/frmZeffik.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/errors.h"
#include "platform/scene/clipper.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "platform/scene/viewport.h"
#include "platform/window/toolkit.h"
#include "world/overlays.h"

namespace zk {

namespace {

// The window whose main loop is running. A resize of it while the loop runs
// (it can only arrive inside a message step, the render target's own among
// them, or while a message box of the update is open) does not start a second loop nested inside the first:
// it asks the running loop for a new render target and returns, and the loop
// makes one before its next frame. So any number of resizes leaves one loop
// running.
struct RunningLoop {
    frmZeffik* window = nullptr;
    bool newtarget = false;
};
RunningLoop running;

// Marks window's loop as running while it is, even when an error ends it.
struct LoopScope {
    explicit LoopScope(frmZeffik* window) { running = {window, false}; }
    ~LoopScope() { running = {}; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

// A clipper bound to the window, an 800 x 600 device drawing for it, and a
// viewport through the camera centred on the device. Errors here are not
// handled: they end the program before the first frame.
void makerendertarget(frmZeffik& form) {
    form.clipper = DirectDrawCreateClipper(0);
    form.clipper->SetHWnd(0, form);
    form.device =
        form.renderer->CreateDeviceFromClipper(form.clipper.get(), nullptr, form.devicewidth, form.deviceheight);
    form.device->SetQuality(D3DRMRENDER_GOURAUD);
    form.viewport =
        form.renderer->CreateViewport(form.device.get(), form.camera.get(), 0, 0, form.devicewidth, form.deviceheight);
    form.viewport->SetBack(10000.0f);
    form.viewport->Clear();
    form.viewport->Configure(centreoffset(form.devicewidth, form.viewportwidth),
                             centreoffset(form.deviceheight, form.viewportheight), form.viewportwidth,
                             form.viewportheight);
    DoEvents();
}

}  // namespace

int32_t centreoffset(int16_t devicesize, int16_t viewportsize) {
    return toInt32(double(float(sub16(devicesize, viewportsize))) / 2.0);
}

void frmZeffik::Form_Resize() {
    if (running.window == this) {
        running.newtarget = true;
        return;
    }
    // Marked before the render target is made: a resize that its message
    // step dispatches is one for the running loop too.
    const LoopScope scope(this);
    // Presses of F2, F3 and F4 from here on switch the overlays.
    Overlays overlays;
    makerendertarget(*this);

    // From here on a failing statement is skipped and the next one runs.
    for (;;) {
        if (running.newtarget) {
            running.newtarget = false;
            makerendertarget(*this);
        }
        resumeNext([&] { doanimation(); });
        resumeNext([&] { overlays.update(*this); });
        resumeNext([&] { scene->Move(1.0f); });
        resumeNext([&] { viewport->Clear(); });
        resumeNext([&] { viewport->Render(scene.get()); });
        resumeNext([&] { device->Update(); });
        resumeNext([&] { DoEvents(); });
    }
}

}  // namespace zk
