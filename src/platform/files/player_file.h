#pragma once
// The files the game keeps for the player (best times, recorded runs): small
// text files in the player's own folders, read whole and written atomically,
// so that a crash or a full disk leaves the old file or the new one, never a
// mix. A failure is told in error and never raised: the game goes on without.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace zk {

// The file's bytes; nothing, with error set, when it cannot be read, is not
// a regular file or is larger than limit bytes. A file that does not exist
// gives nothing with error empty.
std::optional<std::string> readplayerfile(const std::string& path, std::size_t limit, std::string& error);

// Writes bytes to path through a temporary file in the same folder that then
// takes its name; makes the folder first. False, with error set, when it fails.
bool saveplayerfile(const std::string& path, const std::string& bytes, std::string& error);

// Gives the file at from the name to (in the same folder); false when it fails.
bool renameplayerfile(const std::string& from, const std::string& to);

// A file written as it grows (a run's recording, as it is played): made new
// at path, each piece written through to the file system at once, and held
// with a lock while it is open, so that another game tells a file still being
// written from one a game left when it died (stillgrowing).
class GrowingFile {
public:
    // ok() is false, with error set, when the file cannot be made.
    GrowingFile(const std::string& path, std::string& error);
    ~GrowingFile();
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;
    bool ok() const { return fd_ >= 0; }
    // False, with error set, when not every byte could be written.
    bool append(const std::string& bytes, std::string& error);
    // Flushes the file to the disk and closes it; false, with error set, when
    // that fails.
    bool finish(std::string& error);

private:
    std::string path_;
    int fd_ = -1;
};

// Whether the growing file at path is still being written by a game.
bool stillgrowing(const std::string& path);

// Two games at once take turns at a file: a lock file beside it (its path
// and ".lock") is held while this lives. A lock left by a game that died is
// taken over. held() is false when another game kept it past a few seconds,
// or the lock file cannot be made.
class PlayerFileLock {
public:
    explicit PlayerFileLock(const std::string& path);
    ~PlayerFileLock();
    PlayerFileLock(const PlayerFileLock&) = delete;
    PlayerFileLock& operator=(const PlayerFileLock&) = delete;
    bool held() const;
    // Why it is not held.
    std::string why() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace zk
