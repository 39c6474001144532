/*
 * Reads, replaces and grows the player's files, and keeps several running games from clashing over
 * them. Whole files are read under a size limit and saved through a temporary file. A growing file
 * holds a flock for as long as its descriptor is open, and stillgrowing() probes that same lock.
 * Files that are rewritten whole can be guarded by a separate lock file instead. Failures come
 * back as return values and text.
 */
#include "platform/files/player_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace zk {

namespace {
// How long a game waits for another to finish with a file it keeps.
constexpr int kLockWaitMs = 5000;
QString qpath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
}  // namespace

// Opened by the path's own bytes (a file name need not be UTF-8), without
// waiting for a named pipe's writer.
std::optional<std::string> readplayerfile(const std::string& path, std::size_t limit, std::string& error) {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is an ordinary answer, so error stays empty and the caller can tell it
        // from a file that could not be opened.
        if (errno != ENOENT) error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    // Checked on the open descriptor, not the path, so the file tested is the very one read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = path + " is not a regular file";
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = path + ": " + file.errorString().toStdString();
        return std::nullopt;
    }
    // One byte past the limit is asked for: with a limit of 100, getting 101 bytes shows the file
    // is too large without reading the rest, while exactly 100 still passes.
    const QByteArray bytes = file.read(qint64(limit) + 1);
    if (std::size_t(bytes.size()) > limit) {
        error = path + " is larger than any file the game writes";
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool saveplayerfile(const std::string& path, const std::string& bytes, std::string& error) {
    const QString where = qpath(path);
    // The absolute path gives a bare file name a folder too, the current one. A folder that is
    // already there counts as success.
    if (!QDir().mkpath(QFileInfo(where).absolutePath())) {
        error = "cannot make the folder of " + path;
        return false;
    }
    QSaveFile file(where);
    // The bytes are flushed, and the flush checked, before the temporary file
    // takes the name: a commit alone takes it even when the flush failed (a
    // full disk), leaving an empty or cut file in the place of the old one.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.flush();
    if (!written) {
        error = path + ": " + file.errorString().toStdString();
        file.cancelWriting();
        file.commit();  // only removes the temporary file
        return false;
    }
    if (!file.commit()) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

bool renameplayerfile(const std::string& from, const std::string& to) {
    // QFile::rename refuses to replace an existing file, so the old one goes first; a failed
    // removal, such as when there is none, is ignored.
    QFile::remove(qpath(to));
    return QFile::rename(qpath(from), qpath(to));
}

GrowingFile::GrowingFile(const std::string& path, std::string& error) : path_(path) {
    QDir().mkpath(QFileInfo(qpath(path)).absolutePath());
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The lock is tried without waiting: if another descriptor holds it, this object ends up not
    // open and ok() is false.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) error = path + ": " + std::strerror(errno);
}

GrowingFile::~GrowingFile() {
    if (fd_ >= 0) ::close(fd_);
}

// A write may take only part of the bytes: if 4 of 10 go in, done becomes 4 and the next turn
// offers the other 6. An interrupted write is tried again. On failure the pieces already written
// stay in the file.
bool GrowingFile::append(const std::string& bytes, std::string& error) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = fd_ < 0 ? -1 : ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = path_ + ": " + (fd_ < 0 ? "not open" : std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

bool GrowingFile::finish(std::string& error) {
    if (fd_ < 0) return false;
    const bool synced = ::fsync(fd_) == 0;
    if (!synced) error = path_ + ": " + std::strerror(errno);
    // Closed even when the sync failed, which also lets go of the lock. The sync's error is kept
    // in preference to the close's.
    const bool closed = ::close(fd_) == 0;
    if (synced && !closed) error = path_ + ": " + std::strerror(errno);
    // Keeps the destructor from closing the same number again, and makes a later append() fail as
    // not open.
    fd_ = -1;
    return synced && closed;
}

// A flock goes when its holder's descriptor is closed, also by the process dying, so a lock that
// is refused means a live writer. If the probe gets the lock itself, closing fd gives it back at
// once. A file that cannot be opened counts as not growing.
bool stillgrowing(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

struct PlayerFileLock::Held {
    explicit Held(const QString& path) : lock(path) {}
    QLockFile lock;
    bool locked = false;
};

PlayerFileLock::PlayerFileLock(const std::string& path) {
    const QString where = qpath(path + ".lock");
    QDir().mkpath(QFileInfo(where).absolutePath());
    held_ = std::make_unique<Held>(where);
    // Blocks the caller for up to kLockWaitMs; the outcome is stored because held() may be asked
    // much later.
    held_->locked = held_->lock.tryLock(kLockWaitMs);
}

// Defined here, where Held is complete, as unique_ptr needs to delete it; QLockFile unlocks in its
// own destructor.
PlayerFileLock::~PlayerFileLock() = default;

bool PlayerFileLock::held() const { return held_->locked; }

std::string PlayerFileLock::why() const {
    const std::string path = QFile::encodeName(held_->lock.fileName()).toStdString();
    // Only meaningful after a failed attempt: LockFailedError means someone else has the lock, and
    // the other errors are put down to the lock file itself.
    return held_->lock.error() == QLockFile::LockFailedError ? path + " is held by another game"
                                                             : path + " cannot be made";
}

}  // namespace zk
