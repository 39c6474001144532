#pragma once
// A small seeded random generator, so the pictures come out the same on
// every machine and every run (the standard distributions may differ
// between libraries).

#include <cstdint>

namespace zk::datagen {

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1u) {}

    // xorshift32
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [0, 1).
    double unit() { return double(next() >> 8) / double(1u << 24); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t state_;
};

}  // namespace zk::datagen
