/*
 * Checks the table that names physics layers and says which pairs of them collide, first by itself
 * and then inside a running world. The table tests share one fixture in which a single pair is
 * switched off, and look at lookups, masks and refusals. The last test hands the same table to a
 * world through its options and runs two seconds of physics, so that the pairs show in real
 * contacts and not just in the table's answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

using test::ContactLog;

// The names come before Ignore, which looks layers up by name and throws on one it does not know.
// Layer 10 stays able to meet both others.
PhysicsLayers TwoLayersApart() {
    PhysicsLayers layers;
    layers.Name(3, "Ghost").Name(9, "Ground").Name(10, "Other").Ignore("Ghost", "Ground");
    return layers;
}

TEST(PhysicsLayers, NamesLayersAndSwitchesPairsOffBothWays) {
    const PhysicsLayers layers = TwoLayersApart();
    EXPECT_EQ(layers.LayerOf("Ground"), 9);
    EXPECT_EQ(layers.NameOf(3), "Ghost");
    EXPECT_EQ(layers.NameOf(4), "");
    EXPECT_FALSE(layers.Collide(3, 9));
    EXPECT_FALSE(layers.Collide(9, 3));
    EXPECT_TRUE(layers.Collide(3, 3));
    EXPECT_TRUE(layers.Collide(9, 10));
    EXPECT_TRUE(layers.Collide(0, 31));
    // Bit n of a mask stands for layer n, so only bit 9 is clear here. Layers without a name keep
    // their bits and collide by default.
    EXPECT_EQ(layers.MaskOf(3), ~(1u << 9));

    PhysicsLayers self;
    self.Name(7, "Wall").Ignore("Wall", "Wall");
    EXPECT_FALSE(self.Collide(7, 7));
    EXPECT_TRUE(self.Collide(7, 8));
}

TEST(PhysicsLayers, RefusesBadLayersAndNames) {
    struct Case {
        const char* what;
        std::function<void(PhysicsLayers&)> act;
        bool outOfRange;  // else invalid_argument
    } cases[] = {
        {"layer 32", [](PhysicsLayers& l) { l.Name(32, "Far"); }, true},
        {"layer -1", [](PhysicsLayers& l) { l.Name(-1, "Below"); }, true},
        {"empty name", [](PhysicsLayers& l) { l.Name(4, ""); }, false},
        {"name twice", [](PhysicsLayers& l) { l.Name(4, "Ghost"); }, false},
        {"layer renamed", [](PhysicsLayers& l) { l.Name(3, "Spirit"); }, false},
        {"unknown name", [](PhysicsLayers& l) { l.Ignore("Ghost", "Nobody"); }, true},
        {"empty name looked up", [](PhysicsLayers& l) { l.LayerOf(""); }, true},
        {"pair outside", [](PhysicsLayers& l) { l.Collide(0, 32); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsLayers layers = TwoLayersApart();
        // The two exception types are siblings under std::logic_error, so neither expectation
        // would accept the other's exception.
        if (c.outOfRange) {
            EXPECT_THROW(c.act(layers), std::out_of_range);
        } else {
            EXPECT_THROW(c.act(layers), std::invalid_argument);
        }
        EXPECT_EQ(layers.MaskOf(3), TwoLayersApart().MaskOf(3));  // nothing half done
    }
}

// A world made with a table starts its physics with those pairs: a trigger and a falling ball
// on the ghost layer pass through the ground as if it were not there, on any other layer they
// meet it, and the pairs are the physics' own switches from the start.
TEST(PhysicsLayers, AWorldsPhysicsStartsWithItsTable) {
    for (int layer : {3, 10}) {
        SCOPED_TRACE(layer);
        WorldOptions options;
        options.Layers = TwoLayersApart();
        World world(std::move(options));
        // The fixed step equals the frame length used below, so that a frame advances physics by
        // one step.
        world.GetTime().SetFixedDeltaTime(test::PhysicsScene::Step);
        auto add = [&](const char* name, const Vec3& at) {
            SceneObject* o = world.CreateObject(name);
            o->GetTransform().SetPosition(at);
            return o;
        };
        SceneObject* ground = add("Ground", Vec3(0, -0.5f, 0));
        ground->SetLayer(9);
        ground->AddComponent<BoxCollider>()->SetSize(Vec3(100, 1, 100));
        ContactLog* groundLog = ground->AddComponent<ContactLog>();

        SceneObject* ghost = add("Ghost", Vec3(5, 0, 0));
        ghost->SetLayer(layer);
        ghost->AddComponent<SphereCollider>()->SetIsTrigger(true);
        // The ball and the trigger are ten units apart and do not meet, so the ground's log gets
        // its one trigger notice and its one collision notice from different objects.
        SceneObject* ball = add("Ball", Vec3(-5, 2, 0));
        ball->SetLayer(layer);
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<Rigidbody>();
        for (int i = 0; i < 120; ++i) {
            world.Frame(test::PhysicsScene::Step);
        }
        const bool meets = layer != 3;
        EXPECT_EQ(world.Require<PhysicsWorld>().GetLayerCollision(layer, 9), meets);
        EXPECT_EQ(groundLog->Count("Enter"), meets ? 1 : 0);
        EXPECT_EQ(groundLog->Count("CollisionEnter"), meets ? 1 : 0);
        const float y = ball->GetTransform().Position().y;
        if (meets) {
            EXPECT_NEAR(y, 0.5f, 0.05f);
        } else {
            // The 120 frames make 2 s. At 9.81 a free fall of that length covers about 19.6, well
            // past this limit, while a ball that lands rests with its centre one radius above the
            // ground.
            EXPECT_LT(y, -5.0f);
        }
    }
}

}  // namespace
}  // namespace mr
