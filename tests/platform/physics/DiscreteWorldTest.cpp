#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/DiscreteWorld.h"

namespace mr {
namespace {

// One Bullet world of either kind with its parts, stepped like the game steps it.
template <class WorldType>
struct Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    WorldType world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ballShape{0.1f};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit Simulation(bool sweptBall) {
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        world.addCollisionObject(&ground);
        // Boxes tumbling onto the ground and onto each other, and a fast small ball that
        // sweeps (when asked) so as not to pass through the ground.
        for (int i = 0; i < 4; ++i) {
            AddBody(&boxShape, btVector3(0.3f * i, 1.0f + 1.1f * i, 0.2f * i), btVector3(0, 0, 0),
                    btVector3(0.5f * i, 1.0f, -0.7f));
        }
        btRigidBody& ball =
            AddBody(&ballShape, btVector3(3, 2, 0), btVector3(0, -200, 0), btVector3(0, 0, 0));
        if (sweptBall) {
            ball.setCcdMotionThreshold(0.05f);
            ball.setCcdSweptSphereRadius(0.05f);
        }
    }

    btRigidBody& AddBody(btCollisionShape* shape, const btVector3& at, const btVector3& velocity,
                         const btVector3& spin) {
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearVelocity(velocity);
        body->setAngularVelocity(spin);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return *bodies.back();
    }

    // Every body's pose and velocities, as bits.
    std::vector<float> State() const {
        std::vector<float> state;
        for (const auto& body : bodies) {
            const btTransform& pose = body->getWorldTransform();
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    state.push_back(pose.getBasis()[r][c]);
                }
                state.push_back(pose.getOrigin()[r]);
                state.push_back(body->getLinearVelocity()[r]);
                state.push_back(body->getAngularVelocity()[r]);
            }
            state.push_back(body->getHitFraction());
        }
        return state;
    }
};

TEST(PhysicsDiscreteWorld, StepsEveryBodyExactlyAsBulletDoes) {
    for (bool sweptBall : {false, true}) {
        SCOPED_TRACE(sweptBall ? "a swept ball" : "no swept body");
        Simulation<btDiscreteDynamicsWorld> bullet(sweptBall);
        Simulation<DiscreteWorld> ours(sweptBall);
        for (int step = 0; step < 240; ++step) {
            bullet.world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
            ours.world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
            const std::vector<float> expected = bullet.State();
            const std::vector<float> actual = ours.State();
            ASSERT_EQ(0,
                      std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(float)))
                << "step " << step;
        }
        // The ball hit the ground at speed: with a sweep it stays above it.
        const float ballY = ours.bodies.back()->getWorldTransform().getOrigin().y();
        if (sweptBall) {
            EXPECT_GT(ballY, -0.5f);
        }
    }
}

}  // namespace
}  // namespace mr
