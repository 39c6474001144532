#include "world/pass/game_context.h"

namespace zk {

GameContext::GameContext(const Window& launcher, GameFiles& files, const MakeWindow& make)
    : files(files),
      window_(make ? make(launcher, *this) : std::make_unique<frmZeffik>(launcher, files, this)),
      game(*window_) {}

GameContext::~GameContext() {
    // A replay hands the window's clock, input and boxes back to the player
    // as it goes: before the window does.
    replaying.reset();
}

void GameContext::hear(std::unique_ptr<GameSound> heard) {
    sound = std::move(heard);
    hooks.heard = sound ? [this](const StepEvents& events) { return sound->hear(events); }
                        : std::function<bool(const StepEvents&)>();
}

void GameContext::replay(RunFile run) {
    replaying = std::make_unique<ScreenReplay>(game, std::move(run), hooks, recorder);
}

}  // namespace zk
