/*
 * Holds a body's settings and passes motion requests on to its Bullet body. Enabling registers the
 * component with the PhysicsWorld and disabling removes it; in between, _entry leads to the
 * simulated body. Setters store the value first and then have the world apply it, so settings can
 * change while the body is out of physics. Velocities and forces are not stored here: without an
 * entry, reads give zero and writes are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(Rigidbody);

using bullet::FromBt;
using bullet::ToBt;

namespace {

// A NaN or infinite motion would carry the body to a pose Bullet cannot hold.
void RequireFinite(const Vec3& v, const char* what, const Rigidbody& body) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        throw std::invalid_argument(std::string("Rigidbody ") + what + " must be finite on " +
                                    body.GetObject().Path());
    }
}

}  // namespace

// The visitor is given the members themselves, so values passing through here skip the setters'
// checks.
void Rigidbody::Fields(FieldVisitor& v) {
    v("_mass", _mass);
    v("_drag", _drag);
    v("_angularDrag", _angularDrag);
    v("_useGravity", _useGravity);
    v("_isKinematic", _isKinematic);
    v("_constraints", _constraints);
}

void Rigidbody::OnEnable() {
    // Repeats the check of SetMass, since the mass may have been set through Fields. Written as a
    // negation so that NaN, which fails every comparison, is refused too.
    if (!(_mass > 0.0f)) {
        throw std::invalid_argument("Rigidbody mass must be above 0 on " + GetObject().Path());
    }
    GetWorld().Require<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // Find is used because Require would create a physics world just to remove a body from it.
    if (auto* physics = GetWorld().Find<PhysicsWorld>()) {
        physics->RemoveBody(*this);
    }
}

void Rigidbody::SettingsChanged() {
    if (_entry != nullptr) {
        GetWorld().Require<PhysicsWorld>().BodySettingsChanged(*this);
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again leaves the simulated body alone; the other setters apply their
    // value even when it is unchanged.
    if (_isKinematic != isKinematic) {
        _isKinematic = isKinematic;
        SettingsChanged();
    }
}

void Rigidbody::SetMass(float mass) {
    // Throws before the assignment, so a refused mass leaves the old one in force.
    if (!(mass > 0.0f)) {
        throw std::invalid_argument("Rigidbody mass must be above 0");
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (drag < 0.0f) {
        throw std::invalid_argument("Rigidbody drag must not be negative");
    }
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag < 0.0f) {
        throw std::invalid_argument("Rigidbody angular drag must not be negative");
    }
    _angularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

Vec3 Rigidbody::Velocity() const {
    return _entry ? FromBt(_entry->Body->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    // Comes before the entry check, so a bad value throws even on a kinematic or disabled body.
    RequireFinite(velocity, "velocity", *this);
    if (_entry && !_isKinematic) {
        // Bullet stores a velocity as given, so the factor has to remove the locked axes here.
        // With a linear factor of (1, 0, 1), a velocity of (3, 5, 2) becomes (3, 0, 2).
        _entry->Body->setLinearVelocity(ToBt(velocity) * _entry->Body->getLinearFactor());
        // Setting a velocity does not wake a sleeping Bullet body, which would otherwise stay
        // where it is.
        _entry->Body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return _entry ? FromBt(_entry->Body->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    RequireFinite(velocity, "angular velocity", *this);
    if (_entry && !_isKinematic) {
        _entry->Body->setAngularVelocity(ToBt(velocity) * _entry->Body->getAngularFactor());
        _entry->Body->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    RequireFinite(force, "force", *this);
    if (_entry == nullptr || _isKinematic) {
        return;
    }
    btRigidBody& body = *_entry->Body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration
            // of 2 on a mass of 4 is applied as a force of 8 and yields 2 again.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The force and impulse calls apply the linear factor themselves; this direct write
            // has to do it, or a locked axis would gain speed.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::Sleep() {
    if (_entry && !_isKinematic) {
        btRigidBody& body = *_entry->Body;
        // Both velocities are cleared so that the body does not resume its old motion when woken.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (_entry && !_isKinematic) {
        _entry->Body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    // A body that has come to rest but has not yet been put to sleep still counts as active.
    // Kinematic bodies and those outside physics report false.
    return _entry && !_isKinematic && !_entry->Body->isActive();
}

}  // namespace mr
