#pragma once
// A button that takes a key: pressed (mouse, Space or Enter), it waits, and
// the next key pressed on the keyboard, whichever it is (Escape, Tab and
// Enter too), is handed to onKey as its virtual-key code (platform/keys/
// keys.h), just as the keyboard gives it, not as the player's keys turn it;
// a key the game has no code for is not taken. Clicking it again, or the
// focus going elsewhere, stops the wait with no key. While it waits its
// caption is waitingCaption.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeKeyButton : public NativeControl {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setWaitingCaption(const std::string& caption) = 0;
    // Whether it waits for a key, as the player's press started it.
    virtual bool waiting() const = 0;
};

class KeyButton : public Control {
public:
    explicit KeyButton(Window& form);
    ~KeyButton() override;
    void setCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void setWaitingCaption(const std::string& caption);
    bool waiting() const { return native_ && native_->waiting(); }
    // The key code taken while it waited (the native side calls this).
    void keyTaken(int16_t code);
    std::function<void(int16_t code)> onKey;

private:
    Toolkit& toolkit_;
    std::string caption_;
    std::unique_ptr<NativeKeyButton> native_;
};

}  // namespace zk
