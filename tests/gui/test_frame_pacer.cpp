// The pacing of the game's loop, on a clock of the test's own: frames that
// come in step with the screen are never held back; frames that come faster
// are held to the refresh period, on a steady beat, without bursts after a
// long frame.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/frame_pacer.h"

namespace zk::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

struct PacedLoop {
    explicit PacedLoop(double refreshRate)
        : pacer(
              refreshRate, [this] { return now; },
              [this](Clock::time_point until) {
                  sleeps.push_back(until - now);
                  if (until > now) now = until;
              }) {}

    // One pass of the loop: work, then present.
    void frame(Clock::duration work) {
        now += work;
        pacer.waitForTheFrame();
        presentedAt.push_back(now);
        pacer.presented();
    }

    Clock::time_point now{1000s};
    std::vector<Clock::duration> sleeps;
    std::vector<Clock::time_point> presentedAt;
    FramePacer pacer;
};

TEST(FramePacer, FramesInStepWithTheScreenAreNeverHeldBack) {
    struct Case {
        const char* what;
        Clock::duration work;
    };
    // At 60 Hz: presenting that waits for the screen, and a loop slower than it.
    for (const Case c : {Case{"in step", 16667us}, Case{"slower", 30ms}}) {
        PacedLoop loop(60.0);
        for (int i = 0; i < 5 * FramePacer::kFramesPerCheck; ++i) loop.frame(c.work);
        EXPECT_FALSE(loop.pacer.waits()) << c.what;
        EXPECT_TRUE(loop.sleeps.empty()) << c.what;
    }
}

TEST(FramePacer, FasterFramesAreHeldToTheRefreshPeriodOnASteadyBeat) {
    PacedLoop loop(60.0);
    int frames = 0;
    while (!loop.pacer.waits() && frames < 10 * FramePacer::kFramesPerCheck) {
        loop.frame(2ms);
        ++frames;
    }
    ASSERT_TRUE(loop.pacer.waits());
    // One run to start counting, one to count.
    EXPECT_EQ(frames, FramePacer::kFramesPerCheck + 1);
    const std::size_t first = loop.presentedAt.size();
    for (int i = 0; i < 60; ++i) loop.frame(i % 7 == 0 ? 9ms : 2ms);
    for (std::size_t i = first + 1; i < loop.presentedAt.size(); ++i)
        EXPECT_EQ(loop.presentedAt[i] - loop.presentedAt[i - 1], loop.pacer.period()) << i;
}

TEST(FramePacer, ALongFrameStartsANewBeatWithoutABurst) {
    PacedLoop loop(50.0);
    for (int i = 0; i <= FramePacer::kFramesPerCheck; ++i) loop.frame(1ms);
    ASSERT_TRUE(loop.pacer.waits());
    loop.frame(1ms);
    // A message box held the loop for two seconds.
    loop.frame(2s);
    const Clock::time_point resumed = loop.presentedAt.back();
    loop.frame(1ms);
    loop.frame(1ms);
    EXPECT_EQ(loop.presentedAt[loop.presentedAt.size() - 2], resumed + 20ms);
    EXPECT_EQ(loop.presentedAt.back(), resumed + 40ms);
}

TEST(FramePacer, ARefreshRateThatIsNotSensibleCountsAs60Hz) {
    for (const double rate : {0.0, -1.0, 1e9}) {
        PacedLoop loop(rate);
        EXPECT_EQ(loop.pacer.period(),
                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0)))
            << rate;
    }
    EXPECT_EQ(PacedLoop(75.0).pacer.period(),
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 75.0)));
}

}  // namespace
}  // namespace zk::test
