/*
 * Reads a path component's world-space path after its object is moved, turned or scaled, and
 * checks that control points which cannot form a path are refused with a message naming the cause.
 * One test builds its scene in code and counts update notices. The other loads temporary JSON
 * scenes, where a wrong point count stops the load with an exception, while a path without length
 * is logged and throws again when the path is read.
 */
#include "platform/paths/PathCreator.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/paths/PathTestScenes.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PathCreator, ControlPointsAreInTheObjectsSpaceAndFollowItWhenItMoves) {
    World world;
    // The default path runs 10 units along local +Z; the object faces +X and is scaled 2.
    PathCreator* path = test::AddPath(world, "Road", BezierPath(), {5, 0, 0}, {0, 90, 0});
    path->GetTransform().SetLocalScale(Vec3(2.0f));
    int updates = 0;
    // Connected after the setup, so the notices of AddPath's own SetBezier are not counted.
    Subscription counting = path->PathUpdated.Connect([&] { ++updates; });

    EXPECT_FLOAT_EQ(path->Path().Length(), 20.0f);
    EXPECT_EQ(updates, 1);  // rebuilt for the new scale
    ExpectNear(path->Path().GetPointAtDistance(0.0f), {5, 0, 0});
    // The local end (0, 0, 10) is scaled to 20 units, turned by yaw 90 onto +X and moved by 5,
    // which gives x = 25.
    ExpectNear(path->Path().GetPointAtDistance(20.0f, EndOfPathInstruction::Stop), {25, 0, 0});
    ExpectNear(path->Path().GetDirectionAtDistance(3.0f), {1, 0, 0});
    ExpectNear(path->Path().GetNormalAtDistance(3.0f), {0, 0, -1});  // right of +X

    EXPECT_FLOAT_EQ(path->Path().Length(), 20.0f);
    EXPECT_EQ(updates, 1);  // nothing changed: no rebuild

    path->GetTransform().SetPosition({5, 0, 7});
    ExpectNear(path->Path().GetPointAtDistance(0.0f), {5, 0, 7});
    EXPECT_EQ(updates, 2);
    // Here the notice has to come from SetBezier itself: the count is checked with no Path() call
    // in between, unlike after the move above.
    path->SetBezier(test::CurvedPath());
    EXPECT_EQ(updates, 3);
}

TEST(PathCreator, SceneFileSetsItsFieldsAndABadPathIsRefusedByName) {
    World world;
    test::SceneFile good(R"({"objects": [{"name": "Road", "position": [1, 0, 0],
        "components": [{"type": "PathCreator", "_maxAngleError": 1.0,
                        "_controlPoints": [[0,0,0], [0,0,1], [0,0,2], [0,0,4]]}]}]})");
    world.LoadSceneFileNow(good.Path());
    auto* path = world.FindObject("Road")->GetComponent<PathCreator>();
    ASSERT_NE(path, nullptr);
    EXPECT_FLOAT_EQ(path->MaxAngleError(), 1.0f);
    EXPECT_FLOAT_EQ(path->Path().Length(), 4.0f);
    ExpectNear(path->Path().GetPointAtDistance(4.0f, EndOfPathInstruction::Stop), {1, 0, 4});

    test::SceneFile badCount(R"({"objects": [{"name": "Road", "components": [
        {"type": "PathCreator", "_controlPoints": [[0,0,0], [0,0,1], [0,0,2]]}]}]})");
    // Caught by hand because the message is examined too; ADD_FAILURE covers a load that throws
    // nothing. Three points are no 3k + 1, while 4 or 7 would be.
    try {
        world.LoadSceneFileNow(badCount.Path());
        ADD_FAILURE() << "a path of 3 points was accepted";
    } catch (const SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("PathCreator._controlPoints"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("3k + 1"), std::string::npos) << e.what();
    }

    // A path without length can only be found when it is built: the creation is refused
    // with the object named, and the frame loop goes on.
    test::SceneFile noLength(R"({"objects": [{"name": "Flat", "components": [
        {"type": "PathCreator", "_controlPoints": [[1,1,1], [1,1,1], [1,1,1], [1,1,1]]}]}]})");
    LogCapture log;
    world.LoadSceneFileNow(noLength.Path());
    EXPECT_TRUE(log.Contains("PathCreator on \"Flat\": the path has no length"));
    // The component is still found on the object after the refusal, and asking it for its path
    // throws.
    EXPECT_THROW(world.FindObject("Flat")->GetComponent<PathCreator>()->Path(),
                 std::invalid_argument);
}

}  // namespace
}  // namespace mr
