#include <gtest/gtest.h>

#include <vector>

#include "frame/boot/GameLayers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerRig.h"
#include "player/rage/RageScene.h"
#include "track/walls/Block.h"
#include "track/walls/BrickWall.h"
#include "track/walls/DestroyedBlock.h"
#include "track/walls/GroupWalls.h"
#include "track/walls/HsvColor.h"
#include "track/walls/ScoreDisplay.h"
#include "track/walls/Wall.h"

namespace mr {
namespace {

// Walls from the game's own template (blocks 1.5 high), set up by each test; no frame has
// run until the test asks.
struct WallScene {
    Wall* AddWall(int blocks, int health, SceneObject* parent = nullptr) {
        SceneObject* object = world.Instantiate(*Template::Load("Wall"), parent);
        Wall* wall = object->GetComponent<Wall>();
        test::SetFields(*wall, {{"_startCountBlocks", blocks}, {"_startHealth", health}});
        return wall;
    }
    static int Broken(const Wall& wall) {
        int broken = 0;
        for (const ObjectRef<Block>& block : wall.Blocks()) {
            broken += block->GetObject().ActiveSelf() ? 0 : 1;
        }
        return broken;
    }
    static std::string Label(const Wall& wall) {
        return wall.ScoreDisplay()->GetComponentInChildren<TextLabel>()->Text();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }

    World world{GameWorldOptions(nullptr, 0)};
};

TEST(Wall, BuildsItsStackInTheFirstFrame) {
    WallScene s;
    Wall* wall = s.AddWall(4, 10);
    wall->GetTransform().SetPosition(Vec3(1.0f, 0.0f, 20.0f));
    s.Frame();
    ASSERT_EQ(wall->Blocks().size(), 4u);
    EXPECT_EQ(wall->StepDestroyBlock(), 2.0f);
    const float startHue = ToHsv(Color{0.75f, 1.0f, 0.0f, 1.0f}).H;
    for (size_t i = 0; i < 4; ++i) {
        const Block& block = *wall->Blocks()[i];
        const Vec3 at = block.GetTransform().Position();
        EXPECT_NEAR(at.y, 0.95f * static_cast<float>(i + 1), 1e-5f) << "block " << i;
        EXPECT_EQ(at.x, 1.0f);
        EXPECT_EQ(at.z, 20.0f);
        EXPECT_NEAR(ToHsv(block.GetColor()).H, startHue - 0.015f * static_cast<float>(i + 1), 1e-4f)
            << "block " << i;
    }
    EXPECT_EQ(wall->CurrentBlock(), wall->Blocks().back().Get());
    ASSERT_NE(wall->ScoreDisplay(), nullptr);
    EXPECT_EQ(wall->ScoreDisplay()->GetTransform().Parent(), &wall->CurrentBlock()->GetTransform());
    EXPECT_EQ(WallScene::Label(*wall), "10");
    EXPECT_EQ(wall->GetComponent<BoxCollider>()->Center().y, 1.0f);
}

TEST(Wall, HuesWrapBelowZero) {
    const Color below = FromHsv({-0.01f, 1.0f, 1.0f});
    EXPECT_NEAR(ToHsv(below).H, 0.99f, 1e-4f);
}

// Health per block 2 (10 / 4): which hits break a block, and the health after each.
TEST(Wall, BreaksAtMostOneBlockPerHitFromTheBottom) {
    struct Case {
        std::vector<int> hits;
        std::vector<int> brokenAfter;
        int reference;  // the health at the last break
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, {0, 1, 1, 2, 2}, 6},
        {{7}, {1}, 3},
        {{7, 1, 1, 1}, {1, 1, 2, 2}, 1},
        // No block is left to break: health and the event still go on.
        {{2, 2, 2, 2, 1}, {1, 2, 3, 4, 4}, 2},
    };
    for (const Case& c : cases) {
        WallScene s;
        Wall* wall = s.AddWall(4, 10);
        s.Frame();
        std::vector<int> raised;
        auto subscription = wall->ChangeHealthWall.Connect([&](int h) { raised.push_back(h); });
        int health = 10;
        for (size_t i = 0; i < c.hits.size(); ++i) {
            wall->TakeDamage(c.hits[i]);
            health -= c.hits[i];
            EXPECT_EQ(WallScene::Broken(*wall), c.brokenAfter[i]) << "hit " << i;
            EXPECT_EQ(raised.back(), health);
        }
        EXPECT_EQ(wall->Health(), static_cast<float>(c.reference));
        EXPECT_EQ(raised.size(), c.hits.size());
        // Lowest first: the broken ones are the first in the stack.
        for (int i = 0; i < c.brokenAfter.back(); ++i) {
            EXPECT_FALSE(wall->Blocks()[i]->GetObject().ActiveSelf());
            EXPECT_NE(wall->Blocks()[i]->DestroyedBlock(), nullptr);
        }
    }
}

TEST(Wall, IsHiddenAtNoHealthAndTheDisplayFollowsEveryHit) {
    WallScene s;
    Wall* wall = s.AddWall(2, 4);
    s.Frame();
    wall->TakeDamage(1);
    EXPECT_EQ(WallScene::Label(*wall), "3");
    EXPECT_NEAR(wall->ScoreDisplay()->Progress(), 1.0f / 3.0f, 1e-6f);
    wall->TakeDamage(5);
    EXPECT_FALSE(wall->GetObject().ActiveSelf());
    EXPECT_EQ(wall->CurrentHealth(), -2.0f);
}

TEST(Wall, RebuildsWhenItsSettingsChangeKeepingItsHealth) {
    WallScene s;
    Wall* wall = s.AddWall(4, 10);
    s.Frame();
    wall->TakeDamage(4);
    ASSERT_EQ(WallScene::Broken(*wall), 1);
    test::SetFields(*wall, {{"_startCountBlocks", 3}});
    s.Frame();
    ASSERT_EQ(wall->Blocks().size(), 3u);
    EXPECT_EQ(WallScene::Broken(*wall), 0);
    EXPECT_EQ(wall->CurrentHealth(), 6.0f);
    EXPECT_EQ(wall->StepDestroyBlock(), 2.0f);
    s.Frame();
    EXPECT_EQ(wall->GetObject().GetTransform().Children().size(), 3u) << "the old stack is gone";
}

TEST(Wall, DebrisTakesTheBlockColourAndHidesAfterItsTime) {
    WallScene s;
    Wall* wall = s.AddWall(2, 2);
    s.Frame();
    const Color color = wall->Blocks()[0]->GetColor();
    wall->TakeDamage(1);
    DestroyedBlock* debris = wall->Blocks()[0]->DestroyedBlock();
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->GetTransform().Position(),
              wall->Blocks()[0]->GetTransform().Position() + Vec3(0.0f, 1.5f, 1.0f));
    for (Transform* piece : debris->GetTransform().Children()) {
        EXPECT_EQ(piece->GetObject().GetComponent<Renderer>()->ResolveColor("_Color", {}), color);
    }
    s.Frame(179);
    EXPECT_TRUE(debris->GetObject().ActiveSelf());
    s.Frame(2);
    EXPECT_FALSE(debris->GetObject().ActiveSelf());
}

TEST(GroupWalls, BurstsEveryWallAndEveryBlock) {
    WallScene s;
    SceneObject* group = s.world.CreateObject("Group");
    GroupWalls* walls = group->AddComponent<GroupWalls>();
    Wall* first = s.AddWall(3, 6, group);
    Wall* second = s.AddWall(2, 5, group);
    s.Frame();
    first->TakeDamage(2);
    walls->Destroy();
    for (Wall* wall : {first, second}) {
        EXPECT_EQ(wall->CurrentHealth(), 0.0f);
        EXPECT_FALSE(wall->GetObject().ActiveSelf());
        for (const ObjectRef<Block>& block : wall->Blocks()) {
            EXPECT_FALSE(block->GetObject().ActiveSelf());
            ASSERT_NE(block->DestroyedBlock(), nullptr);
            EXPECT_TRUE(block->DestroyedBlock()->GetObject().ActiveSelf());
        }
    }
}

TEST(BrickWall, ChargesTheMonsterOnce) {
    test::PlayerRig rig(15);
    rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
    rig.boy->GetObject().AddComponent<SphereCollider>()->SetRadius(0.5f);
    SceneObject* brick = rig.world.Instantiate(*Template::Load("BrickWall"));
    const Vec3 away(40.0f, 0.0f, 40.0f);
    brick->GetTransform().SetPosition(away);
    rig.Frame();
    const int start = rig.player->Health().CurrentValue();
    for (int touch = 0; touch < 2; ++touch) {
        brick->GetTransform().SetPosition(rig.boy->GetTransform().Position());
        rig.Frame(2);
        brick->GetTransform().SetPosition(away);
        rig.Frame(2);
    }
    EXPECT_EQ(rig.player->Health().CurrentValue(),
              start - brick->GetComponent<BrickWall>()->Damage());
}

// Contact steps of 0.25 s against a TimeBetweenChangeHealth of 0.5: a hit every second step,
// the same damage off the wall and off the player; gathered time carries over to the next wall.
TEST(MonsterAtWall, HitsEverySecondStepAndCarriesTimeOver) {
    test::PlayerRig rig(15);
    Wall* first = nullptr;
    Wall* second = nullptr;
    {
        SceneObject* a = rig.world.Instantiate(*Template::Load("Wall"));
        SceneObject* b = rig.world.Instantiate(*Template::Load("Wall"));
        a->GetTransform().SetPosition(Vec3(30.0f, 0.0f, 60.0f));
        b->GetTransform().SetPosition(Vec3(-30.0f, 0.0f, 60.0f));
        first = a->GetComponent<Wall>();
        second = b->GetComponent<Wall>();
        test::SetFields(*first, {{"_startHealth", 20}});
        test::SetFields(*second, {{"_startHealth", 20}});
    }
    rig.Frame();
    rig.world.GetTime().SetFixedDeltaTime(0.25f);
    const Evolution& evolution = rig.boy->RequiredEvolution();
    ASSERT_EQ(evolution.TimeBetweenChangeHealth(), 0.5f);
    const int damage = evolution.Damage();
    const int start = rig.player->Health().CurrentValue();

    std::vector<int> wallHealth;
    for (int step = 0; step < 4; ++step) {
        rig.boy->ApplyWall(*first);
        wallHealth.push_back(static_cast<int>(first->CurrentHealth()));
    }
    EXPECT_EQ(wallHealth, (std::vector<int>{20, 20 - damage, 20 - damage, 20 - 2 * damage}));
    EXPECT_EQ(rig.player->Health().CurrentValue(), start - 2 * damage);
    EXPECT_EQ(rig.boy->CurrentWall(), first);

    rig.boy->ApplyWall(*first);
    EXPECT_EQ(rig.boy->CurrentTime(), 0.25f);
    rig.boy->ApplyWall(*second);
    EXPECT_EQ(second->CurrentHealth(), static_cast<float>(20 - damage)) << "0.25 s carried over";
    EXPECT_EQ(rig.boy->CurrentWall(), second);
}

// The runner stops at the wall and runs again once the wall is gone, unless the boss reset
// has ended the automatic restore.
TEST(MonsterAtWall, RunsAgainAfterTheWallBreaksUnlessReset) {
    for (const bool reset : {false, true}) {
        test::PlayerRig rig(15);
        SceneObject* object = rig.world.Instantiate(*Template::Load("Wall"));
        object->GetTransform().SetPosition(Vec3(30.0f, 0.0f, 60.0f));
        Wall* wall = object->GetComponent<Wall>();
        rig.Frame();
        if (reset) {
            rig.boy->Reset();
        }
        rig.boy->ApplyWall(*wall);
        rig.Frame(120);
        EXPECT_NEAR(rig.move->CurrentSpeed(), 0.0f, 1e-3f) << "reset " << reset;
        wall->TakeDamage(static_cast<int>(wall->CurrentHealth()));
        rig.Frame(120);
        const float expected = reset ? 0.0f : rig.boy->RequiredEvolution().MoveSpeed();
        EXPECT_NEAR(rig.move->CurrentSpeed(), expected, 1e-3f) << "reset " << reset;
    }
}

// A wall of a group standing just ahead of the monster's body, touched through physics: out of
// rage it is attacked; in rage it is only marked, and the rage smash, scheduled at once, bursts
// its group in the same frame.
TEST(MonsterAtWall, RageMarksTheGroupForTheSmashInsteadOfAttacking) {
    for (const bool raging : {false, true}) {
        test::RageScene scene(0.0f);
        test::PlayerRig& rig = scene.rig;
        rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
        rig.boy->GetObject().AddComponent<CapsuleCollider>()->SetRadius(0.5f);
        SceneObject* group = rig.world.CreateObject("Group");
        group->AddComponent<GroupWalls>();
        Wall* wall = rig.world.Instantiate(*Template::Load("Wall"), group)->GetComponent<Wall>();
        wall->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 200.0f));
        // The wall test only counts walls farther along the track than they are far from the
        // body: run a little way first.
        rig.move->StartMovement();
        rig.Frame(60);
        if (raging) {
            scene.rage->AddForce(1.0f);
        }
        const int health = rig.player->Health().CurrentValue();
        // The wall is kept just ahead while the runner slows down, as if pressed against it.
        for (int frame = 0; frame < 45 && wall->GetObject().ActiveSelf(); ++frame) {
            wall->GetTransform().SetPosition(rig.boy->GetTransform().Position() +
                                             Vec3(0.0f, 0.0f, 0.6f));
            rig.Frame();
            EXPECT_FALSE(rig.boy->IsRangePending()) << "frame " << frame;
        }
        if (!raging) {
            EXPECT_LT(wall->CurrentHealth(), 5.0f) << "attacked";
            EXPECT_EQ(rig.boy->CurrentWall(), wall);
            continue;
        }
        EXPECT_EQ(rig.boy->CurrentWall(), nullptr);
        EXPECT_EQ(rig.player->Health().CurrentValue(), health) << "never attacked";
        EXPECT_FALSE(wall->GetObject().ActiveSelf());
    }
}

// Whether a touching wall is attacked depends on the wall and the monster only: a wall facing
// the other way along the world's z (a track that runs back towards the origin) is attacked like
// any other, and a wall that only the monster's wide sensing volume reaches does not stop it.
TEST(MonsterAtWall, AttacksAWallItsBodyTouchesWhereverTheTrackLies) {
    struct Case {
        const char* Name;
        float YawDegrees;  // the wall's turn about the vertical
        float Ahead;       // the wall's centre ahead of the monster along the wall's forward
        bool Attacked;
    };
    const Case cases[] = {
        {"facing +z, body in the wall", 0.0f, 1.8f, true},
        {"facing -z, body in the wall", 180.0f, 1.8f, true},
        {"facing +z, only the sensing volume touches", 0.0f, 3.2f, false},
    };
    for (const Case& c : cases) {
        test::PlayerRig rig(15);
        rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
        rig.boy->GetObject().AddComponent<SphereCollider>()->SetRadius(1.5f);
        SceneObject* object = rig.world.Instantiate(*Template::Load("Wall"));
        object->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(c.YawDegrees), Vec3(0.0f, 1.0f, 0.0f)));
        Wall* wall = object->GetComponent<Wall>();
        for (int frame = 0; frame < 45; ++frame) {
            object->GetTransform().SetPosition(rig.boy->GetTransform().Position() +
                                               object->GetTransform().Forward() * c.Ahead);
            rig.Frame();
        }
        EXPECT_EQ(rig.boy->CurrentWall() == wall, c.Attacked) << c.Name;
    }
}

}  // namespace
}  // namespace mr
