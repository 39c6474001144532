#pragma once
// A number that is a whole word of a text the game reads (a replay script, a
// recorded run): the word and nothing else, and for a real number a finite
// one. Nothing when the word is not such a number.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace zk {

template <typename T>
std::optional<T> wordnumber(std::string_view word) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace zk
