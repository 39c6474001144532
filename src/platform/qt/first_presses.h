#pragma once
// Which of the keyboard's presses are first presses, the ones the switches on
// top of the game count (window/key_presses.h), and which are the keyboard's
// repeats while a key stays down. Qt flags most repeats itself; this also
// catches the ones it misses. An X server repeats a held key as a release
// and a press with one timestamp, and Qt's xcb platform, which tells them by
// the press that follows the release, sees that press only if it has already
// arrived; otherwise both come as a real release and a real press.

#include <map>
#include <set>

namespace zk {

class FirstPresses {
public:
    // A press of code, flagged as a repeat by Qt or not, at time (the
    // event's timestamp in milliseconds, 0 when it has none): true when it
    // is a first press. A press of a key still down, or at the very moment
    // the key went up, is a repeat.
    bool press(int code, bool autoRepeat, unsigned long time);
    // A release Qt does not flag as a repeat.
    void release(int code, unsigned long time);
    // The keyboard went elsewhere: no key is down any more.
    void releaseAll();

private:
    std::set<int> down_;
    std::map<int, unsigned long> releasedAt_;
};

}  // namespace zk
