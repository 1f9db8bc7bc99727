#include <gtest/gtest.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/physics/DiscreteWorld.h"

namespace mr {
namespace {

// One Bullet world of either kind with its parts, stepped like the game steps it: boxes
// tumbling onto a kinematic platform that stays put, a kinematic paddle that code moves now
// and then (whose part moves within it once, and that is taken out and put back once), and a
// fast small ball.
template <class WorldType>
struct Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    WorldType world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape platformShape{btVector3(20, 0.5f, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ballShape{0.1f};
    btCompoundShape paddleShape;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btRigidBody* paddle = nullptr;

    explicit Simulation(bool sweptBall) {
        world.setGravity(btVector3(0, -9.81f, 0));
        btTransform offset = btTransform::getIdentity();
        offset.setOrigin(btVector3(0, 0.5f, 0));
        paddleShape.addChildShape(offset, &boxShape);
        Kinematic(AddBody(&platformShape, 0, btVector3(0, -0.5f, 0), btVector3(0, 0, 0),
                          btVector3(0, 0, 0)));
        paddle = &Kinematic(
            AddBody(&paddleShape, 0, btVector3(2, 0, 0), btVector3(0, 0, 0), btVector3(0, 0, 0)));
        for (int i = 0; i < 4; ++i) {
            AddBody(&boxShape, 1, btVector3(0.3f * i, 1.0f + 1.1f * i, 0.2f * i),
                    btVector3(0, 0, 0), btVector3(0.5f * i, 1.0f, -0.7f));
        }
        btRigidBody& ball =
            AddBody(&ballShape, 1, btVector3(3, 2, 0), btVector3(0, -200, 0), btVector3(0, 0, 0));
        if (sweptBall) {
            ball.setCcdMotionThreshold(0.05f);
            ball.setCcdSweptSphereRadius(0.05f);
        }
    }

    btRigidBody& AddBody(btCollisionShape* shape, float mass, const btVector3& at,
                         const btVector3& velocity, const btVector3& spin) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearVelocity(velocity);
        body->setAngularVelocity(spin);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return *bodies.back();
    }

    static btRigidBody& Kinematic(btRigidBody& body) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
        return body;
    }

    void Step(int step) {
        if (step % 7 == 3 && step < 120) {
            // Code moves the paddle: a sweep under the boxes, turning a little.
            btTransform pose = paddle->getWorldTransform();
            pose.setOrigin(pose.getOrigin() + btVector3(-0.15f, 0, 0.02f));
            pose.setRotation(btQuaternion(btVector3(0, 1, 0), 0.01f * step));
            paddle->setWorldTransform(pose);
            // Its box at once, as the game's sync does.
            if constexpr (std::is_same_v<WorldType, DiscreteWorld>) {
                world.UpdateBox(*paddle);
            } else {
                world.updateSingleAabb(paddle);
            }
        }
        if (step == 130) {
            // Its part moves within it while the paddle itself stays put.
            btTransform part = btTransform::getIdentity();
            part.setOrigin(btVector3(0, 1.5f, 0));
            paddleShape.updateChildTransform(0, part, true);
        }
        if (step == 150) {
            world.removeRigidBody(paddle);
            world.addRigidBody(paddle);
        }
        world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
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
                state.push_back(body->getInterpolationLinearVelocity()[r]);
            }
            state.push_back(body->getHitFraction());
        }
        return state;
    }

    // The broadphase as its later steps see it: the pairs in their order, each stage's entries
    // in their order with their boxes, and the update count.
    std::vector<float> Broadphase() {
        std::vector<float> state;
        const btBroadphasePairArray& pairs =
            broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            state.push_back(static_cast<float>(pairs[i].m_pProxy0->getUid()));
            state.push_back(static_cast<float>(pairs[i].m_pProxy1->getUid()));
        }
        for (int stage = 0; stage <= btDbvtBroadphase::STAGECOUNT; ++stage) {
            state.push_back(-1.0f);
            for (const btDbvtProxy* p = broadphase.m_stageRoots[stage]; p != nullptr;
                 p = p->links[1]) {
                state.push_back(static_cast<float>(p->getUid()));
                for (int k = 0; k < 3; ++k) {
                    state.push_back(p->m_aabbMin[k]);
                    state.push_back(p->m_aabbMax[k]);
                    state.push_back(p->leaf->volume.Mins()[k]);
                    state.push_back(p->leaf->volume.Maxs()[k]);
                }
            }
        }
        state.push_back(static_cast<float>(broadphase.m_updates_call));
        return state;
    }
};

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(PhysicsDiscreteWorld, StepsEveryBodyAndTheBroadphaseExactlyAsBulletDoes) {
    for (bool sweptBall : {false, true}) {
        SCOPED_TRACE(sweptBall ? "a swept ball" : "no swept body");
        Simulation<btDiscreteDynamicsWorld> bullet(sweptBall);
        Simulation<DiscreteWorld> ours(sweptBall);
        for (int step = 0; step < 240; ++step) {
            bullet.Step(step);
            ours.Step(step);
            ASSERT_TRUE(SameBits(bullet.State(), ours.State())) << "bodies, step " << step;
            ASSERT_TRUE(SameBits(bullet.Broadphase(), ours.Broadphase()))
                << "broadphase, step " << step;
        }
        // The paddle was pushed under the boxes, and the ball hit the platform at speed: with
        // a sweep it stays above it.
        EXPECT_LT(ours.paddle->getWorldTransform().getOrigin().x(), 0.0f);
        if (sweptBall) {
            EXPECT_GT(ours.bodies.back()->getWorldTransform().getOrigin().y(), -0.5f);
        }
    }
}

}  // namespace
}  // namespace mr
