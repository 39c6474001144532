/*
 * Reports each thing that could not be kept once: tell() prints it with its reason at once and
 * queues a shorter line, which next() hands out and removes.
 */
#include "platform/runtime/keep_faults.h"

#include <cstdio>

namespace zk {

bool KeepFaults::tell(ErrorWords thing, const std::string& why) {
    // The English words are the key, so a repeat is dropped even when why differs.
    if (!said_.insert(thing.english).second) return false;
    const ErrorText said(errortext("errors", "could not keep %1 (%2); what was kept before stays as it was"),
                         {thing, why});
    std::fprintf(stderr, "Zeffik3D: %s\n", said.text(translate_).c_str());
    forThePicture_.push_back(ErrorText(errortext("errors", "Could not keep %1"), {thing}).text(translate_));
    return true;
}

std::optional<std::string> KeepFaults::next() {
    if (forThePicture_.empty()) return std::nullopt;
    std::string words = std::move(forThePicture_.front());
    forThePicture_.pop_front();
    return words;
}

}  // namespace zk
