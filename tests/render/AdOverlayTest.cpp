/*
 * Checks the boxes drawn over the picture for simulated ads, along three separate paths. The
 * countdown and the hidden rows are worked out from plain values handed in. The composing test
 * instead drives a simulated ad service on a world's clock: a frame moves time on, delivering
 * callbacks lets the ads react, and only then are the boxes composed and compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "render/AdOverlay.h"

namespace mr {
namespace {

using AdKind = SimulatedAds::AdKind;
using Lines = std::vector<std::string>;

TEST(AdOverlay, CountsTheSecondsLeftUp) {
    const SimulatedAds::OnScreenAd ad{AdKind::Interstitial, 10.0, 3.0f};
    struct Case {
        double Now;
        int Left;
    };
    // The ad opens at 10 and lasts 3 s: at 10.5 the 2.5 s left show as 3, and at 14 the overdue
    // second shows as 0, not -1.
    for (const Case& c : {Case{10.0, 3}, Case{10.5, 3}, Case{11.0, 2}, Case{12.9, 1}, Case{13.0, 0},
                          Case{14.0, 0}}) {
        EXPECT_EQ(c.Left, AdOverlay::SecondsLeft(ad, c.Now)) << c.Now;
    }
}

// The banner strip sits at the bottom; a full-screen ad covers everything, says what it is
// and counts down, and goes when the ad closes.
TEST(AdOverlay, ShowsTheBannerAndAFullScreenPanelWithItsCountdown) {
    World world;
    SimulatedAds ads(world.GetTime());
    auto deliver = [&] { ads.DeliverCallbacks([](std::exception_ptr) {}); };
    const Vec2 screen(720.0f, 1280.0f);
    EXPECT_TRUE(AdOverlay::Compose(ads, 0.0, screen).empty());

    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    ads.ShowBanner("banner");
    ads.LoadRewardedAd("rewarded");
    // The loads need clock time and then a delivery before the banner and the rewarded ad can
    // show.
    world.Frame(1.5f);
    deliver();
    std::vector<AdOverlay::Box> boxes = AdOverlay::Compose(ads, 1.5, screen);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(screen.y, boxes[0].Max.y);
    EXPECT_EQ(screen.x, boxes[0].Max.x - boxes[0].Min.x);
    EXPECT_EQ(100.0f, boxes[0].Max.y - boxes[0].Min.y);

    ads.ShowRewardedAd("rewarded");
    // The time is an argument, so the countdown is read at 3.7 without running a frame.
    boxes = AdOverlay::Compose(ads, 3.7, screen);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(Vec2(0.0f), boxes[1].Min);
    EXPECT_EQ(screen, boxes[1].Max);
    EXPECT_EQ((Lines{"Rewarded ad", "This panel stands in for an ad", "The game is paused",
                     "Reward in 3 s"}),
              boxes[1].Lines);

    world.Frame(5.0f);
    deliver();
    EXPECT_EQ(1u, AdOverlay::Compose(ads, 6.5, screen).size());
}

// The 3D picture leaves out only rows an ad hides for certain: opaque boxes across the whole
// width from an edge (or from a box already counted), in whole pixel rows.
TEST(AdOverlay, HidesOnlyRowsCoveredForCertain) {
    const Vec2 screen(1280.0f, 720.0f);
    const Color opaque{1, 1, 1, 1};
    auto box = [](float minX, float minY, float maxX, float maxY, Color fill) {
        return AdOverlay::Box{Vec2(minX, minY), Vec2(maxX, maxY), fill, {}, 0.0f};
    };
    struct Case {
        const char* What;
        std::vector<AdOverlay::Box> Boxes;
        Vec2 Hidden;
    };
    // Hidden holds rows from the top in x and from the bottom in y. From 663.5 to 720 is 56.5
    // rows, so 56 count. The stacked pair is listed upper box first, yet joins up to 720 - 600 =
    // 120. A full cover counts once, as top rows.
    const std::vector<Case> cases{
        {"nothing shown", {}, Vec2(0.0f)},
        {"bottom banner", {box(0, 664, 1280, 720, opaque)}, Vec2(0, 56)},
        {"top banner", {box(0, 0, 1280, 56, opaque)}, Vec2(56, 0)},
        {"part rows stay shown", {box(0, 663.5f, 1280, 720, opaque)}, Vec2(0, 56)},
        {"see-through", {box(0, 664, 1280, 720, {1, 1, 1, 0.94f})}, Vec2(0.0f)},
        {"narrower than the screen", {box(1, 664, 1280, 720, opaque)}, Vec2(0.0f)},
        {"centred, off the edges", {box(0, 332, 1280, 388, opaque)}, Vec2(0.0f)},
        {"stacked from the edge",
         {box(0, 600, 1280, 664, opaque), box(0, 664, 1280, 720, opaque)},
         Vec2(0, 120)},
        {"the whole screen", {box(0, 0, 1280, 720, opaque)}, Vec2(720, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Hidden, AdOverlay::HiddenEdges(c.Boxes, screen)) << c.What;
    }
}

}  // namespace
}  // namespace mr
