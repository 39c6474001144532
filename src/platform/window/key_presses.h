#pragma once
// Every press of a key that the toolkit delivers to a window, counted per key
// code; the keyboard's repeats while a key stays down are not counted. The
// handlers see the same presses as ever; this is for what sits on top of the
// game and acts once per tap, however short the tap is: a press and its
// release may both come within one message step, between two frames, where
// the key table shows neither.

#include <cstdint>

namespace zk {

// Presses of code so far (codes outside 0 to 255 have none).
uint32_t keypresses(int code);
// The toolkit counts a first press of code.
void countkeypress(int code);

}  // namespace zk
