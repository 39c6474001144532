#pragma once
// A recorded run as a text file: the level it was played on, then everything
// the game took from outside while it played, in the order it took it: every
// reading of the millisecond clock, every key and mouse event that reached the
// game window's handlers, where each pass of the main loop began and where a
// message box opened. Fed back in the same order, the same passes give the
// same game, frame for frame. docs/recordings.md describes the format.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk {

// The format written, and the newest one read (2 added the pauses).
constexpr int kRunFileVersion = 2;
// The longest run file read: about 16 hours of play at 60 passes a second.
constexpr std::size_t kMaxRunFileBytes = 64u << 20;

struct RunEvent {
    enum Kind : uint8_t {
        Pass,       // a pass of the main loop begins
        RulesTick,  // the update read the clock
        OtherTick,  // something else in the pass read it (what is drawn on top)
        Box,        // a message box opened (code: its outcome); the events after it came while it was open
        KeyDown,
        KeyUp,
        MouseDown,
        MouseMove,
        MouseUp,
        Pause,   // the game pauses: from this pass on the main loop runs no update
        Resume,  // the game plays on: this pass runs its update again
    };
    Kind kind = Pass;
    uint32_t tick = 0;   // RulesTick, OtherTick: the clock's reading
    int16_t code = 0;    // keys: the key code; mouse: the button mask; Box: an Outcome
    int16_t shift = 0;   // key and mouse events: the shift mask
    float x = 0, y = 0;  // mouse events: the position, in the window's scale units

    // What a message box told the player.
    enum Outcome : int16_t { OtherMessage = 0, Win = 1, Lose = 2 };

    bool isinput() const;
    bool operator==(const RunEvent&) const = default;
};

// The first word of a run file; the format's version follows it.
inline constexpr const char* kRunFileMagic = "zeffik3d-run";

// A field of an event's line, in the order the line holds them.
enum class RunField : uint8_t {
    tick,     // the clock's reading, written as the change since the reading before
    outcome,  // a message box's outcome: kOutcomeWords
    code,     // a key's code
    buttons,  // the mouse buttons' mask
    shift,    // the shift mask
    x,        // the mouse's position, in the window's scale units
    y,
};

// Each kind of event's line: its first word and the fields after it. The
// writer and the reader of run files go by this list, and docs/recordings.md
// is held to it by a test.
struct RunRecord {
    RunEvent::Kind kind = RunEvent::Pass;
    const char* word = "";
    std::size_t count = 0;  // of fields
    RunField fields[4] = {};
    int since = 1;  // the first version of the format that has it
};
inline constexpr RunRecord kRunRecords[] = {
    {RunEvent::Pass, "p", 0, {}},
    {RunEvent::RulesTick, "t", 1, {RunField::tick}},
    {RunEvent::OtherTick, "o", 1, {RunField::tick}},
    {RunEvent::Box, "b", 1, {RunField::outcome}},
    {RunEvent::KeyDown, "kd", 2, {RunField::code, RunField::shift}},
    {RunEvent::KeyUp, "ku", 2, {RunField::code, RunField::shift}},
    {RunEvent::MouseDown, "md", 4, {RunField::buttons, RunField::shift, RunField::x, RunField::y}},
    {RunEvent::MouseMove, "mm", 4, {RunField::buttons, RunField::shift, RunField::x, RunField::y}},
    {RunEvent::MouseUp, "mu", 4, {RunField::buttons, RunField::shift, RunField::x, RunField::y}},
    {RunEvent::Pause, "ps", 0, {}, 2},
    {RunEvent::Resume, "rs", 0, {}, 2},
};
// The words of a message box's outcomes, by RunEvent::Outcome.
inline constexpr const char* kOutcomeWords[] = {"other", "win", "lose"};

struct RunFile {
    std::string level;      // the level file's name, without its folder
    std::string levelhash;  // SHA-256 of the level file's bytes, in hex
    std::vector<RunEvent> events;
    // How the run ended: "escape", "restart", "level" (another level came
    // next), "replay" or "quit".
    std::string ending;
    // The file stops before its end line (the game was killed, the disk was
    // full): the run holds its lines up to the last whole one, and plays up
    // to there. cutafter is the last whole line's number.
    bool cut = false;
    int cutafter = 0;
};

// The text of a run written as it goes: its first two lines, then the line of
// each event in turn (a clock reading is written as the change since the one
// before), then its end line. writerunfile's text, a piece at a time.
class RunFileWriter {
public:
    std::string head(const RunFile& run) const;
    std::string line(const RunEvent& e);
    static std::string end(const std::string& ending);

private:
    uint32_t last_ = 0;
};

// A run file that cannot be read, at line (1 for the first).
struct RunFileError : std::runtime_error {
    RunFileError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

std::string writerunfile(const RunFile& run);
// Raises RunFileError for a file that is damaged or of another version. A
// file cut short after its first two lines is read up to its last whole line,
// with cut set.
RunFile readrunfile(const std::string& text);

}  // namespace zk
