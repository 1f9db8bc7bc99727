#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "player/rage/RageScene.h"
#include "track/walls/BrickWall.h"
#include "track/walls/Wall.h"

namespace mr {
namespace {

using test::RageScene;

// No body of the rig names the meter: each takes the scene's before its first frame, the
// ones first activated later too. Every hit on a wall adds 0.05; twenty fill the meter.
TEST(MonsterRage, BodiesFindTheScenesMeterAndWallHitsFillIt) {
    RageScene s(0.0f);
    EXPECT_EQ(s.rig.boy->Rage(), s.rage);
    Wall* wall = s.rig.world.Instantiate(*Template::Load("Wall"))->GetComponent<Wall>();
    wall->GetTransform().SetPosition(Vec3(30.0f, 0.0f, 60.0f));
    test::SetFields(*wall, {{"_startHealth", 1000}});
    s.rig.Frame();
    s.rig.world.GetTime().SetFixedDeltaTime(
        s.rig.boy->RequiredEvolution().TimeBetweenChangeHealth());
    for (int hit = 1; hit <= 3; ++hit) {
        s.rig.boy->ApplyWall(*wall);
    }
    EXPECT_NEAR(s.rage->Force(), 3 * Monster::WallHitRage, 1e-6f);
    for (int hit = 4; hit <= 20 && !s.rage->IsActive(); ++hit) {
        s.rig.boy->ApplyWall(*wall);
        s.rig.player->Health().Change(1);  // each hit costs health too; stay alive
    }
    EXPECT_TRUE(s.rage->IsActive());

    s.rig.player->ResetRagerEvolution();
    s.rig.player->SetNextEvolution(s.rig.small);
    s.rig.Frame();
    EXPECT_EQ(s.rig.small->Rage(), s.rage);
}

// Outside rage a brick wall costs its damage and gives its reward; in rage it does neither.
TEST(MonsterRage, BrickWallsCostNothingInRage) {
    for (const bool raging : {false, true}) {
        SCOPED_TRACE(raging ? "raging" : "calm");
        RageScene s(0.1f);
        BrickWall* brick =
            s.rig.world.Instantiate(*Template::Load("BrickWall"))->GetComponent<BrickWall>();
        test::SetFields(*brick, {{"_damage", 3}, {"_reward", 0.2}});
        if (raging) {
            s.rage->AddForce(1.0f);
            s.rig.Frame();  // drained a step, so a reward would show
        }
        const int health = s.rig.player->Health().CurrentValue();
        const float force = s.rage->Force();
        s.rig.boy->OnBrickWallEnter(*brick);
        EXPECT_EQ(s.rig.player->Health().CurrentValue(), raging ? health : health - 3);
        EXPECT_NEAR(s.rage->Force(), raging ? force : force + 0.2f, 1e-6f);
    }
}

// A hit in rage shrinks the body from the size it has outside rage, not from the rage size: once
// rage ends the body stays within its own evolution's sizes.
TEST(MonsterRage, AHitInRageLeavesTheBodyItsOwnSizeAfterRage) {
    RageScene s(0.25f);
    const float step = s.rig.player->ChangeSizeOfCurrentMonster();
    s.rig.player->ApplyHealth(1);
    s.rig.player->ApplyHealth(1);  // grown two steps
    s.rage->AddForce(1.0f);
    ASSERT_EQ(s.BoyScale(), s.rage->RangeEvolution()->MinScale());
    s.rig.player->TakeDamage(1);
    s.rig.Frame(4);
    ASSERT_FALSE(s.rage->IsActive());
    EXPECT_FLOAT_EQ(s.BoyScale(), 1.0f + step);
}

}  // namespace
}  // namespace mr
