/*
 * Checks that a camera target keeps its lead over the runner along the road, hands itself to the
 * cameras below it, and lets them go when the player dies. CameraTargetRig assembles the scene
 * while the target is inactive, activates it, puts it on the road and runs one frame, so each test
 * begins with the target in place. The tests then drive the player through starting, finishing and
 * dying, and compare distances along the road or camera positions.
 */
#include <gtest/gtest.h>

#include "finisher/CameraTarget.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "player/PlayerRig.h"

namespace mr {
namespace {

using test::Frame60;

// The player's rig with a camera target `Offset` units ahead of the runner on the same road:
// a live run camera and an inactive side camera under it, and the window's camera driven by
// the brain. The runner stands 4 units along the road.
struct CameraTargetRig : test::PlayerRig {
    static constexpr float Offset = 6.0f;
    static constexpr float RunnerStart = 4.0f;

    CameraTargetRig() {
        world.CreateObject("Main Camera")
            ->AddComponent<Camera>()
            ->GetObject()
            .AddComponent<CameraBrain>();
        // The runner is placed first because the target's start is measured from it: 4 + 6 = 10
        // units along the road.
        runner->GetTransform().SetPosition(Vec3(0.0f, 0.0f, RunnerStart));
        movement->Init(*road);

        object = world.CreateObject("CameraTarget");
        // Kept inactive until the player, the offset and both cameras are set, so the target finds
        // them all when it is activated.
        object->SetActive(false);
        targetMovement = object->AddComponent<MovementSystem>();
        target = object->AddComponent<CameraTarget>();
        target->SetPlayer(player);
        test::SetFields(*target, {{"_offset", Offset}});
        runCamera = world.CreateObject("RunCamera", object)->AddComponent<VirtualCamera>();
        runCamera->SetPriority(30);
        runCamera->SetFollowOffset(Vec3(0.0f, 6.0f, -12.0f));
        SceneObject* side = world.CreateObject("SideCamera", object);
        side->SetActive(false);
        sideCamera = side->AddComponent<VirtualCamera>();
        object->SetActive(true);
        targetMovement->Init(*road);
        Frame();
    }

    // Measured along the road, not through space; positive while the target is ahead.
    float Gap() const {
        return targetMovement->DistanceTravelled() - movement->DistanceTravelled();
    }

    SceneObject* object = nullptr;
    MovementSystem* targetMovement = nullptr;
    CameraTarget* target = nullptr;
    VirtualCamera* runCamera = nullptr;
    VirtualCamera* sideCamera = nullptr;
};

TEST(CameraTarget, StartsAheadOfTheRunnerAndEveryCameraUnderItFollowsAndLooksAtIt) {
    CameraTargetRig rig;
    EXPECT_NEAR(
        glm::length(rig.object->GetTransform().Position() -
                    Vec3(0.0f, 0.0f, CameraTargetRig::RunnerStart + CameraTargetRig::Offset)),
        0.0f, 1e-4f);
    EXPECT_NEAR(rig.Gap(), CameraTargetRig::Offset, 1e-3f);
    ASSERT_EQ(rig.target->Cameras().size(), 2u);  // the inactive one too
    for (VirtualCamera* camera : {rig.runCamera, rig.sideCamera}) {
        EXPECT_EQ(camera->Follow(), rig.object);
        EXPECT_EQ(camera->LookAt(), rig.object);
    }
    // The target stands at z = 10, and the follow offset (0, 6, -12) puts the camera at z = 10 -
    // 12 = -2.
    EXPECT_NEAR(glm::length(rig.runCamera->GetTransform().Position() - Vec3(0.0f, 6.0f, -2.0f)),
                0.0f, 1e-3f);
}

TEST(CameraTarget, KeepsTheRunnersPaceOnlyWhileTheRunnerMoves) {
    CameraTargetRig rig;
    rig.Frame(30);  // before the start: both stand
    EXPECT_NEAR(rig.Gap(), CameraTargetRig::Offset, 1e-3f);
    // Compared exactly: 30 frames of standing may not add even a small drift.
    EXPECT_EQ(rig.targetMovement->DistanceTravelled(),
              CameraTargetRig::RunnerStart + CameraTargetRig::Offset);

    rig.player->StartMove();
    rig.move->SetSpeed(12.0f);  // a smooth speed change, copied frame by frame
    rig.Frame(90);
    // Proves the runner really covered more than 10 units; otherwise the gap would also hold with
    // both standing still.
    ASSERT_GT(rig.movement->DistanceTravelled(), CameraTargetRig::RunnerStart + 10.0f);
    EXPECT_NEAR(rig.targetMovement->CurrentSpeed(), rig.move->CurrentSpeed(), 0.05f);
    // The tolerance is wider than at rest, because the speed is copied while it is still changing.
    EXPECT_NEAR(rig.Gap(), CameraTargetRig::Offset, 0.1f);

    rig.player->PrepareToFinish();
    rig.Frame();
    // Read one frame after the finish begins, so a last step in that frame is allowed, but no
    // movement after it.
    const float stopped = rig.targetMovement->DistanceTravelled();
    rig.Frame(30);
    EXPECT_EQ(rig.targetMovement->DistanceTravelled(), stopped);
}

TEST(CameraTarget, AtThePlayersDeathItsCamerasLetGoAndTheViewStays) {
    CameraTargetRig rig;
    rig.player->StartMove();
    rig.Frame(30);
    rig.player->Die();
    for (VirtualCamera* camera : {rig.runCamera, rig.sideCamera}) {
        EXPECT_EQ(camera->Follow(), nullptr);
        EXPECT_EQ(camera->LookAt(), nullptr);
    }
    EXPECT_EQ(rig.targetMovement->Options().MoveSpeed(), 0.0f);

    // One more frame lets the view settle before it is recorded; from then on it must match
    // exactly.
    rig.Frame();
    const Vec3 view = rig.runCamera->GetTransform().Position();
    const Vec3 at = rig.object->GetTransform().Position();
    // A jump to z = 60 would drag along a target or camera still tied to the runner.
    rig.runner->GetTransform().SetPosition(Vec3(2.0f, 0.0f, 60.0f));
    rig.move->SetCanMove(true);  // even a runner pushed on leaves the view alone
    rig.Frame(30);
    EXPECT_EQ(rig.runCamera->GetTransform().Position(), view);
    EXPECT_EQ(rig.object->GetTransform().Position(), at);
}

// The target is disabled after it has set up its cameras, so this also shows that disabling alone
// does not make them let go.
TEST(CameraTarget, DisabledItIgnoresTheDeath) {
    CameraTargetRig rig;
    rig.target->SetEnabled(false);
    rig.player->Die();
    EXPECT_EQ(rig.runCamera->Follow(), rig.object);
}

}  // namespace
}  // namespace mr
