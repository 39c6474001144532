#pragma once
// A render driver that draws nothing, and a surface that opens one: the game
// played without a display (the tests, the replay of a run, a solver playing
// many games side by side) makes its render target and runs its passes as on
// screen, with no OpenGL context. The device keeps no image of its frames.

#include <memory>

#include "platform/scene/render_driver.h"

namespace zk {

class NullRenderDriver : public RenderDriver {
public:
    void clear(const ImageRect&, uint32_t) override {}
    void render(const IDirect3DRMFrame&, const IDirect3DRMFrame&, const glm::mat4&, const ImageRect&, bool) override {}
    void present() override {}
    Image image() override { return {}; }
    void setPaced(bool) override {}
};

class NullRenderSurface : public RenderSurface {
public:
    std::unique_ptr<RenderDriver> openDriver(int, int) override { return std::make_unique<NullRenderDriver>(); }
};

}  // namespace zk
