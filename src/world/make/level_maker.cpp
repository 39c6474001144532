/*
 * Turns the game window into an editor built around a draft and a cell cursor. Keys and clicks
 * change these two, and an edit of the blocks loads the whole draft into the scene again and puts
 * a new question to the solver. Each pass polls for the solver's answer and then runs the main
 * loop, with playing_ deciding whether the rules run. Going to play or back only sets flags in the
 * key handler; the next pass restarts the level. The draft, cursor and trap cells therefore live
 * in the window object, not in the scene.
 */
#include "world/make/level_maker.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "game/blockbox.h"
#include "platform/scene/frame.h"
#include "platform/scene/viewport.h"
#include "platform/window/toolkit.h"
#include "platform/window/translation.h"
#include "world/level/load_blocks.h"
#include "world/make/level_file.h"
#include "world/pass/main_loop.h"
#include "world/words/captions.h"

namespace zk {

namespace {

// The rows of the maker's captions along the bottom, left, top first.
enum MakerRows : int {
    kCursorRow = 0,   // where the cursor is and how many blocks the level has
    kSaidRow = 1,     // what the last key did: saved, refused, ...
    kVerdictRow = 2,  // the solver's verdict on the level as it stands
};
// Trap places are outlined a little inside their cell, in red.
constexpr float kTrapHalf = kGridStep / 2.0f - 8.0f;
// A trap's box ends 8 units inside its cell and the cursor's 6 units outside, so both can be told
// apart when they share a cell.
constexpr glm::vec4 kTrapColour{1.0f, 0.15f, 0.1f, 0.95f};
// How long what a key did stays solid.
constexpr uint32_t kSaidMs = 4000;

// The cursor's box reaches a little past a block's, so that its edges show
// over those of the block in its cell.
constexpr float kCursorHalf = kGridStep / 2.0f + 6.0f;
constexpr glm::vec4 kCursorColour{1.0f, 1.0f, 0.3f, 0.9f};

// A block's drawn box in world units: a cube of kGridStep standing on its
// height level.
glm::vec3 boxcentre(double x, double z, double y) {
    // x and z give the middle of the box but y its bottom, hence the half step added to the height
    // only: a block at height 2 has its centre at 2.5 steps.
    return {float(x * kGridStep), float(y * kGridStep + kGridStep / 2.0), float(z * kGridStep)};
}

// text with %1, %2, ... replaced by arguments in turn.
std::string filledin(std::string text, std::initializer_list<std::string> arguments) {
    // The marks are looked up by number, so a translation may order them as it likes: "%2 / %1"
    // with 3 and 51 becomes "51 / 3". A mark the text lacks is passed over, and one that occurs
    // twice is replaced only the first time.
    int number = 0;
    for (const std::string& argument : arguments) {
        const std::string mark = "%" + std::to_string(++number);
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), argument);
    }
    return text;
}

// How far a press may move before it counts as a drag, in points.
constexpr float kClickSlack = 3.0f;

// The pixels of the picture a point of the game window's mouse units covers:
// the window's scale is in points (20 twips), its pixels 15.
constexpr float kPixelsPerPoint = 20.0f / float(kTwipsPerPixel);

}  // namespace

LevelMaker::LevelMaker(const Window& launcher, GameContext& context, std::string path)
    : frmZeffik(launcher, context.files, &context),
      path_(std::move(path)),
      verdict_(std::make_unique<LiveVerdict>(context.files.folders.program)) {
    // The level being built is not the launcher's: no run of it is kept.
    context.recorder.stoprecording();
}

std::unique_ptr<GameContext> LevelMaker::makecontext(const Window& launcher, GameFiles& files,
                                                     const std::string& path) {
    // The lambda holds its own copy of path, so it does not depend on the caller's string when the
    // window is made.
    return std::make_unique<GameContext>(launcher, files, [path](const Window& from, GameContext& context) {
        return std::make_unique<LevelMaker>(from, context, path);
    });
}

std::string LevelMaker::errortext(const RuntimeError& error) const {
    return error.text([this](const char* english) { return translate(kErrorContext, english); });
}

void LevelMaker::Form_Load() {
    // The file is read on the first load only. Reading it again when the level restarts would
    // throw away the edits not yet saved.
    if (!opened_) {
        opened_ = true;
        OpenedLevel opened = openlevel(path_, files().folders);
        draft_ = std::move(opened.draft);
        openfault_ = std::move(opened.fault);
    }
    buildscene();
    showdraft();
    if (playing_) {
        showcaption(clock, scene->overlay(), kHintRow,
                    translate("maker", "Playing the level as it stands: Tab or Escape goes back to the maker"),
                    kHintCaptionMs);
        return;
    }
    // A fault found on opening waits in openfault_ until it has been said, and is then dropped so
    // that a later restart does not repeat it.
    if (openfault_) {
        say(withargument(translate("maker", "The game does not load this file: %1"), errortext(*openfault_)), true);
        openfault_.reset();
    }
}

void LevelMaker::showdraft() {
    // The shown blocks all leave the scene first, because loadblocks puts in the whole draft and
    // not just the block that changed.
    for (int16_t n = 0; n < blockcount; ++n) {
        resumeNext([&] { world->DeleteChild(blockframes[n].get()); });
        blockframes[n] = nullptr;
    }
    try {
        // A draft the loader refuses is reported as a caption, and the verdict, boxes and count
        // below are still brought up to date.
        loadblocks(*this, draft_.blocks(), path_);
    } catch (const RuntimeError& e) {
        say(errortext(e), true);
    }
    askverdict();
    // Forgetting the last words makes showverdict put up its caption again even when the verdict
    // reads the same as before. askverdict has to run first, since showverdict goes by asked_.
    saidverdict_.clear();
    showverdict();
    showboxes();
    showcount();
}

void LevelMaker::showboxes() {
    SceneOverlay& overlay = scene->overlay();
    overlay.boxes.clear();
    // The return comes after the clearing, so that no cursor or trap box is left on the overlay in
    // play.
    if (playing_) return;
    for (const Cell& trap : traps_)
        overlay.boxes.push_back({boxcentre(trap.x, trap.z, trap.y), glm::vec3(kTrapHalf), kTrapColour});
    overlay.boxes.push_back({boxcentre(cursor_.x, cursor_.z, cursor_.y), glm::vec3(kCursorHalf), kCursorColour});
}

void LevelMaker::askverdict() {
    // Restarting the level or undoing a change of the header leaves the blocks alike; the question
    // already asked and its trap cells then still hold.
    if (everasked_ && asked_ == draft_.blocks()) return;
    everasked_ = true;
    asked_ = draft_.blocks();
    traps_.clear();
    // An empty level is not put to the solver: showverdict sees that asked_ is empty and says so
    // itself.
    if (!asked_.empty()) verdict_->ask(asked_);
}

void LevelMaker::showverdict() {
    if (playing_) return;
    std::string said;
    if (asked_.empty()) {
        said = translate("maker", "No blocks yet");
    } else if (const auto answer = verdict_->answer()) {
        const Solution& found = answer->solution;
        if (answer->fault) {
            said = errortext(*answer->fault);
        } else if (found.verdict == Verdict::won) {
            said = withargument(translate("maker", "Can be won in %1 moves"), std::to_string(found.moves));
        } else if (found.verdict == Verdict::cannotwin) {
            said = translate("maker", "Cannot be won") + ": " + nowinwords(PlayKinds{}, toolkit());
        } else {
            said = withargument(translate("maker", "Undecided after %1 places"), std::to_string(found.places));
        }
        if (!found.traps.empty())
            said +=
                "   " + withargument(translate("maker", "%1 trap places (red)"), std::to_string(found.traps.size()));
        // The trap cells are rebuilt only when the words differ from those last said, not on every
        // pass. showdraft clears saidverdict_, so an answer that is ready at once gets through
        // too.
        if (said != saidverdict_) {
            traps_.clear();
            // Several trap places may share a cell: it is outlined once.
            for (const StandingPlace& trap : found.traps) {
                // The outline goes one level above the height the solver gives: a place with
                // height 0 is marked in the cell at y 1.
                const Cell cell{trap.gridx, trap.gridz, trap.height + 1};
                if (std::find(traps_.begin(), traps_.end(), cell) == traps_.end()) traps_.push_back(cell);
            }
            showboxes();
        }
    } else {
        said = translate("maker", "Thinking...");
    }
    // Without this return the caption would be started afresh on every pass.
    if (said == saidverdict_) return;
    saidverdict_ = said;
    showcaption(clock, scene->overlay(), kVerdictRow, said, kCaptionStays, CaptionAlign::Left, kCaptionFadeMs, true);
}

void LevelMaker::showcount() {
    if (playing_) return;
    const std::string where =
        filledin(translate("maker", "Cursor x %1, z %2, height %3"),
                 {std::to_string(cursor_.x), std::to_string(cursor_.z), std::to_string(cursor_.y)});
    std::string count = filledin(draft_.full() ? translate("maker", "%1 of %2 blocks: the last one a level holds")
                                               : translate("maker", "%1 of %2 blocks"),
                                 {std::to_string(draft_.blocks().size()), std::to_string(kMostBlocks)});
    // changed() compares contents, so undoing back to the saved level takes the note away again.
    if (draft_.changed()) count += " " + translate("maker", "(not saved)");
    showcaption(clock, scene->overlay(), kCursorRow, where + "   " + count, kCaptionStays, CaptionAlign::Left,
                kCaptionFadeMs, true);
}

// stays does not mean for good: such a message gets twice kHintCaptionMs in place of the four
// seconds of kSaidMs.
void LevelMaker::say(const std::string& text, bool stays) {
    showcaption(clock, scene->overlay(), kSaidRow, text, stays ? kHintCaptionMs * 2 : kSaidMs, CaptionAlign::Left,
                kCaptionFadeMs, true);
}

// A resize while the maker's loop runs asks it for a new render target, as
// the game's does.
void LevelMaker::Form_Resize() {
    GameContext* const game = context();
    if (!game) return;
    if (MainLoop* loop = game->loop) {
        loop->requestrendertarget();
        return;
    }
    // With no loop running yet, this resize starts one and returns only when it has ended. Resizes
    // that come meanwhile take the branch above.
    MainLoop loop(*game);
    loop.makerendertarget();
    while (!loop.ended()) runpass();
}

void LevelMaker::runpass() {
    MainLoop* loop = context()->loop;
    // The restart is done here, before the pass, and not in the key handler that asked for it. It
    // can end the loop, and then no pass may follow.
    if (restart_) {
        restart_ = false;
        loop->restartlevel();
        if (loop->ended()) return;
    }
    showverdict();
    loop->runpass(playing_);
}

void LevelMaker::Form_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (playing_) {
        // Tab and Escape are taken before the game's own key handler sees them, so in play Escape
        // leads back to building instead of leaving.
        if (KeyCode == makerkeys::kPlay || KeyCode == makerkeys::kLeave) {
            playing_ = false;
            restart_ = true;
            return;
        }
        frmZeffik::Form_KeyDown(KeyCode, Shift);
        return;
    }
    buildkey(KeyCode, Shift);
}

void LevelMaker::buildkey(int16_t KeyCode, int16_t Shift) {
    const bool ctrl = (Shift & vbCtrlMask) != 0;
    if (ctrl) {
        // Ctrl+Z with Shift held fails this test and falls to the next branch, which redoes.
        if (KeyCode == makerkeys::kUndo && (Shift & vbShiftMask) == 0) {
            if (!draft_.undo()) say(translate("maker", "Nothing to undo"));
            showdraft();
        } else if (KeyCode == makerkeys::kRedo || KeyCode == makerkeys::kUndo) {
            if (!draft_.redo()) say(translate("maker", "Nothing to redo"));
            showdraft();
        } else if (KeyCode == makerkeys::kSave) {
            save();
        }
        // Every key pressed with Ctrl ends here, so Ctrl+1 places no block and Ctrl+H does not
        // open the hint.
        return;
    }
    switch (KeyCode) {
    case vbKeyUp: movecursor(1, 0, 0); return;
    case vbKeyDown: movecursor(-1, 0, 0); return;
    case vbKeyRight: movecursor(0, 1, 0); return;
    case vbKeyLeft: movecursor(0, -1, 0); return;
    case makerkeys::kUp: movecursor(0, 0, 1); return;
    case makerkeys::kDown: movecursor(0, 0, -1); return;
    case makerkeys::kRemove:
    case makerkeys::kRemoveToo:
        if (draft_.remove(cursor_) == EditOutcome::done) showdraft();
        return;
    case makerkeys::kHeader: editheader(); return;
    case makerkeys::kPlay:
        playing_ = true;
        restart_ = true;
        return;
    case makerkeys::kLeave: leave(); return;
    default: break;
    }
    // The digits 5 to 9 are passed on as well: the draft turns them down as badtype, and place
    // tells the player which types there are.
    if (KeyCode >= vbKey0 && KeyCode <= vbKey9) place(KeyCode - vbKey0);
    if (KeyCode >= vbKeyNumpad0 && KeyCode <= vbKeyNumpad9) place(KeyCode - vbKeyNumpad0);
}

// Forward is the ground axis nearest to where the view looks, right the one
// to its right (the world's axes are left-handed: +x right, +y up, +z away).
void LevelMaker::movecursor(int forward, int right, int up) {
    // The third column of the pose is the direction of view. Only its larger ground part counts,
    // and z wins a tie: looking along x 0.8, z 0.3 gives fx 1 and fz 0, so forward is +x and
    // right, from rx 0 and rz -1, is -z.
    const glm::mat4 view = shownpose(scene->overlay(), camera->worldTransform());
    const glm::vec3 looks(view[2]);
    int fx = 0, fz = 0;
    if (std::fabs(looks.z) >= std::fabs(looks.x))
        fz = looks.z >= 0 ? 1 : -1;
    else
        fx = looks.x >= 0 ? 1 : -1;
    const int rx = fz, rz = -fx;
    cursor_ =
        keptinreach({cursor_.x + forward * fx + right * rx, cursor_.z + forward * fz + right * rz, cursor_.y + up});
    showboxes();
    showcount();
}

void LevelMaker::place(int type) {
    // Only a change that was made reloads the scene. The same type in the same cell passes
    // silently, and the refusals each say why.
    switch (draft_.place(type, cursor_)) {
    case EditOutcome::done: showdraft(); return;
    case EditOutcome::unchanged: return;
    case EditOutcome::full:
        say(withargument(translate("maker", "A level holds at most %1 blocks"), std::to_string(kMostBlocks)));
        return;
    case EditOutcome::badtype: say(translate("maker", "The block types are 0 to 4")); return;
    case EditOutcome::outofreach: say(translate("maker", "No block can stand there")); return;
    }
}

void LevelMaker::save() {
    const SaveOutcome saved = savelevel(draft_, path_, files().folders);
    if (!saved.written) {
        say(withargument(translate("maker", "Not saved: %1"), saved.writefault), true);
    } else if (saved.loadfault) {
        say(withargument(translate("maker", "Saved, but the game does not load it: %1"), errortext(*saved.loadfault)),
            true);
    } else {
        say(withargument(translate("maker", "Saved %1"), path_));
    }
    // The count is shown again because a written file clears its "(not saved)" note, even if the
    // loader refused the file.
    showcount();
}

void LevelMaker::editheader() {
    const auto header = toolkit().InputBox(translate("maker", "The level's hint, its first line:"), draft_.header());
    // No answer leaves the hint alone, while an empty answer is passed on as a new, empty hint.
    // The caption below shows the draft's header and not the typed text, since setheader may have
    // replaced line breaks.
    if (!header || draft_.setheader(*header) != EditOutcome::done) return;
    showcaption(clock, scene->overlay(), kHintRow, draft_.header(), kHintCaptionMs);
    showcount();
}

bool LevelMaker::Form_QueryUnload() {
    // True means the window may go. The question is put only when the draft has changed, and
    // leave() relies on the same answer before it ends the game.
    return !draft_.changed() || toolkit().AskYesNo(translate(
                                    "maker", "The level has changes that are not saved. Leave without saving them?"));
}

void LevelMaker::leave() {
    if (Form_QueryUnload()) End(0);
}

void LevelMaker::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    frmZeffik::Form_MouseDown(Button, Shift, X, Y);
    if (!playing_ && Button == vbLeftButton) click_ = {X, Y};
}

void LevelMaker::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    // The distance is taken from where the button went down, not from the last move, so two moves
    // of 2 points the same way make a drag. Once dropped, the click does not come back when the
    // mouse returns.
    if (click_ && (std::fabs(X - click_->first) > kClickSlack || std::fabs(Y - click_->second) > kClickSlack))
        click_.reset();
    frmZeffik::Form_MouseMove(Button, Shift, X, Y);
}

void LevelMaker::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    frmZeffik::Form_MouseUp(Button, Shift, X, Y);
    // Nothing is left here after a drag, a press of another button or a press made in play, so the
    // cursor stays where it is.
    if (!click_) return;
    click_.reset();
    if (const auto cell = cellbeside(X, Y)) {
        // The cell beside a face can lie beyond the limits, such as the one on top of a block at
        // kMaxHeight, so it is brought back within them.
        cursor_ = keptinreach(*cell);
        showboxes();
        showcount();
    }
}

// The ray from the eye through the point clicked, against each block's drawn
// box: the nearest face it meets, and the cell that face looks into. A ray
// that meets no block but the ground points at the cell there.
std::optional<Cell> LevelMaker::cellbeside(float X, float Y) const {
    if (!viewport || !camera || !scene) return std::nullopt;
    const float width = float(viewport->GetWidth()), height = float(viewport->GetHeight());
    // Mouse points become pixels counted from the viewport's corner: at 20 / 15 pixels a point, X
    // 300 is pixel 400.
    const float px = X * kPixelsPerPoint - float(viewport->GetX()), py = Y * kPixelsPerPoint - float(viewport->GetY());
    const float field = viewport->GetField();
    // The pixel is scaled to -1 to 1 across the picture, with y turned round because pixel rows
    // count downwards. In a viewport of 800 by 600 the pixel 400, 300 gives straight ahead (0, 0,
    // 1), and the right edge gives x as field * 800 / 600.
    const glm::vec3 along((2.0f * px / width - 1.0f) * field * width / height, (1.0f - 2.0f * py / height) * field,
                          1.0f);
    const glm::mat4 view = shownpose(scene->overlay(), camera->worldTransform());
    const glm::vec3 eye(view[3]);
    // The 3x3 part turns the direction without moving it. At length 1, the distances t below are
    // in world units.
    const glm::vec3 ray = glm::normalize(glm::mat3(view) * along);

    float nearest = std::numeric_limits<float>::max();
    std::optional<Cell> beside;
    for (const LevelRecord& block : draft_.blocks()) {
        const glm::vec3 centre = boxcentre(block.x, block.z, block.y);
        // enter and leave bound the stretch of the ray that lies between the box's faces on all
        // axes tested so far. Each axis can only narrow it, and the box is missed once it is empty
        // or wholly behind the eye.
        float enter = -std::numeric_limits<float>::max(), leave = std::numeric_limits<float>::max();
        int enteraxis = -1;
        float entersign = 0;
        bool missed = false;
        for (int axis = 0; axis < 3 && !missed; ++axis) {
            const float low = centre[axis] - kGridStep / 2.0f, high = centre[axis] + kGridStep / 2.0f;
            // A ray running along the faces of this axis never crosses them, and dividing by its
            // tiny part would be useless: it misses unless the eye is between the two.
            if (std::fabs(ray[axis]) < 1e-6f) {
                missed = eye[axis] < low || eye[axis] > high;
                continue;
            }
            float t0 = (low - eye[axis]) / ray[axis], t1 = (high - eye[axis]) / ray[axis];
            float sign = -1;
            // A ray going down the axis meets the high face first, so the side it enters by is the
            // positive one. With the eye 5 steps before a box's centre and looking up the axis, t0
            // is 4.5 steps, t1 is 5.5 and sign stays -1, which is the cell on the eye's side.
            if (t0 > t1) {
                std::swap(t0, t1);
                sign = 1;
            }
            // The face met is the one of the axis entered last, since only from there on is the
            // ray inside the box on every axis.
            if (t0 > enter) {
                enter = t0;
                enteraxis = axis;
                entersign = sign;
            }
            leave = std::min(leave, t1);
            missed = enter > leave || leave < 0;
        }
        // A negative enter means the eye is inside the box; such a block has no face to point at
        // and is skipped.
        if (missed || enteraxis < 0 || enter < 0 || enter >= nearest) continue;
        nearest = enter;
        Cell cell = cellof(block);
        if (enteraxis == 0) cell.x += int(entersign);
        if (enteraxis == 1) cell.y += int(entersign);
        if (enteraxis == 2) cell.z += int(entersign);
        beside = cell;
    }
    if (beside) return beside;
    // The ground is tried only when no block was met, and only for a ray that falls from above it;
    // a level or rising one points at nothing.
    if (ray.y < -1e-6f && eye.y > 0) {
        // Solves eye.y + t * ray.y = 0: an eye at 600 with ray.y -0.5 gives t 1200. Rounding then
        // picks the nearest whole cell, as cells are centred on whole grid values: 1.4 steps is
        // cell 1 and -0.6 is cell -1.
        const float t = -eye.y / ray.y;
        const glm::vec3 ground = eye + t * ray;
        return Cell{int(std::lround(ground.x / kGridStep)), int(std::lround(ground.z / kGridStep)), 0};
    }
    return std::nullopt;
}

}  // namespace zk
