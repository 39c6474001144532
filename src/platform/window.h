#pragma once
// The window base of the game's two windows. The toolkit delivers load, resize,
// key and mouse events to the handlers, named after the event. Key codes are
// Windows virtual-key codes; mouse positions are in the window's scale units.
// Headless, a window has no native side: Show() still loads it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/toolkit.h"

namespace zk {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Free text, the launcher's channel to the game window.
    std::string Tag;

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyDown(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
    virtual void Form_KeyUp(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
    virtual void Form_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}

    // Runs Form_Load the first time only.
    void Load();
    // Loads the window if needed, then shows it.
    void Show();
    void Hide();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    NativeWindow* native() const { return native_.get(); }

private:
    bool loaded_ = false;
    bool visible_ = false;
    std::unique_ptr<NativeWindow> native_;
};

}  // namespace zk
