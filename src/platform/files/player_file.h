#pragma once
// The files the game keeps for the player (best times, recorded runs): small
// text files in the player's own folders, read whole and written atomically,
// so that a crash or a full disk leaves the old file or the new one, never a
// mix. A failure is told in error and never raised: the game goes on without.

#include <cstddef>
#include <optional>
#include <string>

namespace zk {

// The file's bytes; nothing, with error set, when it cannot be read, is not
// a regular file or is larger than limit bytes. A file that does not exist
// gives nothing with error empty.
std::optional<std::string> readplayerfile(const std::string& path, std::size_t limit, std::string& error);

// Writes bytes to path through a temporary file in the same folder that then
// takes its name; makes the folder first. False, with error set, when it fails.
bool saveplayerfile(const std::string& path, const std::string& bytes, std::string& error);

// Gives the file at from the name to (in the same folder); false when it fails.
bool renameplayerfile(const std::string& from, const std::string& to);

}  // namespace zk
