#include "platform/files/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/errors.h"

namespace zk {

namespace {

[[noreturn]] void failWith(const std::string& path, int error) {
    if (error == ENOENT) raise(ErrorKind::FileNotFound, path);
    raise(ErrorKind::FileNotFound, path + ": " + std::strerror(error));
}

// Closes the file however the read ends.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

}  // namespace

std::string readTextFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failWith(path, errno);
    const OpenFile file{fd};
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            failWith(path, errno);
        }
        bytes.append(buffer, std::size_t(got));
    }
}

}  // namespace zk
