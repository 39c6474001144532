#include "platform/runtime/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/errors.h"

namespace zk {

namespace {

[[noreturn]] void failWith(const std::string& path, int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: raise(ErrorKind::FileNotFound, path);
    case EACCES:
    case EPERM: raise(ErrorKind::PermissionDenied, path);
    case EISDIR: raise(ErrorKind::NotARegularFile, errortext("errors", "%1 is a folder"), path);
    case ELOOP: raise(ErrorKind::FileAccessError, errortext("errors", "%1: a loop of symbolic links"), path);
    case ENOMEM: raiseOutOfMemory(path);
    default: raise(ErrorKind::FileAccessError, errortext("errors", "%1: %2"), path, std::strerror(error));
    }
}

// What a file that is not a regular file is, in a player's words; %1 is its name.
ErrorWords whatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return errortext("errors", "%1 is a folder");
    if (S_ISFIFO(mode)) return errortext("errors", "%1 is a named pipe");
    if (S_ISCHR(mode)) return errortext("errors", "%1 is a character device");
    if (S_ISBLK(mode)) return errortext("errors", "%1 is a block device");
    if (S_ISSOCK(mode)) return errortext("errors", "%1 is a socket");
    return errortext("errors", "%1 is not a plain file");
}


}  // namespace

DataFile::DataFile(const std::string& path, std::size_t limit) : path_(path), limit_(limit) {
    // Without O_NONBLOCK opening a named pipe waits for a writer; the flag
    // is dropped again once the file is known to be a regular one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (fd_ < 0) {
        // A socket, or a device without its driver, cannot even be opened.
        const int error = errno;
        if (error != ENOENT && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            raise(ErrorKind::NotARegularFile, whatItIs(status.st_mode), path_);
        failWith(path_, error);
    }
    const int statError = ::fstat(fd_, &status) != 0 ? errno : 0;
    if (statError || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        if (statError) failWith(path_, statError);
        raise(ErrorKind::NotARegularFile, whatItIs(status.st_mode), path_);
    }
    size_ = std::size_t(status.st_size);
    if (size_ > limit_) {
        ::close(fd_);
        tooLarge();
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

DataFile::~DataFile() { ::close(fd_); }

std::size_t DataFile::read(char* buffer, std::size_t size) {
    // One byte past the limit is asked for, to tell a file that ends right
    // at it from one that goes on.
    const std::size_t room = limit_ - taken_ + 1;
    if (size > room) size = room;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failWith(path_, errno);
        taken_ += std::size_t(got);
        if (taken_ > limit_) tooLarge();
        return std::size_t(got);
    }
}

void DataFile::tooLarge() const {
    raise(ErrorKind::FileTooLarge, errortext("errors", "%1 is larger than %2 MiB, more than a file of its kind holds"),
          path_, std::to_string(limit_ >> 20));
}

std::string readDataFile(const std::string& path, std::size_t limit) {
    return loadingFile(path, [&] {
        DataFile file(path, limit);
        std::string bytes;
        if (file.size() <= limit) bytes.reserve(file.size());
        char buffer[65536];
        while (const std::size_t got = file.read(buffer, sizeof buffer)) bytes.append(buffer, got);
        return bytes;
    });
}

void raiseOutOfMemory(const std::string& path) {
    raise(ErrorKind::OutOfMemory, errortext("errors", "not enough memory to load %1"), path);
}

}  // namespace zk
