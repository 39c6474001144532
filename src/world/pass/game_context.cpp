#include "world/pass/game_context.h"

namespace zk {

GameContext::GameContext(const Window& launcher, GameFiles& files, const MakeWindow& make)
    : files(files), window_(make ? make(launcher, *this) : std::make_unique<frmZeffik>(launcher, files, this)),
      game(*window_) {}

GameContext::~GameContext() = default;

void GameContext::replay(RunFile run) {
    replaying = std::make_unique<ScreenReplay>(game, std::move(run), hooks, recorder);
}

}  // namespace zk
