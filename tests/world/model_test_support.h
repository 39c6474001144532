#pragma once
// What the model and texture tests share: the test data folder, comparisons of
// glm values and a check of the error a call raises.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include <glm/gtx/string_cast.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/errors.h"

namespace zk::test {

inline std::string dataFile(const std::string& name) { return std::string(ZEFFIK_TEST_DATA) + "/" + name; }

template <typename Vec>
::testing::AssertionResult near(const Vec& actual, const Vec& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < Vec::length(); ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const glm::mat4& actual, const glm::mat4& expected, float tolerance = 1e-5f) {
    for (int c = 0; c < 4; ++c)
        if (!near(actual[c], expected[c], tolerance))
            return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
    return ::testing::AssertionSuccess();
}

// The run-time error that call raises, of kind and with every fragment in its message.
inline ::testing::AssertionResult raises(const std::function<void()>& call, ErrorKind kind,
                                         std::initializer_list<std::string> fragments) {
    try {
        call();
    } catch (const RuntimeError& e) {
        if (e.kind() != kind) return ::testing::AssertionFailure() << "raised \"" << e.what() << "\" of another kind";
        for (const std::string& fragment : fragments)
            if (std::string(e.what()).find(fragment) == std::string::npos)
                return ::testing::AssertionFailure() << "\"" << e.what() << "\" does not say \"" << fragment << "\"";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "raised nothing";
}

}  // namespace zk::test
