#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace mr {

// Bullet's discrete dynamics world with the work its step does for nothing left out; every
// result is the one Bullet's own code gives. Owned by the PhysicsWorld.
class DiscreteWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // The box of an object that code moved: Bullet's `updateSingleAabb`; for a kinematic body
    // it is also recorded, so the step's own update of it is the cheap unchanged-box one.
    void UpdateBox(btCollisionObject& object);

    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;

protected:
    // Bullet predicts every moving body's next pose here only to decide whether to add a
    // swept contact, which needs a continuous-collision motion threshold. With no body setting
    // one, all that is left of the step is resetting each body's hit fraction.
    void createPredictiveContacts(btScalar timeStep) override;
    // Kinematic bodies never sleep, so Bullet recomputes their boxes and velocities every step,
    // moved or not. A kinematic body whose pose and shape are what they were when its box and
    // velocities were last computed gets the same results again without the arithmetic (its
    // broadphase entry is moved to the current stage exactly as Bullet's update does).
    void updateAabbs() override;
    void saveKinematicState(btScalar timeStep) override;

private:
    // What a kinematic body's last box and velocities were computed from, and came to.
    struct Kinematic {
        const btCollisionObject* Object = nullptr;
        bool HasBox = false;
        btTransform BoxPose = btTransform::getIdentity();
        const btCollisionShape* Shape = nullptr;
        btScalar Margin = 0;
        int ShapeRevision = 0;
        btVector3 BoxMin{0, 0, 0}, BoxMax{0, 0, 0};
        // A compound's parts: moving one (`updateChildTransform`) leaves its revision alone.
        std::vector<const btCollisionShape*> PartShapes;
        std::vector<btTransform> PartPoses;
        bool HasVelocities = false;
        // Both the pose and the previous pose of that computation.
        btTransform VelocityPose = btTransform::getIdentity();
        btScalar Step = 0;
        btVector3 Linear{0, 0, 0}, Angular{0, 0, 0};
    };
    Kinematic& RecordOf(btCollisionObject& object);
    void Forget(btCollisionObject& object);
    // Whether a compound's parts (shapes and poses) are the recorded ones; no parts for others.
    static bool SameParts(const Kinematic& record, const btCollisionShape& shape);
    // Whether the object's box computed now would be the recorded one.
    bool SameBox(const Kinematic& record, const btCollisionObject& object) const;
    void UpdateKinematicBox(btCollisionObject& object);
    // Bullet's update of a kinematic body's box, recorded.
    void ComputeKinematicBox(btCollisionObject& object, Kinematic& record);

    std::vector<Kinematic> _kinematic;  // by the objects' third user index
};

}  // namespace mr
