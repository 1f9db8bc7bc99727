/*
 * Checks that collider volumes follow their object's transform and that a character controller
 * stops, slides and stands where expected. The tests build small scenes on PhysicsScene and
 * compare bounds, contact notices or the feet position with values worked out by hand. Bounds are
 * read straight after a setter, whereas trigger notices are read after a frame has run. Character
 * moves act at once, so their result can be read without a frame in between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsTestKit.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

using test::PhysicsScene;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}

TEST(PhysicsCollider, BoundsFollowCentreRotationAndScale) {
    PhysicsScene s;
    SceneObject* o = s.world.CreateObject("O");
    o->GetTransform().SetPosition(Vec3(10, 0, 0));
    o->GetTransform().SetEulerAngles(Vec3(0, 90, 0));  // local x runs along world -z or +z
    o->GetTransform().SetLocalScale(Vec3(2, 1, 1));

    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(Vec3(1, 2, 3));
    box->SetCenter(Vec3(0, 1, 0));
    // Scale applies along the local axes before the turn: 1 x 2 x 3 becomes 2 x 2 x 3, and the
    // quarter turn about y then swaps x and z to give 3 x 2 x 2.
    EXPECT_TRUE(Near(box->Bounds().Size(), Vec3(3, 2, 2)));
    EXPECT_TRUE(Near(box->Bounds().Center(), Vec3(10, 1, 0)));

    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    EXPECT_TRUE(Near(sphere->Bounds().Size(), Vec3(2, 2, 2)));  // the largest scale axis

    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(3.0f);
    capsule->SetDirection(CapsuleDirection::Z);  // local z runs along world x, scale 1
    // The radius takes the larger of the two scales across the capsule, x at 2 and y at 1, so both
    // widths are 2 * 0.25 * 2 = 1.
    EXPECT_TRUE(Near(capsule->Bounds().Size(), Vec3(3, 1, 1)));  // radius scaled by 2

    o->GetTransform().SetPosition(Vec3(0, 0, 0));  // bounds read the transform at once
    EXPECT_TRUE(Near(box->Bounds().Center(), Vec3(0, 1, 0)));
    EXPECT_THROW(box->SetSize(Vec3(-1, 1, 1)), std::invalid_argument);
}

TEST(PhysicsCollider, ScaleChangesResizeTheVolume) {
    PhysicsScene s;
    auto* box = s.Add<BoxCollider>("Box", Vec3(0, 0, 0));
    box->SetIsTrigger(true);
    auto* log = box->GetObject().AddComponent<test::ContactLog>();
    // The ball spans z from 1.25 to 1.75, which the box must reach only once it is scaled by 3.
    s.Add<SphereCollider>("Ball", Vec3(0, 0, 1.5f))->SetRadius(0.25f);
    s.Frames(1);
    EXPECT_TRUE(log->Entries.empty());
    box->GetTransform().SetLocalScale(Vec3(3, 3, 3));
    s.Frames(1);
    EXPECT_EQ(log->Entries, std::vector<std::string>{"Enter Ball"});
}

// A character of radius 0.5 and height 2 (centre 1 above its feet) next to a wall whose
// face is at x = 2, standing on a floor at y = 0.
struct CharacterScene : PhysicsScene {
    CharacterController* character = nullptr;
    CharacterScene() {
        Add<BoxCollider>("Floor", Vec3(0, -0.5f, 0))->SetSize(Vec3(50, 1, 50));
        Add<BoxCollider>("Wall", Vec3(2.5f, 1, 0))->SetSize(Vec3(1, 10, 50));
        character = Add<CharacterController>("Walker", Vec3(0, 0.1f, 0));
        Frames(1);
    }
    Vec3 Feet() const { return character->GetTransform().Position(); }
};

TEST(PhysicsCharacter, MoveStopsAtSolidsAndSlidesAlongThem) {
    struct Case {
        const char* name;
        Vec3 delta;
        // The character stops about 0.02 short of a solid: 2 - 0.5 - 0.02 = 1.48 at the wall, 0.02
        // on the floor.
        Vec3 expected;  // feet afterwards
        int hits;
    } cases[] = {
        {"free move", Vec3(0, 0, 1), Vec3(0, 0.1f, 1), CharacterController::None},
        {"into the wall", Vec3(3, 0, 0), Vec3(1.48f, 0.1f, 0), CharacterController::Sides},
        {"along the wall", Vec3(3, 0, 2), Vec3(1.48f, 0.1f, 2), CharacterController::Sides},
        {"onto the floor", Vec3(0, -1, 0), Vec3(0, 0.02f, 0), CharacterController::Below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that every move starts from the same place, 0.1 above the
        // floor.
        CharacterScene s;
        int hits = s.character->Move(c.delta);
        EXPECT_EQ(hits, c.hits);
        EXPECT_TRUE(Near(s.Feet(), c.expected, 0.02f))
            << s.Feet().x << " " << s.Feet().y << " " << s.Feet().z;
        EXPECT_EQ(s.character->IsGrounded(), (c.hits & CharacterController::Below) != 0);
    }
}

TEST(PhysicsCharacter, WalksOnTheFloorWithGravityInItsMoves) {
    CharacterScene s;
    for (int i = 0; i < 60; ++i) {
        // The downward part is blocked by the floor but keeps the character grounded, while the
        // forward part adds up to 60 * 0.05 = 3 along z.
        s.character->Move(Vec3(0, -0.2f, 0.05f));
        s.Frames(1);
    }
    EXPECT_TRUE(s.character->IsGrounded());
    EXPECT_TRUE(Near(s.Feet(), Vec3(0, 0.02f, 3), 0.02f));
}

}  // namespace
}  // namespace mr
