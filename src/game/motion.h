#pragma once
// The numbers of Zeffik's motion: his speeds, the jump and the fall. The load
// handler stores the tuning fields from them (walkspeed, turnrate, walkclock);
// the update and the collision step use the rest as they stand.

#include <cstdint>

namespace zk {

// walkspeed, world units per millisecond: a grid step in 0.6 s. It also
// scales a jump's forward motion and its gravity.
constexpr float kWalkSpeed = 0.5f;
// turnrate, radians per millisecond: a full turn in about 3.1 s.
constexpr float kTurnRate = 0.002f;
// walkclock's start, in milliseconds: far enough from 0 that walking back for
// well over a minute still plays the cycle the right way round.
constexpr int32_t kWalkClockStart = 100000;

// vspeed is in tenths of a world unit per millisecond: the airborne move and
// the gravity added to vspeed both scale by this.
constexpr double kSpeedTenths = 0.1;
// vspeed at the end of a take-off: 2 units a millisecond upwards, which the
// gravity spends in 400 ms, a rise of almost 400 units: one block up, not two.
constexpr float kTakeoffSpeed = -20.0f;
// jumpforward in a jump, and how much faster than walking a jump goes forward.
constexpr float kJumpForward = 1.0f;
constexpr int kJumpForwardTimes = 2;
// vspeed and jumpforward when Zeffik steps off every block: a slow start,
// straight down.
constexpr float kFallStartSpeed = 1.0f;
constexpr float kFallForward = 0.0f;

}  // namespace zk
