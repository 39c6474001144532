#pragma once
// A directory listing: Dir(pattern, attributes) starts a listing of the
// folder part of pattern and returns its first name that matches the file
// part; Dir() returns the next one. "" means that no name is left. Each
// listing is an object of its own, so that two listings never take each
// other's names.
//
// Names come sorted by name without regard to letter case, each character
// compared in upper case (so "_" comes after the letters); names that differ
// only in letter case come in the order of their bytes. The wildcards
// are * and ?, and they match without regard to letter case, so "*.txt" also
// finds LEVEL.TXT. Hidden files are those whose names start with a dot.

#include <cstddef>
#include <string>
#include <vector>

namespace zk {

enum DirAttributes : int {
    vbNormal = 0,      // plain files only: no folders, no hidden files
    vbHidden = 2,      // hidden files too
    vbDirectory = 16,  // folders too
};

class DirListing {
public:
    std::string Dir(const std::string& pattern, int attributes = vbNormal);
    std::string Dir();

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
};

}  // namespace zk
