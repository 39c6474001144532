#pragma once
// Zeffik's moves: the pose the game shows at each animation frame.
//
//   0        standing
//   1..20    jogging, one loop of two strides (20 runs on into 1)
//   21..25   crouching and springing off for a jump
//   26..29   rising (a loop)
//   30..35   falling (a loop)
//   36..41   landing: the knees take the impact and he stands up again
//   41..50   waving hello, his other hand on his hip
//   51..60   a twirl on the spot and a "ta-da!", back to standing

#include "zeffik_pose.h"

namespace zk::datagen {

constexpr int kFirstMoveTime = 0;
constexpr int kLastMoveTime = 60;

// The pose at time (kFirstMoveTime..kLastMoveTime).
Pose zeffikPose(int time);

}  // namespace zk::datagen
