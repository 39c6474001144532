#pragma once
// A file opened for reading a piece at a time, for the level loader.

#include <cstddef>
#include <string>

namespace zk {

class TextFile {
public:
    // Raises "File not found" naming the file when there is no such file, and
    // naming the system's reason too when it cannot be opened.
    explicit TextFile(const std::string& path);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Up to size bytes into buffer; 0 at the end of the file. Raises like
    // opening does when the file cannot be read (a folder).
    std::size_t read(char* buffer, std::size_t size);

private:
    std::string path_;
    int fd_;
};

}  // namespace zk
