/*
 * Tests a MovementSystem on chains of segments: from a road onto a transition through Transit, and
 * at a segment's end onto one of its target roads. Chain fixes the usual order: build and link the
 * segments, call Start to add the runner, listen and Init, then run frames. At 6 units per second
 * a frame covers 0.1 units, so frame counts stand for distances. Other tests cover refused speeds
 * and rates, the disabled state and segments that lead nowhere.
 */
#include "movement/MovementSystem.h"

#include <gtest/gtest.h>

#include "movement/MovementScenes.h"
#include "platform/log/Log.h"

namespace mr {
namespace {

using test::Frame60;

// A runner on a first road, counting the segments it is moved onto.
struct Chain {
    World world;
    std::vector<std::string> changes;
    MovementSystem* runner = nullptr;
    Subscription listening;

    MovementSystem* Start(RoadSegment& first, Vec3 at, MovementOptions options = {6, 1000, 0.5f}) {
        runner = test::AddRunner(world, at, options);
        // Listening begins before Init, so a PathChanged raised by Init itself would show up in
        // changes. The callback reads Offset during the event, so the recorded text also proves
        // that the new offset is already in place by then.
        listening = runner->PathChanged.Connect([this](PathSegment& s) {
            changes.push_back(s.GetObject().Name() + " offset " + std::to_string(runner->Offset()));
        });
        runner->Init(first);
        // The first frame runs its own start-up Init (on the same road) and one step.
        world.Frame(Frame60);
        return runner;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Frame60);
        }
    }
    Vec3 Position() const { return runner->GetTransform().Position(); }
};

TEST(MovementSystem, RoadWithoutTargetsIsTheEndOfTheLine) {
    Chain c;
    RoadSegment* road = test::AddRoad(c.world, "Road", test::Straight({0, 0, 0}, 10.0f));
    c.Start(*road, {0, 0, 0});
    // The end comes at the 100th step, so the 121 steps run by now go well past it and the next 60
    // must change nothing.
    c.Frames(120);
    Vec3 last = c.Position();
    EXPECT_NEAR(last.z, 9.9f, 1e-3f);  // placed last in the step before the end
    c.Frames(60);
    EXPECT_EQ(c.Position(), last);
    EXPECT_EQ(c.runner->CurrentRoad(), road);
    EXPECT_FALSE(c.runner->IsOnTransition());
    EXPECT_TRUE(c.changes.empty());
}

TEST(MovementSystem, EachSegmentChangeRaisesOnePathChangedWithTheNewOffset) {
    Chain c;
    // Join runs on the same line as First, from z = 4 to 14. Second lies one unit aside at x = 1
    // from 14 to 24, and Third continues it to 34.
    RoadSegment* first = test::AddRoad(c.world, "First", test::Straight({0, 0, 0}, 10.0f));
    TransitionSegment* join =
        test::AddTransition(c.world, "Join", test::Straight({0, 0, 4}, 10.0f), 2.0f);
    RoadSegment* second = test::AddRoad(c.world, "Second", test::Straight({1, 0, 14}, 10.0f));
    RoadSegment* third = test::AddRoad(c.world, "Third", test::Straight({1, 0, 24}, 10.0f));
    join->SetTargetRoads({second});
    second->SetTargetRoads({third});

    c.Start(*first, {0, 0, 0});
    EXPECT_TRUE(c.changes.empty());  // Init raises none
    // Start already took one step, so 49 more make 50 × 0.1 = 5, which is 1 past Join's beginning.
    c.Frames(49);
    c.runner->Transit(*join);  // at z = 5: distance 1 on the transition
    EXPECT_TRUE(c.runner->IsOnTransition());
    EXPECT_NEAR(c.runner->DistanceTravelled(), 1.0f, 1e-3f);
    c.Frames(89);  // 8.9 more: 0.1 short of the transition's end
    EXPECT_EQ(c.changes.size(), 1u);
    c.Frames(1);
    // The transition ends at z = 14, one unit left of the second road: offset -1 there.
    ASSERT_EQ(c.changes.size(), 2u);
    EXPECT_EQ(c.changes[1], "Second offset -1.000000");
    EXPECT_EQ(c.runner->CurrentRoad(), second);
    // 100 × 0.1 covers the 10 units of Second, and the offset of -1 carries over because Third
    // lies at x = 1 too.
    c.Frames(100);
    EXPECT_EQ(c.changes,
              (std::vector<std::string>{"Join offset 0.000000", "Second offset -1.000000",
                                        "Third offset -1.000000"}));
    EXPECT_EQ(c.runner->CurrentRoad(), third);
}

TEST(MovementSystem, TransitionIgnoresMoveForwardAndClampsToItsOwnWidth) {
    Chain c;
    RoadSegment* first =
        test::AddRoad(c.world, "First", test::Straight({0, 0, 0}, 10.0f), 3.0f, false);
    TransitionSegment* join =
        test::AddTransition(c.world, "Join", test::Straight({0, 0, 0}, 30.0f), 2.0f);
    c.Start(*first, {0, 0, 1});
    // 10 is cut to the road's 3 - 0.5 = 2.5 and, after Transit, to the transition's 2 - 0.5 = 1.5.
    c.runner->SetOffset(10.0f);
    EXPECT_FLOAT_EQ(c.runner->Offset(), 2.5f);
    c.runner->Transit(*join);
    c.runner->SetOffset(10.0f);
    EXPECT_FLOAT_EQ(c.runner->Offset(), 1.5f);
    float before = c.runner->DistanceTravelled();
    c.runner->MoveForward();
    EXPECT_FLOAT_EQ(c.runner->DistanceTravelled(), before);
    c.Frames(1);
    EXPECT_NEAR(c.runner->DistanceTravelled(), before + 0.1f, 1e-5f);
}

TEST(MovementSystem, OfTwoTargetRoadsTheNearestFromTheSegmentsOwnPositionWinsAndTiesGoFirst) {
    struct Case {
        bool TwinFirst;  // list order
        const char* Expected;
    };
    // From where the runner stops (z = 10), the near road's start is 2 away. The far road
    // runs alongside: its point nearest to the finished road's own position (the origin)
    // is 10.2 away, although it passes within 2 of the runner too. The twin is the near
    // road again, so it ties with it.
    for (Case k : {Case{false, "Near"}, Case{true, "Twin"}}) {
        SCOPED_TRACE(k.Expected);
        Chain c;
        RoadSegment* first = test::AddRoad(c.world, "First", test::Straight({0, 0, 0}, 10.0f));
        RoadSegment* far = test::AddRoad(c.world, "Far", test::Straight({2, 0, -5}, 35.0f));
        RoadSegment* near = test::AddRoad(c.world, "Near", test::Straight({0, 0, 12}, 10.0f));
        RoadSegment* twin = test::AddRoad(c.world, "Twin", test::Straight({0, 0, 12}, 10.0f));
        // Far heads both lists, so a choice by list order alone would pick it. Distances measured
        // from the runner would tie all three at 2 and pick it too.
        first->SetTargetRoads(k.TwinFirst ? std::vector<ObjectRef<RoadSegment>>{far, twin, near}
                                          : std::vector<ObjectRef<RoadSegment>>{far, near, twin});
        c.Start(*first, {0, 0, 0});
        // 101 steps finish the first road at 10 units and leave the runner near the start of the
        // next one, so one change is recorded.
        c.Frames(100);
        ASSERT_EQ(c.changes.size(), 1u);
        EXPECT_EQ(c.runner->CurrentRoad()->GetObject().Name(), k.Expected);
    }
}

TEST(MovementSystem, SetSpeedAcceptsZeroAndRefusesNegativeValues) {
    Chain c;
    RoadSegment* road = test::AddRoad(c.world, "Road", test::Straight({0, 0, 0}, 10.0f));
    c.Start(*road, {0, 0, 1});
    c.runner->SetSpeed(0.0f);
    float before = c.runner->DistanceTravelled();
    c.Frames(30);
    EXPECT_FLOAT_EQ(c.runner->DistanceTravelled(), before);
    EXPECT_FLOAT_EQ(c.runner->CurrentSpeed(), 0.0f);
    c.runner->SetSpeed(3.0f);
    // A refused speed must not be stored: the 3 set above is still there afterwards.
    try {
        c.runner->SetSpeed(-0.5f);
        ADD_FAILURE() << "a negative speed was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "!IncorrectSpeed. value: -0.5");
    }
    EXPECT_FLOAT_EQ(c.runner->Options().MoveSpeed(), 3.0f);

    // A negative speed from a scene file is refused the same way and the runner stands.
    test::SceneFile scene(R"({"objects": [{"name": "Backwards", "components": [
        {"type": "MovementSystem", "_options": {"_moveSpeed": -2.0}}]}]})");
    // Loading does not throw here: the refusal ends up in the log, so the capture has to exist
    // before the scene is loaded.
    LogCapture log;
    c.world.LoadSceneFileNow(scene.Path());
    EXPECT_TRUE(log.Contains("!IncorrectSpeed. value: -2"));
    EXPECT_FLOAT_EQ(
        c.world.FindObject("Backwards")->GetComponent<MovementSystem>()->Options().MoveSpeed(),
        0.0f);
}

TEST(MovementSystem, SpeedRateOutsideTheSegmentIsRefusedNamingTime) {
    World world;
    RoadSegment* road = test::AddRoad(world, "Road", test::Straight({0, 0, 0}, 10.0f));
    road->SetSpeedRateByLength(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    // NaN compares false with both limits, so a plain below-0 or above-1 test would let it
    // through; it has to be refused as well.
    for (float time : {-0.01f, 1.01f, std::nanf("")}) {
        SCOPED_TRACE(time);
        try {
            road->GetSpeedRate(time);
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& e) {
            // rfind with position 0 matches at the start alone, so the message must begin with the
            // word time.
            EXPECT_EQ(std::string(e.what()).rfind("time", 0), 0u) << e.what();
        }
    }
    EXPECT_FLOAT_EQ(road->GetSpeedRate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(road->GetSpeedRate(1.0f), 3.0f);
}

TEST(MovementSystem, WhileDisabledMoveForwardAndSetOffsetAreIgnored) {
    Chain c;
    // Without auto movement the frame steps leave the distance alone, so a change can come only
    // from MoveForward.
    RoadSegment* road =
        test::AddRoad(c.world, "Road", test::Straight({0, 0, 0}, 10.0f), 3.0f, false);
    c.Start(*road, {0, 0, 1});
    c.runner->SetEnabled(false);
    c.runner->MoveForward();
    c.runner->SetOffset(1.0f);
    EXPECT_FLOAT_EQ(c.runner->DistanceTravelled(), 1.0f);
    EXPECT_FLOAT_EQ(c.runner->Offset(), 0.0f);
    c.runner->SetEnabled(true);
    c.runner->MoveForward();
    c.runner->SetOffset(1.0f);
    EXPECT_GT(c.runner->DistanceTravelled(), 1.0f);
    EXPECT_FLOAT_EQ(c.runner->Offset(), 1.0f);
}

TEST(MovementSystem, TransitionWithoutTargetRoadsStopsTheRunnerAndLogsOneErrorNamingIt) {
    Chain c;
    RoadSegment* first = test::AddRoad(c.world, "First", test::Straight({0, 0, 0}, 10.0f));
    TransitionSegment* join =
        test::AddTransition(c.world, "DeadEnd", test::Straight({0, 0, 2}, 5.0f), 2.0f);
    c.Start(*first, {0, 0, 2});
    c.runner->Transit(*join);
    // About 49 of the next frames cover the remaining 4.9 units and the other 100 or so stay at
    // the end, yet a single error is logged.
    LogCapture log;
    c.Frames(120);
    Vec3 stopped = c.Position();
    c.Frames(30);
    EXPECT_EQ(c.Position(), stopped);
    EXPECT_NEAR(stopped.z, 6.9f, 0.11f);  // the last placement before the end at z = 7
    EXPECT_TRUE(c.runner->IsOnTransition());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Log::Level::Error);
    EXPECT_NE(log.Lines()[0].Text.find("transition \"DeadEnd\" has no target road"),
              std::string::npos)
        << log.Lines()[0].Text;
}

TEST(MovementSystem, InitWithoutAFirstRoadWaitsAndALaterInitReturnsToTheGivenRoad) {
    Chain c;
    RoadSegment* road = test::AddRoad(c.world, "Road", test::Straight({0, 0, 0}, 10.0f));
    // Added without Chain's Start, which would Init it with a road. c.runner stays null, so
    // c.Position must not be called in this test.
    MovementSystem* runner = test::AddRunner(c.world, {0, 0, 3}, {});
    c.Frames(5);  // its own start-up Init found no first road
    EXPECT_EQ(runner->CurrentRoad(), nullptr);
    EXPECT_EQ(runner->GetTransform().Position(), Vec3(0, 0, 3));
    runner->Init(*road);
    // Moved by hand to show that Init without an argument keeps the road given before and measures
    // the distance anew, 6 instead of 3.
    runner->GetTransform().SetPosition({0, 0, 6});
    runner->Init();
    EXPECT_EQ(runner->FirstRoad(), road);
    EXPECT_FLOAT_EQ(runner->DistanceTravelled(), 6.0f);
}

}  // namespace
}  // namespace mr
