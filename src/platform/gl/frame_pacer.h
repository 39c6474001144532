#pragma once
// Keeps the game's loop from drawing more frames than the screen shows. The
// window presents in step with the display (swap interval 1) where the driver
// honours it; where it does not (a display without a vertical blank, such as
// Xvfb), frames come faster than the screen's refresh period, and from then on
// the pacer waits before each present for what is left of the period.

#include <chrono>
#include <functional>

namespace zk {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // refreshRate in frames per second; a rate that is not sensible counts as
    // 60. now and sleepUntil are the steady clock and the thread's sleep
    // unless a test gives its own.
    explicit FramePacer(double refreshRate, Now now = {}, SleepUntil sleepUntil = {});

    // Called just before each present: waits, once the pacer has seen that
    // presenting does not wait for the screen, until the frame's period is over.
    void waitForTheFrame();
    // Called just after each present.
    void presented();

    bool waits() const { return waits_; }
    Clock::duration period() const { return period_; }

    // Frames are counted in runs of this many to tell whether presenting waits
    // for the screen.
    static constexpr int kFramesPerCheck = 30;

private:
    Clock::duration period_{};
    Now now_;
    SleepUntil sleepUntil_;
    bool waits_ = false;
    Clock::time_point last_{};
    // Start of the run of frames being counted, while the pacer does not wait.
    Clock::time_point runStart_{};
    int runFrames_ = -1;
};

}  // namespace zk
