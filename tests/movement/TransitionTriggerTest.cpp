/*
 * Drives a runner along a road into a trigger box and checks that it changes to the joined
 * transition once, or not at all when the trigger is deactivated. TriggerScene builds the world
 * and counts path changes; the tests then step frames and read the runner's state.
 */
#include "movement/segments/TransitionTrigger.h"

#include <gtest/gtest.h>

#include "movement/MovementScenes.h"

namespace mr {
namespace {

// A runner heading into a transition's trigger box at z = 5.
struct TriggerScene {
    // Members are destroyed in reverse order, so the subscription below goes before the world and
    // the runner it listens to.
    World world;
    MovementSystem* runner = nullptr;
    TransitionSegment* join = nullptr;
    TransitionTrigger* trigger = nullptr;
    int changes = 0;
    Subscription counting;

    TriggerScene() {
        RoadSegment* road = test::AddRoad(world, "Road", test::Straight({0, 0, 0}, 20.0f));
        SceneObject* box = world.CreateObject("Trigger");
        box->GetTransform().SetPosition({0, 1, 5});
        box->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
        box->AddComponent<Rigidbody>();
        trigger = box->AddComponent<TransitionTrigger>();
        join = test::AddTransition(world, "Join", test::Straight({0, 0, 4}, 20.0f), 2.0f);
        join->SetTrigger(trigger);
        runner = test::AddRunner(world, {0, 0, 1}, {6, 10, 0.5f});
        runner->GetObject().AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
        runner->GetObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
        // Connected before Init, so a path change raised by Init would also be counted and break
        // the expected totals of 1 and 0.
        counting = runner->PathChanged.Connect([this](PathSegment&) { ++changes; });
        runner->Init(*road);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(test::Frame60);
        }
    }
};

TEST(TransitionTrigger, EnteringTheTriggerSwitchesTheRunnerOntoTheTransitionOnce) {
    TriggerScene s;
    // The scene sets neither flag itself, so both must come from the trigger component.
    EXPECT_TRUE(s.trigger->Volume()->IsTrigger());
    EXPECT_TRUE(s.trigger->GetComponent<Rigidbody>()->IsKinematic());
    s.Frames(30);  // z 4: the runner's box reaches to 4.5, the trigger from 4.75
    EXPECT_FALSE(s.runner->IsOnTransition());
    // At 0.1 units a frame the runner gets to z 5 and its box to 5.5, well past 4.75.
    s.Frames(10);
    EXPECT_TRUE(s.runner->IsOnTransition());
    EXPECT_EQ(s.runner->CurrentRoad(), s.join);
    s.Frames(10);  // still inside: no second switch
    EXPECT_EQ(s.changes, 1);
}

TEST(TransitionTrigger, ADeactivatedTriggerSwitchesNobody) {
    TriggerScene s;
    s.trigger->DeactivateTrigger();
    EXPECT_FALSE(s.trigger->Volume()->IsTrigger());
    s.Frames(60);
    EXPECT_FALSE(s.runner->IsOnTransition());
    EXPECT_EQ(s.changes, 0);
}

}  // namespace
}  // namespace mr
