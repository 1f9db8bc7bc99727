#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

struct BodyEntry;

// How AddForce changes a body's motion.
enum class ForceMode {
    Force,           // a force in newtons, over this physics step (mass matters)
    Impulse,         // an instant change of momentum (mass matters)
    Acceleration,    // an acceleration over this physics step, whatever the mass
    VelocityChange,  // an instant change of velocity, whatever the mass
};

// Axes a body may not move or turn along (bit flags, combinable).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// A body: the volumes on its object and below (down to the next body) move as one. A dynamic
// body is moved by the simulation (gravity, forces, contacts) and its pose is written back to
// its transform after every physics step; a kinematic body is moved by code through its
// transform and pushes dynamic bodies without being pushed. A body without a solid volume
// still falls but touches nothing. Velocities and forces act only while the body takes part
// in physics (enabled, on an active object).
class Rigidbody : public Component {
    MR_COMPONENT(Rigidbody)

public:
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    float Mass() const { return _mass; }
    // Throws std::invalid_argument unless the mass is above 0.
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Linear drag: the velocity decays by a factor e^(-drag × seconds) on top of contacts.
    float Drag() const { return _drag; }
    // Throws std::invalid_argument for a negative drag.
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World velocity (units per second); a kinematic body reports how code moved it in the
    // last step. Setting it on a kinematic body does nothing. The setters and AddForce throw
    // std::invalid_argument for a NaN or infinite value.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    // World angular velocity, radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    // Pushes a dynamic body (kinematic bodies ignore it); see ForceMode. Wakes the body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // A sleeping body is not simulated until something touches it, a force acts on it or
    // code wakes it; bodies fall asleep by themselves after resting a while.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    // Applies the settings to the physics-side body after a change.
    void SettingsChanged();

    bool _isKinematic = false;
    float _mass = 1.0f;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Owned by the PhysicsWorld, set while the body takes part.
    BodyEntry* _entry = nullptr;
};

}  // namespace mr
