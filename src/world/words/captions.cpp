/*
 * Keeps at most one caption per row, column and edge in the overlay, as showcaption removes the
 * old one before adding its own. Each caption carries its start tick, and fadecaptions works out
 * its opacity from that every frame, so nothing is counted down.
 */
#include "world/words/captions.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/clock.h"

namespace zk {

namespace {

bool sameplace(const ScreenCaption& c, int row, CaptionAlign align, bool bottom) {
    return c.row == row && c.align == align && c.bottom == bottom;
}

// 1 while the caption holds, down to 0 over its fade, then below 0: gone.
float opacityat(const ScreenCaption& c, uint32_t now) {
    // Unsigned subtraction keeps the age right when the tick count wraps round to 0.
    const uint32_t age = now - c.since;
    if (c.holdMs == kCaptionStays || age <= c.holdMs) return 1.0f;
    const uint32_t fading = age - c.holdMs;
    // Held 1200 ms and fading over 600, a caption of age 1500 is at 0.5. Leaving here also keeps a
    // fadeMs of 0 from reaching the division.
    if (fading >= c.fadeMs) return -1.0f;
    return 1.0f - float(fading) / float(c.fadeMs);
}

}  // namespace

ScreenCaption& showcaption(const Clock& clock, SceneOverlay& overlay, int row, std::string text, uint32_t holdMs,
                           CaptionAlign align, uint32_t fadeMs, bool bottom) {
    hidecaption(overlay, row, align, bottom);
    ScreenCaption caption;
    caption.text = std::move(text);
    caption.row = row;
    caption.align = align;
    caption.bottom = bottom;
    caption.since = clock.GetTickCount();
    caption.holdMs = holdMs;
    caption.fadeMs = fadeMs;
    return overlay.text.captions.emplace_back(std::move(caption));
}

void hidecaption(SceneOverlay& overlay, int row, CaptionAlign align, bool bottom) {
    std::erase_if(overlay.text.captions, [&](const ScreenCaption& c) { return sameplace(c, row, align, bottom); });
}

void fadecaptions(const Clock& clock, SceneOverlay& overlay) {
    const uint32_t now = clock.GetTickCount();
    auto& captions = overlay.text.captions;
    for (ScreenCaption& c : captions) c.opacity = opacityat(c, now);
    std::erase_if(captions, [](const ScreenCaption& c) { return c.opacity <= 0.0f; });
}

}  // namespace zk
