/*
 * Works out a run's time event by event: note moves the state on, and time reads it at any moment
 * without changing it.
 */
#include "world/run/run_tally.h"

#include "platform/keys/key_table.h"

namespace zk {

bool RunTally::note(const RunEvent& e) {
    const bool done = wonin_ || lostin_;
    switch (e.kind) {
    case RunEvent::KeyDown: moved_ = moved_ || isplaykey(e.code); return false;
    case RunEvent::RulesTick:
        if (moved_ && !firsttick_) firsttick_ = e.tick;
        lasttick_ = e.tick;
        return false;
    case RunEvent::Box:
        // From "You Lose" the run is lost: its time stops, and no win counts.
        if (e.code == RunEvent::Lose && !done) lostin_ = firsttick_ ? lasttick_ - *firsttick_ : 0;
        if (e.code != RunEvent::Win || done || !firsttick_) return false;
        // A first counted reading of 5000 and a latest of 17340 give 12340 ms.
        wonin_ = lasttick_ - *firsttick_;
        return true;
    default: return false;
    }
}

std::optional<RunTime> RunTally::time() const {
    // Asked first: a run lost before any counted reading has no firsttick_, yet its time is 0.
    if (lostin_) return RunTime{*lostin_, false, false, true};
    if (!firsttick_) return std::nullopt;
    if (wonin_) return RunTime{*wonin_, true};
    return RunTime{lasttick_ - *firsttick_, false};
}

}  // namespace zk
