// The game window's resize handler and the main loop it runs, until the
// program is asked to end. Each pass
// starts the level again when R was pressed, updates the player, the overlays
// on top of the scene (shadow, floor, following view) and the words over the
// picture, steps the scene, clears, renders and presents one frame, then handles the pending window messages.
// Only presenting waits, for the screen's next refresh; the update measures
// the time that passed.

#include "world/pass/main_loop.h"

#include "platform/keys/key_table.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/errors.h"
#include "platform/scene/clipper.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "platform/scene/viewport.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "world/words/captions.h"

namespace zk {

// A loop made while another of the same game runs stands in for it until it
// ends.
MainLoop::MainLoop(GameContext& context)
    : context_(context),
      game_(context.game),
      outer_(context.loop),
      overlays_(context.game),
      words_(context.game),
      pause_(context),
      sound_(context.game),
      seenrestarts_(context.game.toolkit().presses().of(keyfor(KeyAction::restart))),
      seenleaves_(context.game.toolkit().presses().of(keyfor(KeyAction::leaveLevel))),
      seennexts_(context.game.toolkit().presses().of(keyfor(KeyAction::nextLevel))) {
    context_.loop = this;
}

MainLoop::~MainLoop() { context_.loop = outer_; }

void MainLoop::makerendertarget() {
    frmZeffik& form = game_;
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
    form.DoEvents();
}

void MainLoop::restartlevel() {
    game_.restartlevel();
    overlays_ = Overlays(game_);
    words_ = OnScreenHelp(game_);
    pause_.restarted();
    for (const auto& drawn : context_.ontop) drawn->restarted(game_);
    wonhere_ = false;
    makerendertarget();
}

bool MainLoop::ended() const { return game_.toolkit().quitting() || context_.leaving != GameContext::Leaving::no; }

// L leaves the level at once; N once it is won, and before that says so. Only
// a game whose maker takes it down again (the launcher's) can be left.
void MainLoop::readleaving() {
    if (!context_.left) return;
    const KeyPresses& presses = game_.toolkit().presses();
    const uint32_t leaves = presses.of(keyfor(KeyAction::leaveLevel));
    const uint32_t nexts = presses.of(keyfor(KeyAction::nextLevel));
    if (leaves != seenleaves_) context_.leaving = GameContext::Leaving::launcher;
    if (nexts != seennexts_ && context_.leaving == GameContext::Leaving::no && !context_.replaying) {
        if (wonhere_)
            context_.leaving = GameContext::Leaving::nextlevel;
        else if (game_.scene)
            showcaption(game_.clock, game_.scene->overlay(), kSwitchRow,
                        game_.translate("captions", "N goes on to the next level once this one is won"));
    }
    seenleaves_ = leaves;
    seennexts_ = nexts;
}

// The end can be asked for wherever window messages are handled (the render
// target's message step, a message box of the update) or by the replay at a
// pass's start: the pass stops right there. Escape has released the scene.
void MainLoop::runpass(bool rules) {
    // A stop signal ends the game between two passes, its run kept.
    EndIfAskedTo(game_.toolkit());
    if (ended()) return;
    ++passes_;
    frmZeffik& form = game_;
    // R, or a pad's Start, pressed since the pass before (twice is still once).
    const uint32_t restarts = form.toolkit().presses().of(keyfor(KeyAction::restart));
    if (restarts != seenrestarts_) {
        seenrestarts_ = restarts;
        newtarget_ = false;
        restartlevel();
        if (ended()) return;
    }
    readleaving();
    if (ended()) return;
    PassHooks& hooks = context_.hooks;
    if (const auto& hook = hooks.passbegins) hook(form);
    if (ended()) return;
    if (newtarget_) {
        newtarget_ = false;
        makerendertarget();
        if (ended()) return;
    }
    // A pass of a pause runs no update (nor one whose rules are held).
    const bool paused = pause_.passbegins();
    const bool stepped = rules && !paused;
    if (stepped) {
        events_ = playstep(form, hooks);
        wonhere_ = wonhere_ || events_.won();
        if (ended()) return;
        if (const auto& hook = hooks.updatedone) hook(form, passes_);
    } else {
        events_ = {};
    }
    resumeNext([&] { overlays_.update(form); });
    // What is drawn on top puts its see-through copies in again each pass.
    if (form.scene) form.scene->overlay().copies.clear();
    for (const auto& drawn : context_.ontop) resumeNext([&] { drawn->update(form, stepped); });
    resumeNext([&] { sound_.update(form, context_.sound.get()); });
    // The time of the run played, or of the one a replay plays back.
    resumeNext(
        [&] { words_.update(form, context_.replaying ? context_.replaying->shown() : context_.recorder.shown()); });
    resumeNext([&] { form.scene->Move(1.0f); });
    // A replay that has to catch up with its pace draws nothing meanwhile.
    if (!context_.replaying || context_.replaying->drawpass()) {
        resumeNext([&] { form.viewport->Clear(); });
        resumeNext([&] { form.viewport->Render(form.scene.get()); });
        resumeNext([&] { form.device->Update(); });
    }
    resumeNext([&] {
        form.DoEvents();
        if (ended()) return;
        if (const auto& hook = hooks.messagesdone) hook(form);
    });
}

int32_t centreoffset(int16_t devicesize, int16_t viewportsize) {
    return toInt32(double(float(sub16(devicesize, viewportsize))) / 2.0);
}

// A resize of the window while its loop runs (it can only arrive inside a
// message step, the render target's own among them, or while a message box
// of the update is open) does not start a second loop nested inside the
// first: it asks the running loop for a new render target and returns, and
// the loop makes one before its next pass. So any number of resizes leaves
// one loop running. The loop runs until the program is asked to end, and
// then the handler returns to the toolkit, whose loop ends too.
void frmZeffik::Form_Resize() {
    GameContext* const game = context();
    if (!game) return;
    if (MainLoop* loop = game->loop) {
        loop->requestrendertarget();
        return;
    }
    // Running before the render target is made: a resize that its message
    // step dispatches is one for this loop too.
    {
        MainLoop loop(*game);
        loop.makerendertarget();
        while (!loop.ended()) loop.runpass();
    }
    // Left for the launcher or the next level: whoever made the game takes it
    // down from here on.
    if (game->leaving != GameContext::Leaving::no && !toolkit().quitting()) {
        game->recorder.endrun("level");
        if (game->left) game->left(game->leaving);
    }
}

}  // namespace zk
