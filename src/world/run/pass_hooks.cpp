/*
 * Steps the rules, passes the events to the hooks, then shows the outcome.
 */
#include "world/run/pass_hooks.h"

#include "game/rules_step.h"

namespace zk {

StepEvents playstep(frmZeffik& game, PassHooks& hooks) {
    const UpdateScope update(hooks);
    StepEvents events = steprules(game, ShowOutcome::no);
    if (hooks.stepped) hooks.stepped(events);
    const bool sounded = hooks.heard && hooks.heard(events);
    // A failed step has reached the hooks by now; its outcome goes unshown.
    if (events.error) return events;
    try {
        showoutcome(game, events.outcome, sounded ? Bell::sounded : Bell::ring);
    } catch (const RuntimeError& e) {
        events.error = e;
    }
    return events;
}

}  // namespace zk
