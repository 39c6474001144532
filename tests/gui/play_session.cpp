/*
 * Runs a scripted game inside a test process. The constructor fills a program folder and shows the
 * launcher; waitUntil() and then() queue steps; play() or edit() starts the timer and then the
 * game. Each timer tick calls runNextPoll(), which polls the current step and moves on when it
 * returns true, while run() waits for the toolkit to be quitting. Steps must be queued before
 * play() or edit(), because the time limits are set up there. The script ends through finish() or
 * pressEscape(), which share finished_ so that the game is ended once. The rest of the code
 * measures pictures and projects points.
 */
#include "play_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "../qimage_of.h"
#include "game/block_types.h"
#include "platform/runtime/clock.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/overlay.h"
#include "platform/scene/viewport.h"

namespace zk::test {

namespace fs = std::filesystem;

// Needs the folder to exist already. copy_file throws when a source is missing, so an incomplete
// data folder stops the test here. Every block type has a mesh, but only types from
// kFirstTexturedType on have a texture to copy.
void copyGameData(const fs::path& to) {
    std::vector<std::string> names = {"zeffik.x", "title.jpg"};
    for (int type = 0; type <= kLastBlockType; ++type) names.push_back(blockmeshfile(type));
    for (int slot = kFirstTexturedType; slot <= kLastBlockType; ++slot) names.push_back(blocktexturefile(slot));
    for (const std::string& name : names)
        fs::copy_file(fs::path(ZEFFIK3D_DIR) / name, to / name, fs::copy_options::overwrite_existing);
}

PlaySession::PlaySession(const std::vector<LevelFile>& levels) {
    EXPECT_FALSE(screenToolkit().quitting()) << "a game before this one did not end";
    copyGameData(folder_.path());
    for (const LevelFile& level : levels) folder_.write(level.name, level.text);
    launcher_ = std::make_unique<Form1>(screenToolkit(), folder_.files);
    runHandler(screenToolkit(), [this] { launcher_->Show(); });
    QWidget* window = static_cast<QtNativeWindow*>(launcher_->native())->clientArea();
    if (!QTest::qWaitForWindowExposed(window)) ADD_FAILURE() << "the launcher did not come up";
    timer_.setInterval(5);
    // The timer only starts in run(), so no step is polled while the launcher is coming up.
    QObject::connect(&timer_, &QTimer::timeout, [this] { runNextPoll(); });
}

// The game and its windows go first, then the files they read; the toolkit
// plays the next session's game.
PlaySession::~PlaySession() {
    timer_.stop();
    launcher_.reset();
    screenToolkit().forgetquit();
}

// Keys go to the launcher's window, and from there to the control with the
// focus. Delivering them handles pending events too, so the game's loop may
// start inside the Enter key's release.
void PlaySession::chooseWithKeyboard(const std::string& level) {
    int index = -1;
    // The loop doesn't stop at a match, so of two equal names the last one is chosen.
    for (int i = 0; i < launcher_->List1.ListCount(); ++i)
        if (launcher_->List1.List(i) == level) index = i;
    if (index < 0) {
        ADD_FAILURE() << level << " is not in the launcher's list";
        // Ending the game here lets the wait in run() return at once instead of using up its whole
        // time limit.
        finish(false);
        return;
    }
    QWindow* window = static_cast<QWindow*>(launcher_->native()->nativeHandle());
    // With nothing selected the first Down selects row 0, so row 2 takes three presses. The check
    // below catches a list that started elsewhere.
    for (int i = 0; i <= index; ++i) QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(launcher_->List1.ListIndex(), index);
    QTest::keyClick(window, Qt::Key_Return);
}

frmZeffik& PlaySession::game() const {
    // The cast gives null both when there is no game and when it is of another type, so one test
    // covers both.
    auto* game = dynamic_cast<frmZeffik*>(launcher_->game());
    if (!game) {
        // No test can go on without it.
        std::fprintf(stderr, "the launcher started no game window\n");
        std::fflush(stderr);
        std::abort();
    }
    return *game;
}

QtNativeWindow& PlaySession::gameWindow() const { return *static_cast<QtNativeWindow*>(game().native()); }

QWindow* PlaySession::surface() const { return gameWindow().surface(); }

// Not to be called from inside a running step: runNextPoll() holds a reference into steps_ during
// the poll, and growing the vector could leave it dangling.
void PlaySession::waitUntil(std::string what, std::function<bool()> poll, int timeoutMs) {
    steps_.push_back({std::move(what), std::move(poll), timeoutMs});
}

// A failed check in the action doesn't stop the script. The later steps still run, and finish()
// then sees the failure.
void PlaySession::then(std::string what, std::function<void()> action) {
    waitUntil(std::move(what), [action = std::move(action)] {
        action();
        return true;
    });
}

void PlaySession::waitForFirstFrames() {
    waitUntil("the game's loop draws and presents frames", [this] {
        // The first update sets the clock; the frame after it has been
        // presented by the time the loop handles its messages.
        return launcher_->game() && game().device && game().lasttick != 0;
    });
}

void PlaySession::play(const std::string& level) {
    run([&] { chooseWithKeyboard(level); });
}

void PlaySession::edit(const std::string& level) {
    run([&] { runHandler(screenToolkit(), [&] { launcher_->edit((folder_.path() / level).string()); }); });
}

void PlaySession::run(const std::function<void()>& start) {
    // The wait gets every step's limit plus ten seconds, and the alarm comes later still: two
    // steps of 15000 ms give a wait of 40 s and an alarm at 70 s. The alarm is for a loop so stuck
    // that the wait can't time out.
    int total = 10000;
    for (const Step& step : steps_) total += step.timeoutMs;
    alarm(unsigned(total / 1000 + 30));
    if (!steps_.empty()) deadline_ = QDeadlineTimer(steps_.front().timeoutMs);
    // The timer must run before start(), since the game's loop may already begin inside it.
    // Started afterwards, it would also undo the stop made by a finish() in there.
    timer_.start();
    start();
    // Once the game window is up, its loop runs inside this wait and handles
    // the window messages, the timer's among them, until the game ends.
    const bool ended = QTest::qWaitFor([] { return screenToolkit().quitting(); }, total);
    alarm(0);
    timer_.stop();
    if (!ended) {
        ADD_FAILURE() << "the game did not end";
    } else if (!finished_) {
        ADD_FAILURE() << "the game ended with status " << *screenToolkit().quitstatus() << " in step \""
                      << (current_ < steps_.size() ? steps_[current_].what : std::string("(none)")) << "\"";
    } else if (!::testing::Test::HasFailure()) {
        // Checked only when nothing has failed, because a failed session is ended with status 1 or
        // 3 on purpose.
        EXPECT_EQ(screenToolkit().quitstatus(), 0) << "Escape ends the game with status 0";
    }
}

void PlaySession::stepTheClock(uint32_t stepMs) {
    clockStep_ = stepMs;
    ticks_ = 5000;
    // ticks_ changes only in runNextPoll(), so all readings between two polls agree. With a step
    // of 20 the first poll sees 5020.
    launcher_->clocksource = [this] { return ticks_; };
}

void PlaySession::runNextPoll() {
    // A step that handles events, such as a key click, can let the timer fire again inside itself.
    // The nested call must neither repeat the step nor move the clock.
    if (polling_ || finished_) return;
    polling_ = true;
    ticks_ += clockStep_;
    // Reached when no steps were queued; the script then ends at its first poll.
    if (current_ == steps_.size()) {
        finish(true);
    } else {
        const Step& step = steps_[current_];
        SCOPED_TRACE("in step \"" + step.what + "\"");
        // The poll comes before the deadline, so a condition met late still passes. The next
        // step's time starts only when this one is done.
        if (step.poll()) {
            if (++current_ == steps_.size())
                finish(true);
            else
                deadline_ = QDeadlineTimer(steps_[current_].timeoutMs);
        } else if (deadline_.hasExpired()) {
            ADD_FAILURE() << "timed out waiting until " << step.what;
            finish(false);
        }
    }
    polling_ = false;
}

// A session that failed ends the game as an error would, with status 1: its
// message boxes close and its loop returns.
void PlaySession::finish(bool passed) {
    // A step may have pressed Escape itself; the finish(true) after the last step then does
    // nothing.
    if (finished_) return;
    if (passed && !::testing::Test::HasFailure()) return pressEscape();
    finished_ = true;
    timer_.stop();
    End(screenToolkit(), 1);
}

void PlaySession::pressEscape() {
    // Set before the key goes out, so that run() doesn't take the end Escape causes for a game
    // that stopped before its script was done.
    finished_ = true;
    timer_.stop();
    QTest::keyPress(surface(), Qt::Key_Escape);
    if (screenToolkit().quitting()) return;
    ADD_FAILURE() << "Escape did not end the game";
    End(screenToolkit(), 3);
}

void PlaySession::press(Qt::Key key) { QTest::keyPress(surface(), key); }

void PlaySession::release(Qt::Key key) { QTest::keyRelease(surface(), key); }

void PlaySession::tap(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(surface(), key, modifiers); }

// Also takes F5, for the aim; any key other than F5 and F2 is treated as the floor's. The overlay
// must be on beforehand, or the tap would switch it on and the wait would time out.
void PlaySession::switchOff(Qt::Key key) {
    const auto shown = [this, key] {
        const SceneOverlay& overlay = game().scene->overlay();
        if (key == Qt::Key_F5) return overlay.aim;
        return key == Qt::Key_F2 ? overlay.shadow : overlay.floor;
    };
    then("tap the key", [this, key, shown] {
        EXPECT_TRUE(shown());
        tap(key);
    });
    // Shared by the next two steps: the first leaves in it the tick at which the overlay was seen
    // off, the second waits for lasttick to differ. This needs a game clock that moves.
    auto tick = std::make_shared<int32_t>();
    waitUntil("the overlay is off", [this, shown, tick] {
        *tick = game().lasttick;
        return !shown();
    });
    waitUntil("a frame drawn without it", [this, tick] { return game().lasttick != *tick; });
    hideWords();
}

void PlaySession::hideWords() {
    then("take the words off the picture", [this] {
        ScreenText& text = game().scene->overlay().text;
        text.captions.clear();
        text.panel.shown = false;
        // The run's time would come back at its next tenth of a second.
        text.shown = false;
    });
    auto steps = std::make_shared<int>(0);
    // False at the first poll and true at the second, without reading the game's clock.
    waitUntil("a frame drawn without them", [steps] { return ++*steps >= 2; });
}

QImage PlaySession::shown() const {
    return surface()->screen()->grabWindow(surface()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlaySession::screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlaySession::drawn() const { return qimageOf(game().device->image()).convertToFormat(QImage::Format_RGB32); }

QPointF PlaySession::onScreen(glm::vec3 point) const { return test::onScreen(game(), point); }

// Takes the point through the world's transform into the camera's space, then divides by depth and
// field to get -1 to 1 across the picture. In an 800 x 600 viewport at 0, 0 with field 0.5, camera
// point (0, 1, 4) gives y = 0.25 / 0.5 = 0.5 and lands at (400, 150), y being flipped because rows
// count downwards. The point must lie in front of the camera, with c.z above 0.
QPointF onScreen(const frmZeffik& g, glm::vec3 point) {
    const glm::mat4 view = shownpose(g.scene->overlay(), g.camera->worldTransform());
    const glm::vec4 c = glm::inverse(view) * g.world->worldTransform() * glm::vec4(point, 1);
    const double width = g.viewport->GetWidth(), height = g.viewport->GetHeight();
    const double field = g.viewport->GetField();
    const double x = c.x / c.z / (field * width / height);
    const double y = c.y / c.z / field;
    return {g.viewport->GetX() + (x + 1) * width / 2, g.viewport->GetY() + (1 - y) * height / 2};
}

D3DVECTOR PlaySession::playerPosition() const { return game().player->GetPosition(game().world.get()); }

D3DVECTOR PlaySession::cameraPosition() const { return game().camera->GetPosition(game().world.get()); }

// The share is of the part of rect inside the image: if 50 of 100 pixels lie inside and 25 match,
// it is 0.5. With no overlap it is 0.
double shareOf(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& match) {
    const QRect r = rect & image.rect();
    if (r.isEmpty()) return 0;
    int matching = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) matching += match(QColor(image.pixel(x, y)));
    return double(matching) / (r.width() * r.height());
}

QColor meanColour(const QImage& image, const QRect& rect) {
    const QRect r = rect & image.rect();
    // With no overlap the result is an invalid QColor, which keeps the division below from having
    // n = 0.
    if (r.isEmpty()) return {};
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c), green += qGreen(c), blue += qBlue(c);
        }
    const double n = r.width() * r.height();
    return QColor(int(std::lround(red / n)), int(std::lround(green / n)), int(std::lround(blue / n)));
}

bool messageBoxUp() {
    // The cast gives null when no modal widget is open or when it is another kind of dialog.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible();
}

// The whole caption must equal text. Needs a running game, as game() aborts without one.
bool hasCaption(PlaySession& s, const std::string& text) {
    const auto& captions = s.game().scene->overlay().text.captions;
    return std::any_of(captions.begin(), captions.end(), [&](const ScreenCaption& c) { return c.text == text; });
}

void saveShot(const QImage& image, const std::string& name) {
    QDir().mkpath("screenshots");
    image.save(QString::fromStdString("screenshots/" + name + ".png"));
}

}  // namespace zk::test
