#pragma once
// Captions over the picture (platform/scene/screen_text.h), timed by the
// game's clock: shown solid for a while, then faded out and dropped. Anything
// on top of the game may show one; a caption in a row and column that already
// has one takes its place, so the latest word on a switch is the one seen.
// Nothing here touches a field of the game window or a rule.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/scene/overlay.h"

namespace zk {

// The rows of the centre column, top first.
enum CaptionRows : int {
    kHintRow = 0,    // the level's header line, when it starts
    kKeysRow = 1,    // where the list of keys is
    kSwitchRow = 2,  // what a switch key has just put on or off
    kKeepRow = 3,    // what of the player's files could not be kept
    kPausedRow = 4,  // "Paused", while the game is
    kSunkRow = 5,    // how Zeffik gets out of the block he is sunk in
};

// How long captions stay solid, and how long they take to fade out.
constexpr uint32_t kHintCaptionMs = 6000;    // long enough to read a long header
constexpr uint32_t kSwitchCaptionMs = 1200;  // a glance
constexpr uint32_t kCaptionFadeMs = 600;
// A caption that stays until it is replaced or hidden.
constexpr uint32_t kCaptionStays = std::numeric_limits<uint32_t>::max();

// Shows text in row of column align from now on (the game's clock), solid
// for holdMs, then fading out over fadeMs; bottom: in the column along the
// bottom edge. The caption shown, until the next change of the captions.
ScreenCaption& showcaption(const Clock& clock, SceneOverlay& overlay, int row, std::string text,
                           uint32_t holdMs = kSwitchCaptionMs, CaptionAlign align = CaptionAlign::Centre,
                           uint32_t fadeMs = kCaptionFadeMs, bool bottom = false);
// Takes the caption of row and column align (along the bottom edge: bottom)
// away at once.
void hidecaption(SceneOverlay& overlay, int row, CaptionAlign align = CaptionAlign::Centre, bool bottom = false);
// Once a frame: every caption's opacity for the time now on the game's
// clock; the ones faded out are dropped.
void fadecaptions(const Clock& clock, SceneOverlay& overlay);

}  // namespace zk
