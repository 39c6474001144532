#include "game/frmZeffik.h"

namespace zk {

void frmZeffik::Form_Resize() {}

}  // namespace zk
