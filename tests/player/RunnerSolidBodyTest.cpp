#include <gtest/gtest.h>

#include "finisher/FinisherLevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace mr {
namespace {

// The runner's rig carries a solid body besides its trigger volumes: a free body (debris, a
// released boss, a ragdoll) meets the runner instead of passing through it. The plain level has
// no ground under the road, so a box that missed the runner would fall for ever.
TEST(RunnerSolidBody, AFreeBodyDroppedOnTheRunnerComesToRestOnIt) {
    test::FinisherLevel level;
    // Standing at the finisher's attack point.
    ASSERT_TRUE(level.RunUntil([&] { return level.HintShown(); }));
    SceneObject* box = level.World.CreateObject("Crate");
    box->GetTransform().SetPosition(level.Runner->GetTransform().Position() + Vec3(0, 4, 0));
    box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f));
    for (int frame = 0; frame < 90; ++frame) {
        level.Frame();
    }
    EXPECT_GT(box->GetTransform().Position().y, 1.9f);
    EXPECT_LT(box->GetTransform().Position().y, 3.0f);
}

}  // namespace
}  // namespace mr
