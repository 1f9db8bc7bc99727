/*
 * Steps small physics scenes frame by frame and checks how bodies answer to forces, gravity and
 * contacts, when they sleep and wake, and that a seed repeats the motion exactly. Each scene is
 * built from colliders with or without a Rigidbody; those without one act as fixed ground. Contact
 * notices are gathered by ContactLog components, which are attached before the frames run so that
 * the first touch is recorded.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

using test::ContactLog;
using test::PhysicsScene;

// A static ground box whose top face is at y = 0.
BoxCollider* AddGround(PhysicsScene& s) {
    auto* ground = s.Add<BoxCollider>("Ground", Vec3(0, -0.5f, 0));
    ground->SetSize(Vec3(100, 1, 100));
    return ground;
}

// The radius of 0.5 means a ball placed at y = 0.5 starts out just touching the ground. The body
// is returned, and the collider shares its object.
Rigidbody* AddBall(PhysicsScene& s, const std::string& name, const Vec3& at, float mass = 1.0f) {
    auto* ball = s.Add<SphereCollider>(name, at);
    ball->SetRadius(0.5f);
    auto* body = ball->GetObject().AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
}

TEST(PhysicsBody, ForceModesChangeVelocityByMassOrNot) {
    // Mass 2, gravity off: each mode's change of velocity over one step of 1/60 s.
    const float dt = PhysicsScene::Step;
    // With mass 2 and a push of 6, Force gives 0.05, Acceleration 0.1, Impulse 3 and
    // VelocityChange 6. Only the first two depend on the step, and only Force and Impulse on the
    // mass.
    struct Case {
        ForceMode mode;
        float expected;  // change of x velocity for an x push of 6
    } cases[] = {
        {ForceMode::Force, 6.0f / 2.0f * dt},
        {ForceMode::Acceleration, 6.0f * dt},
        {ForceMode::Impulse, 6.0f / 2.0f},
        {ForceMode::VelocityChange, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsScene s;
        Rigidbody* body = AddBall(s, "Ball", Vec3(0, 5, 0), 2.0f);
        body->SetUseGravity(false);
        body->AddForce(Vec3(6, 0, 0), c.mode);
        s.Frames(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
        // Forces last one step; the velocity then stays.
        s.Frames(1);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
        EXPECT_GT(body->GetTransform().Position().x, 0.0f);
    }
}

TEST(PhysicsBody, KinematicBodiesIgnoreForcesAndGravity) {
    PhysicsScene s;
    Rigidbody* body = AddBall(s, "Ball", Vec3(0, 5, 0));
    body->SetIsKinematic(true);
    body->AddForce(Vec3(0, 100, 0), ForceMode::Impulse);
    s.Frames(10);
    // Compared exactly: a kinematic body must not drift even by a rounding error.
    EXPECT_EQ(body->GetTransform().Position(), Vec3(0, 5, 0));
}

TEST(PhysicsBody, PushedBallOnGroundComesToRest) {
    PhysicsScene s;
    AddGround(s);
    Rigidbody* ball = AddBall(s, "Ball", Vec3(0, 0.5f, 0));
    ball->SetDrag(0.5f);
    ball->SetAngularDrag(0.5f);
    // Lets the ball settle before the push.
    s.Frames(10);
    ball->AddForce(Vec3(0, 0, 3), ForceMode::Impulse);
    // The impulse shows in the velocity at once, before another frame runs: 3 / mass 1 = 3.
    EXPECT_NEAR(ball->Velocity().z, 3.0f, 0.05f);
    s.Frames(1);
    float speed = glm::length(ball->Velocity());
    EXPECT_GT(speed, 2.0f);
    EXPECT_LT(speed, 3.0f);
    // Ends as soon as the ball sleeps; the limit of 30 seconds keeps a ball that never rests from
    // hanging the test.
    for (int i = 0; i < 60 * 30 && !ball->IsSleeping(); ++i) {
        s.Frames(1);
    }
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_LT(glm::length(ball->Velocity()), 0.1f);
    Vec3 p = ball->GetTransform().Position();
    EXPECT_GT(p.z, 1.0f);           // it went somewhere
    EXPECT_NEAR(p.y, 0.5f, 0.05f);  // on the ground, not through it
    ball->AddForce(Vec3(0, 0, 1), ForceMode::VelocityChange);
    // The push wakes the ball immediately, with no frame in between.
    EXPECT_FALSE(ball->IsSleeping());
}

TEST(PhysicsBody, LandingOnGroundReportsContactNormalsBothWays) {
    PhysicsScene s;
    auto* ground = AddGround(s);
    auto* groundLog = ground->GetObject().AddComponent<ContactLog>();
    Rigidbody* ball = AddBall(s, "Ball", Vec3(0, 2, 0));
    auto* ballLog = ball->GetObject().AddComponent<ContactLog>();
    // Stops at the first frame with a contact, so entry 0 of both logs is the landing.
    for (int i = 0; i < 120 && ballLog->Collisions.empty(); ++i) {
        s.Frames(1);
    }
    ASSERT_EQ(ballLog->Entries, std::vector<std::string>{"CollisionEnter Ground"});
    ASSERT_EQ(groundLog->Entries, std::vector<std::string>{"CollisionEnter Ball"});
    // These refer into the logs, which grow with later notices, so they are read before more
    // frames run.
    const Collision& onBall = ballLog->Collisions[0];
    const Collision& onGround = groundLog->Collisions[0];
    ASSERT_FALSE(onBall.Contacts.empty());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(onBall.Contacts[0].Normal, Vec3(0, 1, 0), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(onGround.Contacts[0].Normal, Vec3(0, -1, 0), 1e-3f)));
    EXPECT_NEAR(onBall.Contacts[0].Point.y, 0.0f, 0.05f);
    // The ground has a collider but no Rigidbody, so the ball is told of no other body.
    EXPECT_EQ(onBall.OtherBody, nullptr);
    EXPECT_EQ(onGround.OtherBody, ball);
    // The ball fell about 1.5 units: ground minus ball velocity points up.
    EXPECT_GT(onBall.RelativeVelocity.y, 4.0f);
    EXPECT_LT(onGround.RelativeVelocity.y, -4.0f);

    s.Frames(30);  // resting: no further notices
    EXPECT_EQ(ballLog->Entries.size(), 1u);
    ball->GetTransform().SetPosition(Vec3(0, 3, 0));  // lifted away by code
    s.Frames(1);
    EXPECT_EQ(ballLog->Entries.back(), "CollisionExit Ground");
    // An exit notice carries no contact points, so a handler must not read the first one
    // unchecked.
    EXPECT_TRUE(ballLog->Collisions.back().Contacts.empty());
}

TEST(PhysicsBody, RemovingTheGroundUnderARestingBallEndsTheCollision) {
    PhysicsScene s;
    auto* ground = AddGround(s);
    Rigidbody* ball = AddBall(s, "Ball", Vec3(0, 0.5f, 0));
    auto* log = ball->GetObject().AddComponent<ContactLog>();
    // Four seconds, enough for the ball to fall asleep; the next line makes sure, because a
    // sleeping ball is the case being tested.
    s.Frames(240);
    ASSERT_TRUE(ball->IsSleeping());
    ASSERT_EQ(log->Entries, std::vector<std::string>{"CollisionEnter Ground"});
    ground->GetObject().SetActive(false);
    // Switching the ground off ends the contact right away, whereas a ball moved by code is
    // checked only after the next frame.
    EXPECT_EQ(log->Entries.back(), "CollisionExit Ground");
    s.Frames(30);
    EXPECT_LT(ball->GetTransform().Position().y, 0.0f);  // nothing holds it up any more
}

TEST(PhysicsBody, MovingTheGroundByCodeWakesWhatRestsOnIt) {
    PhysicsScene s;
    auto* ground = AddGround(s);
    Rigidbody* ball = AddBall(s, "Ball", Vec3(0, 0.5f, 0));
    s.Frames(240);
    ASSERT_TRUE(ball->IsSleeping());
    // The top face drops from 0 to -2, so the ball should come to rest at -1.5. Were it left
    // asleep, it would hang at 0.5.
    ground->GetTransform().SetPosition(Vec3(0, -2.5f, 0));
    s.Frames(60);
    EXPECT_NEAR(ball->GetTransform().Position().y, -1.5f, 0.05f);
}

TEST(PhysicsBody, KinematicBodyPushesDynamicOne) {
    PhysicsScene s;
    auto* pusher = s.Add<BoxCollider>("Pusher", Vec3(-2, 0, 0));
    pusher->GetObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    Rigidbody* ball = AddBall(s, "Ball", Vec3(0, 0, 0));
    ball->SetUseGravity(false);
    for (int i = 1; i <= 60; ++i) {
        // Moves 0.05 a frame, or 3 units a second, and ends with its centre at x = 1. Each
        // position is worked out from i, so no rounding adds up.
        pusher->GetTransform().SetPosition(Vec3(-2 + 0.05f * i, 0, 0));
        s.Frames(1);
    }
    EXPECT_GT(ball->GetTransform().Position().x, 0.8f);
}

TEST(PhysicsBody, ChildVolumesMoveWithTheirBody) {
    PhysicsScene s;
    AddGround(s);
    SceneObject* crate = s.world.CreateObject("Crate");
    crate->GetTransform().SetPosition(Vec3(0, 3, 0));
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    // The position is given in world space although the part is a child of the crate. The crate
    // has no collider of its own and rests only on this one.
    auto* part = s.Add<SphereCollider>("Part", Vec3(0, 2.5f, 0), crate);  // 0.5 below
    s.Frames(120);
    EXPECT_EQ(part->AttachedBody(), body);
    // Resting on the part: the body's origin 0.5 above the part's centre, 0.5 above ground.
    EXPECT_NEAR(crate->GetTransform().Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(part->Bounds().Min.y, 0.0f, 0.05f);
}

TEST(PhysicsBody, ContactsNameThePartOfABodyThatTouches) {
    // A dumbbell: two balls on one body; only the right one lands on a ledge.
    PhysicsScene s;
    auto* ledge = s.Add<BoxCollider>("Ledge", Vec3(2, -0.5f, 0));
    // Covers x from 1 to 3 with its top at 0, so the ball at x = 2 lands on it and the one at x =
    // -2 meets nothing.
    ledge->SetSize(Vec3(2, 1, 2));
    auto* ledgeLog = ledge->GetObject().AddComponent<ContactLog>();
    SceneObject* bell = s.world.CreateObject("Bell");
    bell->GetTransform().SetPosition(Vec3(0, 1, 0));
    // Held up at one end only, the bell would tip over; without rotation it comes down level.
    bell->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    s.Add<SphereCollider>("Left", Vec3(-2, 1, 0), bell);
    s.Add<SphereCollider>("Right", Vec3(2, 1, 0), bell);
    auto* bellLog = bell->AddComponent<ContactLog>();
    for (int i = 0; i < 120 && ledgeLog->Entries.empty(); ++i) {
        s.Frames(1);
    }
    // The ledge is told the name of the child that touched, not of the body's object, Bell.
    EXPECT_EQ(ledgeLog->Entries, std::vector<std::string>{"CollisionEnter Right"});
    EXPECT_EQ(bellLog->Entries, std::vector<std::string>{"CollisionEnter Ledge"});  // via its part
}

// The frame-by-frame positions of balls dropped at random spots on a ground with a bump.
std::vector<Vec3> DropBalls(uint64_t seed) {
    PhysicsScene s(seed);
    AddGround(s);
    s.Add<BoxCollider>("Bump", Vec3(0, 0, 0))->SetSize(Vec3(1, 0.4f, 1));
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 12; ++i) {
        // The spots come from the world's own generator, which is what ties them to the seed.
        Random& r = s.world.GetRandom();
        Vec3 at(r.Range(-1.5f, 1.5f), r.Range(1.0f, 4.0f), r.Range(-1.5f, 1.5f));
        balls.push_back(AddBall(s, "Ball" + std::to_string(i), at));
    }
    std::vector<Vec3> track;
    for (int f = 0; f < 180; ++f) {
        s.Frames(1);
        for (Rigidbody* b : balls) {
            // Twelve entries per frame in the order of creation, so sample 30 is ball 6 in frame
            // 2, both counted from 0.
            track.push_back(b->GetTransform().Position());
        }
    }
    return track;
}

TEST(PhysicsBody, SameSeedGivesTheSameMotionFrameByFrame) {
    std::vector<Vec3> first = DropBalls(7);
    std::vector<Vec3> second = DropBalls(7);
    // Checked first, because the loop indexes both tracks by the length of the first.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "at sample " << i;  // to the bit
    }
    EXPECT_NE(first, DropBalls(8));  // the balls really move with what the seed gives
}

}  // namespace
}  // namespace mr
