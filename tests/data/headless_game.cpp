/*
 * Plays a level through the game's own load handler and rules step, with time read from a counter.
 * Each frame first moves the counter, then runs the rules and folds their events into the lost and
 * won flags. Going back to a snapshot writes the motion back and clears those flags, the keys and
 * the messages.
 */
#include "headless_game.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"

namespace zk::test {

std::vector<std::filesystem::path> levelFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ZEFFIK_GAME_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory iteration has no set order; sorting puts the numbered names in sequence, so
    // front() is level 1.
    std::sort(files.begin(), files.end());
    return files;
}

std::string nameOf(const std::filesystem::path& level) {
    std::string name = level.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

HeadlessGame::HeadlessGame(const std::filesystem::path& level) {
    // The source captures this, so the object must stay where it was built.
    game_.clock.setSource([this] { return static_cast<uint32_t>(ticks_); });
    files_.folders.program = ZEFFIK_GAME_DIR;
    launcher_.Tag = level.string();
    game_.Form_Load();
    // The update poses Zeffik's model for the picture; no rule reads the
    // pose, and nothing here is drawn.
    game_.animset.reset();
    // The first update measures from here.
    ticks_ = 1000;
    game_.lasttick = ticks_;
}

HeadlessGame::Snapshot HeadlessGame::save() const { return motionof(game_); }

void HeadlessGame::restore(const Snapshot& s) {
    setmotion(game_, s);
    for (int16_t& key : game_.keystate) key = 0;
    // ticks_ is not wound back, so lasttick moves up to it and the next frame measures its own ms
    // alone.
    game_.lasttick = ticks_;
    toolkit_.messages.clear();
    lost_ = won_ = false;
}

StepEvents HeadlessGame::frame(int ms) {
    ticks_ += ms;
    StepEvents events = steprules(game_);
    lost_ = lost_ || events.lost();
    won_ = won_ || events.won();
    return events;
}

D3DVECTOR HeadlessGame::position() const { return game_.player->GetPosition(game_.world.get()); }

double HeadlessGame::heading() const {
    D3DVECTOR direction, up;
    game_.player->GetOrientation(game_.world.get(), direction, up);
    return std::atan2(direction.x, direction.z);
}

}  // namespace zk::test
