#pragma once
// One running game: the game window with its record, and everything that
// rides along with it (its pass hooks, its best times, the recorder of its
// runs, a replay when it plays one back, its running main loop). Made by
// whoever starts a game (the launcher's Play, a test, a tool) and handed
// down from there; nothing finds it any other way, so two games in one
// process each keep their own.
//
// The game's clock is its window's (frmZeffik::clock), and so is its toolkit
// (the launcher's), whose watchers of the input and of the message boxes the
// recorder puts in place. Its files (folders, kept settings, what could not
// be kept) are whoever made it's, handed in.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/frmZeffik.h"
#include "sound/game_sound.h"
#include "world/run/best_times.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_file.h"
#include "world/run/run_recorder.h"
#include "world/run/run_replay.h"

namespace zk {

class MainLoop;

// What a room above the pass draws on top of a game (the shown way of
// world/make/shown_way.h): told once a pass, after the update, whether the
// rules stepped in it, and when the level starts again. It reads the game
// and writes only the scene's overlay.
class DrawnOnTop {
public:
    virtual ~DrawnOnTop() = default;
    virtual void update(frmZeffik& game, bool stepped) = 0;
    virtual void restarted(frmZeffik& game) = 0;
};

class GameContext {
public:
    // Makes the game's window: frmZeffik unless a test or a benchmark stands
    // a kind of its own in (one that steps its main loop itself, say).
    using MakeWindow = std::function<std::unique_ptr<frmZeffik>(const Window& launcher, GameContext& context)>;

    // A game whose window loads the level that launcher's Tag names, with
    // files, which outlive it.
    GameContext(const Window& launcher, GameFiles& files, const MakeWindow& make = {});
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // From now on the game plays run back instead of the player's input:
    // call before the window is shown.
    void replay(RunFile run);
    // From now on the game's steps are heard through sound, which the game
    // keeps until it ends (the desktop's audio device is closed then).
    void hear(std::unique_ptr<GameSound> sound);

    GameFiles& files;
    PassHooks hooks;
    BestTimes besttimes{files};
    RunRecorder recorder{files, besttimes, hooks};
    std::unique_ptr<ScreenReplay> replaying;
    // The game's sound, or nullptr: a game silent from the start (tests,
    // benchmarks, tools).
    std::unique_ptr<GameSound> sound;
    // What is drawn on top of the game besides the overlays, in order.
    std::vector<std::unique_ptr<DrawnOnTop>> ontop;
    // The main loop running now, or nullptr (world/pass/main_loop.h).
    MainLoop* loop = nullptr;

    // Where the player leaves this game for: L the launcher, N (once the
    // level is won) the next level. The main loop returns after the pass
    // that saw the key, as it does when the program is asked to end; the run
    // ends as "level", and left tells whoever made the game, which takes it
    // down once it is out of the game's own calls (a new level is a new game).
    enum class Leaving : uint8_t { no, launcher, nextlevel };
    Leaving leaving = Leaving::no;
    std::function<void(Leaving)> left;

private:
    // Last, so that it goes first: its run's recording points at it.
    std::unique_ptr<frmZeffik> window_;

public:
    // The game window, whose record is the game's state.
    frmZeffik& game;
};

}  // namespace zk
