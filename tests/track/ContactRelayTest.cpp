/*
 * Checks how physical contact turns into events, first for a relay component on plain colliders,
 * then for the game's platform templates. Objects are moved by setting their positions, and frames
 * are run so that physics, stepping once per frame, can notice the new overlap. The platform test
 * is run once per template, with a table that says which body should make it bounce and which
 * should start a jump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "player/PlayerRig.h"
#include "track/relays/EventCollider.h"

namespace mr {
namespace {

TEST(EventCollider, RelaysTriggerEntriesAndCollisionsAsEvents) {
    test::PlayerRig rig;  // any world with physics would do; this one also has a road
    World& world = rig.world;
    world.GetTime().SetFixedDeltaTime(test::Frame60);
    SceneObject* wall = world.CreateObject("Wall");
    wall->GetTransform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    auto* volume = wall->AddComponent<BoxCollider>();
    // A trigger reports entries; the floor below stays solid, so the same ball is reported there
    // as a collision.
    volume->SetIsTrigger(true);
    volume->SetSize(Vec3(2.0f));
    auto* relay = wall->AddComponent<EventCollider>();

    SceneObject* floor = world.CreateObject("Floor");
    floor->GetTransform().SetPosition(Vec3(-20.0f, -0.5f, 0.0f));
    // Centred at y -0.5 and 1 high, the floor has its top at y 0.
    floor->AddComponent<BoxCollider>()->SetSize(Vec3(4.0f, 1.0f, 4.0f));
    auto* floorRelay = floor->AddComponent<EventCollider>();

    std::vector<std::string> heard;
    auto entered = relay->TriggerEnter.Connect(
        [&](Collider& other) { heard.push_back("TriggerEnter " + other.GetObject().Name()); });
    auto hit = floorRelay->CollisionEnter.Connect([&](const Collision& c) {
        heard.push_back("CollisionEnter " + c.Other->GetObject().Name());
    });
    auto parted = floorRelay->CollisionExit.Connect([&](const Collision& c) {
        heard.push_back("CollisionExit " + c.Other->GetObject().Name());
    });

    SceneObject* ball = world.CreateObject("Ball");
    ball->GetTransform().SetPosition(Vec3(20.0f, 5.0f, 0.0f));
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // Without gravity the ball stays where it is put, so each contact comes from a move made here.
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    rig.Frame();
    // At y 5 the ball's lowest point was 4.5, well above the volume's top at 1. Two frames inside
    // must still give one event.
    ball->GetTransform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    rig.Frame(2);
    EXPECT_EQ(heard, std::vector<std::string>{"TriggerEnter Ball"}) << "once per entry";

    // With radius 0.5 the ball reaches down to -0.1, so it overlaps the floor by 0.1 and the
    // contact is certain.
    ball->GetTransform().SetPosition(Vec3(-20.0f, 0.4f, 0.0f));  // resting on the floor
    rig.Frame(2);
    ball->GetTransform().SetPosition(Vec3(-20.0f, 5.0f, 0.0f));
    rig.Frame(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"TriggerEnter Ball", "CollisionEnter Ball",
                                               "CollisionExit Ball"}));
}

// The platform templates of the game, each bouncing ("Up") for the body it is made for; the
// jump platform also starts the player's jump when the player's own volume enters it.
struct BounceCase {
    // Name of the template to load; the flags after it are the results expected of it.
    const char* templateName;
    bool monsterBodyBounces;
    bool playerBounces;
    bool playerJumps;
};

class Bounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(Bounce, FiresUpForItsOwnKindOfBodyOnly) {
    const BounceCase& c = GetParam();
    test::PlayerRig rig;
    rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
    SceneObject* pad = rig.world.Instantiate(*Template::Load(c.templateName));
    pad->GetTransform().SetPosition(Vec3(30.0f, 0.0f, 30.0f));
    int ups = 0;
    // The comparison adds 1 for each entry into "Up" and 0 for any other state.
    auto entered = pad->GetComponent<Animator>()->StateEntered.Connect(
        [&](int state) { ups += state == Animator::NameToId("Up"); });
    int jumps = 0;
    auto jumped = rig.player->JumpStarted.Connect([&] { ++jumps; });
    rig.Frame();

    // Brings the pad to the body and not the other way round, so the player's rig is left
    // undisturbed. The volume is switched off at the end: the monster body is a child of the
    // runner, and its volume would otherwise touch the pad again during the second landing.
    auto landOn = [&](SceneObject& body) {
        auto* volume = body.AddComponent<SphereCollider>();
        volume->SetRadius(0.5f);
        pad->GetTransform().SetPosition(body.GetTransform().Position());
        rig.Frame(3);
        pad->GetTransform().SetPosition(Vec3(30.0f, 0.0f, 30.0f));
        rig.Frame(30);  // the bounce plays out and its volume leaves
        volume->SetEnabled(false);
    };
    landOn(rig.boy->GetObject());  // a monster body, a child of the player's object
    EXPECT_EQ(ups, c.monsterBodyBounces ? 1 : 0);
    EXPECT_EQ(jumps, 0);
    landOn(*rig.runner);  // the player's own object
    // The count runs on from the first landing. JumpPlatform stays at 1 + 0 and Trampoline reaches
    // 0 + 1, so both end at 1 by different bodies.
    EXPECT_EQ(ups, (c.monsterBodyBounces ? 1 : 0) + (c.playerBounces ? 1 : 0));
    EXPECT_EQ(jumps, c.playerJumps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, Bounce,
                         ::testing::Values(BounceCase{"JumpPlatform", true, false, true},
                                           BounceCase{"Trampoline", false, true, false}));

}  // namespace
}  // namespace mr
