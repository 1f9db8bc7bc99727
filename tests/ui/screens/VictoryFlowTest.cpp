#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "ui/ScreensRig.h"

namespace mr {
namespace {

using test::ScreensRig;

float Alpha(const Component& screen) {
    return screen.GetObject().GetComponent<CanvasGroup>()->Alpha();
}

// Without an interstitial the whole move happens inside the one call: the victory panel is
// shown, the level record advanced and saved, the score handed on, the multiplier entered.
TEST(VictoryFlow, WithoutAnInterstitialShowsAtOnceAndMovesOnInTheSameStep) {
    ScreensRig rig;  // nothing has loaded yet: the manager refuses at once
    int shows = 0;
    auto counting = rig.Victory->OnShow.Connect([&] { ++shows; });
    const int serial = rig.Record().LevelSerialNumber;

    rig.Machine->EnterState<VictoryMenuScreenState, int>(250);

    EXPECT_EQ(rig.Machine->ActiveState(), rig.Multiplier);
    EXPECT_EQ(Alpha(*rig.Victory), 1.0f);
    EXPECT_EQ(Alpha(*rig.Multiplier), 1.0f);
    EXPECT_EQ(shows, 2);  // once when the refusal came back, once by the panel itself
    EXPECT_FALSE(rig.Victory->WaitingForAd());
    EXPECT_EQ(rig.LeaderBoard->TargetScore(), 250);
    EXPECT_EQ(rig.Record().LevelSerialNumber, serial + 1);
    ASSERT_NE(rig.SaveLoad->Load(), nullptr);
    EXPECT_EQ(rig.SaveLoad->Load()->LevelData.LevelSerialNumber, serial + 1);
}

// With an interstitial the next screen is entered behind the ad; when the ad closes the
// victory panel shows itself again and the multiplier stays the active screen.
TEST(VictoryFlow, WithAnInterstitialTheNextScreenWaitsBehindTheAd) {
    ScreensRig rig;
    rig.Manager->intDelay = 0.0f;
    rig.Run(2.0f);  // the simulated SDK has an interstitial ready
    int shows = 0;
    auto counting = rig.Victory->OnShow.Connect([&] { ++shows; });

    rig.Machine->EnterState<VictoryMenuScreenState, int>(40);
    EXPECT_TRUE(rig.Ads->IsShowingAd());
    EXPECT_TRUE(rig.Victory->WaitingForAd());
    EXPECT_EQ(rig.Machine->ActiveState(), rig.Multiplier);
    EXPECT_EQ(shows, 1);

    rig.Victory->SetVisible(false);
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.Ads->IsShowingAd(); }, 5.0f));
    rig.Run(0.1f);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(Alpha(*rig.Victory), 1.0f);
    EXPECT_FALSE(rig.Victory->WaitingForAd());
    EXPECT_EQ(rig.Machine->ActiveState(), rig.Multiplier);
}

// The ad manager outlives the level scene: a victory screen destroyed while it waits leaves
// no handler behind, and the late close notice reaches nobody.
TEST(VictoryFlow, AScreenDestroyedWhileWaitingDropsItsWait) {
    ScreensRig rig;
    rig.Manager->intDelay = 0.0f;
    rig.Run(2.0f);
    const size_t before = rig.Manager->AdHidden.HandlerCount();
    rig.Machine->EnterState<VictoryMenuScreenState, int>(40);
    ASSERT_EQ(rig.Manager->AdHidden.HandlerCount(), before + 1);

    rig.World.Destroy(rig.UI);
    rig.Run(4.0f);
    EXPECT_EQ(rig.Manager->AdHidden.HandlerCount(), before);
}

}  // namespace
}  // namespace mr
