/*
 * Moves an upright capsule by sweeping it through the Bullet world and sliding the unused part of
 * the move along each surface met. Move works on the capsule's centre, gathers the touched sides
 * as flags and writes the transform once, at the end, together with the grounded state and the
 * velocity. SweepResult decides which objects a sweep may meet. The remaining methods supply the
 * shape and report changes to it through ShapeChanged.
 */
#include "platform/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/WorldLimits.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/DiscreteWorld.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(CharacterController);

using bullet::FromBt;

namespace {

// The closest solid volume along a sweep, other than the mover itself and layers it ignores.
class SweepResult final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepResult(const btCollisionObject& self, const PhysicsWorld& physics, int layer,
                const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), _self(self), _physics(physics), _layer(layer) {}

    // Replaces Bullet's group and mask test altogether: apart from the mover itself, the layer
    // table alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == &_self) {
            return false;
        }
        // The user index tells which entry type the user pointer holds. Both casts depend on it,
        // so an object with another kind of user pointer must not reach this sweep.
        const SceneObject& owner =
            object->getUserIndex() == KindBody
                ? static_cast<const BodyEntry*>(object->getUserPointer())->Owner->GetObject()
                : static_cast<const ColliderEntry*>(object->getUserPointer())->Owner->GetObject();
        return _physics.GetLayerCollision(_layer, owner.Layer());
    }

private:
    const btCollisionObject& _self;
    const PhysicsWorld& _physics;
    int _layer;
};

}  // namespace

void CharacterController::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("_center", _center, {-limits::MaxCoordinate, limits::MaxCoordinate});
    v("_radius", _radius, {0.0f, limits::MaxExtent * 0.5f});
    v("_height", _height, {0.0f, limits::MaxExtent});
    v("_slopeLimit", _slopeLimit);
    v("_skinWidth", _skinWidth);
}

void CharacterController::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    if (radius < 0.0f) {
        throw std::invalid_argument("character radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (height < 0.0f) {
        throw std::invalid_argument("character height must not be negative");
    }
    _height = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vec3& scale) const {
    return MakeCapsuleShape(_radius, _height, CapsuleDirection::Y, scale);
}

int CharacterController::Move(const Vec3& delta) {
    Transform& t = GetTransform();
    const Vec3 start = t.Position();
    PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (_entry == nullptr || physics == nullptr) {
        // Outside the simulation there is nothing to meet.
        t.SetPosition(start + delta);
        // No surface was tested, so an earlier contact with the ground no longer counts.
        _grounded = false;
        return None;
    }
    const Quat rotation = t.Rotation();
    const Vec3 scale = t.LossyScale();
    // The shape as it is now (a scale change since the last step included).
    std::unique_ptr<btCollisionShape> rescaled;
    // Borrowed from the entry. If the scale differs, a temporary shape takes its place for this
    // call and the entry is left unchanged.
    btCollisionShape* shape = _entry->Shape.get();
    if (scale != _entry->ShapeScale) {
        rescaled = MakeShape(scale);
        shape = rescaled.get();
    }
    // Comparing cosines avoids computing an angle per hit. At a limit of 45 degrees the bound is
    // about 0.707: a 30 degree slope has normal.y 0.866 and counts as Below, a 60 degree slope has
    // 0.5 and counts as Sides.
    const float cosSlope = std::cos(glm::radians(_slopeLimit));
    // The shape is built around its own origin, so the sweep has to start from the volume's centre
    // and not from the object's position.
    const Vec3 center = start + rotation * (_center * scale);
    Vec3 position = center;
    Vec3 remaining = delta;
    int hits = None;
    // A few slides: each sweep stops at the first surface and the rest of the move runs
    // along it.
    for (int i = 0; i < 4; ++i) {
        // Ends the loop once a surface has absorbed the move, and keeps the division by `length`
        // below away from zero.
        const float length = glm::length(remaining);
        if (length < 1e-6f) {
            break;
        }
        // A sweep from or to outside the world would take Bullet there.
        const btTransform from = ClampedPose(position, rotation);
        const btTransform to = ClampedPose(position + remaining, rotation);
        SweepResult sweep(_entry->Object, *physics, GetObject().Layer(), from.getOrigin(),
                          to.getOrigin());
        // The cast holds because MakeShape builds capsules, which are convex shapes in Bullet.
        physics->_dynamics->convexSweepTest(static_cast<btConvexShape*>(shape), from, to, sweep);
        if (!sweep.hasHit()) {
            position += remaining;
            break;
        }
        const Vec3 direction = remaining / length;
        // A move of length 1 that hits at fraction 0.5 with a skin of 0.02 travels 0.48. A hit
        // closer than the skin gives 0, so the figure is not pushed backwards.
        const float travel = std::max(0.0f, sweep.m_closestHitFraction * length - _skinWidth);
        position += direction * travel;
        const Vec3 normal = glm::normalize(FromBt(sweep.m_hitNormalWorld));
        if (normal.y >= cosSlope) {
            hits |= Below;
        } else if (normal.y <= -cosSlope) {
            hits |= Above;
        } else {
            hits |= Sides;
        }
        // Removing the part along the normal leaves the slide: a rest of (1, -1, 0) on a floor
        // with normal (0, 1, 0) becomes (1, 0, 0). What remains after the fourth pass is dropped.
        Vec3 rest = remaining - direction * travel;
        remaining = rest - normal * glm::dot(rest, normal);
    }
    // Only the displacement of the centre is applied, so the offset between centre and object
    // never enters the position.
    t.SetPosition(start + (position - center));
    _grounded = (hits & Below) != 0;
    const float dt = GetWorld().GetTime().DeltaTime();
    // A frame time of zero gives no velocity instead of a division by zero.
    _velocity = dt > 0.0f ? (position - center) / dt : Vec3(0.0f);
    return hits;
}

}  // namespace mr
