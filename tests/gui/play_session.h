#pragma once
// A game played as a player meets it, inside the test program: a program
// folder with the game's own data files and the test's levels, the real
// launcher and game window on the Qt toolkit, and a script of steps that a
// timer runs while the game's main loop handles its window messages.
//
// Once every step is done the session presses Escape, and the game's loop
// returns: play() checks that the game ended with status 0 (and not before
// the script was done) and goes back to the test. A failed check fails the
// test with the step it came from; a step that times out ends the game with
// status 1. The game and its windows go when the session does.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDeadlineTimer>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWindow>

#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "gui_fixture.h"
#include "launcher/Form1.h"

namespace zk::test {

struct LevelFile {
    std::string name;
    std::string text;
};

class PlaySession {
public:
    // Opens the launcher over a program folder holding the game's data files
    // and levels.
    explicit PlaySession(const std::vector<LevelFile>& levels);
    ~PlaySession();

    Form1& launcher() { return *launcher_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // The game window the launcher started, its Qt side and its client area.
    frmZeffik& game() const;
    QtNativeWindow& gameWindow() const;
    QWindow* surface() const;

    // The script. poll runs every few milliseconds until it returns true; the
    // session fails when it has not within timeoutMs.
    void waitUntil(std::string what, std::function<bool()> poll, int timeoutMs = 15000);
    // A step done once.
    void then(std::string what, std::function<void()> action);
    // The first step of most scripts: the game's loop has drawn and presented
    // frames.
    void waitForFirstFrames();

    // Starts the script, chooses the level in the launcher as a player does
    // (Down from the top of the list until it is selected, then Enter) and
    // runs the event loop, which is the game's main loop once the game window
    // is up, until the game ends. A session that hangs is ended by SIGALRM.
    void play(const std::string& level);
    // The same with the level maker opened on level (a file of the program
    // folder, which need not exist), as --edit opens it.
    void edit(const std::string& level);

    // Presses Escape on the game window, which ends the game with status 0,
    // and ends the script there; a game still running after it fails the
    // test and is ended with status 3.
    void pressEscape();

    // Keys and the mouse on the game window's client area.
    void press(Qt::Key key);
    void release(Qt::Key key);
    // A press and its release at once, as a quick tap.
    void tap(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The game's clock (GetTickCount) stands at 5000 ms from the start and
    // moves on by stepMs before each poll of the script, that is at most
    // once between two frames: how far Zeffik walks or jumps between two
    // polls is then the same however fast or slow the frames come.
    void stepTheClock(uint32_t stepMs);

    // Steps that tap F2 (the shadow) or F3 (the floor) and wait until a frame
    // has been drawn without it and without the words over the picture, so
    // that what the frames show is the game's own picture, without the
    // overlays.
    void switchOff(Qt::Key key);
    // Steps that take the captions and the panel of keys off the picture and
    // wait until a frame has been drawn without them (counted by message
    // steps: the clock may stand still).
    void hideWords();

    // What the client area shows on the screen, and the whole screen.
    QImage shown() const;
    static QImage screen();
    // The device's own 800 x 600 image as last drawn.
    QImage drawn() const;

    // Where a point of the world appears in the device's image while the
    // viewport keeps its size and field, seen from the view: the camera
    // frame's pose moved by the shift of the following view.
    QPointF onScreen(glm::vec3 point) const;

    D3DVECTOR playerPosition() const;
    D3DVECTOR cameraPosition() const;

private:
    struct Step {
        std::string what;
        std::function<bool()> poll;
        int timeoutMs;
    };
    void chooseWithKeyboard(const std::string& level);
    // Starts the script, then start, and runs the event loop.
    void run(const std::function<void()>& start);
    void runNextPoll();
    // Ends the script and the game: with Escape when passed.
    void finish(bool passed);

    ProgramFolder folder_;
    std::unique_ptr<Form1> launcher_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    QDeadlineTimer deadline_;
    QTimer timer_;
    bool polling_ = false;
    bool finished_ = false;
    uint32_t clockStep_ = 0;
    uint32_t ticks_ = 0;
};

// Where a point of the world appears in the device's image of game while the
// viewport keeps its size and field (see PlaySession::onScreen).
QPointF onScreen(const frmZeffik& game, glm::vec3 point);

// The game's data files (model, blocks, textures, title picture) copied from
// the built game folder.
void copyGameData(const std::filesystem::path& to);

// The pixels of rect that match, as a share of them all.
double shareOf(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& match);
// The mean colour of rect.
QColor meanColour(const QImage& image, const QRect& rect);

// Whether a message box (the outcome's, say) is open and shown.
bool messageBoxUp();
// Whether a caption with these words stands over the game's picture.
bool hasCaption(PlaySession& s, const std::string& text);

// Saves a screenshot as screenshots/NAME.png in the working folder (the
// test's build folder).
void saveShot(const QImage& image, const std::string& name);

}  // namespace zk::test
