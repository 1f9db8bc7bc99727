/*
 * Drives the road and transition movement models step by step, without a MovementSystem, to pin
 * down how far an Update advances, when it places and turns the object, and when it raises
 * EndReached. Both models work on one shared MovementBehaviour, which holds the distance travelled
 * and reads the options and the world's clock. Init puts a model on a segment and takes the
 * starting distance from the object's position, so a test that needs a certain start positions the
 * object first.
 */
#include <gtest/gtest.h>

#include "movement/MovementScenes.h"
#include "movement/models/RoadMovement.h"
#include "movement/models/TransitionMovement.h"
#include "platform/math/Rotation.h"

namespace mr {
namespace {

using test::Frame60;

// A bare object moved by hand-made models, with the world's clock at 1/60 s frames.
struct ModelFixture {
    World world;
    SceneObject* mover = world.CreateObject("Mover");
    MovementOptions options{6.0f, 1000.0f, 0.5f};  // rotation snaps at once
    // The behaviour keeps using this options object, so later changes to options reach the models.
    // Members are initialised in declaration order, so world, mover and options must stay above
    // it.
    MovementBehaviour behaviour{mover->GetTransform(), options, world.GetTime()};
    RoadMovement road{behaviour};
    TransitionMovement transition{behaviour};
    int roadEnds = 0;
    // The callback captures this, so a fixture must not be copied or moved. Being declared last,
    // the subscription is destroyed before the counter and the road it refers to.
    Subscription counting = road.EndReached.Connect([this](RoadSegment&) { ++roadEnds; });

    // One frame gives the clock its 1/60 s step before the tests call Update by hand.
    ModelFixture() { world.Frame(Frame60); }
    Transform& T() { return mover->GetTransform(); }
};

TEST(MovementModels, StepThatReachesTheEndDoesNotPlaceAndEveryLaterStepRaisesAgain) {
    ModelFixture f;
    RoadSegment* straight = test::AddRoad(f.world, "Road", test::Straight({0, 0, 0}, 10.0f));
    // From 9.95 a step of 6 / 60 = 0.1 would give 10.05, past the length of 10, so the distance is
    // cut to 10.
    f.T().SetPosition({1, 0, 9.95f});
    f.road.Init(*straight);
    Vec3 placed = f.T().Position();
    EXPECT_NEAR(placed.z, 9.95f, 1e-4f);
    EXPECT_NEAR(placed.x, 1.0f, 1e-4f);

    f.road.Update();  // 0.1 units: reaches the end
    EXPECT_EQ(f.roadEnds, 1);
    EXPECT_FLOAT_EQ(f.behaviour.DistanceTravelled(), 10.0f);
    EXPECT_EQ(f.T().Position(), placed);
    f.road.Update();
    f.road.Update();
    EXPECT_EQ(f.roadEnds, 3);
    EXPECT_EQ(f.T().Position(), placed);
}

TEST(MovementModels, InitAtOrPastTheEndStartsAtTheLengthAndTheNextAdvanceEnds) {
    // One start exactly at the end and one 4 units past it: both are held to the length of 10.
    for (float z : {10.0f, 14.0f}) {
        SCOPED_TRACE(testing::Message() << "object at z " << z);
        ModelFixture f;
        RoadSegment* straight = test::AddRoad(f.world, "Road", test::Straight({0, 0, 0}, 10.0f));
        f.T().SetPosition({0, 0, z});
        f.road.Init(*straight);
        EXPECT_FLOAT_EQ(f.behaviour.DistanceTravelled(), 10.0f);
        EXPECT_TRUE(f.behaviour.EndReached());
        // Queries at the length wrap around, so the placement in Init is the road's start.
        EXPECT_LT(glm::length(f.T().Position()), 1e-4f);
        f.road.Update();
        EXPECT_EQ(f.roadEnds, 1);
    }
}

TEST(MovementModels, AutoMoveForwardDecidesWhetherTheFrameStepOrTheCallerAdvances) {
    struct Case {
        bool Auto;
        bool CallerMoves;
        float ExpectedZ;  // after 10 frame steps, with or without 10 MoveForward calls
    };
    // Ten steps of 0.1 add 1 to the start at 2. With both sources on, the result is 3 and not 4,
    // because MoveForward does nothing on a road that advances by itself.
    for (Case c : {Case{false, false, 2.0f}, Case{false, true, 3.0f}, Case{true, false, 3.0f},
                   Case{true, true, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "auto " << c.Auto << " caller " << c.CallerMoves);
        ModelFixture f;
        RoadSegment* straight =
            test::AddRoad(f.world, "Road", test::Straight({0, 0, 0}, 10.0f), 3.0f, c.Auto);
        f.T().SetPosition({0, 0, 2});
        f.road.Init(*straight);
        // Set after Init, which places the object and would overwrite it. An advance snaps the
        // rotation to the road, so a surviving 40 degree turn shows that nothing was placed.
        const Quat turned = Rotation::FromEuler({0, 40, 0});
        f.T().SetRotation(turned);
        for (int i = 0; i < 10; ++i) {
            f.road.Update();
            if (c.CallerMoves) {
                f.road.MoveForward();
            }
        }
        EXPECT_NEAR(f.T().Position().z, c.ExpectedZ, 1e-4f);
        bool moved = c.ExpectedZ != 2.0f;
        // Without an advance the object is not turned either.
        EXPECT_EQ(Rotation::Angle(f.T().Rotation(), turned) < 1e-3f, !moved);
    }
}

TEST(MovementModels, SpeedRateIsTakenAtTheDistanceBeforeTheAdvance) {
    ModelFixture f;
    RoadSegment* straight = test::AddRoad(f.world, "Road", test::Straight({0, 0, 0}, 10.0f));
    // The curve runs over the share of the road covered: 5 of 10 is time 0.5, so the rate is 2 and
    // the speed 6 × 2 = 12.
    straight->SetSpeedRateByLength(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    f.T().SetPosition({0, 0, 5});
    f.road.Init(*straight);
    EXPECT_FLOAT_EQ(f.behaviour.GetCurrentSpeed(), 12.0f);  // rate 2 at half-way
    f.road.Update();
    EXPECT_NEAR(f.behaviour.DistanceTravelled(), 5.2f, 1e-5f);  // 5 + 2 × 6 / 60

    // With base speed 0 the distance stays, but the object is still placed and turned.
    f.options.SetSpeed(0.0f);
    // Pushed off the road on purpose, so that being back at z 5.2 proves the step placed it.
    f.T().SetPosition({7, 7, 7});
    f.road.Update();
    EXPECT_NEAR(f.behaviour.DistanceTravelled(), 5.2f, 1e-5f);
    EXPECT_LT(glm::length(f.T().Position() - Vec3(0, 0, 5.2f)), 1e-4f);
}

TEST(MovementModels, RotationLagsThePathAndTheOffsetFollowsTheSmoothedRightAxis) {
    ModelFixture f;
    f.options = MovementOptions(6.0f, 30.0f, 0.5f);  // factor 0.5 per 1/60 s frame
    RoadSegment* bend = test::AddRoad(f.world, "Bend", test::CurvedPath());
    Vec3 start = bend->GetPointAtDistance(20.0f);
    f.T().SetPosition(start);
    const Quat before = Rotation::FromEuler({0, -30, 0});
    f.T().SetRotation(before);
    f.road.Init(*bend);  // places once: half-way towards the path's rotation
    f.road.SetOffset(2.0f);
    Quat previous = f.T().Rotation();
    f.road.Update();

    float d = f.behaviour.DistanceTravelled();
    Quat target = bend->GetRotationAtDistance(d) * Rotation::FromEuler({0, 0, 90});
    EXPECT_LT(Rotation::Angle(f.T().Rotation(), Rotation::Lerp(previous, target, 0.5f)), 1e-3f);
    EXPECT_GT(Rotation::Angle(f.T().Rotation(), target), 1.0f);  // still lagging
    Vec3 aside = f.T().Position() - bend->GetPointAtDistance(d);
    EXPECT_LT(glm::length(aside - f.T().Right() * 2.0f), 1e-4f);
    // While the rotation lags, the path's normal points elsewhere than the object's right axis, so
    // an offset taken along the normal would fail here.
    EXPECT_GT(glm::length(aside - bend->GetNormalAtDistance(d) * 2.0f), 0.05f);
}

TEST(MovementModels, OffsetIsClampedToTheLaneLessTheBorderOnRoadsAndTransitions) {
    struct Case {
        bool OnTransition;
        float Width;
        float Requested;
        float Expected;
    };
    // The limit is the width less the 0.5 border: 3 - 0.5 = 2.5 and 2 - 0.5 = 1.5. A width of 0.25
    // would give -0.25, so the limit stops at 0.
    const Case cases[] = {
        {false, 3.0f, 10.0f, 2.5f}, {false, 3.0f, -10.0f, -2.5f}, {false, 3.0f, 1.0f, 1.0f},
        {true, 2.0f, 10.0f, 1.5f},  {true, 2.0f, -10.0f, -1.5f},  {true, 0.25f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "transition " << c.OnTransition << " width " << c.Width
                                        << " offset " << c.Requested);
        ModelFixture f;
        IMovement* model = nullptr;
        if (c.OnTransition) {
            f.transition.Init(*test::AddTransition(f.world, "Join", test::CurvedPath(), c.Width));
            model = &f.transition;
        } else {
            f.road.Init(*test::AddRoad(f.world, "Road", test::CurvedPath(), c.Width));
            model = &f.road;
        }
        model->SetOffset(c.Requested);
        EXPECT_FLOAT_EQ(model->Offset(), c.Expected);
    }
}

TEST(MovementModels, TransitionIgnoresMoveForwardAndAdvancesByItself) {
    ModelFixture f;
    TransitionSegment* join =
        test::AddTransition(f.world, "Join", test::Straight({0, 0, 0}, 10), 2);
    int ends = 0;
    Subscription counting = f.transition.EndReached.Connect([&](TransitionSegment&) { ++ends; });
    f.transition.Init(*join);
    for (int i = 0; i < 5; ++i) {
        f.transition.MoveForward();
    }
    EXPECT_FLOAT_EQ(f.behaviour.DistanceTravelled(), 0.0f);
    int steps = 0;
    // The cap of 200 ends the loop if EndReached is not raised; 10 / 0.1 needs about 100 steps,
    // give or take one for rounding.
    while (ends == 0 && steps < 200) {
        f.transition.Update();
        ++steps;
    }
    EXPECT_FLOAT_EQ(f.behaviour.DistanceTravelled(), 10.0f);
    EXPECT_NEAR(steps, 100, 1);  // 0.1 a step
}

}  // namespace
}  // namespace mr
