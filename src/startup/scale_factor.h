#pragma once
// The scale factor a player may give Qt in QT_SCALE_FACTOR, kept to what a
// window can be drawn at: at 0 the windows would be less than a pixel and
// the program would wait for ever for them to show; at 100 every window
// would be a hundred times as wide and high, more than any screen shows, and
// its images would take gigabytes.

#include <string>

namespace zk {

// The factors allowed, both included.
inline constexpr double kSmallestScaleFactor = 0.1;
inline constexpr double kLargestScaleFactor = 10.0;

// Before the application starts: a QT_SCALE_FACTOR outside the factors
// allowed is set to the nearest one allowed, and one that is not a number
// is removed (Qt then uses 1). Returns what it did, as a line for standard
// error, or nothing when the factor is unset or allowed.
std::string limitScaleFactor();

}  // namespace zk
