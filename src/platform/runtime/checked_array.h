#pragma once
// A fixed array indexed 0..Last whose every access checks the index and
// raises "Subscript out of range" outside it.

#include <array>
#include <cstddef>
#include <string>

#include "platform/runtime/errors.h"

namespace zk {

template <typename T, int Last>
class CheckedArray {
public:
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = std::size_t(Last) + 1;

    T& operator[](long index) { return values_[checked(index)]; }
    const T& operator[](long index) const { return values_[checked(index)]; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static std::size_t checked(long index) {
        if (index < 0 || index > Last)
            raise(ErrorKind::SubscriptOutOfRange, errortext("errors", "index %1 outside 0..%2"), std::to_string(index),
                  std::to_string(Last));
        return std::size_t(index);
    }

    std::array<T, kSize> values_{};
};

}  // namespace zk
