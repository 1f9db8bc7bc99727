/*
 * Connects a volume component to the PhysicsWorld: enabling adds it, disabling removes it, and a
 * change of shape or trigger state is reported while it has an entry. The entry is the shared
 * state, and its absence means that the volume is not simulated. The queries for body and bounds
 * use the entry when they can and otherwise work the answer out from the transform.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

void Collider::Fields(FieldVisitor& v) {
    v("_isTrigger", _isTrigger);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without an entry there is nothing in the simulation to update.
    if (_entry != nullptr) {
        GetWorld().Require<PhysicsWorld>().ColliderChanged(*this);
    }
}

void Collider::OnEnable() {
    GetWorld().Require<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    // Find, unlike the Require used on enabling, allows for a world that has no physics; there is
    // then nothing to remove from.
    if (auto* physics = GetWorld().Find<PhysicsWorld>()) {
        physics->RemoveCollider(*this);
    }
}

Rigidbody* Collider::AttachedBody() const {
    if (_entry != nullptr) {
        return _entry->Body ? _entry->Body->Owner : nullptr;
    }
    // Not in the simulation: the body it would join.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        // The walk starts at the volume's own object, so the nearest body wins; bodies without an
        // entry are passed over.
        for (Rigidbody* body : t->GetObject().GetComponents<Rigidbody>()) {
            if (body->_entry != nullptr) {
                return body;
            }
        }
    }
    return nullptr;
}

mr::Bounds Collider::Bounds() const {
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    const Quat rotation = t.Rotation();
    const Vec3 center = t.Position() + rotation * (LocalCenter() * scale);
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape = nullptr;
    // The stored shape fits only the scale it was built for. At another scale a temporary one is
    // made, so the box matches the current transform.
    if (_entry != nullptr && _entry->ShapeScale == scale) {
        shape = _entry->Shape.get();
    } else {
        made = MakeShape(scale);
        shape = made.get();
    }
    btVector3 min, max;
    // The scale is already part of the shape, so the pose carries just position and rotation.
    shape->getAabb(bullet::ToBt(center, rotation), min, max);
    return {bullet::FromBt(min), bullet::FromBt(max)};
}

}  // namespace mr
