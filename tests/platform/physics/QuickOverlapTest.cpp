/*
 * Compares QuickOverlap with Bullet's own contact test over many poses. BulletDistance supplies
 * the reference answer, a signed distance that is negative when shapes overlap, and the tests turn
 * it into the expected yes or no. QuickOverlap may also give no answer, which leaves the pair to
 * Bullet. The first test demands an answer for a sphere against three shapes, while the second
 * allows none close to touching. Both also swap the arguments and count outcomes, so that a run
 * with too few hits or misses fails.
 */
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <random>

#include "platform/physics/QuickOverlap.h"

namespace mr {
namespace {

// Bullet's general query: the smallest distance between the shapes, if below 1.
std::optional<float> BulletDistance(btCollisionWorld& world, btCollisionObject& a,
                                    btCollisionObject& b) {
    struct Closest : btCollisionWorld::ContactResultCallback {
        std::optional<float> Distance;
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet may report several contact points for one pair, and the smallest distance,
            // which is the deepest one, is kept. With no point at all the result stays empty,
            // meaning the shapes are at least the threshold apart.
            Distance = Distance ? std::min(*Distance, p.getDistance()) : p.getDistance();
            return 0;
        }
    } closest;
    closest.m_closestDistanceThreshold = 1.0f;
    world.contactPairTest(&a, &b, closest);
    return closest.Distance;
}

TEST(PhysicsQuickOverlap, AgreesWithBulletsGeneralTest) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    btSphereShape sphere(0.5f);
    btBoxShape box(btVector3(0.4f, 1.0f, 0.2f));
    box.setMargin(0.0f);  // Bullet rounds a box's edges by its margin; the quick test does not
    btCapsuleShapeZ capsule(0.3f, 1.2f);
    btSphereShape other(0.25f);
    btCollisionShape* targets[] = {&box, &capsule, &other};

    int compared = 0, overlapping = 0;
    for (btCollisionShape* target : targets) {
        btCollisionObject a, b;
        a.setCollisionShape(&sphere);
        b.setCollisionShape(target);
        b.setWorldTransform(btTransform(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f),
                                        btVector3(0.2f, -0.1f, 0.3f)));
        for (int i = 0; i < 9 * 9 * 9; ++i) {
            // The index is read as three base-9 digits, giving a grid from -2 to 2 in steps of
            // 0.5. For example, i = 100 has digits 1, 2 and 1, so the sphere sits at (-1.5, -1,
            // -1.5).
            btVector3 at(-2.0f + 0.5f * (i % 9), -2.0f + 0.5f * (i / 9 % 9),
                         -2.0f + 0.5f * (i / 81));
            a.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            std::optional<float> distance = BulletDistance(world, a, b);
            if (distance && std::abs(*distance) < 1e-3f) {
                continue;  // touching: either answer is right
            }
            const bool expected = distance && *distance < 0.0f;
            // QuickOverlap returns an optional, and an empty one equals neither true nor false, so
            // this also fails if the quick test gives no answer.
            ASSERT_EQ(QuickOverlap(a, b), expected) << "shape " << target->getName() << " at "
                                                    << at.x() << " " << at.y() << " " << at.z();
            ASSERT_EQ(QuickOverlap(b, a), expected);
            ++compared;
            overlapping += expected;
        }
    }
    // These floors keep the agreement above from being trivial, as it would be if nearly all poses
    // gave the same answer.
    EXPECT_GT(overlapping, 50);
    EXPECT_GT(compared - overlapping, 50);
    btCylinderShape cylinder(btVector3(0.3f, 0.5f, 0.3f));
    btCollisionObject boxA, cylinderB;
    boxA.setCollisionShape(&box);
    cylinderB.setCollisionShape(&cylinder);
    EXPECT_FALSE(QuickOverlap(boxA, cylinderB).has_value());  // left to Bullet
}

// Capsules and boxes as the volumes build them (boxes keep Bullet's rounded edges, thin ones a
// thinner margin), in random poses around each other and in a sweep through touching: wherever
// the quick test answers, it answers as Bullet's contact test does, and it answers for all but
// the pairs within rounding of touching.
TEST(PhysicsQuickOverlap, CapsulesAndBoxesAnswerAsBulletDoes) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    btBoxShape cube(btVector3(0.5f, 0.5f, 0.5f));
    btBoxShape slab(btVector3(2.0f, 0.05f, 1.5f));
    slab.setMargin(0.025f);
    btBoxShape flat(btVector3(0.6f, 0.0f, 0.6f));  // no thickness: no margin
    flat.setMargin(0.0f);
    btCapsuleShape upright(0.4f, 1.2f);
    btCapsuleShapeX across(0.25f, 2.0f);
    btCapsuleShapeZ ball(0.3f, 0.0f);  // no length between the caps
    struct Case {
        btCollisionShape* A;
        btCollisionShape* B;
    };
    const Case cases[] = {{&upright, &cube},   {&across, &slab},  {&ball, &flat},
                          {&upright, &across}, {&ball, &upright}, {&cube, &slab},
                          {&cube, &cube},      {&slab, &flat},    {&across, &cube}};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto randomRotation = [&]() {
        // The added 1.5 keeps z at 0.5 or more, so the axis can't be zero and normalizing it is
        // well defined. The angle reaches a little over half a turn either way.
        const btVector3 axis(unit(random), unit(random), unit(random) + 1.5f);
        return btQuaternion(axis.normalized(), 3.2f * unit(random));
    };
    for (const Case& c : cases) {
        btCollisionObject a, b;
        a.setCollisionShape(c.A);
        b.setCollisionShape(c.B);
        int answered = 0, overlapping = 0, separate = 0, total = 0;
        // Takes one pose pair, works out Bullet's answer and holds the quick one against it in
        // both argument orders. A failed ASSERT leaves only this lambda, not the whole test.
        auto check = [&](const btTransform& poseA, const btTransform& poseB) {
            a.setWorldTransform(poseA);
            b.setWorldTransform(poseB);
            std::optional<float> distance = BulletDistance(world, a, b);
            // An exact touch counts as overlapping here, and an empty distance counts as separate.
            const bool expected = distance && *distance <= 0.0f;
            const std::optional<bool> quick = QuickOverlap(a, b);
            ++total;
            if (quick) {
                ASSERT_EQ(*quick, expected) << c.A->getName() << " with " << c.B->getName()
                                            << " at distance " << distance.value_or(1.0f);
                ASSERT_EQ(QuickOverlap(b, a), quick);
                ++answered;
                overlapping += expected;
                separate += !expected;
            } else {
                // Only pairs about touching are left to Bullet.
                ASSERT_TRUE(distance && std::abs(*distance) < 0.05f)
                    << c.A->getName() << " with " << c.B->getName() << " at distance "
                    << distance.value_or(1.0f);
            }
        };
        for (int i = 0; i < 3000; ++i) {
            const btVector3 at(2.5f * unit(random), 2.5f * unit(random), 2.5f * unit(random));
            // Both shapes share the offset (3, -1, 40), so their relative pose stays as drawn
            // while the coordinates carry the coarser rounding found away from the origin.
            check(btTransform(randomRotation(), btVector3(0, 0, 0) + btVector3(3, -1, 40)),
                  btTransform(randomRotation(), at + btVector3(3, -1, 40)));
        }
        // Straight at each other, through the moment of touching, in small steps.
        const btTransform fixed(randomRotation(), btVector3(-4, 1, 120));
        const btQuaternion turn = randomRotation();
        // The gap along x shrinks from 4 to 0 by 0.001 a step, so i = 1000 puts the centres 3
        // apart on that axis. Steps this fine land many poses close to touching, where random ones
        // seldom fall.
        for (int i = 0; i <= 4000; ++i) {
            check(fixed,
                  btTransform(turn, fixed.getOrigin() + btVector3(4.0f - 0.001f * i, 0.1f, -0.2f)));
        }
        // A case makes 3000 + 4001 = 7001 checks, and the integer limit is 6650, so at most 350
        // poses may go unanswered.
        EXPECT_GT(answered, total * 95 / 100) << c.A->getName() << " with " << c.B->getName();
        EXPECT_GT(overlapping, 100) << c.A->getName() << " with " << c.B->getName();
        EXPECT_GT(separate, 100) << c.A->getName() << " with " << c.B->getName();
    }
}

}  // namespace
}  // namespace mr
