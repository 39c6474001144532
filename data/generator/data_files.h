#pragma once
// The game's data files, each family written by its own maker into the game
// folder. Every maker throws std::runtime_error when it cannot write a file.

#include <filesystem>
#include <string>

namespace zk::datagen {

// zeffik.x: the player's model and its animation set.
void writeZeffikModel(const std::filesystem::path& folder);
// The block meshes, one per block type (game/block_types.h).
void writeBlockMeshes(const std::filesystem::path& folder);
// The block textures, one per textured block type.
void writeBlockTextures(const std::filesystem::path& folder);
// title.jpg: the launcher's title picture.
void writeTitlePicture(const std::filesystem::path& folder);
// NxN/apps/NAME.png for every size of the icon theme: the game's icon, into
// an icon theme's folder (not the game folder).
void writeAppIcons(const std::filesystem::path& folder, const std::string& name);

}  // namespace zk::datagen
