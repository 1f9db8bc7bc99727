#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/boot/GameLayers.h"
#include "platform/log/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/serialization/FieldContext.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "track/enemies/EnemyPatrol.h"
#include "track/enemies/EnemyPursuer.h"
#include "track/thrown/FallenBodies.h"
#include "track/traps/TrapScene.h"

namespace mr {
namespace {

// Resolves references by the paths a test names.
struct NamedContext : LoadContext {
    std::map<std::string, SceneObject*> Objects;
    SceneObject* ResolveObject(const Json& reference) override {
        return Objects.at(reference.get<std::string>());
    }
};

// An inactive enemy figure far off the road: a character mover and one kinematic body at
// the hips (the ragdoll).
struct EnemyScene : test::TrapScene {
    SceneObject* MakeFigure(NamedContext& context, bool mover = true) {
        SceneObject* figure = rig.world.CreateObject("Enemy");
        figure->SetActive(false);
        figure->GetTransform().SetPosition(Away);
        if (mover) {
            figure->AddComponent<CharacterController>();
        }
        figure->SetLayer(FigureLayer);
        SceneObject* hips = rig.world.CreateObject("Hips", figure);
        hips->SetLayer(BoneLayer);
        hips->GetTransform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        hips->AddComponent<Rigidbody>();
        hips->AddComponent<SphereCollider>()->SetRadius(0.3f);
        context.Objects["Enemy/Hips"] = hips;
        return figure;
    }
    static inline const int FigureLayer = GameLayers().LayerOf("EnemyFigure");
    static inline const int BoneLayer = GameLayers().LayerOf("EnemyBones");
    static bool IsRagdoll(const SceneObject& figure) {
        return !figure.GetComponentInChildren<Rigidbody>()->IsKinematic();
    }
};

struct PatrolScene : EnemyScene {
    explicit PatrolScene(float bx = 36.0f) {
        NamedContext context;
        for (const auto& [name, x] : {std::pair{"A", 30.0f}, std::pair{"B", bx}}) {
            SceneObject* end = rig.world.CreateObject(name);
            end->GetTransform().SetPosition(Vec3(x, 0.0f, 40.0f));
            context.Objects[name] = end;
        }
        figure = MakeFigure(context);
        CapsuleCollider* capsule = figure->AddComponent<CapsuleCollider>();
        capsule->SetIsTrigger(true);
        patrol = figure->AddComponent<EnemyPatrol>();
        LoadFields(*patrol,
                   {{"_damage", 3},
                    {"_reward", 0.2f},
                    {"Hips", "Enemy/Hips"},
                    {"_pointA", "A"},
                    {"_pointB", "B"},
                    {"_moveSpeed", 0.05f}},
                   context);
        figure->SetActive(true);
        rig.Frame();
    }
    float X() const { return figure->GetTransform().Position().x; }
    SceneObject* figure = nullptr;
    EnemyPatrol* patrol = nullptr;
};

// The patrol starts at A and walks towards B at 0.05 per sixtieth of a second; it comes back
// from B without overshooting it.
TEST(EnemyPatrol, WalksFromAToBAndBackAtItsSpeedPerSixtieth) {
    PatrolScene s;
    EXPECT_TRUE(s.patrol->IsMove());
    EXPECT_NEAR(s.X(), 30.05f, 1e-3f);
    s.rig.Frame(60);
    EXPECT_NEAR(s.X(), 33.05f, 1e-3f);
    float farthest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        s.rig.Frame();
        farthest = std::max(farthest, s.X());
    }
    EXPECT_LE(farthest, 36.0f + 1e-3f);
    EXPECT_LT(s.X(), 33.0f);  // on its way back to A
    EXPECT_TRUE(s.patrol->IsPatrolling());
}

// Ends that coincide (or lie closer than the arrival distance) once turned the patrol for
// ever inside one frame: now the enemy stands at A, frame after frame.
TEST(EnemyPatrol, StandsAtAWhenItsEndsCoincide) {
    for (float bx : {30.0f, 30.01f}) {
        PatrolScene s(bx);
        s.rig.Frame(30);
        EXPECT_NEAR(s.X(), 30.0f, 1e-3f) << bx;
        EXPECT_TRUE(s.patrol->IsPatrolling()) << bx;
    }
}

// Hit on its way from A to B: damage once, the patrol ends for good, its trigger goes off and
// it falls as a ragdoll thrown away from the runner (which stands behind it on -z).
TEST(EnemyPatrol, HitOnItsWayStopsForGoodAsARagdoll) {
    PatrolScene s;
    s.rig.Frame(30);
    const int health = s.HealthValue();
    s.rig.runner->GetTransform().SetPosition(s.figure->GetTransform().Position() -
                                             Vec3(0.0f, 0.0f, 0.5f));
    s.rig.Frame();
    EXPECT_EQ(s.HealthValue(), health - 3);
    EXPECT_EQ(s.patrol->Player(), s.rig.player);
    EXPECT_FALSE(s.patrol->IsMove());
    EXPECT_FALSE(s.patrol->IsPatrolling());
    EXPECT_FALSE(s.figure->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_TRUE(EnemyScene::IsRagdoll(*s.figure));
    EXPECT_GT(s.figure->GetComponentInChildren<Rigidbody>()->Velocity().z, 0.0f);
    const float x = s.X();
    s.rig.Frame(120);
    EXPECT_FLOAT_EQ(s.X(), x);
    EXPECT_EQ(s.HealthValue(), health - 3);
}

// Nothing stands under a thrown ragdoll, so it would fall for ever: the enemy stays until its
// hips are FallenDepth below where they were thrown from, and is destroyed at that depth.
TEST(EnemyPatrol, AThrownRagdollIsDestroyedOnceItHasFallenOutOfSight) {
    PatrolScene s;
    s.rig.Frame(30);
    const float thrownFrom =
        s.figure->GetComponentInChildren<Rigidbody>()->GetTransform().Position().y;
    s.rig.runner->GetTransform().SetPosition(s.figure->GetTransform().Position() -
                                             Vec3(0.0f, 0.0f, 0.5f));
    s.rig.Frame();
    ASSERT_TRUE(EnemyScene::IsRagdoll(*s.figure));
    const ObjectRef<SceneObject> figure(s.figure);
    const Transform& hips = s.figure->GetComponentInChildren<Rigidbody>()->GetTransform();
    float lastSeen = hips.Position().y;
    for (int frame = 0; frame < 600 && figure; ++frame) {
        lastSeen = hips.Position().y;
        s.rig.Frame();
    }
    EXPECT_FALSE(figure);
    // Seen last one frame's fall (under 0.4 at this speed) above the depth.
    EXPECT_GT(lastSeen, thrownFrom - FallenDepth);
    EXPECT_LT(lastSeen, thrownFrom - FallenDepth + 0.4f);
}

struct PursuerScene : EnemyScene {
    explicit PursuerScene(bool mover = true) {
        NamedContext context;
        figure = MakeFigure(context, mover);
        SphereCollider* sense = figure->AddComponent<SphereCollider>();
        sense->SetIsTrigger(true);
        sense->SetRadius(8.0f);
        pursuer = figure->AddComponent<EnemyPursuer>();
        LoadFields(
            *pursuer,
            {{"_damage", 4}, {"Hips", "Enemy/Hips"}, {"_speed", 3.0f}, {"_minDistance", 1.0f}},
            context);
        figure->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 6.0f));
        figure->SetActive(true);
        rig.Frame();
    }
    Vec3 Position() const { return figure->GetTransform().Position(); }
    SceneObject* figure = nullptr;
    EnemyPursuer* pursuer = nullptr;
};

// Noticed with the runner at P, it charges at P (not at the runner, who left) at its speed
// per second, facing P, and waits there without swinging around it; the runner coming near
// then knocks it away.
TEST(EnemyPursuer, ChargesAtWhereTheRunnerWasThenHitsWhenNear) {
    PursuerScene s;
    const Vec3 p = s.rig.runner->GetTransform().Position();
    ASSERT_TRUE(s.pursuer->IsMove());
    EXPECT_EQ(s.pursuer->Target(), p);
    s.rig.runner->GetTransform().SetPosition(Vec3(2.0f, 0.0f, -30.0f));
    const float z = s.Position().z;
    s.rig.Frame(30);
    EXPECT_NEAR(s.Position().z, z - 1.5f, 1e-3f);
    EXPECT_NEAR(s.figure->GetTransform().Forward().z, -1.0f, 1e-3f);
    s.rig.Frame(180);
    EXPECT_NEAR(glm::distance(s.Position(), p), 0.0f, 1e-3f);
    EXPECT_TRUE(s.pursuer->IsHit());
    const int health = s.HealthValue();
    s.rig.runner->GetTransform().SetPosition(p + Vec3(0.0f, 0.0f, -0.5f));
    s.rig.Frame(2);
    EXPECT_EQ(s.HealthValue(), health - 4);
    EXPECT_FALSE(s.pursuer->IsHit());
    EXPECT_FALSE(s.figure->GetComponent<CharacterController>()->Enabled());
    EXPECT_TRUE(EnemyScene::IsRagdoll(*s.figure));
    s.rig.Frame(30);
    EXPECT_EQ(s.HealthValue(), health - 4);
}

// A solid contact handed to the monster: the damage off the player, the enemy stopped and
// marked hit, and the reward onto the rage meter, twice for an enemy with a character mover.
TEST(MonsterCollideEnemy, TakesDamageStopsTheEnemyAndGivesRage) {
    for (bool withMover : {true, false}) {
        SCOPED_TRACE(withMover);
        PursuerScene s(withMover);
        test::SetFields(*s.pursuer, {{"_reward", 0.1f}});
        const int health = s.HealthValue();
        const float force = s.Force();
        s.rig.boy->CollideEnemy(*s.pursuer);
        EXPECT_EQ(s.HealthValue(), health - 4);
        EXPECT_FALSE(s.pursuer->IsMove());
        EXPECT_FALSE(s.pursuer->IsHit());
        EXPECT_NEAR(s.Force() - force, withMover ? 0.2f : 0.1f, 1e-5f);
        if (withMover) {
            EXPECT_FALSE(s.figure->GetComponent<CharacterController>()->Enabled());
        }
    }
}

// The figure's mover must never push its own bones: a bone on another layer that touches the
// figure's is reported when the enemy is created (its bones still start kinematic); bones on
// the figure's own layer or on EnemyBones are the data's choice and pass.
TEST(Enemy, ReportsABoneOnALayerThatTouchesItsFigure) {
    struct Case {
        int boneLayer;
        bool reported;
    } cases[] = {{GameLayers().LayerOf("Default"), true},
                 {EnemyScene::FigureLayer, false},
                 {EnemyScene::BoneLayer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boneLayer);
        EnemyScene s;
        NamedContext context;
        SceneObject* figure = s.MakeFigure(context);
        context.Objects["Enemy/Hips"]->SetLayer(c.boneLayer);
        LoadFields(*figure->AddComponent<EnemyPursuer>(), {{"Hips", "Enemy/Hips"}}, context);
        LogCapture log;
        figure->SetActive(true);
        EXPECT_EQ(log.Contains("touches the figure's layer"), c.reported);
        if (c.reported) {
            EXPECT_TRUE(
                log.Contains("Enemy on \"Enemy\": its bone \"Enemy/Hips\" on layer 0 "
                             "touches the figure's layer 12"));
        }
        EXPECT_FALSE(EnemyScene::IsRagdoll(*figure));
    }
}

}  // namespace
}  // namespace mr
