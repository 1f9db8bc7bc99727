#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <memory>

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
            btVector3 at(-2.0f + 0.5f * (i % 9), -2.0f + 0.5f * (i / 9 % 9),
                         -2.0f + 0.5f * (i / 81));
            a.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            std::optional<float> distance = BulletDistance(world, a, b);
            if (distance && std::abs(*distance) < 1e-3f) {
                continue;  // touching: either answer is right
            }
            const bool expected = distance && *distance < 0.0f;
            ASSERT_EQ(QuickOverlap(a, b), expected) << "shape " << target->getName() << " at "
                                                    << at.x() << " " << at.y() << " " << at.z();
            ASSERT_EQ(QuickOverlap(b, a), expected);
            ++compared;
            overlapping += expected;
        }
    }
    EXPECT_GT(overlapping, 50);
    EXPECT_GT(compared - overlapping, 50);
    btCollisionObject boxA, boxB;
    boxA.setCollisionShape(&box);
    boxB.setCollisionShape(&capsule);
    EXPECT_FALSE(QuickOverlap(boxA, boxB).has_value());  // left to Bullet
}

}  // namespace
}  // namespace mr
