#pragma once
// What of the player's files could not be kept (a full disk, a folder that
// cannot be written): each thing is said once, on standard error at once and
// over the picture at the next frame, while play goes on. Each game has its
// own (see game_files.h).

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "platform/runtime/errors.h"

namespace zk {

class KeepFaults {
public:
    // thing could not be kept (errortext("errors", "the best times")), for
    // the reason why (the file and the system's words). Said the first time
    // only; true then.
    bool tell(ErrorWords thing, const std::string& why);
    // Says it in the language of translate from now on (English until then).
    void speakIn(ErrorTranslator translate) { translate_ = std::move(translate); }

    // The words for the picture of a fault said since the last call
    // ("Could not keep the best times"), oldest first; nothing when none is
    // left.
    std::optional<std::string> next();

private:
    std::set<std::string> said_;
    std::deque<std::string> forThePicture_;
    ErrorTranslator translate_ = [](const char* english) { return std::string(english); };
};

}  // namespace zk
