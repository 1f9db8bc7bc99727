#include <gtest/gtest.h>

#include <memory>

#include "economy/money/PlayerMoney.h"
#include "platform/log/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/Template.h"
#include "platform/sdk/SimulatedHaptics.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/PlayerRig.h"
#include "player/health/Health.h"
#include "services/haptics/HapticsService.h"
#include "track/coins/Coin.h"

namespace mr {
namespace {

// The player's runner with money and a counting haptic device, and a coin from the game's
// own template parked away from the road. Physics steps once per frame.
struct CoinScene {
    CoinScene() {
        rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
        auto device = std::make_unique<SimulatedHaptics>();
        haptics = device.get();
        rig.world.AddSystem(std::make_unique<HapticsService>(rig.world, std::move(device)));
        money = std::make_shared<PlayerMoney>(store);
        rig.player->Initialize(std::make_shared<Health>(15), money);

        SceneObject* object = rig.world.Instantiate(*Template::Load("Coin"));
        object->GetTransform().SetPosition(Away);
        coin = object->GetComponent<Coin>();
        test::SetFields(*coin, {{"_reward", 5}});
        dollar = object->Find("Dollar");
        startScale = dollar->GetTransform().LocalScale().x;
        rig.Frame();
    }
    // A volume on the object that carries the Player, or on a monster body below it.
    void GiveVolume(SceneObject& object) { object.AddComponent<SphereCollider>()->SetRadius(0.5f); }
    void PutCoinOnRunner() {
        coin->GetTransform().SetPosition(rig.runner->GetTransform().Position());
    }

    static constexpr Vec3 Away{40.0f, 0.0f, 40.0f};
    test::PlayerRig rig;
    MemoryKeyValueStore store;
    SimulatedHaptics* haptics = nullptr;
    std::shared_ptr<PlayerMoney> money;
    Coin* coin = nullptr;
    SceneObject* dollar = nullptr;
    float startScale = 0.0f;
};

TEST(Coin, PaysOnceForThePlayersOwnVolumeOnly) {
    CoinScene s;
    // A monster body's volume is on another object than the Player: it pays nothing.
    s.GiveVolume(s.rig.boy->GetObject());
    s.PutCoinOnRunner();
    s.rig.Frame(3);
    EXPECT_EQ(s.money->Value(), 0);
    EXPECT_FALSE(s.coin->IsDead());

    s.GiveVolume(*s.rig.runner);
    s.rig.Frame();
    EXPECT_EQ(s.money->Value(), 5);
    EXPECT_EQ(s.money->Delta(), 5);
    EXPECT_EQ(s.store.GetInt("PlayerMoney", -1), 5);
    EXPECT_EQ(s.haptics->Played(), 1u);
    EXPECT_TRUE(s.coin->IsDead());

    // Out and in again while the pop is still running.
    s.coin->GetTransform().SetPosition(CoinScene::Away);
    s.rig.Frame();
    s.PutCoinOnRunner();
    s.rig.Frame(2);
    EXPECT_EQ(s.money->Value(), 5);
    EXPECT_EQ(s.haptics->Played(), 1u);
}

TEST(Coin, PopsAndIsRemovedOnceItsEffectHasPlayed) {
    CoinScene s;
    s.GiveVolume(*s.rig.runner);
    ObjectRef<SceneObject> coinObject = &s.coin->GetObject();
    auto* effect = coinObject->Find("CollectFX")->GetComponent<ParticleEffect>();
    s.PutCoinOnRunner();
    s.rig.Frame();
    ASSERT_TRUE(s.coin->IsDead());
    EXPECT_TRUE(effect->IsPlaying());

    // The template's pop lasts 0.4 s: largest at 0.2 s (the shrink starts within the frame
    // the growth ends), gone from view at 0.4 s.
    float largest = 0.0f;
    int largestAt = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        s.rig.Frame();
        if (float x = s.dollar->GetTransform().LocalScale().x; x > largest) {
            largest = x;
            largestAt = frame;
        }
    }
    EXPECT_NEAR(largest, s.startScale * 1.5f, 0.01f);
    EXPECT_EQ(largestAt, 11) << "the last frame before 0.2 s";
    EXPECT_NEAR(s.dollar->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    // Removed after the effect's 0.5 s more, not before.
    s.rig.Frame(24);
    EXPECT_TRUE(coinObject);
    s.rig.Frame(12);
    EXPECT_FALSE(coinObject);
    EXPECT_EQ(s.money->Value(), 5);
}

TEST(Coin, AnIncompleteCoinIsReportedAndPaysNothing) {
    CoinScene s;
    s.GiveVolume(*s.rig.runner);
    test::SetFields(*s.coin, {{"_dollar", nullptr}});
    LogCapture log;
    s.PutCoinOnRunner();
    s.rig.Frame();
    EXPECT_TRUE(log.Contains("needs a Haptic on its object, a _deathFX and a _dollar"));
    EXPECT_EQ(s.money->Value(), 0);
    EXPECT_EQ(s.haptics->Played(), 0u);
    EXPECT_FALSE(s.coin->IsDead());
}

}  // namespace
}  // namespace mr
