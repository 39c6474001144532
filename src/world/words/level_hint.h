#pragma once
// When a level starts, its header line, the hint its author wrote, stands at
// the top of the picture for a few seconds, with where to find the keys under
// it. The loader ignores the header; this reads it again on its own.

#include <string>

#include "game/frmZeffik.h"

namespace zk {

// The header field of the level file, as a caption shows it: UTF-8 (a file
// that is not is read as Latin-1), line breaks as "\n", blanks trimmed; empty
// when the file cannot be read.
std::string levelhint(const std::string& file);

// Shows the hint of the level file, on a band across the top, and "F1 keys"
// on game's scene.
void showlevelhint(frmZeffik& game, const std::string& file);

}  // namespace zk
