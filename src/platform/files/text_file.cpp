/*
 * Wraps one POSIX file descriptor: the constructor opens it or raises, so read() and the
 * destructor can count on a valid one.
 */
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

}  // namespace

TextFile::TextFile(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) failWith(path_, errno);
}

TextFile::~TextFile() { ::close(fd_); }

std::size_t TextFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return std::size_t(got);
        // EINTR means a signal arrived before any byte was read, so the loop tries again; other
        // errors raise.
        if (errno != EINTR) failWith(path_, errno);
    }
}

}  // namespace zk
