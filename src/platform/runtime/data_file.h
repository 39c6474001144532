#pragma once
// Opening and reading the game's data files (models, block meshes, textures,
// the title picture, levels). Only a regular file is read: a named pipe would
// wait for a writer for ever and a device such as /dev/zero never ends. Each
// kind of file is read up to a size far above any real one of its kind, so a
// wrong file is refused instead of filling the memory.
//
// Every failure names the file and says what happened, each with a kind of
// its own: "File not found", "Not a regular file" (a folder, a named pipe, a
// device, a socket), "Permission denied", "Path/File access error" (a loop of
// links and whatever else stops it being opened or read), "File too large",
// and "Out of memory" for a file that does not fit the memory.

#include <cstddef>
#include <new>
#include <string>

namespace zk {

// The most each kind of file is read up to. The game's own model is about
// 320 KB and a block mesh a few KB.
inline constexpr std::size_t kMaxModelFileBytes = std::size_t(64) << 20;
// A texture the driver can hold at most (16384 x 16384 pixels, 4 bytes
// each) fits in a BMP of a little over 1 GiB; real ones are a few hundred KB.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t(256) << 20;
// A level holds at most 51 records of four numbers; this leaves room for any
// comments, blanks and empty lines around them.
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t(16) << 20;

// An open data file, read a piece at a time.
class DataFile {
public:
    // Raises one of the kinds above naming path when it cannot be opened or
    // is not a regular file. The file is read up to limit bytes.
    DataFile(const std::string& path, std::size_t limit);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Up to size bytes into buffer; 0 at the end of the file. Raises "File
    // too large" once the file goes on past its limit, and like opening when
    // it cannot be read.
    std::size_t read(char* buffer, std::size_t size);

    const std::string& path() const { return path_; }
    // The size the file had when it was opened.
    std::size_t size() const { return size_; }

private:
    [[noreturn]] void tooLarge() const;

    std::string path_;
    std::size_t limit_;
    std::size_t taken_ = 0;
    std::size_t size_ = 0;
    int fd_;
};

// The whole of the data file at path, read as DataFile reads it.
std::string readDataFile(const std::string& path, std::size_t limit);

// Runs load, which loads the file at path; when the memory runs out on the
// way, raises "Out of memory: not enough memory to load PATH" in its place.
template <typename Load>
auto loadingFile(const std::string& path, Load&& load) -> decltype(load());

[[noreturn]] void raiseOutOfMemory(const std::string& path);

template <typename Load>
auto loadingFile(const std::string& path, Load&& load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        raiseOutOfMemory(path);
    }
}

}  // namespace zk
