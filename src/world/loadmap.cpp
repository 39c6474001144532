/*
 * Refuses every level: loading raises PlatformFailure, naming the file asked for.
 */
#include "game/frmZeffik.h"
#include "platform/errors.h"

namespace zk {

void frmZeffik::loadmap(const std::string& file) {
    raise(ErrorKind::PlatformFailure, file + ": level loading is not built yet");
}

}  // namespace zk
