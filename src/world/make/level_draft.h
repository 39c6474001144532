#pragma once
// A level as the maker holds it while the player builds it: the header line
// (the level's hint) and its blocks, in the order the file lists them, with
// every change kept so that it can be undone and done again.
//
// The limits the level reader has are kept here, so that the maker shows
// them instead of writing a file the game refuses: at most 51 blocks, types 0
// to 4, a cell within kCellReach of the origin on the ground and heights from
// 0 to kMaxHeight. A cell holds one block: placing into a cell that holds one
// changes its type. Blocks read from a file written by hand may stand between
// cells; such a block is in the cell its grid values round to.
//
// text() is the level file in the plain format the game reads (docs/levels.md):
// the header alone on the first line, then one block a line, "type,x,z,height".

#include <cstdint>
#include <string>
#include <vector>

#include "game/block_types.h"
#include "game/frmZeffik.h"
#include "platform/files/level_records.h"

namespace zk {

// How far from the origin a block may stand on the ground, in grid steps
// along x and z: far more than a level of 51 blocks reaches.
constexpr int kCellReach = 200;
// The highest height level a block may stand at: 0 is on the ground.
constexpr int kMaxHeight = 40;
// The most blocks a level holds (the record's block arrays).
constexpr int kMostBlocks = kLastBlock + 1;

// A place on the level's grid, in grid steps: x and z on the ground, y the
// height level.
struct Cell {
    int x = 0, z = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

// Whether cell lies within the maker's reach, and the cell the same, kept
// within it.
bool withinreach(const Cell& cell);
Cell keptinreach(Cell cell);
// The cell a block's grid values round to.
Cell cellof(const LevelRecord& block);

// What an edit did.
enum class EditOutcome {
    done,
    unchanged,   // the level already was so
    full,        // a 52nd block: the level holds 51 at most
    badtype,     // not a type of block
    outofreach,  // a cell beyond the reach or the heights the maker keeps to
};

class LevelDraft {
public:
    LevelDraft() = default;
    // A level read from a file: header and blocks as they stand there (more
    // than 51 are cut to 51, as the game would refuse the file). Nothing to
    // undo, and nothing changed.
    LevelDraft(std::string header, std::vector<LevelRecord> blocks);

    const std::string& header() const { return header_; }
    const std::vector<LevelRecord>& blocks() const { return blocks_; }
    // The block in cell, or nullptr.
    const LevelRecord* at(const Cell& cell) const;
    bool full() const { return int(blocks_.size()) >= kMostBlocks; }

    // A block of type in cell: a new block last in the file, or the type of
    // the block there changed.
    EditOutcome place(int type, const Cell& cell);
    // The block in cell goes.
    EditOutcome remove(const Cell& cell);
    // The header line becomes header, line breaks turned into blanks.
    EditOutcome setheader(const std::string& header);

    // The last change undone, or the last undone done again; false when
    // there is none.
    bool undo();
    bool redo();
    bool canundo() const { return !done_.empty(); }
    bool canredo() const { return !undone_.empty(); }

    // Whether the level differs from the one last saved (or read).
    bool changed() const { return blocks_ != savedblocks_ || header_ != savedheader_; }
    // The level as it stands now is the one saved.
    void marksaved();

    // The level file's bytes.
    std::string text() const;

private:
    struct Version {
        std::string header;
        std::vector<LevelRecord> blocks;
    };
    void keepforundo();
    // The index of the block in cell, or -1.
    int indexat(const Cell& cell) const;

    std::string header_;
    std::vector<LevelRecord> blocks_;
    std::vector<Version> done_;    // the versions before each change, oldest first
    std::vector<Version> undone_;  // the versions undone, latest undone last
    std::string savedheader_;
    std::vector<LevelRecord> savedblocks_;
};

// The header as the first line of a level file: in double quotes when it
// holds a comma or begins with a quote (a quote inside becomes an
// apostrophe, since a quoted header ends at the next quote), and an empty
// header as "" (an empty line would be skipped, and the first block taken
// for the header).
std::string headerline(const std::string& header);
// A grid value as the file writes it: the shortest decimal that reads back
// as the same value, with a period, whatever the locale.
std::string gridvalue(double value);

}  // namespace zk
