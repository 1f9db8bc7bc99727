#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/sdk/SimulatedAds.h"

struct ImDrawList;
struct ImFont;

namespace mr {

class World;

// The simulated ads made visible in the window, over the game and its UI: a strip where each
// shown banner sits, and while a full-screen ad is on, a panel over the whole screen that says
// it stands in for an ad and counts down its seconds (the game is held beneath it). Draws
// nothing when the world's ad SDK is not the simulated one (a real SDK draws its own ads).
class AdOverlay {
public:
    struct Box {
        Vec2 Min{0.0f};  // pixels, origin top left
        Vec2 Max{0.0f};
        Color Fill;
        std::vector<std::string> Lines;  // centred in the box, top to bottom
        float TextPixels = 0.0f;
    };

    // What to draw for `ads` at app time `now` on a screen of `screen` pixels: banners first,
    // then the full-screen panel.
    static std::vector<Box> Compose(const SimulatedAds& ads, double now, Vec2 screen);
    // The whole seconds left on screen, counted up: 3.0 s left shows 3, 2.1 s shows 3.
    static int SecondsLeft(const SimulatedAds::OnScreenAd& ad, double now);

    // The rows of a `screen` that `boxes` hide for certain, in whole pixels: x from the top
    // edge down, y from the bottom edge up. Only opaque boxes across the whole width that
    // start at an edge (or at a box already counted) hide rows; see-through ones hide nothing.
    // The window leaves those rows out of the 3D picture, which the boxes cover anyway.
    static Vec2 HiddenEdges(const std::vector<Box>& boxes, Vec2 screen);
    // The rows the world's simulated ads hide now (none without simulated ads).
    static Vec2 HiddenEdges(World& world, Vec2 screen);

    void Paint(World& world, Vec2 screen, ImDrawList& list, ImFont& font) const;
};

}  // namespace mr
