#include "jump_check.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace zk::test {

namespace {

constexpr int kGround = -1;
constexpr int kRadioactive = 2;
constexpr int kWin = 4;

// A block's collision box around its stored position, as the game keeps it.
struct Block {
    double x, y, z;  // 300 x, 300 height - 60, 300 z
    int type;

    float top() const { return float(y + 360); }
    bool under(float px, float pz) const {
        return px >= float(x - 280) && px <= float(x + 280) && pz >= float(z - 280) && pz <= float(z + 280);
    }
    bool bandHolds(float py) const { return py > float(y - 200) && py < float(y + 359); }
};

struct Landing {
    bool landed = false;
    int block = kGround;  // the top block landed on, or the ground
};

// One jump from standing at (x, height, z), heading dir, until it lands:
// the take-off speed and gravity of the game's jump, then each frame the
// ground clamp, the block scan, the landing test, the wall and the fall
// trigger, in 32-bit floats as the game computes them.
Landing flyJump(const std::vector<Block>& blocks, glm::vec2 at, float height, glm::vec2 dir, int frameMs) {
    const double dt = frameMs;
    float x = at.x, y = height, z = at.y;
    float vspeed = -20.0f, jumpforward = 1.0f;
    for (int frame = 0; frame * frameMs < 5000; ++frame) {
        vspeed = float(vspeed + (0.5 * dt) * 0.1);
        const float rise = float((-double(vspeed) * dt) * 0.1);
        const float ahead = float(((0.5 * dt) * 2) * jumpforward);
        const float x0 = x, y0 = y, z0 = z;
        x = x0 + dir.x * ahead;
        y = y0 + rise;
        z = z0 + dir.y * ahead;

        const bool clamped = y < 0;
        if (clamped) y = 0;
        bool over = false, inside = false;
        float top = 0;
        int topBlock = kGround;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (!blocks[i].under(x, z)) continue;
            over = true;
            if (blocks[i].bandHolds(y)) inside = true;
            if (blocks[i].top() > top) {
                top = blocks[i].top();
                topBlock = int(i);
            }
        }
        if (y < y0 && y < top && y0 > top) return {true, topBlock};
        if (clamped) return {true, kGround};
        if (inside) {
            x = x0;
            z = z0;
        }
        if (vspeed == 0.0f && y > top && !over) {
            vspeed = 1.0f;
            jumpforward = 0.0f;
        }
    }
    return {};
}

bool walled(const std::vector<Block>& blocks, glm::vec2 p, float height) {
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const Block& b) { return b.under(p.x, p.y) && b.bandHolds(height); });
}

const std::vector<glm::vec2>& headings() {
    static const std::vector<glm::vec2> all = [] {
        std::vector<glm::vec2> h;
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265358979 / 4;
            h.push_back({float(std::sin(a)), float(std::cos(a))});
        }
        return h;
    }();
    return all;
}

// Where Zeffik can stand and face to jump from a surface: spots across a
// block top, or on the ground in front of each block, none inside a block.
struct TakeOff {
    glm::vec2 at;
    glm::vec2 dir;
};

std::vector<TakeOff> takeOffs(const std::vector<Block>& blocks, int surface) {
    std::vector<TakeOff> result;
    if (surface == kGround) {
        for (const Block& b : blocks)
            for (const glm::vec2& dir : headings())
                for (float back : {290.0f, 400.0f, 500.0f, 600.0f}) {
                    const glm::vec2 at = glm::vec2(float(b.x), float(b.z)) - dir * back;
                    if (!walled(blocks, at, 0)) result.push_back({at, dir});
                }
        return result;
    }
    const Block& b = blocks[surface];
    for (float dx : {-250.0f, -125.0f, 0.0f, 125.0f, 250.0f})
        for (float dz : {-250.0f, -125.0f, 0.0f, 125.0f, 250.0f}) {
            const glm::vec2 at(float(b.x) + dx, float(b.z) + dz);
            if (walled(blocks, at, b.top())) continue;
            for (const glm::vec2& dir : headings()) result.push_back({at, dir});
        }
    return result;
}

}  // namespace

std::optional<std::vector<int>> winningRoute(const std::vector<LevelRecord>& records, int frameMs) {
    std::vector<Block> blocks;
    for (const LevelRecord& r : records) blocks.push_back({r.x * 300, r.height * 300 - 60, r.z * 300, r.type});

    // Breadth first over surfaces, remembering how each was reached.
    std::map<int, int> cameFrom{{kGround, kGround}};
    std::deque<int> queue{kGround};
    auto routeTo = [&](int last) {
        std::vector<int> route{last};
        for (int s = cameFrom.at(last); s != kGround; s = cameFrom.at(s)) route.insert(route.begin(), s);
        return route;
    };
    while (!queue.empty()) {
        const int surface = queue.front();
        queue.pop_front();
        const float height = surface == kGround ? 0.0f : blocks[surface].top();

        std::vector<int> next;
        for (const TakeOff& t : takeOffs(blocks, surface)) {
            const Landing landing = flyJump(blocks, t.at, height, t.dir, frameMs);
            if (!landing.landed) continue;
            if (landing.block != kGround && blocks[landing.block].type == kWin) {
                cameFrom.try_emplace(landing.block, surface);
                return routeTo(landing.block);
            }
            if (landing.block != kGround && blocks[landing.block].type == kRadioactive) continue;
            next.push_back(landing.block);
        }
        // Walking on to a block of the same height whose top touches this one.
        if (surface != kGround)
            for (size_t j = 0; j < blocks.size(); ++j)
                if (blocks[j].top() == height && std::abs(blocks[j].x - blocks[surface].x) <= 560 &&
                    std::abs(blocks[j].z - blocks[surface].z) <= 560)
                    next.push_back(int(j));
        for (int s : next)
            if (cameFrom.try_emplace(s, surface).second) queue.push_back(s);
    }
    return std::nullopt;
}

}  // namespace zk::test
