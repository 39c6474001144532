#include "platform/files/dir.h"

#include <fnmatch.h>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace zk {

namespace {

struct Listing {
    std::vector<std::string> names;
    std::size_t next = 0;
};

Listing& listing() {
    static Listing current;
    return current;
}

// The whole folder is read at the start, so that files made while the names
// are taken do not change what is listed.
std::vector<std::string> matchingNames(const std::string& pattern, int attributes) {
    namespace fs = std::filesystem;
    const std::size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : pattern.substr(0, slash);
    const std::string mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.front() == '.' && !(attributes & vbHidden)) continue;
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        if (isFolder ? !(attributes & vbDirectory) : !it->is_regular_file(typeError)) continue;
        if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        names.push_back(name);
    }
    return names;
}

}  // namespace

std::string Dir(const std::string& pattern, int attributes) {
    listing() = {matchingNames(pattern, attributes), 0};
    return Dir();
}

std::string Dir() {
    Listing& l = listing();
    return l.next < l.names.size() ? l.names[l.next++] : std::string();
}

}  // namespace zk
