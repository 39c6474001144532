#include "world/run/update_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include "world/run/pass_hooks.h"
#include "world/run/update_line.h"

namespace zk {

namespace {

// The file at path as the file system knows it, whatever its name; nothing
// when there is none.
std::optional<std::pair<dev_t, ino_t>> fileidentity(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

UpdateTrace::~UpdateTrace() {
    if (file_) std::fclose(file_);
}

std::string UpdateTrace::start(const std::string& path, const std::vector<std::string>& reads) {
    const auto refused = [&](const std::string& why) {
        return "Zeffik3D: cannot write the update trace " + path + ": " + why;
    };
    if (const auto trace = fileidentity(path))
        for (const std::string& read : reads)
            if (!read.empty() && fileidentity(read) == trace)
                return refused("it is the same file as " + read + ", which the game reads");

    // Not emptied until it is known to be a plain file; O_NONBLOCK opens a
    // named pipe at once, or fails with ENXIO when nothing reads it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return refused(errno == ENXIO ? "nothing reads the named pipe" : std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || (S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return refused(why);
    }
    // A reader of a pipe that goes away makes the next write fail, said as
    // any failed write is, instead of ending the game with SIGPIPE.
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) std::signal(SIGPIPE, SIG_IGN);
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return refused(why);
    }
    path_ = path;
    return {};
}

void UpdateTrace::follow(PassHooks& hooks) {
    if (!file_) return;
    hooks.updatedone = [this](const frmZeffik& game, uint64_t) { write(updateline(++lines_, game)); };
}

void UpdateTrace::write(const std::string& line) {
    if (lost_) return;
    if (std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0) return;
    lost_ = true;
    std::fprintf(stderr, "Zeffik3D: cannot write the update trace %s: %s; it stops there\n", path_.c_str(),
                 std::strerror(errno));
}

}  // namespace zk
