#pragma once
// The level maker: a game window that shows the level being built as play
// shows it, with the same camera, and a cell cursor (a wire box) that starts
// in front of Zeffik. Its own keys, while the player builds:
//   arrows            the cursor along the ground, as the camera faces
//   Page Up / Down    the cursor a height level up or down
//   0 to 4            a block of that type at the cursor
//   Delete, Backspace the block at the cursor goes
//   Ctrl+Z, Ctrl+Y    undo, redo (Ctrl+Shift+Z redoes too)
//   Ctrl+S            save: the whole file at once, read back by the loader
//   H                 the level's hint, its header line
//   Tab               play the level as it stands (not saved first); Tab or
//                     Escape comes back to the maker, cursor and all
//   Escape            leave (asked first when changes are not saved)
// A left click on a block's face, without dragging, puts the cursor in the
// cell beside that face. Captions along the bottom say where the cursor is,
// how many blocks the level has of the 51 it may, and what a save did.
//
// While the player builds, the rules do not run: Zeffik stands at his start.
// Nothing is recorded, neither while building nor in play: the level being
// built is not a level of the launcher until it is saved.
//
// A caption says the solver's verdict on the level as it stands ("can be
// won in 6 moves", "cannot be won", "thinking..."), worked out on a thread
// of its own after each change (live_verdict.h); the trap places it finds,
// from which no play wins any more, are outlined in red.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frmZeffik.h"
#include "platform/runtime/errors.h"
#include "world/make/level_draft.h"
#include "world/make/live_verdict.h"
#include "world/pass/game_context.h"

namespace zk {

// The keys of the maker's own, while the player builds.
namespace makerkeys {
constexpr int16_t kPlay = vbKeyTab;
constexpr int16_t kUp = vbKeyPageUp;
constexpr int16_t kDown = vbKeyPageDown;
constexpr int16_t kRemove = vbKeyDelete;
constexpr int16_t kRemoveToo = vbKeyBack;
constexpr int16_t kHeader = vbKeyA + ('H' - 'A');
constexpr int16_t kUndo = vbKeyZ;
constexpr int16_t kRedo = vbKeyA + ('Y' - 'A');
constexpr int16_t kSave = vbKeyA + ('S' - 'A');
constexpr int16_t kLeave = vbKeyEscape;
}  // namespace makerkeys

class LevelMaker : public frmZeffik {
public:
    // The maker of the level file at path, the window of context's game.
    LevelMaker(const Window& launcher, GameContext& context, std::string path);

    // A game context whose window is the maker of the level file at path.
    static std::unique_ptr<GameContext> makecontext(const Window& launcher, GameFiles& files, const std::string& path);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int16_t KeyCode, int16_t Shift) override;
    // Asks first when changes are not saved.
    bool Form_QueryUnload() override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

    // One pass of the maker: the level started again when the player went
    // from building to play or back, then the main loop's pass, with the
    // rules only in play.
    void runpass();

    const LevelDraft& draft() const { return draft_; }
    const Cell& cursor() const { return cursor_; }
    bool playing() const { return playing_; }
    const std::string& path() const { return path_; }

    // The cell a left click at X, Y (the window's mouse units) on a block's
    // face points at: the cell beside that face. Nothing when the click
    // meets no block.
    std::optional<Cell> cellbeside(float X, float Y) const;

private:
    void buildkey(int16_t KeyCode, int16_t Shift);
    // The draft's blocks into the scene in place of those shown, and the
    // words that go with them.
    void showdraft();
    // The cursor and the trap places as wire boxes.
    void showboxes();
    // The solver's verdict on the level as it stands, asked again when the
    // blocks changed, and said when its answer came.
    void askverdict();
    void showverdict();
    void showcount();
    void say(const std::string& text, bool stays = false);
    void movecursor(int forward, int right, int up);
    void place(int type);
    void save();
    void editheader();
    void leave();
    std::string errortext(const RuntimeError& error) const;

    std::string path_;
    LevelDraft draft_;
    std::optional<RuntimeError> openfault_;
    bool opened_ = false;
    Cell cursor_{0, 1, 0};
    bool playing_ = false;
    // The level starts again before the next pass: play began or ended.
    bool restart_ = false;
    std::unique_ptr<LiveVerdict> verdict_;
    std::vector<LevelRecord> asked_;
    bool everasked_ = false;
    std::string saidverdict_;
    std::vector<Cell> traps_;
    // A left button press not yet dragged: where it went down.
    std::optional<std::pair<float, float>> click_;
};

}  // namespace zk
