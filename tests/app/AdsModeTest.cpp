/*
 * Plays a rewarded ad through the simulated ads SDK under each of four mode names and compares the
 * callbacks that arrive with a table. The mode is applied to the world first; then the handlers
 * are connected, the SDK is started, and an ad is loaded and, if ready, shown. The frames run in
 * between carry the simulated ad forward. A mode name outside the known ones must throw.
 */
#include "app/AdsMode.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/IAdsSdk.h"

namespace mr {
namespace {

// Each mode plays one rewarded ad on the world's simulated SDK: what became of it.
TEST(AdsMode, EachModeLeadsARewardedAdItsOwnWay) {
    struct Case {
        const char* Mode;
        bool Ready;
        int Rewards;
        int Hidden;
        int DisplayFailed;
    };
    for (const Case c : {Case{"fill", true, 1, 1, 0}, Case{"nofill", false, 0, 0, 0},
                         Case{"fail", true, 0, 0, 1}, Case{"skip", true, 0, 1, 0}}) {
        SCOPED_TRACE(c.Mode);
        World world;
        AdsMode::Apply(world, c.Mode);
        IAdsSdk& sdk = world.Require<AdMediation>().Sdk();
        int rewards = 0, hidden = 0, failed = 0;
        auto a = sdk.Rewarded.RewardReceived.Connect(
            [&](const std::string&, const AdReward&, const AdInfo&) { ++rewards; });
        auto b = sdk.Rewarded.Hidden.Connect([&](const std::string&, const AdInfo&) { ++hidden; });
        auto d = sdk.Rewarded.DisplayFailed.Connect(
            [&](const std::string&, const AdError&, const AdInfo&) { ++failed; });
        sdk.InitializeSdk();
        sdk.LoadRewardedAd("unit");
        // 120 frames of 1/60 s give the load two simulated seconds to settle before readiness is
        // checked.
        for (int i = 0; i < 120; ++i) {
            world.Frame(1.0f / 60.0f);
        }
        ASSERT_EQ(sdk.IsRewardedAdReady("unit"), c.Ready);
        // Under "nofill" nothing is shown, so all three counters must still be zero after the
        // second wait.
        if (c.Ready) {
            sdk.ShowRewardedAd("unit");
        }
        // Seven simulated seconds, in which the ad has to report its reward, closing or failure.
        for (int i = 0; i < 420; ++i) {
            world.Frame(1.0f / 60.0f);
        }
        EXPECT_EQ(rewards, c.Rewards);
        EXPECT_EQ(hidden, c.Hidden);
        EXPECT_EQ(failed, c.DisplayFailed);
    }
    World world;
    EXPECT_THROW(AdsMode::Apply(world, "sometimes"), std::invalid_argument);
}

}  // namespace
}  // namespace mr
