/*
 * Drives the default scene list in a world over an in-memory store and counts the rewarded-ad
 * loads that the simulated SDK records. Loading scene 0 leaves one ad manager, and the next frame
 * moves on to scene 1, whose player brings a further load. Starting directly at scene 1 must leave
 * neither a manager nor a mediation object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/boot/GameLayers.h"
#include "platform/core/World.h"
#include "platform/scene/SceneList.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"
#include "services/ads/ADSManager.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The game's own scenes and settings: the boot scene's manager serves every level.
class AdsInGameTest : public testing::Test {
protected:
    void SetUp() override { world.SetSceneList(SceneList::LoadDefault()); }

    SimulatedAds& Ads() {
        auto* simulated = dynamic_cast<SimulatedAds*>(&world.Require<AdMediation>().Sdk());
        EXPECT_NE(nullptr, simulated);
        return *simulated;
    }
    size_t RewardedLoadRequests() {
        size_t count = 0;
        for (const auto& call : Ads().LoadCalls()) {
            count += call.Kind == SimulatedAds::AdKind::Rewarded ? 1 : 0;
        }
        return count;
    }

    // Declared before the world, which is given its address: it is built first and destroyed last.
    MemoryKeyValueStore store;
    World world{GameWorldOptions(&store, 1)};
};

TEST_F(AdsInGameTest, EveryLevelsPlayerAsksTheBootManagerForARewardedAd) {
    world.LoadSceneNow(0);
    ADSManager* manager = ADSManager::Instance();
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(1u, RewardedLoadRequests());

    world.Frame(Frame60);
    ASSERT_EQ(1, world.ActiveSceneIndex());
    ASSERT_NE(nullptr, world.FindFirstActive<Player>());
    EXPECT_EQ(2u, RewardedLoadRequests());

    // Reloading scene 1 takes effect in the next frame. The count goes from 2 to 3 while the
    // manager stays the same object, so the new level did not bring its own.
    world.RequestSceneLoad(1);
    world.Frame(Frame60);
    EXPECT_EQ(3u, RewardedLoadRequests());
    EXPECT_EQ(manager, ADSManager::Instance());
    EXPECT_EQ(1u, world.FindAll<ADSManager>(true).size());
}

TEST_F(AdsInGameTest, ALevelStartedWithoutTheBootScenePlaysWithoutAManager) {
    world.LoadSceneNow(1);
    world.Frame(Frame60);
    EXPECT_EQ(nullptr, ADSManager::Instance());
    EXPECT_NE(nullptr, world.FindFirstActive<Player>());
    EXPECT_EQ(nullptr, world.Find<AdMediation>());
}

}  // namespace
}  // namespace mr
