#include <gtest/gtest.h>

#include <memory>

#include "platform/Probes.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// While a full-screen ad is on screen the game is held: no component runs, but the clock goes
// on and the SDK's callbacks arrive, so the ad closes and the game goes on.
TEST(HeldGame, AFullScreenAdHoldsTheGameUntilItCloses) {
    World world;
    auto sdk = std::make_unique<SimulatedAds>(world.GetTime());
    SimulatedAds& ads = *sdk;
    world.AddSystem(std::make_unique<AdMediation>(world, std::move(sdk)));
    int updates = 0;
    auto* probe = world.CreateObject("Probe")->AddComponent<test::Probe>();
    probe->OnUpdate = [&](test::Probe&) { ++updates; };
    int hidden = 0;
    Subscription onHidden =
        ads.Interstitial.Hidden.Connect([&](const std::string&, const AdInfo&) { ++hidden; });

    ads.LoadInterstitial("unit");
    for (int i = 0; i < 90; ++i) {
        world.Frame(Frame60);
    }
    ASSERT_TRUE(ads.IsInterstitialReady("unit"));
    const int before = updates;
    ads.ShowInterstitial("unit");
    const double shownAt = world.GetTime().NowPrecise();
    while (ads.IsShowingAd() && world.GetTime().NowPrecise() < shownAt + 10.0) {
        world.Frame(Frame60);
    }
    EXPECT_EQ(before, updates);
    EXPECT_EQ(1, hidden);
    EXPECT_NEAR(3.0, world.GetTime().NowPrecise() - shownAt, 2.5 / 60.0);
    world.Frame(Frame60);
    EXPECT_EQ(before + 1, updates);
}

}  // namespace
}  // namespace mr
