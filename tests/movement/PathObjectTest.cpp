/*
 * Checks how a PathObject is pinned to a path and kept there. Attach and AttachCenter work from
 * the object's position, while Setup takes the path and the values directly; the result is a
 * distance, a side offset and a height, from which the position is rebuilt. A pinned object also
 * follows shape changes of its current path, but not those of a path it was pinned to before.
 */
#include "movement/pathobjects/PathObject.h"

#include <gtest/gtest.h>

#include <random>

#include "movement/pathobjects/Extentions.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/paths/PathTestScenes.h"

namespace mr {
namespace {

PathObject* AddCoin(World& world, Vec3 position) {
    // The error text checked below starts with this name.
    SceneObject* object = world.CreateObject("Coin");
    object->GetTransform().SetPosition(position);
    return object->AddComponent<PathObject>();
}

TEST(PathObject, AttachKeepsTheObjectWhereItStandsOnACurvedPath) {
    World world;
    // The path object is itself moved and turned, so the pinned values must hold in world space
    // and not just in the path's own.
    PathCreator* path = test::AddPath(world, "Track", test::CurvedPath(), {1, 0, 2}, {0, 20, 0});
    const VertexPath& track = path->Path();
    // A fixed seed, so a failing start shows up again on the next run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> along(0.0f, track.Length());
    std::uniform_real_distribution<float> aside(-3.0f, 3.0f);
    for (int n = 0; n < 50; ++n) {
        Vec3 start = track.GetPointAtDistance(along(random)) +
                     Vec3(aside(random), aside(random) * 0.5f, aside(random));
        SCOPED_TRACE(testing::Message() << start.x << " " << start.y << " " << start.z);
        PathObject* coin = AddCoin(world, start);
        coin->Attach();
        ASSERT_TRUE(coin->Attached());
        EXPECT_EQ(coin->Path(), path);
        EXPECT_LT(glm::length(coin->GetTransform().Position() - start), 1e-4f);
        // Attach may leave the coin in place without proving its stored values; rebuilding from
        // them would make it jump if one were wrong.
        coin->UpdatePosition();
        EXPECT_LT(glm::length(coin->GetTransform().Position() - start), 1e-4f);
        // Turned like the path, standing up on it.
        Quat pathRotation =
            track.GetRotationAtDistance(coin->Distance()) * Rotation::FromEuler({0, 0, 90});
        EXPECT_LT(Rotation::Angle(coin->GetTransform().Rotation(), pathRotation), 1e-2f);
    }
}

TEST(PathObject, AttachCenterPutsTheObjectOnTheCentreLineAndItFollowsShapeChanges) {
    World world;
    PathCreator* path = test::AddPath(world, "Track", test::CurvedPath());
    // 1.5 aside and 2 up from the line; AttachCenter drops both and keeps the distance alone.
    PathObject* coin = AddCoin(world, path->Path().GetPointAtDistance(12.0f) + Vec3(1.5f, 2, 0));
    coin->AttachCenter();
    EXPECT_FLOAT_EQ(coin->Offset(), 0.0f);
    EXPECT_FLOAT_EQ(coin->Height(), 0.0f);
    Vec3 onLine = path->Path().GetPointAtDistance(coin->Distance());
    EXPECT_LT(glm::length(coin->GetTransform().Position() - onLine), 1e-4f);
    EXPECT_GT(glm::dot(coin->GetTransform().Up(), Axis::Up), 0.9f);

    path->GetTransform().SetPosition({0, 5, 0});
    path->Path();  // the move is noticed at the next look at the path
    EXPECT_LT(glm::length(coin->GetTransform().Position() - (onLine + Vec3(0, 5, 0))), 1e-4f);
}

TEST(PathObject, UnpinnedObjectsReportAndStayPut) {
    World world;
    LogCapture log;
    PathObject* coin = AddCoin(world, {1, 2, 3});
    coin->UpdatePosition();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Log::Level::Error);
    EXPECT_EQ(log.Lines()[0].Text,
              "Coin position can't be updated because the object is not attached to a path. Call "
              "the Attach method for this object");
    coin->Attach();  // a scene without paths
    EXPECT_FALSE(coin->Attached());
    EXPECT_EQ(coin->GetTransform().Position(), Vec3(1, 2, 3));
    try {
        coin->Setup(nullptr, 1.0f, 0.0f, 0.0f);
        ADD_FAILURE() << "a missing path was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "pathCreator");
    }
    // The refused Setup must leave nothing behind: the distance is still 0, not the 1 passed in.
    EXPECT_FALSE(coin->Attached());
    EXPECT_FLOAT_EQ(coin->Distance(), 0.0f);
}

TEST(PathObject, SetupPinsToTheGivenValuesAndTheNearestPathIsFoundInSceneOrder) {
    World world;
    PathCreator* left = test::AddPath(world, "Left", test::Straight({-5, 0, 0}, 20));
    PathCreator* twin = test::AddPath(world, "Twin", test::Straight({-5, 0, 0}, 20));
    PathCreator* right = test::AddPath(world, "Right", test::Straight({5, 0, 0}, 20));
    // At x = 4 Right is 1 away and Left 9; at x = -1 Left is 4 away and Right 6.
    EXPECT_EQ(Extentions::FindNearestPath(world, {4, 0, 3}), right);
    EXPECT_EQ(Extentions::FindNearestPath(world, {-1, 0, 3}), left);  // Twin ties, comes later
    (void)twin;

    PathObject* coin = AddCoin(world, {0, 0, 0});
    // 4 along the path, 1 to the left and 0.5 up from x = 5 gives (4, 0.5, 4).
    coin->Setup(right, 4.0f, -1.0f, 0.5f);
    EXPECT_LT(glm::length(coin->GetTransform().Position() - Vec3(4, 0.5f, 4)), 1e-4f);
    // No call on the coin is needed: it keeps its offset of -1 and moves to 6 - 1 = 5 at once.
    right->SetBezier(test::Straight({6, 0, 0}, 20));
    EXPECT_LT(glm::length(coin->GetTransform().Position() - Vec3(5, 0.5f, 4)), 1e-4f);
    coin->Setup(left, 1.0f, 0.0f, 0.0f);
    right->SetBezier(test::Straight({9, 0, 0}, 20));  // no longer followed
    EXPECT_LT(glm::length(coin->GetTransform().Position() - Vec3(-5, 0, 1)), 1e-4f);
}

}  // namespace
}  // namespace mr
