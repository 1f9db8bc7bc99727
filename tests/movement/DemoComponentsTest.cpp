/*
 * Runs two demo components inside a real World and checks what frames of 1/60 s do to them. Scenes
 * come either from JSON text loaded through SceneFile or from objects built by hand. A frame has
 * to run before positions or the created road are read, since the checks rely on the work done in
 * it.
 */
#include <gtest/gtest.h>

#include "movement/MovementScenes.h"
#include "movement/demo/CameraFollowing.h"
#include "movement/demo/DynamicInitialization.h"
#include "platform/math/Rotation.h"

namespace mr {
namespace {

using test::Frame60;

TEST(CameraFollowing, SnapsBehindAndAboveItsTargetWhenTheRatesCoverAFrame) {
    // A rate of 60 over 1/60 s gives a factor of 1, so one frame covers the whole way. From (3, 0,
    // 4), 8 back along X and 5 up gives the expected (-5, 5, 4).
    test::SceneFile scene(R"({"objects": [
        {"name": "Target", "position": [3, 0, 4], "rotation": [0, 90, 0]},
        {"name": "Camera", "components": [{"type": "CameraFollowing", "_moveSpeed": 60.0,
         "_rotationSpeed": 60.0, "_target": "Target", "_height": 5.0, "_distance": 8.0,
         "_lookAngle": 20.0}]}]})");
    World world;
    world.LoadSceneFileNow(scene.Path());
    world.Frame(Frame60);
    const Transform& camera = world.FindObject("Camera")->GetTransform();
    // Facing +X: behind is -X.
    EXPECT_LT(glm::length(camera.Position() - Vec3(-5, 5, 4)), 1e-4f);
    EXPECT_LT(Rotation::Angle(camera.Rotation(), Rotation::FromEuler({20, 90, 0})), 1e-2f);
}

TEST(CameraFollowing, EasesByItsRatePerSecond) {
    World world;
    SceneObject* target = world.CreateObject("Target");
    auto* camera = world.CreateObject("Camera")->AddComponent<CameraFollowing>();
    camera->SetTarget(target);
    world.Frame(Frame60);  // defaults: 5 per second, so 1/12 of the way in a frame
    // The camera starts at the origin, so easing 5 / 60 of the way leaves it at aim / 12.
    Vec3 aim = camera->TargetPosition();
    EXPECT_LT(glm::length(aim - Vec3(0, 5, -8)), 1e-5f);
    EXPECT_LT(glm::length(camera->GetTransform().Position() - aim / 12.0f), 1e-5f);
}

TEST(DynamicInitialization, CreatesTheFirstRoadAtStartAndALaterInitStaysOnIt) {
    test::SceneFile scene(R"({"objects": [
        {"name": "Runner", "position": [0, 0, 2], "components": [{"type": "MovementSystem"}]},
        {"name": "Starter", "components": [{"type": "DynamicInitialization",
         "_template": "DemoRoad", "_movement": "Runner"}]}]})");
    World world;
    world.LoadSceneFileNow(scene.Path());
    world.Frame(Frame60);
    auto* runner = world.FindObject("Runner")->GetComponent<MovementSystem>();
    auto* starter = world.FindObject("Starter")->GetComponent<DynamicInitialization>();
    ASSERT_NE(starter->CreatedRoad(), nullptr);
    EXPECT_EQ(runner->FirstRoad(), starter->CreatedRoad());
    EXPECT_EQ(runner->CurrentRoad(), starter->CreatedRoad());
    EXPECT_GT(starter->CreatedRoad()->GetComponent<RoadMeshCreator>()->GetMesh()->Positions.size(),
              0u);
    world.Frame(Frame60);
    float travelled = runner->DistanceTravelled();
    EXPECT_GT(travelled, 2.0f);
    // Init without an argument takes the distance again from where the runner stands, so the
    // progress made so far must survive.
    runner->Init();
    EXPECT_EQ(runner->CurrentRoad(), starter->CreatedRoad());
    EXPECT_NEAR(runner->DistanceTravelled(), travelled, 1e-4f);
}

}  // namespace
}  // namespace mr
