#include "game/frmZeffik.h"

// The object fields are counted references to these types; their destructors
// need the full definitions.
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/light.h"
#include "platform/scene/renderer.h"

namespace zk {

// A fixed black window, centred and out of the task bar, whose client area of
// 643 x 586 pixels the game draws into; mouse positions come in points.
frmZeffik::frmZeffik(const Window& launcher, GameFiles& files, GameContext* context)
    : Window(launcher.toolkit()), launcher_(launcher), files_(files), context_(context) {
    Caption = "Zeffik3D";
    BackColor = vbBlack;
    BorderStyle = vbFixedDouble;
    MaxButton = false;
    MinButton = false;
    ShowInTaskbar = false;
    StartUpPosition = vbStartUpScreen;
    ClientWidth = 9645;
    ClientHeight = 8790;
    ScaleMode = vbPoints;
    KeyPreview = true;
    OpenGLClientArea = true;
}

}  // namespace zk
