/*
 * Checks how local poses combine into world poses, how world setters work back to local values,
 * and what reparenting preserves. The fixture turns, scales and moves a parent with one child, so
 * that a mix-up of order, axis or scale gives a visibly different number. The last test warms the
 * kept poses by reading them, applies one change, and compares the next read with a product of
 * local matrices computed from scratch. Comparisons use tolerances because the results come from
 * float arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"

namespace mr {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Compares by the angle between the two rotations rather than by component, since a quaternion and
// its negation stand for the same rotation.
void ExpectSameRotation(const Quat& a, const Quat& b) {
    EXPECT_LT(Rotation::Angle(a, b), 1e-3f);
}

// Parent at (10, 0, 0), turned 90 degrees to the right, scaled by 2; child one unit ahead.
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
        // The scale applies to the child's offset too: (0, 0, 1) becomes two world units, which
        // puts the child at 10 + 2 = 12 on X.
        parent->GetTransform().SetLocalScale(Vec3(2));
        child->GetTransform().SetLocalPosition({0, 0, 1});
    }
    World world;
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent);
};

TEST_F(TransformTest, WorldPoseComposesDownTheHierarchy) {
    Transform& t = child->GetTransform();
    // One local unit forward = two world units along the parent's forward (+X).
    ExpectNear(t.Position(), {12, 0, 0});
    ExpectNear(t.Forward(), Axis::Right);
    ExpectNear(t.Right(), -Axis::Forward);
    ExpectNear(t.Up(), Axis::Up);
    ExpectNear(t.LossyScale(), Vec3(2));
    ExpectNear(t.EulerAngles(), {0, 90, 0});
    ExpectNear(Vec3(t.LocalToWorld() * Vec4(0, 0, 0, 1)), {12, 0, 0});
}

TEST_F(TransformTest, WorldSettersAndInverseConversionsUndoTheForwardOnes) {
    Transform& t = child->GetTransform();
    t.SetPosition({10, 4, -6});
    ExpectNear(t.Position(), {10, 4, -6});
    // The offset from the parent is (0, 4, -6). The parent's right is -Z and its forward +X, so
    // turned back this is (6, 4, 0), and halving gives (3, 2, 0).
    ExpectNear(t.LocalPosition(), {3, 2, 0});  // parent space: halved, turned back
    Quat world = Rotation::FromEuler({20, 30, 40});
    t.SetRotation(world);
    ExpectSameRotation(t.Rotation(), world);
    t.SetEulerAngles({0, 180, 0});
    // The parent already contributes 90 degrees, so 180 in the world leaves 90 for the child.
    ExpectSameRotation(t.LocalRotation(), Rotation::FromEuler({0, 90, 0}));
    for (Vec3 p : {Vec3(0), Vec3(1, 2, 3), Vec3(-5, 0.5f, 8)}) {
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
        ExpectNear(t.InverseTransformDirection(t.TransformDirection(p)), p);
    }
    // The point lies 2 world units along the parent's forward; divided by the scale of 2 that is
    // one local unit.
    ExpectNear(parent->GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldNot) {
    Transform& t = child->GetTransform();
    Vec3 position = t.Position();
    Quat rotation = t.Rotation();
    child->SetParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    ExpectNear(t.Position(), position);
    ExpectSameRotation(t.Rotation(), rotation);
    // Without a parent, the world scale of 2 has to move into the child's own local scale.
    ExpectNear(t.LocalScale(), Vec3(2));
    child->SetParent(parent);
    ExpectNear(t.LocalPosition(), {0, 0, 1});
    ExpectNear(t.LocalScale(), Vec3(1));
    SceneObject* other = world.CreateObject("Other");
    child->SetParent(other, false);
    // Passing false keeps the local values instead. Other stands at the origin, so local (0, 0, 1)
    // is also the world position.
    ExpectNear(t.Position(), {0, 0, 1});
    EXPECT_EQ(world.FindObject("Other/Child"), child);
    EXPECT_THROW(parent->SetParent(parent), std::invalid_argument);
    // Builds the chain Parent, Other, Child, so that the next call would close a loop through a
    // grandchild and not just a direct child.
    other->SetParent(parent);
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);  // below itself
}

// A world pose read once is kept; every later change above or at the transform must show in
// the next read, and changes elsewhere must not disturb it.
TEST_F(TransformTest, KeptWorldPosesFollowEveryChangeAboveThem) {
    SceneObject* grandparent = world.CreateObject("Grandparent");
    // The local pose is kept; the new grandparent is still at the origin, so the starting pose
    // does not change.
    parent->SetParent(grandparent, false);
    SceneObject* elsewhere = world.CreateObject("Elsewhere");
    SceneObject* sibling = world.CreateObject("Sibling", parent);
    // The pose composed from the local matrices, without anything kept.
    auto composed = [&]() {
        Mat4 m(1.0f);
        for (const Transform* t = &child->GetTransform(); t != nullptr; t = t->Parent()) {
            // Walking upward, each ancestor is multiplied on the left, so the result is root * ...
            // * parent * child.
            m = t->LocalMatrix() * m;
        }
        return m;
    };
    struct Change {
        const char* What;
        std::function<void()> Apply;
    };
    // The changes are cumulative and their order matters: those named after a new or old parent
    // rely on the child having been moved under Elsewhere first.
    const Change changes[] = {
        {"grandparent moved",
         [&] {
             grandparent->GetTransform().SetPosition({0, 3, 0});
         }},
        {"grandparent turned",
         [&] {
             grandparent->GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent scaled",
         [&] {
             parent->GetTransform().SetLocalScale({1, 2, 3});
         }},
        {"own local pose",
         [&] {
             child->GetTransform().SetLocalPosition({1, 1, 1});
         }},
        {"sibling and another root moved",
         [&] {
             sibling->GetTransform().SetPosition({9, 9, 9});
             elsewhere->GetTransform().SetPosition({-4, 0, 0});
         }},
        {"moved under another root", [&] { child->SetParent(elsewhere, false); }},
        {"new parent moved",
         [&] {
             elsewhere->GetTransform().SetLocalPosition({0, -2, 7});
         }},
        {"new parent given a parent", [&] { elsewhere->SetParent(grandparent, false); }},
        {"old parent moved",
         [&] {
             // The child has already left this parent, so its pose must stay as it was.
             parent->GetTransform().SetPosition({5, 5, 5});
         }},
    };
    for (const Change& change : changes) {
        Transform& t = child->GetTransform();
        (void)t.Position();  // read, so the pose and its inverse are kept
        (void)t.InverseTransformPoint(Vec3(0));
        change.Apply();
        SCOPED_TRACE(change.What);
        // Computed after the change, so it reflects the current local matrices and current chain
        // of parents.
        const Mat4 expected = composed();
        ExpectNear(t.Position(), Vec3(expected[3]));
        // A transform's own world position maps to its local origin; an outdated inverse would
        // give some other point.
        ExpectNear(t.InverseTransformPoint(Vec3(expected[3])), Vec3(0));
        // A point away from the origin also exposes wrong rotation or scale, which the position
        // alone would not show.
        ExpectNear(Vec3(t.LocalToWorld() * Vec4(1, 2, 3, 1)), Vec3(expected * Vec4(1, 2, 3, 1)));
    }
}

}  // namespace
}  // namespace mr
