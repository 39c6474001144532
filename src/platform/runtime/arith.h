#pragma once
// The game's whole-number and float rules, in one place:
// - a floating value becomes a whole number by rounding to nearest, ties to even;
// - integer division truncates toward zero, the remainder has the dividend's sign;
// - 16- and 32-bit results that do not fit raise Overflow;
// - a double narrowed to float raises Overflow when the result is infinite or NaN
//   (plain C++ floats never complain on their own).

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/errors.h"

namespace zk {

namespace detail {
template <typename Int>
Int roundToInt(double value) {
    // nearbyint honours the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(value);
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        raise(ErrorKind::Overflow, errortext("errors", "value does not fit a whole number of this size"));
    return static_cast<Int>(r);
}

template <typename Int>
Int checkedResult(int64_t value) {
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        raise(ErrorKind::Overflow, errortext("errors", "whole-number result out of range"));
    return static_cast<Int>(value);
}
}  // namespace detail

// Float to 16-bit whole number, rounding ties to even.
inline int16_t toInt16(double value) { return detail::roundToInt<int16_t>(value); }
// Float to 32-bit whole number, rounding ties to even.
inline int32_t toInt32(double value) { return detail::roundToInt<int32_t>(value); }

// Double to float; Overflow when the float would be infinite or not a number.
inline float toFloat(double value) {
    const float f = static_cast<float>(value);
    if (!std::isfinite(f)) raise(ErrorKind::Overflow, errortext("errors", "value does not fit a 32-bit float"));
    return f;
}
// A float expression computed in double, checked the same way (NaN or infinity).
inline double checkedDouble(double value) {
    if (!std::isfinite(value)) raise(ErrorKind::Overflow, errortext("errors", "floating-point result is not finite"));
    return value;
}

// A 32-bit result stored into a 16-bit field.
inline int16_t narrow16(int32_t value) { return detail::checkedResult<int16_t>(value); }

// Checked 16- and 32-bit arithmetic.
inline int16_t add16(int16_t a, int16_t b) { return detail::checkedResult<int16_t>(int64_t(a) + b); }
inline int16_t sub16(int16_t a, int16_t b) { return detail::checkedResult<int16_t>(int64_t(a) - b); }
inline int32_t add32(int32_t a, int32_t b) { return detail::checkedResult<int32_t>(int64_t(a) + b); }
inline int32_t sub32(int32_t a, int32_t b) { return detail::checkedResult<int32_t>(int64_t(a) - b); }

// Integer division truncating toward zero (a div b).
inline int32_t idiv(int32_t a, int32_t b) {
    if (b == 0) raise(ErrorKind::DivisionByZero);
    return detail::checkedResult<int32_t>(int64_t(a) / b);
}
// Remainder with the sign of the dividend (a mod b).
inline int32_t imod(int32_t a, int32_t b) {
    if (b == 0) raise(ErrorKind::DivisionByZero);
    return static_cast<int32_t>(int64_t(a) % b);
}

// A truth value stored in a 16-bit field: -1 is true, 0 is false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

}  // namespace zk
