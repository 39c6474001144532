#pragma once
// Text shown over the picture, in the part of the device's image that the
// window shows: captions stacked along its top edge (or its bottom edge),
// each fading as it is told, and a panel of rows in its middle. The OpenGL room lays it out and
// draws it in the window's own pixels; what is said, and for how long, is
// decided above (world/words/captions.h, world/help_panel.h). Text is UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// Which column along the top edge a caption stands in.
enum class CaptionAlign { Left, Centre, Right };

struct ScreenCaption {
    std::string text;  // wrapped to the window's width; "\n" starts a new line
    // Captions of one column stand in the order of their rows, top first,
    // each right below the one above it.
    int row = 0;
    CaptionAlign align = CaptionAlign::Centre;
    // Stacked up from the bottom edge instead, the last row lowest; such a
    // column is apart from the top edge's.
    bool bottom = false;
    float opacity = 1.0f;  // 0 gone to 1 solid
    // Stands on a dark band across the whole width, from the top edge to a
    // little below it, so that it reads as well over bright blocks and sky
    // as over the black (the level's hint); along the top edge only.
    bool band = false;

    // The clock of whoever shows it (world/words/captions.h): when it came, how
    // long it stays solid (kCaptionStays for good) and how long it then
    // takes to fade out. Drawing reads none of these.
    uint32_t since = 0;
    uint32_t holdMs = 0;
    uint32_t fadeMs = 0;
};

// A table over the middle of the picture: a title, then rows of up to three
// columns, the last one wrapped to the room that is left.
struct ScreenPanel {
    bool shown = false;
    std::string title;
    std::vector<std::array<std::string, 3>> rows;
};

struct ScreenText {
    std::vector<ScreenCaption> captions;
    ScreenPanel panel;
    // Off, nothing of it is drawn, whatever it holds: the game's own picture
    // alone (what tests of that picture look at).
    bool shown = true;
};

}  // namespace zk
