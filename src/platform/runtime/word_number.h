#pragma once
// A number that is a whole word of a text the game reads (a replay script, a
// recorded run): the word and nothing else, and for a real number a finite
// one. Nothing when the word is not such a number. And the word the game
// writes for a real number (its update lines, its recordings, its shaders):
// with a point, whatever the player's locale, since every reader of those
// texts (zeffik-replay, the game itself, the graphics driver) wants one.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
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

// The value as printf's "%.9g" writes it in the C locale: nine significant
// digits, which give a float back exactly.
inline std::string numberword(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
    return std::string(text, end);
}

}  // namespace zk
