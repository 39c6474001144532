#include "game/frmZeffik.h"

// The object fields are counted references to these types; their destructors
// need the full definitions.
#include "platform/animation_set.h"
#include "platform/frame.h"
#include "platform/light.h"
#include "platform/renderer.h"

namespace zk {

frmZeffik::frmZeffik(const Window& launcher) : launcher_(launcher) {}

}  // namespace zk
