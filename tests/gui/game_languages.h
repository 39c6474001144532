#pragma once
// The game's languages, as the build lists them (ZEFFIK_LANGUAGES, the codes
// separated by commas), for the tests that look at each of them.

#include <sstream>
#include <string>
#include <vector>

namespace zk::test {

inline std::vector<std::string> gameLanguages() {
    std::vector<std::string> list;
    std::istringstream words(ZEFFIK_LANGUAGES);
    for (std::string word; std::getline(words, word, ',');) list.push_back(word);
    return list;
}

}  // namespace zk::test
