#pragma once
// The check a .x file's text passes before Assimp reads it.
//
// Assimp's .x reader trusts the file: a face corner or normal index past the end,
// a material list without materials, a skin weight for a missing vertex or a
// count larger than the file all make it read or write outside its arrays, or
// allocate without bound. So we walk the text first, token by token the way
// Assimp's text reader does, and refuse anything it would mishandle: only text
// .x files (no binary or compressed ones), every count backed by the data that
// follows, every index inside its array, every number finite, frames nested at
// most kMaxFrameDepth deep. What this walk accepts, Assimp reads the same way.
//
// It also refuses what Assimp reads wrongly: a whole number followed by a comma
// and a digit ("1,5" becomes one and a half, so numbers need a decimal point),
// a reference to a material given elsewhere ("{ Name }", resolved to another
// material), and a mesh outside any frame beside a single top-level frame
// (hung on that frame in place of its own meshes).
//
// The walk also tells which animations of the first animation set are driven by
// matrix keys: Assimp hands those back split into rotation, position and scale
// keys that look exactly like the other kind.

#include <string>
#include <string_view>
#include <vector>

namespace zk {

constexpr int kMaxFrameDepth = 64;

struct XFileLayout {
    bool hasAnimationSet = false;
    // One entry per Animation of the first animation set, in file order:
    // true when its keys are matrix keys.
    std::vector<bool> matrixKeyed;
};

// Raises PlatformFailure "name: line N: what is wrong" when the text is refused.
XFileLayout checkXFileText(std::string_view text, const std::string& name);

}  // namespace zk
