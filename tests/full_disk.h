#pragma once
// A folder on a full disk, as a player's may be: a small tmpfs mounted over
// the folder in a mount namespace of a child process's own (as root, or as
// root of a user namespace of its own), filled to its last byte. What the game
// does there runs in that child, so nothing of the machine's mounts changes.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace zk::test {

// What onfulldisk's child ends with when no namespace of its own can be made.
inline constexpr int kNoFullDisk = 77;

namespace fulldisk {

inline bool writefile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return true;
}

// A mount namespace of the process's own, where mounts are not shared back.
inline bool ownmounts() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!writefile("/proc/self/setgroups", "deny") ||
            !writefile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writefile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Writes a filler file until the file system of folder holds no more.
inline void fill(const std::filesystem::path& folder) {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    if (!filler) return;
    std::setvbuf(filler, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    while (std::fwrite("x", 1, 1, filler) == 1) {
    }
    std::fclose(filler);
}

}  // namespace fulldisk

// In a child process: a tmpfs of 256 kB mounted over folder (which must
// exist), prepare run while it has room, the disk filled, then work. The
// child's status: 0 when work returns no failure, 1 when it returns one
// (written on standard error), kNoFullDisk when no tmpfs can be mounted.
inline int onfulldisk(const std::filesystem::path& folder, const std::function<void()>& prepare,
                      const std::function<std::string()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!fulldisk::ownmounts() || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            ::_exit(kNoFullDisk);
        prepare();
        fulldisk::fill(folder);
        const std::string failure = work();
        if (!failure.empty()) std::fprintf(stderr, "on a full disk: %s\n", failure.c_str());
        std::fflush(nullptr);
        ::_exit(failure.empty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace zk::test
