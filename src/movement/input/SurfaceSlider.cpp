/*
 * Keeps the normal of the latest collision with an object that has a Ground, and strips the part
 * of a direction that points along it.
 */
#include "movement/input/SurfaceSlider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/walls/Ground.h"

namespace mr {

MR_REGISTER_COMPONENT(SurfaceSlider);

void SurfaceSlider::Fields(FieldVisitor& v) {
    v("_normal", _normal);
}

void SurfaceSlider::OnCollisionEnter(const Collision& collision) {
    if (collision.Other == nullptr || collision.Contacts.empty() ||
        collision.Other->GetObject().GetComponent<Ground>() == nullptr) {
        return;
    }
    _normal = collision.Contacts.front().Normal;
}

Vec3 SurfaceSlider::Project(const Vec3& direction) const {
    // This is exact for a unit normal: with (0, 1, 0), the direction (1, -1, 0) has dot -1 and
    // becomes (1, 0, 0).
    return direction - _normal * glm::dot(direction, _normal);
}

}  // namespace mr
