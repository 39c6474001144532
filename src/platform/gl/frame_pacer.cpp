#include "platform/gl/frame_pacer.h"

#include <thread>

namespace zk {

FramePacer::FramePacer(double refreshRate, Now now, SleepUntil sleepUntil)
    : now_(now ? std::move(now) : Now(&Clock::now)),
      sleepUntil_(sleepUntil ? std::move(sleepUntil)
                             : SleepUntil([](Clock::time_point t) { std::this_thread::sleep_until(t); })) {
    if (!(refreshRate >= 20.0 && refreshRate <= 1000.0)) refreshRate = 60.0;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refreshRate));
}

void FramePacer::waitForTheFrame() {
    if (!waits_) return;
    const Clock::time_point due = last_ + period_;
    if (now_() < due) sleepUntil_(due);
}

void FramePacer::presented() {
    const Clock::time_point now = now_();
    if (waits_) {
        // A frame on time, or a little late, keeps the beat: the next one is
        // due a period after this one was. One far behind starts a new beat.
        const Clock::time_point due = last_ + period_;
        last_ = now - due < period_ ? due : now;
        return;
    }
    last_ = now;
    if (runFrames_ < 0) {
        runStart_ = now;
        runFrames_ = 0;
    } else if (++runFrames_ == kFramesPerCheck) {
        // Presenting in step with the screen never comes much faster than
        // its period; these frames did.
        if (now - runStart_ < kFramesPerCheck * period_ * 4 / 5) waits_ = true;
        runStart_ = now;
        runFrames_ = 0;
    }
}

}  // namespace zk
