#pragma once
// Every press of a key that the toolkit delivers to a window, counted per key
// code; the keyboard's repeats while a key stays down are not counted. The
// handlers see the same presses as ever; this is for what sits on top of the
// game and acts once per tap, however short the tap is: a press and its
// release may both come within one message step, between two frames, where
// the key table shows neither.

#include <array>
#include <cstdint>

namespace zk {

// A part of each toolkit (Toolkit::presses).
class KeyPresses {
public:
    // Presses of code so far (codes outside 0 to 255 have none).
    uint32_t of(int code) const;
    // The toolkit counts a first press of code.
    void count(int code);

private:
    // The toolkit delivers codes 0 to 255 only.
    std::array<uint32_t, 256> presses_{};
};

}  // namespace zk
