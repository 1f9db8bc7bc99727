#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "finisher/Boss.h"
#include "finisher/BossFight.h"
#include "finisher/FightFinisher.h"
#include "finisher/FinisherLevel.h"
#include "frame/save/IProgressService.h"
#include "frame/services/Services.h"
#include "platform/camera/CameraNoise.h"
#include "platform/events/Subscription.h"
#include "platform/physics/Rigidbody.h"
#include "player/animation/AnimationHit.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

TEST(BossFightRules, DamageHealthBlowsAndPushFollowTheLevelAndTheStickmen) {
    struct Level {
        int N, PlayerDamage, BossHealth;
    };
    for (const Level& c : std::vector<Level>{{1, 20, 60}, {2, 25, 75}, {10, 65, 195}}) {
        EXPECT_EQ(FightFinisher::PlayerDamage(c.N), c.PlayerDamage) << c.N;
        EXPECT_EQ(FightFinisher::BossHealth(c.N), c.BossHealth) << c.N;
    }
    struct Blow {
        int Health, Damage;
    };
    for (const Blow& c : std::vector<Blow>{{100, 15}, {14, 2}, {1, 1}, {7, 1}, {8, 2}}) {
        EXPECT_EQ(BossFight::EnemyDamage(c.Health), c.Damage) << c.Health;
    }
    // Whatever the health, seven blows kill.
    for (int health = 1; health <= 500; ++health) {
        ASSERT_GE(BossFight::EnemyDamage(health) * BossFight::EnemyHitsToKill, health) << health;
    }
    struct Push {
        int Dead, Total;
        float Multiplier;
    };
    // A level without stickmen pushes with the full force (nothing could be trampled).
    for (const Push& c : std::vector<Push>{
             {0, 10, 0.0f}, {10, 10, 1.0f}, {5, 10, 0.5f}, {4, 10, 0.4f}, {0, 0, 1.0f}}) {
        EXPECT_FLOAT_EQ(BossFight::ForceMultiplier(c.Dead, c.Total), c.Multiplier)
            << c.Dead << "/" << c.Total;
    }
}

TEST(FinisherFight, StartsOnlyWithAPressBegunAfterTheHintShowsAndPunchesInThatFrame) {
    test::FinisherLevel level;
    ASSERT_TRUE(level.RunUntil([&] { return level.Trigger->IsTriggered(); }));
    // A tap during the start delay is lost, and a finger put down before the hint and held
    // past it never counts.
    level.TapNext();
    const int64_t heldFrom = level.FrameIndex() + 20;
    for (int64_t f = heldFrom; f < heldFrom + 200; ++f) {
        level.Held.insert(f);
    }
    ASSERT_TRUE(level.RunUntil([&] { return level.HintShown(); }));
    EXPECT_GT(level.FrameIndex(), heldFrom);
    while (level.FrameIndex() < heldFrom + 200) {
        level.Frame();
        ASSERT_FALSE(level.Fight->IsFighting()) << level.FrameIndex();
        ASSERT_TRUE(level.HintShown());
    }
    level.Frame();  // released
    level.TapNext();
    level.Frame();
    EXPECT_TRUE(level.Fight->IsFighting());
    EXPECT_FALSE(level.HintShown());
    AnimationHit* punch = level.Runner->CurrentMonster()->AnimationHit();
    EXPECT_TRUE(punch->AttackingState() || !punch->CanAttack());
}

// Taps every 10 frames from the hint on: the player's third landed punch kills the boss,
// which flies through the line; the win is reported to the level first, then by the finisher.
class FinisherWin : public testing::TestWithParam<int> {};

TEST_P(FinisherWin, ThreeLandedPunchesKillTheBossAndItsRestingWallPays) {
    const int n = GetParam();
    test::FinisherLevel level(n);
    ASSERT_NE(level.Fight->CurrentBoss(), nullptr);
    Boss& boss = *level.Fight->CurrentBoss();
    EXPECT_EQ(boss.Health()->CurrentValue(), 15 * n + 45);
    std::vector<int> bossHealth;
    std::vector<std::string> order;
    int deaths = 0;
    int score = -1;
    SubscriptionSet heard;
    heard += boss.Health()->ValueChanged().Connect([&](int h) { bossHealth.push_back(h); });
    heard += boss.Died.Connect([&] { ++deaths; });
    heard += level.TheLevel->LevelWon.Connect([&] { order.push_back("LevelWon"); });
    heard += level.End->Completed.Connect([&](int s) {
        order.push_back("Completed");
        score = s;
    });
    ASSERT_TRUE(level.RunUntil([&] { return level.HintShown(); }));
    const int startMoney = level.Runner->Money()->Value();
    for (int64_t f = level.FrameIndex() + 1; f < level.FrameIndex() + 1200; f += 10) {
        level.Held.insert(f);
    }
    // Every landed punch shakes the fight camera, which shows the fight.
    const CameraNoise* shake =
        level.World.FindObject("Finisher/FightCamera")->GetComponent<CameraNoise>();
    float strongestShake = 0.0f;
    ASSERT_TRUE(level.RunUntil(
        [&] {
            strongestShake = std::max(strongestShake, shake->AmplitudeGain());
            return !order.empty();
        },
        1500));
    EXPECT_GT(strongestShake, 1.0f);

    const int damage = 5 * n + 15;
    ASSERT_GE(bossHealth.size(), 3u);
    EXPECT_EQ(std::vector<int>(bossHealth.begin(), bossHealth.begin() + 3),
              (std::vector<int>{2 * damage, damage, 0}));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"LevelWon", "Completed"}));
    EXPECT_EQ(score, level.Runner->Health().CurrentValue());
    EXPECT_GT(score, 0);
    const int amount = level.Runner->Money()->Value() - startMoney;
    EXPECT_GT(amount, 0);
    EXPECT_EQ(amount % 10, 0);
    auto progress = Services::Container().Single<IProgressService>();
    EXPECT_EQ(progress->GameData()->FiniserData.FirstMultiplierValue, amount);
    // Walls passed after the win change nothing; the finisher reports once.
    level.RunUntil([] { return false; }, 300);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(progress->GameData()->FiniserData.FirstMultiplierValue, amount);
}

INSTANTIATE_TEST_SUITE_P(Levels, FinisherWin, testing::Values(1, 2, 7));

// Only the tap that dismisses the hint (whose punch starts by itself): the boss's blows, each a
// seventh of the player's health rounded up, kill the player; nothing reports a win.
TEST(FinisherFight, WithoutTapsTheBossKillsThePlayerOnceAndNoWinIsReported) {
    test::FinisherLevel level;
    int completed = 0;
    int deaths = 0;
    std::vector<int> playerHealth;
    SubscriptionSet heard;
    heard += level.End->Completed.Connect([&](int) { ++completed; });
    heard += level.Runner->Dead.Connect([&] { ++deaths; });
    ASSERT_TRUE(level.RunUntil([&] { return level.HintShown(); }));
    const int startHealth = level.Runner->Health().CurrentValue();
    heard +=
        level.Runner->Health().ValueChanged().Connect([&](int h) { playerHealth.push_back(h); });
    level.TapNext();
    ASSERT_TRUE(level.RunUntil([&] { return level.Runner->IsDie(); }, 1500));
    level.RunUntil([] { return false; }, 300);

    const int blow = (startHealth + 6) / 7;
    ASSERT_FALSE(playerHealth.empty());
    EXPECT_LE(playerHealth.size(), 7u);
    EXPECT_EQ(playerHealth.front(), startHealth - blow);
    EXPECT_EQ(playerHealth.back(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(level.Fight->CurrentBoss()->IsAttacking());
    EXPECT_GT(level.Fight->CurrentBoss()->Health()->CurrentValue(), 0);
}

// A blow of the boss that was under way when it fell, or when the player fell, deals nothing.
TEST(FinisherFight, NoBlowLandsFromABeatenBossOrOnADeadPlayer) {
    for (bool bossDies : {true, false}) {
        SCOPED_TRACE(bossDies);
        test::FinisherLevel level;
        ASSERT_TRUE(level.RunUntil([&] { return level.HintShown(); }));
        level.TapNext();
        level.Frame();
        ASSERT_TRUE(level.Fight->IsFighting());
        Boss& boss = *level.Fight->CurrentBoss();
        if (bossDies) {
            boss.ApplyDamage(boss.Health()->CurrentValue());
        } else {
            level.Runner->Health().Change(-level.Runner->Health().CurrentValue());
        }
        int deaths = 0;
        Subscription heard = level.Runner->Dead.Connect([&] { ++deaths; });
        const int health = level.Runner->Health().CurrentValue();
        boss.AnimationHit()->AnyHit.Raise();
        EXPECT_EQ(level.Runner->Health().CurrentValue(), health);
        EXPECT_EQ(deaths, 0);
    }
}

// The defeat stage grants the amount of the last wall passed once the part has settled: a new
// wall during the wait starts it again with its own amount; after the win walls change nothing.
// A beaten boss that never reaches a wall still ends the level, with nothing granted.
TEST(BossDefeatStage, EachWallRestartsTheWaitAndTheWinComesOnceOrWithoutAWallAtTheTimeout) {
    struct Case {
        std::vector<std::pair<int, int>> Walls;  // (frame after Enter, amount)
        int WinFrame;
        int Amount;
    };
    // 1.8 s = 108 frames; the finisher's timeout without a wall is 6 s = 360 frames.
    const std::vector<Case> cases = {
        {{{0, 10}}, 108, 10},
        {{{0, 10}, {60, 20}}, 168, 20},
        {{{0, 10}, {200, 30}}, 108, 10},
        {{}, 360, 0},
    };
    for (const Case& c : cases) {
        test::FinisherLevel level;
        level.Frame();
        SceneObject* part = level.World.CreateObject("Part");
        part->AddComponent<Rigidbody>()->SetIsKinematic(true);
        std::vector<std::pair<int, int>> wins;  // (frame, amount)
        int frame = 0;
        Subscription heard = level.Stage->Completed.Connect(
            [&](int, int amount) { wins.emplace_back(frame, amount); });
        level.Stage->Enter(*level.Runner);
        for (frame = 0; frame < 420; ++frame) {
            for (const auto& [at, amount] : c.Walls) {
                if (at == frame) {
                    level.Stage->OnActivated(amount, part->GetComponent<Rigidbody>());
                }
            }
            level.Frame();
        }
        ASSERT_EQ(wins.size(), 1u) << c.WinFrame;
        EXPECT_NEAR(wins[0].first, c.WinFrame, 1) << c.WinFrame;
        EXPECT_EQ(wins[0].second, c.Amount) << c.WinFrame;
    }
}

}  // namespace
}  // namespace mr
