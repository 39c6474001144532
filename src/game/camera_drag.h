#pragma once
// How far a mouse drag moves the camera, per point of pointer motion (the
// game window's scale unit, input/input.cpp). The view from behind Zeffik
// takes the same drags as far (world/behind_view.cpp), and the gamepad's
// right stick drags as the mouse does (qt/pad_drag.h).

namespace zk {

// A left drag sideways slides the camera this many units to its right for
// each point to the right.
constexpr double kSlidePerPoint = 5;
// A left drag up or down moves the camera this many units along its line of
// sight for each point, forwards for a drag downwards.
constexpr double kAdvancePerPoint = 10;
// A right drag sideways turns the camera round the world's vertical axis by
// one radian for this many points.
constexpr double kPointsPerRadian = 100;

}  // namespace zk
