/*
 * Turns the state of the simulated ads into a list of plain boxes, and uses that same list both to
 * draw the ads and to work out which screen rows they hide. Compose needs only the ads, the time
 * and the screen size. Paint draws its boxes in list order, while HiddenEdges measures them from
 * the top and bottom edges inwards. No state is kept between calls, so each call reflects the ads
 * and the clock at that moment.
 */
#include "render/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"

namespace mr {
namespace {

// A banner is 50 units high on a 640-unit-high phone screen.
constexpr float BannerShare = 50.0f / 640.0f;
// The alpha below 1 makes HiddenEdges pass over the panel, so it counts no rows as hidden under
// it.
const Color PanelFill{0.08f, 0.08f, 0.12f, 0.94f};

ImU32 ToImColor(const Color& c) {
    auto byte = [](float v) {
        // Out-of-range channels are clamped first; 0.5 gives 127.5, which lround takes to 128.
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return IM_COL32(byte(c.R), byte(c.G), byte(c.B), byte(c.A));
}

AdOverlay::Box BannerBox(const SimulatedAds::Banner& banner, Vec2 screen) {
    // A screen 1280 pixels high gets a strip of 100 with text of 40; below about 300 pixels the
    // minimum of 24 applies.
    const float height = std::max(24.0f, std::round(screen.y * BannerShare));
    // The bottom edge is the default for positions other than the two tested below.
    float top = screen.y - height;
    if (banner.Position == BannerPosition::TopCenter) {
        top = 0.0f;
    } else if (banner.Position == BannerPosition::Centered) {
        top = std::round((screen.y - height) / 2.0f);
    }
    const float textPixels = std::round(height * 0.4f);
    return {Vec2(0.0f, top),
            Vec2(screen.x, top + height),
            banner.Background,
            {"Banner ad (stand-in)"},
            textPixels};
}

}  // namespace

int AdOverlay::SecondsLeft(const SimulatedAds::OnScreenAd& ad, double now) {
    const double left = ad.ShownAt + ad.Seconds - now;
    // The small allowance absorbs rounding in the clock sums: 3.0000001 s left shows 3, not 4.
    // Once the time has passed the result stays at 0.
    return std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
}

std::vector<AdOverlay::Box> AdOverlay::Compose(const SimulatedAds& ads, double now, Vec2 screen) {
    std::vector<Box> boxes;
    for (const SimulatedAds::Banner& banner : ads.VisibleBanners()) {
        boxes.push_back(BannerBox(banner, screen));
    }
    if (const auto& ad = ads.OnScreen()) {
        const bool rewarded = ad->Kind == SimulatedAds::AdKind::Rewarded;
        const int left = SecondsLeft(*ad, now);
        boxes.push_back({Vec2(0.0f),
                         screen,
                         PanelFill,
                         {rewarded ? "Rewarded ad" : "Interstitial ad",
                          "This panel stands in for an ad", "The game is paused",
                          (rewarded ? "Reward in " : "Closes in ") + std::to_string(left) + " s"},
                         std::round(std::min(screen.x, screen.y) * 0.05f)});
    }
    return boxes;
}

Vec2 AdOverlay::HiddenEdges(const std::vector<Box>& boxes, Vec2 screen) {
    // Whole pixel rows only: a box edge inside a row leaves part of that row showing.
    float top = 0.0f;
    float bottom = screen.y;
    // Boxes may come in any order, so passes repeat until one adds nothing. With rows 50-100
    // listed before 0-50, the first pass counts only the second box and the next pass reaches 100.
    // The loop ends because top only grows and bottom only shrinks.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Box& box : boxes) {
            const bool opaque = box.Fill.A >= 1.0f;
            const bool acrossTheWidth = box.Min.x <= 0.0f && box.Max.x >= screen.x;
            if (!opaque || !acrossTheWidth) {
                continue;
            }
            if (box.Min.y <= top && std::floor(box.Max.y) > top) {
                top = std::floor(box.Max.y);
                grew = true;
            }
            if (box.Max.y >= bottom && std::ceil(box.Min.y) < bottom) {
                bottom = std::ceil(box.Min.y);
                grew = true;
            }
        }
    }
    top = std::min(top, screen.y);
    // Rows already counted from the top are not counted again from the bottom: an opaque box over
    // a whole 800-pixel screen gives (800, 0), not (800, 800).
    return {top, std::max(screen.y - std::max(bottom, top), 0.0f)};
}

namespace {

const SimulatedAds* SimulatedAdsOf(World& world) {
    AdMediation* mediation = world.Find<AdMediation>();
    // The cast gives null for any other SDK, which callers treat the same as having no mediation.
    return mediation != nullptr ? dynamic_cast<const SimulatedAds*>(&mediation->Sdk()) : nullptr;
}

}  // namespace

Vec2 AdOverlay::HiddenEdges(World& world, Vec2 screen) {
    const SimulatedAds* ads = SimulatedAdsOf(world);
    if (ads == nullptr) {
        return Vec2(0.0f);
    }
    return HiddenEdges(Compose(*ads, world.GetTime().NowPrecise(), screen), screen);
}

void AdOverlay::Paint(World& world, Vec2 screen, ImDrawList& list, ImFont& font) const {
    const SimulatedAds* ads = SimulatedAdsOf(world);
    if (ads == nullptr) {
        return;
    }
    for (const Box& box : Compose(*ads, world.GetTime().NowPrecise(), screen)) {
        list.AddRectFilled(ImVec2(box.Min.x, box.Min.y), ImVec2(box.Max.x, box.Max.y),
                           ToImColor(box.Fill));
        // Dark text on light boxes, light text on dark ones.
        const float light = 0.3f * box.Fill.R + 0.6f * box.Fill.G + 0.1f * box.Fill.B;
        const ImU32 text = light > 0.5f ? IM_COL32(60, 60, 60, 255) : IM_COL32(240, 240, 240, 255);
        const float lineHeight = box.TextPixels * 1.4f;
        float y = (box.Min.y + box.Max.y) / 2.0f -
                  lineHeight * static_cast<float>(box.Lines.size()) / 2.0f;
        for (const std::string& line : box.Lines) {
            // The huge width limit and the zero wrap width measure the line unbroken.
            const ImVec2 size = font.CalcTextSizeA(box.TextPixels, 1e9f, 0.0f, line.c_str());
            const float x = (box.Min.x + box.Max.x) / 2.0f - size.x / 2.0f;
            list.AddText(&font, box.TextPixels, ImVec2(std::round(x), std::round(y)), text,
                         line.c_str());
            y += lineHeight;
        }
    }
}

}  // namespace mr
