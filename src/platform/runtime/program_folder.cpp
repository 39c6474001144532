#include "platform/runtime/program_folder.h"

#include <filesystem>

namespace zk {

namespace {
std::string& folderOverride() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string programFolder() {
    if (!folderOverride().empty()) return folderOverride();
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void setProgramFolder(std::string folder) { folderOverride() = std::move(folder); }

std::string inProgramFolder(const std::string& fileName) { return programFolder() + "/" + fileName; }

}  // namespace zk
