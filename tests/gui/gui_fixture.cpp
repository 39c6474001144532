/*
 * Gives the window tests real surroundings: folders on disk, a window that logs its events as text
 * lines, and X11 requests made as another client would make them. The program folders lie inside
 * one run folder, whose path child processes inherit. The toolkit is shared too: showWindowsWith()
 * has to come before anything that asks for screenToolkit(), and ProgramEnd resets its quit state
 * between tests. The X11 helpers use the connection Qt already holds, unless a caller passes one
 * to another server, such as a PrivateDisplay.
 */
#include "gui_fixture.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <unistd.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
// Xlib last: its macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "platform/qt/x11.h"
#include "world/run/run_file.h"

namespace zk::test {

// One folder per test run holds every program folder, also those of the
// children of death tests and of the game's own program, which may end
// without their destructors: the children find it through the environment,
// and the run that made it removes it at the end.
const std::filesystem::path& runFolder() {
    // Runs once, at the first call, so the path stays fixed for the life of the process. Process
    // 4321 with nothing inherited makes zeffik-gui-4321, which keeps parallel runs apart.
    static const std::filesystem::path folder = [] {
        if (const char* inherited = std::getenv("ZEFFIK_GUI_TEST_FOLDER")) return std::filesystem::path(inherited);
        auto made = std::filesystem::temp_directory_path() / ("zeffik-gui-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        // Only children started after this see the variable; one started earlier would make a
        // folder of its own.
        setenv("ZEFFIK_GUI_TEST_FOLDER", made.c_str(), 1);
        return made;
    }();
    return folder;
}

void removeRunFolder() {
    // A child compares its own pid: process 4330 that inherited zeffik-gui-4321 leaves the folder
    // to its parent.
    if (runFolder().filename() != "zeffik-gui-" + std::to_string(getpid())) return;  // not ours
    std::error_code ec;
    std::filesystem::remove_all(runFolder(), ec);
}

ProgramFolder::ProgramFolder() {
    std::random_device random;
    // The run folder is shared with child processes, so a random name is used rather than a
    // counter, which would start again in each of them.
    path_ = runFolder() / std::to_string(random());
    std::filesystem::create_directories(path_);
    files.folders.program = path_.string();
}

ProgramFolder::~ProgramFolder() {
    // With an error code the removal reports failure instead of throwing, and an exception leaving
    // a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void ProgramFolder::write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns. Earlier content of the file is replaced.
    std::ofstream(path_ / name, std::ios::binary) << text;
}

void ProgramFolder::writePicture(const std::string& name, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 40, 120));
    QPainter painter(&image);
    // Taking the rest of the height covers odd sizes: a height of 5 fills 3 rows from row 2, down
    // to the last one.
    painter.fillRect(0, height / 2, width, height - height / 2, QColor(230, 140, 20));
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString((path_ / name).string()), "JPEG"));
}

namespace {
// Makes coordinates short enough to compare as text. to_string gives six decimals, so the zeros it
// strips are always behind the point: 75 goes from "75.000000" to "75." to "75", 100 keeps its
// zeros, and 78.5 stays "78.5".
std::string number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

namespace {
// Not owned, and null until showWindowsWith() is called; screenToolkit() dereferences it without a
// check.
Toolkit* shownWith = nullptr;
}  // namespace

Toolkit& screenToolkit() { return *shownWith; }
void showWindowsWith(Toolkit& toolkit) { shownWith = &toolkit; }

ProbeWindow::ProbeWindow(Toolkit& toolkit) : Window(toolkit) {
    Caption = "probe";
    ClientWidth = 9645;
    ClientHeight = 8790;
    ScaleMode = vbPoints;
    KeyPreview = true;
    OpenGLClientArea = true;
}

void ProbeWindow::Form_Resize() {
    events.push_back("resize");
    // Without a surface of its own, the client area is drawn in the top-level window, so that
    // one's exposure counts.
    QWindow* client = surface() ? surface() : topLevel();
    // Visible is what Qt's widget believes, exposed is what the window system shows; both must
    // hold. Each resize adds one entry, which showAndWaitForResize() waits for.
    onScreenAtResize.push_back(widget()->isVisible() && client->isExposed());
}

void ProbeWindow::Form_KeyDown(int16_t KeyCode, int16_t Shift) {
    events.push_back("down " + std::to_string(KeyCode) + " " + std::to_string(Shift));
}

void ProbeWindow::Form_KeyUp(int16_t KeyCode, int16_t Shift) {
    events.push_back("up " + std::to_string(KeyCode) + " " + std::to_string(Shift));
}

void ProbeWindow::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    events.push_back("mousedown " + std::to_string(Button) + " " + std::to_string(Shift) + " " + number(X) + " " +
                     number(Y));
}

void ProbeWindow::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    events.push_back("mousemove " + std::to_string(Button) + " " + std::to_string(Shift) + " " + number(X) + " " +
                     number(Y));
}

void ProbeWindow::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    events.push_back("mouseup " + std::to_string(Button) + " " + std::to_string(Shift) + " " + number(X) + " " +
                     number(Y));
}

std::vector<std::string> ProbeWindow::input() const {
    std::vector<std::string> result;
    for (const std::string& e : events)
        if (e != "load" && e != "resize") result.push_back(e);
    return result;
}

void showAndWaitForResize(ProbeWindow& window) {
    window.Show();
    // A failed ASSERT returns from this helper only: the test is marked failed, but its caller
    // goes on.
    ASSERT_TRUE(waitUntil([&] { return !window.onScreenAtResize.empty(); }, "the window's first resize"));
}

bool activate(QWidget* widget) {
    if (onX11()) return QTest::qWaitForWindowActive(widget);
    QApplication::setActiveWindow(widget);
    return waitUntil([&] { return QApplication::activeWindow() == widget; }, "Qt makes the window the active one");
}

void settle() {
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

// The quit state outlives a test, and one left over would make status() answer at once with the
// old value. EXPECT is used because ASSERT returns, which a constructor does not allow.
ProgramEnd::ProgramEnd() { EXPECT_FALSE(screenToolkit().quitting()) << "a test before this one ended the program"; }

// Being in the destructor, this also runs when an ASSERT leaves the test early.
ProgramEnd::~ProgramEnd() { screenToolkit().forgetquit(); }

std::optional<int> ProgramEnd::status(int timeoutMs) const {
    waitUntil([] { return screenToolkit().quitting(); }, "the program is asked to end", timeoutMs);
    return screenToolkit().quitstatus();
}

uint32_t playedMs(const std::filesystem::path& recording) {
    std::stringstream text;
    text << std::ifstream(recording).rdbuf();
    try {
        const RunFile run = readrunfile(text.str());
        // Optional, so that a first tick of 0 still counts as a reading. Ticks 1500, 1516 and 1532
        // give 32; a single tick gives 0.
        std::optional<uint32_t> first;
        uint32_t last = 0;
        for (const RunEvent& e : run.events)
            if (e.kind == RunEvent::RulesTick) {
                if (!first) first = e.tick;
                last = e.tick;
            }
        return first ? last - *first : 0;
    } catch (const RunFileError&) {
        return 0;
    }
}

namespace {

// Null when Qt does not run on X11. Qt owns the connection, so it must not be disconnected here.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Atom numbers belong to one server: for a window on another display, the atom has to be asked for
// over that display's connection.
xcb_atom_t atom(const char* name, xcb_connection_t* c = connection()) { return internAtom(c, name); }

}  // namespace

void closeFromTitleBar(QWindow* window) {
    if (onX11()) {
        closeFromTitleBar(uint32_t(window->winId()));
        return;
    }
    // sendEvent delivers before it returns, so the event can live on the stack. The X11 way
    // differs: the message arrives only once the window's program handles its events.
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
}

void closeFromTitleBar(uint32_t xWindow) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xWindow;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the message to the client that created the window,
    // whatever events it selected. This is how it also reaches windows of another process.
    xcb_send_event(connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

namespace {

// The property's value, empty when the window has none.
std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, xcb_connection_t* c = connection()) {
    // The length counts 32-bit units, so at most 4096 bytes are read. A property of another type
    // than asked for comes back with an empty value.
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply) return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

}  // namespace

std::vector<ProcessWindow> windowsOf(qint64 pid, xcb_connection_t* on) {
    std::vector<ProcessWindow> found;
    xcb_connection_t* c = on ? on : connection();
    // Only direct children of the first screen's root are looked at, where top-level windows sit
    // unless a window manager puts them in a frame.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t w = children[i];
        const std::string pidValue = property(w, atom("_NET_WM_PID", c), XCB_ATOM_CARDINAL, c);
        // The size check comes first so that the four bytes are there to read; a window without
        // the property gives an empty string and is skipped.
        if (pidValue.size() != 4 || *reinterpret_cast<const uint32_t*>(pidValue.data()) != uint32_t(pid)) continue;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        // The window may vanish between two requests, which leaves a null reply; it then counts as
        // not viewable. free() accepts null.
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        if (viewable && geometry)
            found.push_back({w, property(w, atom("_NET_WM_NAME", c), atom("UTF8_STRING", c), c),
                             QSize(geometry->width, geometry->height)});
        std::free(geometry);
    }
    std::free(tree);
    return found;
}

void destroyFromOutside(uint32_t xWindow, xcb_connection_t* on) {
    xcb_connection_t* c = on ? on : connection();
    xcb_destroy_window(c, xWindow);
    // Sends the request without waiting for the server to carry it out, unlike hideFromOutside(),
    // so a caller has to wait for the effect.
    xcb_flush(c);
}

void hideFromOutside(uint32_t xWindow) {
    xcb_connection_t* c = connection();
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, xWindow), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        // Unmapping the parent alone would hide these windows but leave them marked as mapped.
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) xcb_unmap_window(c, children[i]);
        std::free(tree);
    }
    xcb_unmap_window(c, xWindow);
    // A round trip: the server has done it all once this answers.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// -displayfd: the server writes its display number once it takes clients.
PrivateDisplay::PrivateDisplay() {
    // Descriptor 1 is standard output, which QProcess captures for the loop below. The server
    // picks a free number itself, so parallel runs do not collide.
    server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted(5000)) return;
    QByteArray number;
    QDeadlineTimer deadline(10000);
    // The number may come in pieces, "1" and then "02\n"; stopping before the newline would name
    // display :1 instead of :102. The ten seconds cover all the reads together, as each gets only
    // the time that remains.
    while (!number.contains('\n') && !deadline.hasExpired() && server_.waitForReadyRead(int(deadline.remainingTime())))
        number += server_.readAllStandardOutput();
    if (!number.contains('\n')) return;
    name_ = ":" + QString::fromLatin1(number.trimmed());
    connection_ = xcb_connect(name_.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even on failure, and it still has to be disconnected. So
    // connection_ stays set and the empty name is the sign of failure.
    if (xcb_connection_has_error(connection_)) name_.clear();
}

PrivateDisplay::~PrivateDisplay() {
    if (connection_) xcb_disconnect(connection_);
    kill();
}

void PrivateDisplay::kill() {
    // Lets the destructor follow a test's own kill() without harm.
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
}

// Ready once its socket is there: Weston listens on it as it makes it.
PrivateCompositor::PrivateCompositor() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return;
    const QString name = QStringLiteral("zeffik-test-%1-%2").arg(getpid()).arg(std::random_device()());
    server_.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--socket=" + name, "--idle-time=0",
                                             "--use-pixman", "--no-config", "--log=/dev/null"});
    if (!server_.waitForStarted(5000)) return;
    const QString socket = runtime + "/" + name;
    // The wait also ends when Weston exits, so a failed start does not use up the whole time. That
    // is why the socket is checked again afterwards.
    if (waitUntil([&] { return QFileInfo(socket).exists() || server_.state() != QProcess::Running; },
                  "weston makes its socket") &&
        QFileInfo(socket).exists())
        name_ = name;
}

PrivateCompositor::~PrivateCompositor() { kill(); }

void PrivateCompositor::kill() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
}

uint32_t inputFocus() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    // The server may also answer 0 for no focus or 1 for focus that follows the pointer, neither
    // of which is a window.
    const uint32_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

std::vector<std::string> netWmState(QWindow* window) {
    std::vector<std::string> names;
    const auto cookie =
        xcb_get_property(connection(), 0, xcb_window_t(window->winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    if (!reply) return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count; ++i) {
        xcb_get_atom_name_reply_t* name =
            xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), atoms[i]), nullptr);
        if (name) names.emplace_back(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
        std::free(name);
    }
    std::free(reply);
    return names;
}

void answerNextMessageBox(const std::function<void(QMessageBox&)>& answer) {
    // Call this before the step that opens the box: a modal box blocks the test in its own event
    // loop, where this timer still fires. The application owns the timer in case no box ever
    // comes.
    auto* timer = new QTimer(qApp);
    // answer is captured by copy, since the caller's function may be gone when the box appears.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before answer runs, as events handled in there could otherwise fire the timer
        // again for the same box. Deletion waits because the timer is still in its own signal.
        timer->stop();
        timer->deleteLater();
        answer(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    });
    timer->start(20);
}

namespace {
Display* xDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}
}  // namespace

ServerKeyRepeat::ServerKeyRepeat(unsigned delayMs, unsigned intervalMs) {
    Display* display = xDisplay();
    if (!display) {
        ADD_FAILURE() << "no X display to set the key repeat on";
        return;
    }
    XKeyboardState state;
    XGetKeyboardControl(display, &state);
    wasOn_ = state.global_auto_repeat == AutoRepeatModeOn;
    // The old settings must be read before the new ones are written, or the destructor would
    // restore the test's values.
    XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delayMs_, &intervalMs_);
    XAutoRepeatOn(display);
    XkbSetAutoRepeatRate(display, XkbUseCoreKbd, delayMs, intervalMs);
    // Waits until the server has handled the requests, so the new rate holds once the constructor
    // returns.
    XSync(display, False);
}

ServerKeyRepeat::~ServerKeyRepeat() {
    Display* display = xDisplay();
    // A delay of 0 means the constructor saved nothing, so there is nothing to restore.
    if (!display || delayMs_ == 0) return;
    XkbSetAutoRepeatRate(display, XkbUseCoreKbd, delayMs_, intervalMs_);
    // The constructor turned repeat on, so only a server that had it off needs a change here.
    if (!wasOn_) XAutoRepeatOff(display);
    XSync(display, False);
}

}  // namespace zk::test
