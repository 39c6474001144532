#include "game/rules_step.h"

#include "platform/window/window.h"

namespace zk {

void showoutcome(Window& window, Outcome outcome, Bell bell) {
    if (outcome != Outcome::none && bell == Bell::ring) window.Beep();
    switch (outcome) {
    case Outcome::lost: window.MsgBox("Radioactive Block\rYou Lose"); break;
    case Outcome::won: window.MsgBox("You landed on the win Block!\rYou Win"); break;
    case Outcome::none: break;
    }
}

StepEvents steprules(frmZeffik& game, ShowOutcome show) {
    StepEvents events;
    try {
        game.doanimation(events);
        // Nothing of the step after the landing reads what the handlers of
        // the box's time change: showing it last is showing it where the
        // landing was decided.
        if (show == ShowOutcome::yes) showoutcome(game, events.outcome);
    } catch (const RuntimeError& e) {
        events.error = e;
    }
    return events;
}

}  // namespace zk
