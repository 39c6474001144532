#include "platform/files/dir.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

#include <QChar>
#include <QFile>
#include <QString>

namespace zk {

namespace {

// A name as the listing orders it: each character in upper case, so that
// letter case does not count and "_" sorts after the letters.
std::vector<char32_t> sortKey(const std::string& name) {
    std::vector<char32_t> key;
    for (const char32_t c : QFile::decodeName(QByteArray::fromStdString(name)).toUcs4())
        key.push_back(QChar::toUpper(c));
    return key;
}

// By name without regard to letter case; names equal that way (LEVEL.txt and
// level.txt) by their bytes, so the order never depends on the file system.
void sortByName(std::vector<std::string>& names) {
    std::vector<std::pair<std::vector<char32_t>, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) keyed.emplace_back(sortKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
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
    sortByName(names);
    return names;
}

}  // namespace

std::string DirListing::Dir(const std::string& pattern, int attributes) {
    names_ = matchingNames(pattern, attributes);
    next_ = 0;
    return Dir();
}

std::string DirListing::Dir() { return next_ < names_.size() ? names_[next_++] : std::string(); }

}  // namespace zk
