#pragma once
// The window base of the game's two windows. The toolkit delivers load, resize,
// key and mouse events to the handlers, named after the event. Key codes are
// Windows virtual-key codes; mouse positions are in the window's scale units.
// Headless, a window has no native side: Show() still loads it.
//
// The properties below are set in a window's constructor and read by the
// toolkit when the window is first shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/toolkit.h"

namespace zk {

// Frames a window can have.
enum BorderStyles : int16_t {
    vbBSNone = 0,
    vbFixedSingle = 1,
    vbSizable = 2,
    vbFixedDouble = 3,  // the fixed dialog frame: never resized, no minimise or maximise
};

// Where a window first appears.
enum StartUpPositions : int16_t {
    vbStartUpManual = 0,
    vbStartUpOwner = 1,
    vbStartUpScreen = 2,          // centred on the screen
    vbStartUpWindowsDefault = 3,  // where the window system puts a new window
};

// Units of the mouse coordinates a window's handlers receive.
enum ScaleModes : int16_t {
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
};

// One logical pixel is 15 twips (96 pixels to the inch).
constexpr int kTwipsPerPixel = 15;
// Twips in one unit of a scale mode.
int twipsPerUnit(ScaleModes mode);

// The kept choice of full screen, for the windows drawn with OpenGL (F11;
// the settings window sets it too).
inline constexpr const char* kKeptFullScreen = "window/fullscreen";

// Colours are 0x00BBGGRR; one with the top bit set is a system colour.
constexpr uint32_t vbBlack = 0x000000;
constexpr uint32_t vbWhite = 0xFFFFFF;
constexpr uint32_t vbButtonFace = 0x8000000F;

class Window {
public:
    // A window without windows, on a headless toolkit of its own.
    Window();
    // A window shown with toolkit, which outlives it.
    explicit Window(Toolkit& toolkit);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Free text, the launcher's channel to the game window.
    std::string Tag;

    std::string Caption;
    // Size of the client area, in twips.
    int ClientWidth = 4800;
    int ClientHeight = 3600;
    BorderStyles BorderStyle = vbSizable;
    bool MaxButton = true;
    bool MinButton = true;
    uint32_t BackColor = vbButtonFace;
    bool ShowInTaskbar = true;
    StartUpPositions StartUpPosition = vbStartUpWindowsDefault;
    // The window gets every key event before its controls do.
    bool KeyPreview = false;
    ScaleModes ScaleMode = vbTwips;
    // Size, in points, of the system font the window and its controls use.
    double FontSize = 8;
    // The client area is an OpenGL surface that the game draws into; such a
    // window holds no controls.
    bool OpenGLClientArea = false;
    // Files dragged from a file manager may be dropped on the window.
    bool AcceptsFiles = false;

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyDown(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
    virtual void Form_KeyUp(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
    virtual void Form_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
    // Whether the window may close when the player closes it (its close
    // button, the window manager), which ends the program; false keeps it.
    virtual bool Form_QueryUnload() { return true; }
    // Files dropped on a window that accepts them (AcceptsFiles), their
    // paths as bytes.
    virtual void Form_FilesDropped(const std::vector<std::string>& /*paths*/) {}

    // Runs Form_Load the first time only.
    void Load();
    // Loads the window if needed, then shows it.
    void Show();
    void Hide();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    // The toolkit's side of the window; nullptr until it is made, and always
    // when headless.
    NativeWindow* native() const { return native_.get(); }
    // The toolkit's side, made on first use without loading the window: the
    // controls of a window need it before Form_Load runs.
    NativeWindow* nativeWindow();

    // The toolkit the window is shown with.
    Toolkit& toolkit() const { return *toolkit_; }
    // Shows the window with toolkit instead (which outlives it); before its
    // native side is made only, for that is made by the toolkit.
    void showWith(Toolkit& toolkit);

    // The calls a window's procedures make, through its toolkit and watched
    // as every call of the game is.
    void MsgBox(const std::string& text) { zk::MsgBox(*toolkit_, text); }
    void Beep() { toolkit_->Beep(); }
    // Asks the program to end (see window/toolkit.h): the caller returns at once.
    void End(int status = 0) { zk::End(*toolkit_, status); }
    void DoEvents() { toolkit_->doEvents(); }
    std::string translate(const char* context, const char* text) const { return toolkit_->translate(context, text); }

private:
    std::unique_ptr<Toolkit> ownToolkit_;
    Toolkit* toolkit_;
    bool loaded_ = false;
    bool visible_ = false;
    bool nativeMade_ = false;
    std::unique_ptr<NativeWindow> native_;
};

}  // namespace zk
