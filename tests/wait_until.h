#pragma once
// A test waits for what it needs (a window shown, a frame drawn, a file
// written, a box open, a process ended), never for a fixed time: Qt's events
// are handled while it waits, and it goes on the moment the condition holds.
// The time allowed is generous, so that only a condition that never comes
// fails, with a message that names it, however busy the machine.
//
//     ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }, "the window is shown"));

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <QTest>

namespace zk::test {

constexpr int kWaitMs = 10000;

template <typename Condition>
::testing::AssertionResult waitUntil(Condition&& condition, const std::string& what, int timeoutMs = kWaitMs) {
    if (QTest::qWaitFor(std::forward<Condition>(condition), timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << timeoutMs << " ms in vain until " << what;
}

}  // namespace zk::test
