#pragma once
// A game window on screen: a top-level QWidget whose client area holds the
// window's controls, or, for a window drawn with OpenGL, a QWindow of its own.
// It applies the window's properties when first shown and turns Qt's events
// into the window's handlers:
// - Form_Resize once the window is on screen (first exposed), from the event
//   loop rather than from inside show(), then once after each change of size;
// - keys as virtual-key codes, keys without a code dropped, auto-repeat as
//   further presses only; when the window loses the keyboard, a release for
//   every key pressed in it and not yet released, whose own release goes to
//   the window that took the keyboard;
// - mouse positions in the window's scale units from the client area's
//   top-left corner; for a window drawn with OpenGL, in the picture as made
//   even when it is fitted into a window of another size (F11 full screen, a
//   screen too small for it);
// - gamepads (see gamepad_link.h): their keys as the keyboard's, sharing one
//   record of who holds which key; in a window whose controls have the
//   keyboard, up and down work its list and the south button is Enter; the
//   right stick as a mouse drag (pad_drag.h);
// - F11 in a window drawn with OpenGL switches it to full screen and back,
//   the key going on to the handlers as every key does, and the choice is
//   kept (kKeptFullScreen): such a window shows in full screen at once when
//   the player left it so; otherwise it starts smaller on a screen too small
//   for it (screen_fit.h);
// - closing the window from its title bar ends the program (End(0)), and so
//   does another client destroying the shown window.
// On Wayland the OpenGL client area is a sub-surface of the window: it is
// shown once the window is on screen, and kept on it (see exposed()).
// An error escaping a handler ends the program with its message.

#include <memory>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include "platform/qt/first_presses.h"
#include "platform/qt/held_keys.h"
#include "platform/qt/pad_drag.h"
#include "platform/window/toolkit.h"
#include "platform/window/window.h"

class QKeyEvent;
class QMouseEvent;

namespace zk {

class QtToolkit;
class Window;

class QtNativeWindow : public QObject, public QAbstractNativeEventFilter, public NativeWindow {
public:
    // A window of toolkit, which outlives it and says whether its render
    // drivers keep their frames.
    QtNativeWindow(QtToolkit& toolkit, Window& window);
    ~QtNativeWindow() override;

    void show() override;
    void hide() override;
    void* nativeHandle() const override;
    std::unique_ptr<NativeLabel> createLabel(Label& label) override;
    std::unique_ptr<NativeListBox> createListBox(ListBox& list) override;
    std::unique_ptr<NativeImageBox> createImageBox(ImageBox& box) override;
    std::unique_ptr<NativeCommandButton> createCommandButton(CommandButton& button) override;
    std::unique_ptr<NativeSlider> createSlider(Slider& slider) override;
    std::unique_ptr<NativeCheckBox> createCheckBox(CheckBox& box) override;
    std::unique_ptr<NativeComboBox> createComboBox(ComboBox& box) override;
    std::unique_ptr<NativeKeyButton> createKeyButton(KeyButton& button) override;
    std::shared_ptr<RenderSurface> renderSurface() override;

    // The widget the window's controls go in.
    QWidget* clientArea() const { return widget_.get(); }
    // The OpenGL client area; nullptr for a window without one, or before the
    // window is first shown.
    QWindow* surface() const { return surface_; }

    // A key of the gamepads (a virtual-key code) goes down or up.
    void padKey(int16_t code, bool down);
    // The right stick moved by (dx, dy) logical pixels; it came back to rest.
    void padLook(double dx, double dy);
    void padLookEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void applyProperties();
    void makeSurface();
    void focusFirstControl();
    void exposed(QWindow* which);
    void queueResize();
    void deliverResize();
    // A key pressed or released on the keyboard, on its way to the handlers.
    void handleKey(QKeyEvent* event);
    void focusMoved(QWindow* focus);
    // Every key of the window, the keyboard's and the gamepads', passes here.
    void deliverKey(KeySource source, int16_t code, bool down, int16_t shift);
    // Whether the window's handlers have the keys now, rather than its
    // controls.
    bool handlersHaveKeys() const;
    void deliverDrag(const std::vector<PadDrag::Call>& calls);
    // A mouse press, move or release, on its way to the handlers; the event's
    // position is in client-area coordinates.
    void handleMouse(QMouseEvent* event);
    // F11 in a window drawn with OpenGL: full screen, or back.
    void switchFullScreen();
    // A position in the client area as a position in the picture it shows:
    // the same, unless the picture is fitted into a client area of another
    // size.
    QPointF inPicture(QPointF position) const;
    // Enter presses the focused button, else the window's default button.
    bool pressDefaultButton();

    QtToolkit& toolkit_;
    Window& window_;
    std::unique_ptr<QWidget> widget_;
    QPointer<QWindow> surface_;
    // The widget that holds the surface in the client area.
    QPointer<QWidget> container_;
    // The client area as the window was made, for a window drawn with OpenGL;
    // and the size it started at, smaller on a screen too small for it.
    QSize picture_;
    QSize startingClient_;
    // F11's full screen, and the window's place before it; and whether the
    // player's kept choice has been looked at, at the first show.
    bool fullScreen_ = false;
    bool fullScreenKept_ = false;
    QRect normalGeometry_;
    bool shownOnce_ = false;
    bool resizeDelivered_ = false;
    bool resizeQueued_ = false;
    QSize deliveredSize_;
    // Keys delivered pressed and not yet released, and who holds them.
    HeldKeys heldKeys_;
    FirstPresses firstPresses_;
    PadDrag padDrag_;
};

}  // namespace zk
