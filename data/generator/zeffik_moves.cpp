#include "zeffik_moves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zk::datagen {

namespace {

constexpr float kPi = 3.14159265f;

float positive(float v) { return std::max(0.0f, v); }

ArmPose arm(float forward, float out, float elbow, float wave = 0) {
    ArmPose a;
    a.forward = forward;
    a.out = out;
    a.elbow = elbow;
    a.wave = wave;
    return a;
}

LegPose leg(float forward, float knee, float toe = 0, float out = 2) {
    LegPose l;
    l.forward = forward;
    l.knee = knee;
    l.toe = toe;
    l.out = out;
    return l;
}

// The standing pose changed by edit.
template <typename Edit>
Pose pose(Edit edit) {
    Pose p;
    edit(p);
    return p;
}

// The same, with the right arm and leg copying the left ones.
template <typename Edit>
Pose bothSides(Edit edit) {
    Pose p = pose(edit);
    p.armR = p.armL;
    p.legR = p.legL;
    return p;
}

// One leg of the jog at angle w of the stride: it swings forward while
// cos w > 0 (in the air, knee folded) and pushes back along the ground
// while cos w < 0, toes pointing as it leaves.
LegPose jogLeg(float w) {
    const float s = std::sin(w), c = std::cos(w);
    const float swing = positive(c), stance = positive(-c);
    return leg(40 * s, 10 + 66 * swing * swing + 14 * stance,
               22 * positive(-s) * positive(-s) - 12 * positive(s) * positive(s));
}

// Jogging at phase p of a loop of two strides: his right leg swings forward
// in the first half, his left in the second. Arms swing against the legs,
// the hips and shoulders twist against each other, the antenna bobs behind.
Pose jog(float p) {
    const float w = 2 * kPi * p;
    const float s = std::sin(w), c = std::cos(w);
    return pose([&](Pose& q) {
        q.centreFeet = false;
        q.hips = {6, -8 * s, 2 * c};
        q.torso = {8, 14 * s, -2 * c};
        q.head = {-4 + 3 * std::cos(2 * w), -6 * s, 0};
        q.antenna = {12 * std::sin(2 * w - 1.0f), 5 * s};
        q.armL = arm(40 * s, 10, 60 + 20 * positive(s));
        q.armR = arm(-40 * s, 10, 60 + 20 * positive(-s));
        q.legL = jogLeg(w + kPi);
        q.legR = jogLeg(w);
        q.lift = 12 * s * s;  // off the ground between strides
    });
}

// The poses from here on are laid out by hand, the angles of a pose on a line
// or two, to be read as a table; the formatter leaves them so.
// clang-format off
// The take-off, 21 to 25: the knees give, he crouches with his arms swung
// back and his eyes on the target, then springs up onto his toes.
// Angles: hips, torso and head {lean or nod, turn, tilt}; antenna {forward,
// sideways}; arm(forward, out, elbow); leg(forward, knee, toe).
const Pose kTakeOff[] = {
    bothSides([](Pose& p) {
        p.hips = {12, 0, 0}; p.torso = {4, 0, 0}; p.head = {2, 0, 0}; p.antenna = {8, 0};
        p.armL = arm(20, 10, 30); p.legL = leg(35, 60);
    }),
    bothSides([](Pose& p) {
        p.hips = {20, 0, 0}; p.torso = {8, 0, 0}; p.head = {-12, 0, 0}; p.antenna = {-10, 0};
        p.armL = arm(-45, 12, 20); p.legL = leg(70, 115);
    }),
    bothSides([](Pose& p) {
        p.hips = {25, 0, 0}; p.torso = {10, 0, 0}; p.head = {-18, 0, 0}; p.antenna = {14, 0};
        p.armL = arm(-65, 15, 15); p.legL = leg(80, 130);
    }),
    bothSides([](Pose& p) {
        p.hips = {10, 0, 0}; p.torso = {2, 0, 0}; p.head = {-15, 0, 0}; p.antenna = {-12, 0};
        p.armL = arm(100, 12, 25); p.legL = leg(25, 40, 25);
    }),
    bothSides([](Pose& p) {
        p.hips = {-2, 0, 0}; p.torso = {-6, 0, 0}; p.head = {-15, 0, 0}; p.antenna = {-22, 0};
        p.armL = arm(160, 22, 10); p.legL = leg(-4, 2, 45);
    }),
};

// Rising, a loop of four frames from 26: reaching up, the leading knee
// tucked, the antenna streaming back.
Pose rising(float q) {
    const float s = std::sin(2 * kPi * q);
    return pose([&](Pose& p) {
        p.grounded = false; p.lift = 116;
        p.hips = {-4, 0, 0}; p.torso = {-4, 0, 0}; p.head = {-14, 0, 0}; p.antenna = {-20 + 6 * s, 0};
        p.armL = arm(150 + 10 * s, 28, 12);
        p.armR = arm(150 - 10 * s, 28, 12);
        p.legL = leg(-18 + 6 * s, 55 + 8 * s, 30, 4);
        p.legR = leg(60 + 8 * s, 95 - 8 * s, 0, 4);
    });
}

// Falling, a loop of six frames from 30: arms windmilling for balance, legs
// reaching for the ground, eyes on the landing spot.
Pose falling(float r) {
    const float w = 2 * kPi * r;
    const float s = std::sin(w), c = std::cos(w);
    return pose([&](Pose& p) {
        p.grounded = false; p.lift = 112;
        p.hips = {6, 0, 0}; p.torso = {4, 0, 0}; p.head = {14, 0, 0};
        p.antenna = {14 + 8 * std::sin(2 * w), 6 * c};
        p.armL = arm(20, 110 - 25 * s, 25 - 10 * c);
        p.armR = arm(20, 110 + 25 * s, 25 + 10 * c);
        p.legL = leg(6 - 6 * s, 22 - 8 * c, 18, 6);
        p.legR = leg(16 + 6 * s, 26 + 8 * c, 18, 6);
    });
}

// The landing, 36 to 40 (41 is standing): the knees soak up the impact, arms
// out for balance, the antenna whips forward and back, and up he comes.
const Pose kLanding[] = {
    bothSides([](Pose& p) {
        p.hips = {18, 0, 0}; p.torso = {6, 0, 0}; p.head = {10, 0, 0}; p.antenna = {25, 0};
        p.armL = arm(25, 55, 30); p.legL = leg(60, 100);
    }),
    bothSides([](Pose& p) {
        p.hips = {24, 0, 0}; p.torso = {8, 0, 0}; p.head = {12, 0, 0}; p.antenna = {32, 0};
        p.armL = arm(30, 42, 35); p.legL = leg(75, 125);
    }),
    bothSides([](Pose& p) {
        p.hips = {16, 0, 0}; p.torso = {6, 0, 0}; p.head = {4, 0, 0}; p.antenna = {-18, 0};
        p.armL = arm(18, 28, 25); p.legL = leg(40, 70);
    }),
    bothSides([](Pose& p) {
        p.hips = {6, 0, 0}; p.torso = {3, 0, 0}; p.head = {-2, 0, 0}; p.antenna = {10, 0};
        p.armL = arm(8, 14, 18); p.legL = leg(12, 22);
    }),
    pose([](Pose& p) { p.antenna = {-4, 0}; }),
};

// The first half of the Shift action, 41 to 50: his left hand goes to his
// hip, his right arm up, and he waves, leaning into it.
Pose waving(float wave, float sway) {
    return pose([&](Pose& p) {
        p.torso = {2, 0, 4 + sway}; p.head = {-6, 0, -8 - sway}; p.antenna = {0, -12 - 4 * sway};
        p.armL = arm(-5, 35, 10, -80);
        p.armR = arm(10, 105, 10, wave);
    });
}

const Pose kWave[] = {
    Pose{},
    pose([](Pose& p) {
        p.torso = {2, 0, -3}; p.head = {-5, 0, -4}; p.antenna = {0, -6};
        p.armL = arm(-5, 30, 10, -50); p.armR = arm(20, 70, 40);
    }),
    waving(60, 0),
    waving(30, -2),
    waving(85, 2),
    waving(30, -2),
    waving(85, 2),
    waving(30, -2),
    waving(60, 0),
    pose([](Pose& p) {
        p.torso = {2, 0, 2}; p.head = {-4, 0, -2}; p.antenna = {0, -4};
        p.armL = arm(-5, 25, 10, -40); p.armR = arm(15, 75, 35, 20);
    }),
};

// The twirl's frames: turning to his right on his right foot, arms flung
// out, the left knee lifted.
Pose twirl(float turn, float arms, float lifted, float look) {
    return pose([&](Pose& p) {
        p.hips = {0, turn, 0}; p.torso = {-3, 0, 0}; p.head = {-8, look, 0}; p.antenna = {0, -20};
        p.armL = p.armR = arm(5, arms, 12);
        p.legL = leg(lifted, lifted * 2.4f, 0, 4);
        p.legR = leg(0, 4, 25);
    });
}

// The second half, 51 to 60: a crouch, a full twirl (at 54 he faces the
// camera), a bounce, "ta-da!" with both arms up, and back to standing.
const Pose kTwirl[] = {
    bothSides([](Pose& p) {
        p.hips = {10, 0, 0}; p.torso = {4, 0, 0}; p.antenna = {8, 0};
        p.armL = arm(10, 70, 35); p.legL = leg(30, 50);
    }),
    twirl(55, 95, 4, 10),
    twirl(115, 100, 30, 12),
    twirl(180, 140, 32, 0),
    twirl(240, 115, 26, -12),
    twirl(300, 95, 10, -10),
    bothSides([](Pose& p) {
        p.hips = {10, 360, 0}; p.torso = {4, 0, 0}; p.head = {2, 0, 0}; p.antenna = {12, 0};
        p.armL = arm(10, 50, 30); p.legL = leg(28, 50);
    }),
    pose([](Pose& p) {
        p.torso = {-6, 0, 0}; p.head = {-16, 0, 0}; p.antenna = {-16, 0};
        p.armL = p.armR = arm(15, 140, 8);
        p.legR = leg(2, 4, 20, 14);
    }),
    pose([](Pose& p) {
        p.torso = {-5, 0, 0}; p.head = {-12, 0, 4}; p.antenna = {-6, 0};
        p.armL = p.armR = arm(12, 145, 10);
        p.legR = leg(2, 4, 20, 14);
    }),
    Pose{},
};
// clang-format on

}  // namespace

Pose zeffikPose(int time) {
    if (time == 0) return Pose{};
    if (time >= 1 && time <= 20) return jog(float(time - 1) / 20);
    if (time >= 21 && time <= 25) return kTakeOff[time - 21];
    if (time >= 26 && time <= 29) return rising(float(time - 26) / 4);
    if (time >= 30 && time <= 35) return falling(float(time - 30) / 6);
    if (time >= 36 && time <= 40) return kLanding[time - 36];
    if (time >= 41 && time <= 50) return kWave[time - 41];
    if (time >= 51 && time <= 60) return kTwirl[time - 51];
    throw std::out_of_range("no pose at time " + std::to_string(time));
}

}  // namespace zk::datagen
