#include "game/rules_step.h"

#include "platform/window/toolkit.h"

namespace zk {

void showoutcome(Outcome outcome) {
    switch (outcome) {
    case Outcome::lost:
        Beep();
        MsgBox("Radioactive Block\rYou Lose");
        break;
    case Outcome::won:
        Beep();
        MsgBox("You landed on the win Block!\rYou Win");
        break;
    case Outcome::none:
        break;
    }
}

StepEvents steprules(frmZeffik& game, ShowOutcome show) {
    StepEvents events;
    try {
        game.doanimation(events);
        // Nothing of the step after the landing reads what the handlers of
        // the box's time change: showing it last is showing it where the
        // landing was decided.
        if (show == ShowOutcome::yes) showoutcome(events.outcome);
    } catch (const RuntimeError& e) {
        events.error = e;
    }
    return events;
}

}  // namespace zk
