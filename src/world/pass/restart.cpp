// Starting the level again: the game window's record back to a new window's,
// then its load handler, which builds the scene afresh and reads the level
// file named in the launcher's Tag once more, exactly as the launcher's Play
// does. The window, its toolkit side and the launcher stay as they are.

#include "game/frmZeffik.h"

namespace zk {

void frmZeffik::restartlevel() {
    // The old scene, its render target with it, goes before the new one is
    // built.
    static_cast<frmZeffikRecord&>(*this) = frmZeffikRecord{};
    Form_Load();
}

}  // namespace zk
