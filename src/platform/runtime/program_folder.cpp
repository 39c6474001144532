/*
 * Answers where the game's files and the player's folders are. The set folders live in
 * function-local statics, made on first use, so they can be set or read at any point of start-up.
 * An override wins over the folder worked out from the executable's place.
 */
#include "platform/runtime/program_folder.h"

#include <filesystem>

namespace zk {

namespace {

std::string& folderOverride() {
    static std::string folder;
    return folder;
}

// The installed data folder when it exists, else the executable's folder.
std::string defaultFolder() {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(executableFolder()) / ZEFFIK_DATA_FOLDER;
    std::error_code ec;
    // With ec passed in, a folder that is missing or cannot be examined counts as absent instead
    // of throwing.
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    return executableFolder();
}

}  // namespace

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string programFolder() {
    if (!folderOverride().empty()) return folderOverride();
    // Worked out once, at the first call without an override. Clearing an override later returns
    // to this same answer.
    static const std::string folder = defaultFolder();
    return folder;
}

void setProgramFolder(std::string folder) { folderOverride() = std::move(folder); }

namespace {
// The player's folders, as main() finds them.
struct PlayerFolders {
    std::string levels;
    std::string data;
};
PlayerFolders& playerFolders() {
    static PlayerFolders folders;
    return folders;
}
}  // namespace

std::string playerLevelFolder() { return playerFolders().levels; }
void setPlayerLevelFolder(std::string folder) { playerFolders().levels = std::move(folder); }

std::string playerDataFolder() { return playerFolders().data; }
void setPlayerDataFolder(std::string folder) { playerFolders().data = std::move(folder); }

std::string inProgramFolder(const std::string& fileName) { return programFolder() + "/" + fileName; }

}  // namespace zk
