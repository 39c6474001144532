#pragma once
// A game of level 1 in a context of its own over a player's data folder,
// headless, on a clock that moves only by the passes it runs, with one thing
// drawn on top of it (the way V shows, the ghost G shows) or none: the
// tests of what is drawn on top play it with and without, and compare.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless_game.h"
#include "platform/runtime/game_files.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "solve/solver.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"

namespace zk::test {

inline WindowInput down(int16_t key) { return {WindowInput::KeyDown, key}; }
inline WindowInput up(int16_t key) { return {WindowInput::KeyUp, key}; }

template <typename OnTop>
class PlayedLevel {
public:
    // What is drawn on top, made for the game and its files; none without.
    using MakeOnTop = std::function<std::unique_ptr<OnTop>(GameContext&, GameFiles&)>;

    explicit PlayedLevel(const std::filesystem::path& data, const MakeOnTop& make = {}) {
        files_.folders.program = ZEFFIK_GAME_DIR;
        files_.folders.playerData = data.string();
        launcher_.Tag = levelFiles().front().string();
        context_ = std::make_unique<GameContext>(launcher_, files_);
        if (make) {
            std::unique_ptr<OnTop> drawn = make(*context_, files_);
            ontop_ = drawn.get();
            context_->ontop.push_back(std::move(drawn));
        }
        game().clock.setSource([this] { return ticks_; });
        game().Form_Load();
        loop_ = std::make_unique<MainLoop>(*context_);
        loop_->makerendertarget();
    }
    ~PlayedLevel() {
        loop_.reset();
        context_.reset();
    }

    frmZeffik& game() { return context_->game; }
    // What is drawn on top, or nullptr.
    OnTop* ontop() { return ontop_; }

    // A pass 16 ms after the one before, then the window's events of its
    // message step, each key press counted as the toolkit's window counts it.
    void pass(const std::vector<WindowInput>& events = {}) {
        ticks_ += 16;
        loop_->runpass();
        lines.push_back(updateline(lines.size() + 1, game()));
        for (const WindowInput& e : events) {
            if (e.kind == WindowInput::KeyDown) game().toolkit().presses().count(e.code);
            deliverinput(game(), e);
        }
    }
    // The solver's winning keys of the level, held frame by frame.
    void playtowin() {
        SolveOptions options;
        options.gameFolder = ZEFFIK_GAME_DIR;
        const Solution way = solve(levelFiles().front().string(), options);
        ASSERT_EQ(way.verdict, Verdict::won);
        std::vector<WindowInput> pending;
        for (const HeldKey& held : way.play) {
            if (held.frames <= 0) continue;
            if (held.key) pending.push_back(down(held.key));
            pass(pending);
            pending.clear();
            for (int i = 1; i < held.frames; ++i) pass();
            if (held.key) pending.push_back(up(held.key));
        }
        pass(pending);
        for (int i = 0; i < 10; ++i) pass();
    }
    // The run recorded so far, as its file holds it.
    std::string recording() const {
        const RunFile* run = context_->recorder.recordingrun();
        return run ? writerunfile(*run) : std::string();
    }

    // The update line after every pass.
    std::vector<std::string> lines;

private:
    HeadlessToolkit toolkit_;
    Window launcher_{toolkit_};
    GameFiles files_;
    std::unique_ptr<GameContext> context_;
    OnTop* ontop_ = nullptr;
    std::unique_ptr<MainLoop> loop_;
    uint32_t ticks_ = 1000;
};

}  // namespace zk::test
