/*
 * Holds a level being edited as a header and a list of blocks, and turns it into the text of a
 * level file. Edits name a cell, which is matched against the blocks' rounded grid values. An edit
 * that changes something first puts the whole old state on the undo list; undo and redo move whole
 * states between two lists.
 */
#include "world/make/level_draft.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zk {

namespace {

// A grid value rounded to its cell; values beyond any cell stay beyond.
int rounded(double value) {
    // The negated test catches NaN as well, which gives 1000000000; the limit keeps the result
    // within an int. Below it, halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    if (!(std::fabs(value) < 1e9)) return value < 0 ? -1000000000 : 1000000000;
    return int(std::lround(value));
}

}  // namespace

bool withinreach(const Cell& cell) {
    return std::abs(cell.x) <= kCellReach && std::abs(cell.z) <= kCellReach && cell.y >= 0 && cell.y <= kMaxHeight;
}

Cell keptinreach(Cell cell) {
    cell.x = std::clamp(cell.x, -kCellReach, kCellReach);
    cell.z = std::clamp(cell.z, -kCellReach, kCellReach);
    cell.y = std::clamp(cell.y, 0, kMaxHeight);
    return cell;
}

Cell cellof(const LevelRecord& block) { return {rounded(block.x), rounded(block.z), rounded(block.y)}; }

LevelDraft::LevelDraft(std::string header, std::vector<LevelRecord> blocks)
    : header_(std::move(header)), blocks_(std::move(blocks)) {
    if (blocks_.size() > std::size_t(kMostBlocks)) blocks_.resize(std::size_t(kMostBlocks));
    marksaved();
}

int LevelDraft::indexat(const Cell& cell) const {
    // The last block listed in a cell is the one a change there takes: a
    // file written by hand may hold two.
    for (int i = int(blocks_.size()) - 1; i >= 0; --i)
        if (cellof(blocks_[std::size_t(i)]) == cell) return i;
    return -1;
}

const LevelRecord* LevelDraft::at(const Cell& cell) const {
    const int index = indexat(cell);
    return index < 0 ? nullptr : &blocks_[std::size_t(index)];
}

// Call before the change and only when there is one: unchanged or refused edits must leave no undo
// step and keep the redo list.
void LevelDraft::keepforundo() {
    done_.push_back({header_, blocks_});
    undone_.clear();
}

EditOutcome LevelDraft::place(int type, const Cell& cell) {
    if (type < 0 || type > kLastBlockType) return EditOutcome::badtype;
    if (!withinreach(cell)) return EditOutcome::outofreach;
    if (const int index = indexat(cell); index >= 0) {
        if (blocks_[std::size_t(index)].type == type) return EditOutcome::unchanged;
        keepforundo();
        // Only the type changes, so a block written off the grid, say at x 1.2, keeps its exact
        // place.
        blocks_[std::size_t(index)].type = int16_t(type);
        return EditOutcome::done;
    }
    // Asked only for a new block: in a full level a block can still change its type.
    if (full()) return EditOutcome::full;
    keepforundo();
    blocks_.push_back({int16_t(type), double(cell.x), double(cell.z), double(cell.y)});
    return EditOutcome::done;
}

EditOutcome LevelDraft::remove(const Cell& cell) {
    const int index = indexat(cell);
    if (index < 0) return EditOutcome::unchanged;
    keepforundo();
    blocks_.erase(blocks_.begin() + index);
    return EditOutcome::done;
}

EditOutcome LevelDraft::setheader(const std::string& header) {
    std::string line = header;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    if (line == header_) return EditOutcome::unchanged;
    keepforundo();
    header_ = line;
    return EditOutcome::done;
}

bool LevelDraft::undo() {
    if (done_.empty()) return false;
    // The present state goes to the redo list first, since the moves below overwrite it.
    undone_.push_back({header_, blocks_});
    header_ = std::move(done_.back().header);
    blocks_ = std::move(done_.back().blocks);
    done_.pop_back();
    return true;
}

bool LevelDraft::redo() {
    if (undone_.empty()) return false;
    done_.push_back({header_, blocks_});
    header_ = std::move(undone_.back().header);
    blocks_ = std::move(undone_.back().blocks);
    undone_.pop_back();
    return true;
}

void LevelDraft::marksaved() {
    savedheader_ = header_;
    savedblocks_ = blocks_;
}

std::string headerline(const std::string& header) {
    std::string line = header;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    // Blanks in front are skipped by the reader, so they are not kept.
    line.erase(0, line.find_first_not_of(" \t"));
    // A header of blanks only is empty by now and becomes a bare pair of quotes. Inner double
    // quotes would end the field early, so Hills, "old" is written as "Hills, 'old'".
    const bool quoted = line.empty() || line.find(',') != std::string::npos || line.front() == '"';
    if (!quoted) return line;
    std::replace(line.begin(), line.end(), '"', '\'');
    return "\"" + line + "\"";
}

std::string gridvalue(double value) {
    // Fixed notation: the reader takes no exponents.
    char digits[400];
    // Minus zero is written as 0. The shortest digits that read back as the same value are taken:
    // 3.0 gives 3, 0.1 gives 0.1.
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value, std::chars_format::fixed);
    return std::string(digits, written.ptr);
}

std::string LevelDraft::text() const {
    // Each block's line holds type, x, z, y, with the height last.
    std::string text = headerline(header_) + "\n";
    for (const LevelRecord& block : blocks_)
        text += std::to_string(block.type) + "," + gridvalue(block.x) + "," + gridvalue(block.z) + "," +
                gridvalue(block.y) + "\n";
    return text;
}

}  // namespace zk
