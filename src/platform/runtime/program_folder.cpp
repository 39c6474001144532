/*
 * Locates the game's data from the running executable's own path, which Linux gives as the link
 * /proc/self/exe.
 */
#include "platform/runtime/program_folder.h"

#include <filesystem>

namespace zk {

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string installedProgramFolder() {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(executableFolder()) / ZEFFIK_DATA_FOLDER;
    std::error_code ec;
    // With ec given, a failed check reads as false instead of throwing.
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    return executableFolder();
}

}  // namespace zk
