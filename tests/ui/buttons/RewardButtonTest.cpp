/*
 * Runs a RewardButton against an ADSManager on simulated ads and follows one ad from loading,
 * through showing, to the reward. ButtonRig counts ads shown and rewards granted through two
 * subscriptions, and sums the manager's handlers so that a test can see whether the button has let
 * go of it. Time passes only through Run or a direct call to Frame.
 */
#include "ui/buttons/RewardButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/ADSManager.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

struct ButtonRig {
    ButtonRig() {
        manager = world.CreateObject("Ads")->AddComponent<ADSManager>();
        ads = dynamic_cast<SimulatedAds*>(&world.Require<AdMediation>().Sdk());
        object = world.CreateObject("Reward");
        object->AddComponent<RectTransform>();
        button = object->AddComponent<Button>();
        reward = object->AddComponent<RewardButton>();
        reward->SetPlacement("test");
        granted = reward->RewardGranted.Connect([this] { ++grants; });
        starts = manager->RewardedStart.Connect([this](const std::string&) { ++shown; });
    }
    void Run(float seconds) {
        // Adds up float steps until the time is reached, so rounding can shift the number of
        // frames by one. It suits waits with some slack, not exact frame counts.
        for (float t = 0.0f; t < seconds; t += Frame60) {
            world.Frame(Frame60);
        }
    }
    // Handlers the ad manager holds for anybody's rewarded ads.
    size_t ManagerHandlers() const {
        return manager->RewardAdLoaded.HandlerCount() + manager->RewardGranted.HandlerCount() +
               manager->RewardHidden.HandlerCount();
    }

    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the store outlives the world.
    MemoryKeyValueStore store;
    World world{WorldOptions{&store, 1}};
    ADSManager* manager = nullptr;
    SimulatedAds* ads = nullptr;
    SceneObject* object = nullptr;
    Button* button = nullptr;
    RewardButton* reward = nullptr;
    int grants = 0;
    int shown = 0;
    Subscription granted;
    Subscription starts;
};

TEST(RewardButton, InteractableOnceAnAdHasLoadedAndGrantsOncePerAd) {
    ButtonRig rig;
    EXPECT_FALSE(rig.button->Interactable());
    rig.reward->Action();  // nothing ready: nothing happens
    EXPECT_FALSE(rig.reward->WaitingReward());
    rig.Run(2.0f);
    EXPECT_TRUE(rig.button->Interactable());

    rig.reward->Action();
    rig.reward->Action();  // already waiting: no second ad
    EXPECT_EQ(rig.shown, 1);
    EXPECT_TRUE(rig.reward->WaitingReward());
    // Long enough for the simulated ad to finish. Two clicks were made, but only one ad was shown,
    // so exactly one reward is due.
    rig.Run(6.0f);
    EXPECT_EQ(rig.grants, 1);
    EXPECT_FALSE(rig.reward->WaitingReward());
}

// The ad manager outlives the scene: a button disabled or destroyed while it waits leaves no
// handler there, is not waiting when enabled again, and the late reward reaches nobody.
TEST(RewardButton, ItsSubscriptionsEndWithIt) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        ButtonRig rig;
        rig.Run(2.0f);
        // The baseline is taken after the ad has loaded and before the click, so the difference is
        // what the waiting button adds. It need not be zero.
        const size_t idle = rig.ManagerHandlers();
        rig.reward->Action();
        // Without this check the later comparisons with the baseline would also pass for a button
        // that never subscribed.
        ASSERT_GT(rig.ManagerHandlers(), idle);
        if (destroy) {
            rig.world.Destroy(rig.object);
            // After this frame the rig's object, button and reward pointers must not be used
            // again; the checks that follow read only the manager and the counter.
            rig.world.Frame(Frame60);
            EXPECT_EQ(rig.ManagerHandlers(), idle);
        } else {
            rig.object->SetActive(false);
            EXPECT_FALSE(rig.reward->WaitingReward());
            EXPECT_EQ(rig.ManagerHandlers(), idle);
            rig.object->SetActive(true);
            EXPECT_FALSE(rig.reward->WaitingReward());
        }
        // The same wait brings a reward in the test above, so zero grants here means that the late
        // reward was dropped.
        rig.Run(6.0f);
        EXPECT_EQ(rig.grants, 0);
    }
}

}  // namespace
}  // namespace mr
