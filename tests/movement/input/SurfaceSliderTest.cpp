/*
 * Drops a ball onto a box and checks that the slider takes a surface normal from ground only and
 * uses it to flatten directions onto the surface. The helper builds the scene and runs it until
 * the ball has landed; the two tests differ in whether the box carries the ground component.
 */
#include <gtest/gtest.h>

#include "movement/input/SurfaceSlider.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTestKit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "track/walls/Ground.h"

namespace mr {
namespace {

// A ball dropped onto a box whose top is at y = 0; only boxes marked as ground count.
SurfaceSlider* DropBallOnto(test::PhysicsScene& s, bool markedAsGround) {
    auto* box = s.Add<BoxCollider>("Floor", Vec3(0, -0.5f, 0));
    box->SetSize(Vec3(100, 1, 100));
    if (markedAsGround) {
        box->GetObject().AddComponent<Ground>();
    }
    auto* ball = s.Add<SphereCollider>("Ball", Vec3(0, 1, 0));
    ball->SetRadius(0.5f);
    ball->GetObject().AddComponent<Rigidbody>();
    auto* slider = ball->GetObject().AddComponent<SurfaceSlider>();
    // The ball's lowest point starts at 0.5, so it needs frames to fall before any contact can
    // report a normal.
    s.Frames(60);
    return slider;
}

TEST(SurfaceSlider, RemembersTheGroundNormalAndProjectsAlongTheSurface) {
    test::PhysicsScene s;
    SurfaceSlider* slider = DropBallOnto(s, true);
    EXPECT_NEAR(1.0f, slider->Normal().y, 1e-3f);
    Vec3 along = slider->Project(Vec3(2.0f, 3.0f, -1.0f));
    EXPECT_NEAR(2.0f, along.x, 1e-3f);
    // With the normal pointing straight up, the part of the direction along it, 3, is removed and
    // x and z stay.
    EXPECT_NEAR(0.0f, along.y, 1e-3f);
    EXPECT_NEAR(-1.0f, along.z, 1e-3f);
}

TEST(SurfaceSlider, OtherSurfacesLeaveDirectionsAsTheyAre) {
    test::PhysicsScene s;
    SurfaceSlider* slider = DropBallOnto(s, false);
    EXPECT_EQ(Vec3(0.0f), slider->Normal());
    EXPECT_EQ(Vec3(2.0f, 3.0f, -1.0f), slider->Project(Vec3(2.0f, 3.0f, -1.0f)));
}

}  // namespace
}  // namespace mr
