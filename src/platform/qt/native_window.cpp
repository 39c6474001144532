#include "platform/qt/native_window.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/gl/gl_render_driver.h"
#include "platform/gl/picture_fit.h"
#include "platform/gl/surface_format.h"
#include "platform/keys/key_table.h"
#include "platform/qt/controls.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/x11.h"
#include "platform/window/input_tap.h"
#include "platform/window/window.h"

namespace zk {

namespace {

int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

bool isKey(const QEvent* event) { return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease; }

// Qt's Wayland platform draws a child window as a sub-surface of its top level.
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool isMouse(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseMove;
}

}  // namespace

QtNativeWindow::QtNativeWindow(QtToolkit& toolkit, Window& window)
    : toolkit_(toolkit), window_(window), widget_(std::make_unique<QWidget>()) {
    widget_->setMouseTracking(true);
    widget_->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &QtNativeWindow::focusMoved);
    toolkit_.windowMade(this);
}

QtNativeWindow::~QtNativeWindow() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    toolkit_.windowGone(this);
    widget_->removeEventFilter(this);
    if (QWindow* top = widget_->windowHandle()) top->removeEventFilter(this);
    if (surface_) surface_->removeEventFilter(this);
    widget_.reset();
}

void QtNativeWindow::applyProperties() {
    const Window& w = window_;
    widget_->setWindowTitle(QString::fromStdString(w.Caption));

    Qt::WindowFlags flags = Qt::Window;
    if (w.BorderStyle == vbBSNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (w.BorderStyle != vbFixedDouble && w.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        if (w.BorderStyle != vbFixedDouble && w.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    widget_->setWindowFlags(flags);
    widget_->setAcceptDrops(w.AcceptsFiles);

    QFont font = widget_->font();
    font.setPointSizeF(w.FontSize);
    widget_->setFont(font);

    QSize client(pixels(w.ClientWidth), pixels(w.ClientHeight));
    QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
    // Drawn with OpenGL, the picture can be made smaller for a small screen.
    if (w.OpenGLClientArea) {
        picture_ = client;
        if (screen) client = startingClientSize(client, screen->availableGeometry());
    }
    startingClient_ = client;
    if (w.BorderStyle == vbSizable)
        widget_->resize(client);
    else
        widget_->setFixedSize(client);

    // System colours keep the style's own.
    if (!(w.BackColor & 0x80000000u)) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, QColor(int(w.BackColor & 0xFF), int((w.BackColor >> 8) & 0xFF),
                                                  int((w.BackColor >> 16) & 0xFF)));
        widget_->setPalette(palette);
        widget_->setAutoFillBackground(true);
    }

    if (w.StartUpPosition == vbStartUpScreen) {
        if (screen) {
            const QRect area = screen->availableGeometry();
            widget_->move(area.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    }

    if (w.OpenGLClientArea) makeSurface();
}

// The surface fills the client area and follows its size. Nothing but the game
// draws into it; the window's background shows only until the first frame.
void QtNativeWindow::makeSurface() {
    auto* surface = new QWindow;
    surface->setSurfaceType(QSurface::OpenGLSurface);
    surface->setFormat(glSurfaceFormat());
    surface->installEventFilter(this);
    QWidget* container = QWidget::createWindowContainer(surface, widget_.get());
    container->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(widget_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    surface_ = surface;
    container_ = container;
}

void QtNativeWindow::show() {
    if (!shownOnce_) {
        shownOnce_ = true;
        applyProperties();
        widget_->winId();
        widget_->windowHandle()->installEventFilter(this);
        focusFirstControl();
    }
    // Mapping a window clears its states, so this is asked for at every show.
    if (!window_.ShowInTaskbar) skipTaskbar(widget_->windowHandle());
    // On Wayland a sub-surface is exposed only when it is shown after its top
    // level is on screen, so the surface waits for the top level's exposure.
    if (container_ && onWayland() && !widget_->isVisible()) container_->hide();
    widget_->show();
    widget_->activateWindow();
    // A window drawn with OpenGL comes back in full screen at its first show
    // if the player left it so.
    if (surface_ && !fullScreenKept_) {
        fullScreenKept_ = true;
        if (toolkit_.kept().keptSwitch(kKeptFullScreen, false)) switchFullScreen();
    }
}

void QtNativeWindow::hide() { widget_->hide(); }

// The first control in tab order that takes the focus has it once the window
// is active.
void QtNativeWindow::focusFirstControl() {
    for (QWidget* w = widget_->nextInFocusChain(); w && w != widget_.get(); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void* QtNativeWindow::nativeHandle() const {
    if (surface_) return surface_.data();
    return widget_->windowHandle();
}

std::unique_ptr<NativeLabel> QtNativeWindow::createLabel(Label& label) { return makeQtLabel(label, clientArea()); }

std::unique_ptr<NativeListBox> QtNativeWindow::createListBox(ListBox& list) {
    return makeQtListBox(list, clientArea());
}

std::unique_ptr<NativeImageBox> QtNativeWindow::createImageBox(ImageBox& box) {
    return makeQtImageBox(box, clientArea());
}

std::unique_ptr<NativeCommandButton> QtNativeWindow::createCommandButton(CommandButton& button) {
    return makeQtCommandButton(button, clientArea());
}

std::unique_ptr<NativeSlider> QtNativeWindow::createSlider(Slider& slider) {
    return makeQtSlider(slider, clientArea());
}

std::unique_ptr<NativeCheckBox> QtNativeWindow::createCheckBox(CheckBox& box) {
    return makeQtCheckBox(box, clientArea());
}

std::unique_ptr<NativeComboBox> QtNativeWindow::createComboBox(ComboBox& box) {
    return makeQtComboBox(box, clientArea());
}

std::unique_ptr<NativeKeyButton> QtNativeWindow::createKeyButton(KeyButton& button) {
    return makeQtKeyButton(button, clientArea());
}

// The OpenGL client area, or for a window without one its top-level window,
// which a device then refuses to draw on.
std::shared_ptr<RenderSurface> QtNativeWindow::renderSurface() {
    auto* window = static_cast<QWindow*>(nativeHandle());
    if (!window) return nullptr;
    return std::make_shared<GlWindowSurface>(window, picture_, toolkit_.frameCapture());
}

void QtNativeWindow::exposed(QWindow* which) {
    // A window drawn with OpenGL is on screen once its surface is.
    if (surface_ && which != surface_) {
        if (container_ && container_->isHidden() && which->isExposed()) container_->show();
        return;
    }
    if (!resizeDelivered_ && which->isExposed()) queueResize();
    // Qt takes a visible surface off screen when the compositor sends no frame
    // callback for it. Weston puts a new sub-surface on its output only when it
    // next repaints for another reason: a commit of the top level is one.
    if (surface_ && !which->isExposed() && widget_->isVisible() && onWayland()) widget_->update();
}

void QtNativeWindow::queueResize() {
    if (resizeQueued_) return;
    resizeQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { deliverResize(); }, Qt::QueuedConnection);
}

// Runs from the event loop: Form_Resize of the game window returns only once
// the program is asked to end.
void QtNativeWindow::deliverResize() {
    resizeQueued_ = false;
    if (!widget_->isVisible()) return;
    if (resizeDelivered_ && widget_->size() == deliveredSize_) return;
    resizeDelivered_ = true;
    deliveredSize_ = widget_->size();
    runHandler(window_.toolkit(), [this] { window_.Form_Resize(); });
}

void QtNativeWindow::handleKey(QKeyEvent* event) {
    const bool down = event->type() == QEvent::KeyPress;
    // X11 releases a held key before each repeated press, and Qt's Wayland
    // platform makes its repeats the same way; the handlers see the repeats
    // as further presses only.
    if (!down && event->isAutoRepeat()) return;
    // The player's key as the written key it stands for, from here on: a
    // written key whose action the player moved to another key is no key.
    const int pressed = virtualKeyCode(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    if (pressed < 0) return;
    const int code = window_.toolkit().playerkeys().writtenkeyof(static_cast<int16_t>(pressed));
    if (code == kNoKey) return;
    // Only first presses switch what sits on top of the game, and full screen.
    if (down && firstPresses_.press(code, event->isAutoRepeat(), event->timestamp())) {
        window_.toolkit().presses().count(code);
        if (code == keyfor(KeyAction::fullScreen) && surface_) {
            switchFullScreen();
            toolkit_.kept().keepSwitch(kKeptFullScreen, fullScreen_);
        }
    }
    if (!down) firstPresses_.release(code, event->timestamp());
    deliverKey(KeySource::Keyboard, static_cast<int16_t>(code), down, shiftMask(event->modifiers()));
}

// Full screen lifts the window's fixed size; back in a window it has its
// starting size and place again. Without a window manager (X11) no one else
// moves and sizes the window, so it does that itself as well.
void QtNativeWindow::switchFullScreen() {
    fullScreen_ = !fullScreen_;
    if (!fullScreen_) {
        widget_->showNormal();
        if (window_.BorderStyle != vbSizable) widget_->setFixedSize(startingClient_);
        if (!onWayland()) widget_->setGeometry(normalGeometry_);
        return;
    }
    normalGeometry_ = widget_->geometry();
    widget_->setMinimumSize(0, 0);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->showFullScreen();
    if (QScreen* screen = widget_->screen(); screen && !onWayland()) widget_->setGeometry(screen->geometry());
}

QPointF QtNativeWindow::inPicture(QPointF position) const {
    if (!surface_) return position;
    return fitPicture(picture_, surface_->size()).toPicture(position);
}

void QtNativeWindow::deliverKey(KeySource source, int16_t code, bool down, int16_t shift) {
    if (down)
        heldKeys_.press(code, source);
    else if (!heldKeys_.release(code, source))
        return;
    runHandler(window_.toolkit(), [&] {
        deliverinput(window_, {down ? WindowInput::KeyDown : WindowInput::KeyUp, code, shift});
    });
}

// The keyboard went to another window (a message box, another program's
// window) or to none: the keys held in this one are released for it now, as
// their releases will not come here.
void QtNativeWindow::focusMoved(QWindow* focus) {
    QWindow* top = widget_->windowHandle();
    if (!top) return;
    if (focus == top || (focus && top->isAncestorOf(focus, QWindow::ExcludeTransients))) return;
    firstPresses_.releaseAll();
    for (const int code : heldKeys_.releaseAll())
        runHandler(window_.toolkit(), [&] {
            deliverinput(window_, {WindowInput::KeyUp, static_cast<int16_t>(code), 0});
        });
}

// As for the keyboard's keys (see eventFilter): without key preview the
// window has them only while none of its controls has the focus.
bool QtNativeWindow::handlersHaveKeys() const {
    if (window_.KeyPreview) return true;
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == widget_.get() || !widget_->isAncestorOf(focus);
}

void QtNativeWindow::padKey(int16_t code, bool down) {
    if (handlersHaveKeys()) {
        // A pad makes no repeats: each button going down is a press (Start's
        // restarts the level).
        if (down) window_.toolkit().presses().count(code);
        deliverKey(KeySource::Gamepad, code, down, shiftMask(QGuiApplication::keyboardModifiers()));
        return;
    }
    // The controls: up and down as the arrow keys in the list, the south
    // button as Enter.
    if (!down) return;
    if (code == vbKeyUp || code == vbKeyDown) {
        if (auto* list = widget_->findChild<QListWidget*>()) {
            QKeyEvent arrow(QEvent::KeyPress, code == vbKeyUp ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &arrow);
        }
    } else if (code == padkeyof(PadInput::south)) {
        pressDefaultButton();
    }
}

void QtNativeWindow::padLook(double dx, double dy) {
    const double unit = double(kTwipsPerPixel) / twipsPerUnit(window_.ScaleMode);
    const QSize area = picture_.isEmpty() ? widget_->size() : picture_;
    deliverDrag(padDrag_.look(dx, dy, unit, area.width() * unit, area.height() * unit));
}

void QtNativeWindow::padLookEnd() { deliverDrag(padDrag_.end()); }

void QtNativeWindow::deliverDrag(const std::vector<PadDrag::Call>& calls) {
    const int16_t shift = shiftMask(QGuiApplication::keyboardModifiers());
    for (const PadDrag::Call& call : calls) {
        runHandler(window_.toolkit(), [&] {
            const auto kind = call.kind == PadDrag::Call::Down   ? WindowInput::MouseDown
                              : call.kind == PadDrag::Call::Move ? WindowInput::MouseMove
                                                                 : WindowInput::MouseUp;
            deliverinput(window_, {kind, call.button, shift, call.x, call.y});
        });
    }
}

void QtNativeWindow::handleMouse(QMouseEvent* event) {
    const double unit = double(kTwipsPerPixel) / twipsPerUnit(window_.ScaleMode);
    const QPointF position = inPicture(event->position());
    const auto x = float(position.x() * unit);
    const auto y = float(position.y() * unit);
    const int16_t shift = shiftMask(event->modifiers());
    if (event->type() == QEvent::MouseMove) {
        const int16_t buttons = buttonMask(event->buttons());
        padDrag_.mouse(x, y, false);
        runHandler(window_.toolkit(), [&] { deliverinput(window_, {WindowInput::MouseMove, buttons, shift, x, y}); });
        return;
    }
    // Buttons other than the three have no events.
    const int16_t button = buttonMask(event->button());
    if (button == 0) return;
    padDrag_.mouse(x, y, event->type() == QEvent::MouseButtonRelease);
    runHandler(window_.toolkit(), [&] {
        const bool press = event->type() == QEvent::MouseButtonPress;
        deliverinput(window_, {press ? WindowInput::MouseDown : WindowInput::MouseUp, button, shift, x, y});
    });
}

bool QtNativeWindow::pressDefaultButton() {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && widget_->isAncestorOf(focused)) {
        focused->click();
        return true;
    }
    for (QPushButton* button : widget_->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

// The X server reports the window destroyed while Qt still has it: another
// client destroyed it. A shown window goes as if it were closed.
bool QtNativeWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const uint32_t destroyed = destroyedWindow(eventType, message);
    if (destroyed != 0 && destroyed == widget_->internalWinId() && widget_->isVisible()) window_.End(0);
    return false;
}

namespace {
// The local files among what a drag carries, as the bytes of their paths.
std::vector<std::string> droppedFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}
}  // namespace

bool QtNativeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_) {
        if (event->type() == QEvent::Expose)
            exposed(surface_);
        else if (isKey(event))
            handleKey(static_cast<QKeyEvent*>(event));
        else if (isMouse(event))
            handleMouse(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::Wheel)
            window_.toolkit().wheel().turn(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return false;
    }

    if (watched == widget_.get()) {
        switch (event->type()) {
        case QEvent::Resize:
            if (resizeDelivered_ && widget_->size() != deliveredSize_) queueResize();
            return false;
        // Closing a window ends the program, unless the window keeps itself
        // open; the window stays until then.
        case QEvent::Close: {
            bool closes = true;
            runHandler(window_.toolkit(), [&] { closes = window_.Form_QueryUnload(); });
            if (closes) window_.End(0);
            event->ignore();
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            // Without key preview the window has its keys only while no
            // control has the focus.
            const QWidget* focus = QApplication::focusWidget();
            if (!window_.KeyPreview && (focus == nullptr || focus == widget_.get())) handleKey(keyEvent);
            const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
            return event->type() == QEvent::KeyPress && enter && pressDefaultButton();
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            // Only the window's own area: a control's ignored mouse events
            // come on to the window, but they are not the window's.
            auto* mouseEvent = static_cast<QMouseEvent*>(event);
            if (!surface_ && !widget_->childAt(mouseEvent->position().toPoint())) handleMouse(mouseEvent);
            return false;
        }
        case QEvent::Wheel:
            if (!surface_) window_.toolkit().wheel().turn(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return false;
        // Files dragged from a file manager: only local files are taken.
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (window_.AcceptsFiles && !droppedFiles(drag->mimeData()).empty()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::string> files = droppedFiles(drop->mimeData());
            if (!window_.AcceptsFiles || files.empty()) return true;
            drop->acceptProposedAction();
            runHandler(window_.toolkit(), [&] { window_.Form_FilesDropped(files); });
            return true;
        }
        default: return false;
        }
    }

    // The top-level QWindow: every key of the window passes it before any
    // control sees it.
    if (event->type() == QEvent::Expose)
        exposed(static_cast<QWindow*>(watched));
    else if (isKey(event) && window_.KeyPreview)
        handleKey(static_cast<QKeyEvent*>(event));
    return false;
}

}  // namespace zk
